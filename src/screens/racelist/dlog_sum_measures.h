#pragma once
// The summary items of an aggregation group (codes 0-53): their titles, the
// measures behind them and the text keys the groups sort by.

#include <optional>
#include <string>
#include <string_view>

#include "screens/racelist/dlog_sum_group.h"

namespace zelq {

inline constexpr int kSumItemCount = 54;

// The summary items by the codes that stored column layouts use (0..53),
// named after their titles.
// clang-format off
enum SumItem : int {
  kSumItemRank = 0, kSumItemGroup = 1, kSumItemPlaceCounts = 2, kSumItemWinRate = 3,
  kSumItemRentaiRate = 4, kSumItemPlaceRate = 5, kSumItemWinReturn = 6, kSumItemPlaceReturn = 7,
  kSumItemPrizeSum = 8, kSumItemPrizeShare = 9, kSumItemPrizePerRun = 10, kSumItemRunShare = 11,
  kSumItemWinShare = 12, kSumItemMarked = 13, kSumItemMarkedRate = 14, kSumItemAverageChakujun = 15,
  kSumItemAverageNinki = 16, kSumItemWinPayAverage = 17, kSumItemPlacePayAverage = 18,
  kSumItemTop3Share = 19, kSumItemSecondRate = 20, kSumItemThirdRate = 21, kSumItemFirsts = 22,
  kSumItemSeconds = 23, kSumItemThirds = 24, kSumItemFourths = 25, kSumItemFifths = 26,
  kSumItemFourthOrWorse = 27, kSumItemSixthOrWorse = 28, kSumItemRuns = 29,
  kSumItemFairWinReturn = 30, kSumItemAverageOdds = 31, kSumItemAverageRunners = 32,
  kSumItemStartRace = 33, kSumItemStartRaceId = 34, kSumItemNinkiCounts = 35, kSumItemNinki1 = 36,
  kSumItemNinki2 = 37, kSumItemNinki3 = 38, kSumItemNinki4 = 39, kSumItemNinki5 = 40,
  kSumItemNinki4OrLower = 41, kSumItemNinki6OrLower = 42, kSumItemNinki1Rate = 43,
  kSumItemNinki1To3Rate = 44, kSumItemNinki1To5Rate = 45, kSumItemNinki4OrLowerRate = 46,
  kSumItemNinki6OrLowerRate = 47, kSumItemKindTitle = 48, kSumItemAverageDistance = 49,
  kSumItemAverageTime = 50, kSumItemAverageFurlong = 51, kSumItemAverageSpeed = 52,
  kSumItemAverageTimeS = 53,
  // Sort-only keys: the group's number, largest first, smallest first, zero last.
  kSumItemNumberDesc = 101, kSumItemNumberAsc = 102, kSumItemNumberZeroLast = 103,
};
// clang-format on

// The title of a summary item as the title row shows it (" 勝率", "単回値").
std::string_view SumItemTitle(int item);

// The measure of a numeric item (3-32, 36-47, 49-53); nullopt when its
// divisor is below 1 (a blank cell) or the item is not a number. Item 52 is
// in m/s, in km/h with `kmh`; 53 is in tenths of a second as 50 is in seconds.
std::optional<double> SumMeasure(int item, const TDLDosu& g, const SumTotals& totals, bool kmh = false);

// SpeedForDisplay: a speed in m/s as shown, x 3.6 (km/h) with
// "速度を時速で表示する".
inline double SpeedForDisplay(double mps, bool kmh) { return kmh ? mps * 3.6 : mps; }

// What a sort key needs besides the group.
struct SumKeyContext {
  int kind = 0;
  SumTotals totals;
  std::string_view kindCaption;   // item 48
  std::string nameKey;            // item 1: the kind's name key (without P)
};

// The sort key of item `item` (below 1 taken as 1).
std::string SumSortKey(int item, const TDLDosu& g, const SumKeyContext& ctx);
// Items sorted ascending (1, 33, 34, 101-103); all others descending.
bool SumItemAscending(int item);
// P: the place counts at width 4.
std::string SumPlaceKey(const TDLDosu& g);

}  // namespace zelq
