#pragma once
// The time figures of the results window's guide panel: the race's
// standard time, the average times of place bands, the field-spread and
// top-three position indexes (the field's shape at the start of the last
// three furlongs), the average PCI of the first three, and the standard
// deviation of the runners' win shares from the odds or the vote counts.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "screens/results/race/results_loader.h"

namespace zelq {

struct ResultTimeStats {
  int standardTime = 0;        // tenths, 0 none
  double averageAll = 0;       // tenths: "平均タイム"
  double average1to5 = 0;      // "1-5着平均"
  double average2to5 = 0;      // "2-5着平均"
  double average25 = 0;        // "25%平均": positions 2 to a quarter of the field
  double fieldSpread = 0;      // "A-3F差"
  double topThreePosition = 0; // "3F位*3"
  double topThreePci = 0;      // average PCI of the first three rows
};

// The average finishing time (tenths) of the runners whose arrival position
// lies in a..b and whose time is not 0; 0 when there is none.
double AverageTimeOfPlaces(const S_SD& sd, int a, int b);

// Every figure but the win-share deviation; `standardTime` is the stored one.
ResultTimeStats ComputeTimeStats(const S_SD& sd, const ResultLoad& load, int standardTime);

// The standard deviation of the win shares of the runners with win odds
// (odds x 10; 0 or less is none): each share is rate / (odds + 0.5) x 10,
// `rate` the win return rate as a fraction. With n shares summing S in
// squares, sqrt((S - 1/n) / n) when that is positive, else 0.
double WinShareSpread(std::span<const std::int32_t> odds, double rate);
// Win-share deviation (standard deviation x 10000, rounded; 0 none) from
// the win odds, with the race's win return rate in tenths of a per cent
// (0: the usual 78.8 %).
int WinShareDeviationFromOdds(const S_SD& sd, int winRate);
// The same from the win vote counts of horse numbers 1..n (index 0 is
// horse 1); refunded runners and runners without votes are left out.
int WinShareDeviationFromVotes(const S_SD& sd, const std::vector<std::int64_t>& votes);
// The win vote counts of the stored vote-count record of a race; empty when
// the record is not stored.
std::vector<std::int64_t> StoredWinVotes(const S_SD& sd);
// The race's deviation by the option "単勝シェアの標準偏差を票数から計算する".
int WinShareDeviation(const S_SD& sd, bool fromVotes);
// "単勝シェアの標準偏差  " + "%5.2f" of value / 100, or "--.--" for 0.
std::string WinShareDeviationText(int value);

}  // namespace zelq
