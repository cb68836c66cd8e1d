#pragma once
// Loading a racing day into the day collections (dden_race_day.h): preferably
// from the day's race-card files ("R" race lines and "U" card runner lines
// of DenFilePath), otherwise, for a day that is over, from the stored race
// results of the calendar's meetings. Messages go to the running state's
// messenger; a load that gives false leaves collections that must not be
// shown.

#include <string>
#include <string_view>

#include "screens/raceday/dden_race_day.h"

namespace zelq {

// The menu's switches that shape a load.
struct RaceDayLoadSwitches {
  bool normalOnly = false;  // "中止・無効のレースを表示しない"
  bool useUnfixed = false;  // "枠順未確定のデータがある場合、そちらを表示する"
};

// Fills `day` for the "yymmdd" date (everything but the marks, bets, check
// horses and views, which the menu adds). False after a message, or silently
// when a card file holds no usable race.
bool LoadRaceDayData(RaceDay& day, std::string_view date6, const RaceDayLoadSwitches& sw);

// The two notices a card load puts on top of NoticeText, each ending with
// CR LF: the cancellation notice (empty when no race is cancelled) and the
// post-position notice.
std::string CancelNotice(int raceCount, int cancelledCount);
std::string PostPositionNotice(int raceCount, int unfixedCount, int cancelledCount);

}  // namespace zelq
