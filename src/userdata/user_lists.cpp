/*
 * Loads the user's lists at the start of the run and registers one saver that writes them all
 * back.
 */
#include "userdata/user_lists.h"

#include <string>

#include "app/program_lists.h"
#include "userdata/bookmarks.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_state.h"
#include "userdata/course_groups.h"
#include "userdata/external_index_defs.h"

namespace zelq {

void InstallUserDataLists() {
  LoadCheckLists();
  LoadExtIndexList();
  LoadCourseGroups();
  LoadBookmarks();
  LoadCommentTemplates();
  const CourseGroupState& groups = CourseGroups();
  Vlm().LogStartup("Course Group Complete : " + std::to_string(groups.groups.size()) + "/" +
                   std::to_string(groups.members.size()));
  ProgramLists().savers.push_back([] {
    // Each result is stored before it is combined, because chaining the calls with && would skip
    // the lists after a failed one. SaveBookmarks stands first in the return for the same reason.
    const bool lists = SaveCheckLists();
    const bool indexes = SaveExtIndexList();
    const bool groups = SaveCourseGroups();
    const bool templates = SaveCommentTemplates();
    return SaveBookmarks() && lists && indexes && groups && templates;
  });
}

}  // namespace zelq
