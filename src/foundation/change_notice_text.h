#pragma once
// The one-line text of a change notice of a racing day, as the race-day menu
// lists them. The notices are the data service's records kept one a line in
// the day's change-notice file (EventFilePath):
//   WE weather and going of a racecourse's day,
//   AV withdrawal (data kind "1") or exclusion of a runner,
//   JC jockey change, TC start-time change, CC course change.
// Each kind is read through its published layout (foundation/jv_layouts_notice.h).
//
// The texts of a race begin with "RX" + the race id + the horse number ("00"
// for a change of the whole race): the runner id that lists link a line to
// its race by. Code page 932 in and out.

#include <string>
#include <string_view>

namespace zelq {

// The text of one notice record; a record of another kind gives
// "(未対応の変更情報) " + the record.
std::string ChangeNoticeText(std::string_view record);

}  // namespace zelq
