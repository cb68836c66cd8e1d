// The pages of the settings dialog that are built, one line per page.
#include "settings/ui/course_group_page.h"
#include "settings/ui/mark_colour_pages.h"
#include "settings/ui/setenv_basic_folder_page.h"
#include "settings/ui/setenv_comment_page.h"
#include "settings/ui/setenv_ext_index_page.h"
#include "settings/ui/setenv_hanro_page.h"
#include "settings/ui/setenv_history_page.h"
#include "settings/ui/setenv_io_folder_page.h"
#include "settings/ui/setenv_ipat_page.h"
#include "settings/ui/setenv_jikei_page.h"
#include "settings/ui/setenv_jvlink_page.h"
#include "settings/ui/setenv_link_page.h"
#include "settings/ui/setenv_odds_kaime_page.h"
#include "settings/ui/setenv_odds_pages.h"
#include "settings/ui/setenv_option_pages.h"
#include "settings/ui/setenv_output_pages.h"
#include "settings/ui/setenv_page.h"
#include "settings/ui/uma_mark_page.h"

namespace zelq {

// Asks the two group factories first and then its own list; the first widget made is returned,
// owned by `parent`. Page 19, for example, gets null from MakeOptionPage and its widget from
// MakeOutputPage, so the switch is not reached.
SetEnvPage* MakeSetEnvPage(int page, SetEnvModel& model, QWidget* parent) {
  if (SetEnvPage* options = MakeOptionPage(page, model, parent)) return options;  // 3, 4, 9, 18
  // Null here means only that the number belongs to neither group. A factory must not build a
  // widget and then return null, or that widget would remain under `parent`.
  if (SetEnvPage* outputs = MakeOutputPage(page, model, parent))
    return outputs;  // 15, 19, 20, 22, 23
  // A number handled by either factory must not be given a case here, as it would never be
  // reached.
  switch (page) {
    case 0:
      return new BasicFolderPage(model, parent);
    case 1:
      return new IOFolderPage(model, parent);
    case 2:
      return new LinkPage(model, parent);
    case 5:
      return new IpatPage(model, parent);
    case 6:
      return new OtherOddsPage(model, parent);
    case 7:
      return new HistoryPage(model, parent);
    case 8:
      return new OddsKaimePage(model, parent);
    case 10:
      return new UmaMarkPage(model, parent);
    case 11:
      return new CheckMarkPage(model, parent);
    case 12:
      return new RaceMarkPage(model, parent);
    case 13:
      return new JvLinkPage(model, parent);
    case 14:
      return new CourseGroupPage(model, parent);
    case 16:
      return new HanroPage(model, parent);
    case 17:
      return new ExtIndexPage(model, parent);
    case 21:
      return new JikeiPage(model, parent);
    case 24:
      return new CommentPage(model, parent);
    // Together the three lists cover 0 to 24, so null is left for numbers outside that range.
    default:
      return nullptr;
  }
}

}  // namespace zelq
