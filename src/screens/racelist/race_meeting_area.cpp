// The meeting area of a race of the list.
#include "screens/racelist/race_meeting_area.h"

#include <string>

#include "foundation/meeting_calendar.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"

namespace zelq {

// Finds the day's meetings in the shared calendar, first by year and date, then by the race key
// itself, and derives the area from them; by plan, it goes through the race id instead, but only
// when meetings were found.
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

MeetingArea MeetingAreaMemo::Of(std::string_view raceKey, std::string_view mmdd, bool byPlan) {
  // The NUL keeps differently split texts apart, and the last character separates by-plan answers
  // from the others. Entries are not refreshed here if the calendar changes later.
  key_.assign(raceKey).append(1, '\0').append(mmdd).append(1, byPlan ? '1' : '0');
  if (const auto at = areas_.find(key_); at != areas_.end()) return at->second;
  const MeetingArea a = RaceMeetingArea(raceKey, mmdd, byPlan);
  areas_.emplace(key_, a);
  return a;
}

}  // namespace zelq
