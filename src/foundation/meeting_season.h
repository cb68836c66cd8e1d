#pragma once
// Seasons of the racing year: 0 not determined, 1 first half of the year
// (until the summer series begins), 2 summer series, 3 autumn.

#include <string_view>

namespace zelq {

// Season of a race key's meeting; `mmdd` is the race's month and day, taken
// from the calendar when it is empty.
// 0 when neither is known.
enum MeetingSeasonCode : int {
  kSeasonNone = 0,
  kSeasonSpring = 1,
  kSeasonSummer = 2,
  kSeasonAutumn = 3
};
int MeetingSeason(std::string_view raceKey, std::string_view mmdd);

// True when a "yymmdd" date lies before the summer series of its year.
bool IsBeforeSummerSeries(std::string_view date6);
// True when a "yymmdd" date lies before the March cut-off day of its year.
bool IsBeforeMarchCutoff(std::string_view date6);

}  // namespace zelq
