#pragma once
// The summary items of an aggregation group (codes 0-53): their titles, the
// measures behind them and the text keys the groups sort by.

#include <optional>
#include <string>
#include <string_view>

#include "screens/racelist/sum_group.h"

namespace zelq {

inline constexpr int kSumItemCount = 54;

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
