/*
 * Asks for a search range in a dialog, checks it, and copies it into the search only after every
 * further question has been answered.
 */
#include "screens/racelist/ui/dlog_range_choice.h"

#include "app/open_screens.h"
#include "app/tvlm.h"
#include "foundation/file_chooser.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_period_search.h"
#include "screens/racelist/ui/dlog_s1_dialog.h"

namespace zelq {

bool ChooseSearchRange(QWidget* owner, RaceSearch& s) {
  TfmDlogS1 dialog(owner);
  DlogS1Model& d = dialog.model();
  PrepareRangeDialog(s, d);
  dialog.exec();
  if (!d.Accepted) return false;
  Messenger& say = Vlm().messenger();
  if (const std::string message = CheckRangeDates(d); !message.empty()) {
    say.Show(message, MessageKind::kError);
    return false;
  }
  if (d.RangeKind == 5) {
    // The meetings to read, edited from the ones read last.
    const MeetingSelection chosen =
        SelectMeetings(kSelectMeetingsEdit, s.MeetingList, OpenContext{0, owner});
    if (!chosen.done || chosen.keys.empty()) return false;
    s.MeetingList.clear();
    // Only the first five characters of a meeting's key are kept.
    for (const std::string& key : chosen.keys) s.MeetingList.push_back(key.substr(0, 5));
  }
  if (d.RangeKind == 6 || d.RangeKind == 9) {
    const std::string file = SelectFile(0, RaceIdListFileTitle(), false);
    if (file.empty()) return false;
    std::vector<std::string> list;
    std::string message;
    if (!LoadRaceIdListFile(file, &list, &message)) {
      say.Show(message, MessageKind::kError);
      return false;
    }
    // Loaded into a local list first, so a failed load leaves the previous ids in place.
    s.RaceIdList = std::move(list);
  }
  // Comes last, so the early returns above leave the range untouched.
  TakeRange(s, d);
  return true;
}

}  // namespace zelq
