#pragma once
// The race list window's meeting area of a race (TfmDlog.RaceMeetingArea):
// east main, west main or the third meeting of its day, by the criterion of
// the menu "表裏開催の判定基準". The tallies by racecourse group by it.

#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/meeting_area.h"

namespace zelq {

// `raceKey` is the 8-character race key, `mmdd` the race's month and day.
// By default ("実質的な区分(判定不能な場合を含む)") the meetings held on the
// race's own day decide; `byPlan` ("事前の日程に準拠した区分") looks at the
// days of the race's meeting as scheduled. A day the calendar and the
// schedule do not know is judged by the racecourse alone either way.
MeetingArea RaceMeetingArea(std::string_view raceKey, std::string_view mmdd, bool byPlan);

// The areas of the races met in one walk over the rows (the calendar does
// not change meanwhile): each race's area is judged once, though many rows
// name it.
class MeetingAreaMemo {
 public:
  MeetingArea Of(std::string_view raceKey, std::string_view mmdd, bool byPlan);

 private:
  std::string key_;
  std::unordered_map<std::string, MeetingArea> areas_;
};

}  // namespace zelq
