// The meeting area of a race of the list.
#include "screens/racelist/dlog_race_meeting_area.h"

#include <string>

#include "foundation/meeting_calendar.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"

namespace zelq {

MeetingArea RaceMeetingArea(std::string_view raceKey, std::string_view mmdd, bool byPlan) {
  MeetingCalendar& calendar = Shared().calendar();
  std::string meetings;
  if (raceKey.size() >= 4)
    meetings = calendar.GetDayKaisaiKeys(std::string(PartOf(raceKey, race_key::Year2)) +
                                         std::string(mmdd));
  if (meetings.empty()) meetings = calendar.GetSameDayKaisai(raceKey);
  if (!byPlan || meetings.empty()) return RaceKeyArea(raceKey, meetings);
  return RaceIdArea(RaceKeyToRaceId(raceKey, mmdd));
}

namespace {

// The race number is read only by the checks of the key and of its race id,
// which every number 01-16 passes: such races of one meeting day share their
// area, and the memo keeps it by the day.
std::string_view MemoKeyOf(std::string_view raceKey) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (raceKey.size() != 8 || !digit(raceKey[6]) || !digit(raceKey[7])) return raceKey;
  const int race = (raceKey[6] - '0') * 10 + (raceKey[7] - '0');
  return race >= 1 && race <= 16 ? raceKey.substr(0, 6) : raceKey;
}

}  // namespace

MeetingArea MeetingAreaMemo::Of(std::string_view raceKey, std::string_view mmdd, bool byPlan) {
  key_.assign(MemoKeyOf(raceKey)).append(1, '\0').append(mmdd).append(1, byPlan ? '1' : '0');
  if (const auto at = areas_.find(key_); at != areas_.end()) return at->second;
  const MeetingArea a = RaceMeetingArea(raceKey, mmdd, byPlan);
  areas_.emplace(key_, a);
  return a;
}

}  // namespace zelq
