// The page parts of the settings dialog that are built, one line per page.
#include "settings/course_group_edit.h"
#include "settings/ext_index_settings.h"
#include "settings/jikei_conditions.h"
#include "settings/setenv_bet_pages.h"
#include "settings/setenv_comment_link_pages.h"
#include "settings/setenv_folders.h"
#include "settings/setenv_jv_pages.h"
#include "settings/setenv_mark_pages.h"
#include "settings/setenv_model.h"
#include "settings/setenv_options.h"
#include "settings/setenv_output_pages.h"

namespace zelq {

std::vector<std::unique_ptr<SetEnvPageCore>> MakeSetEnvPageCores() {
  std::vector<std::unique_ptr<SetEnvPageCore>> pages;
  pages.push_back(MakeOptionPagesCore());  // pages 3, 4, 9 and 18
  pages.push_back(MakeFolderPagesCore());  // pages 0, 1, 6 and the file box of page 3
  pages.push_back(MakeCourseGroupPageCore());  // page 14
  pages.push_back(MakeMarkPagesCore());  // pages 10, 11 and 12
  pages.push_back(MakeExtIndexPageCore());  // page 17
  pages.push_back(MakeJikeiPageCore());  // page 21
  pages.push_back(MakeCommentLinkPagesCore());  // pages 24 and 2
  pages.push_back(MakeBetPagesCore());  // pages 5 and 8
  pages.push_back(MakeJvPagesCore());  // pages 13 and 16
  pages.push_back(MakeOutputPagesCore());  // pages 15, 19, 20, 22 and 23
  return pages;
}

}  // namespace zelq
