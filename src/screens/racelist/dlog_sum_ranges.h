#pragma once
// The range settings of the summary guide: the lower and upper values that
// the range buttons edit and the range groups of the fixed-scale kinds
// read. The window holds one set for its life; a build reads it as it
// stands.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

struct SumRange {
  int low = 0, high = 0;
  bool Holds(int v) const { return low <= v && v <= high; }
};

struct SumRanges {
  SumRange tanOdds{10, 99999};     // win odds, tenths
  SumRange fukuOdds{10, 9999};     // place lower odds, tenths
  SumRange tanNinki{1, 18};        // win popularity
  SumRange fukuNinki{1, 18};       // place popularity
  SumRange agariRank{1, 18};       // last-3-furlong rank
  SumRange prevChaku{1, 28};       // previous-run finishing position
  SumRange prevNinki{1, 18};       // previous-run popularity
  SumRange corner1{1, 18}, corner2{1, 18}, corner3{1, 18}, corner4{1, 18};
  SumRange interval{1, 99};        // weeks
  SumRange weight{300, 700};       // horse weight, kg
  SumRange prevMargin{0, 99};      // previous-run margin, tenths of a second
  SumRange price{500, 2000};       // market price, 10,000 yen
  SumRange pci3{50, 60};
  SumRange rpci{50, 60};
};

// The range button of the summary guide for a kind ("単人気範囲指定" ...) and
// the input it opens; `range` is null for kinds without one.
struct SumRangeButton {
  std::string caption;        // prefix + "範囲指定"
  std::string prompt, unit;
  int minimum = 0, maximum = 0;
  bool tenths = false;        // shown "%3.1f" in steps of 0.1
  int step = 1;
  SumRange SumRanges::*range = nullptr;
};
SumRangeButton SumRangeButtonOf(int kind);

// "オッズ指定": the kinds that show it; it edits the place-lower-odds range
// for 128 and 134-137, the win-odds range otherwise.
bool SumKindHasOddsButton(int kind);
SumRange SumRanges::*SumOddsRangeOf(int kind);

// The trend selector's items ("指定時系列１→確定" ..), shown for 138 and 139.
const std::vector<std::string>& NinkiTrendItems();
// The trend items by their place in the list: from timing a to timing b
// (Final the confirmed odds).
// clang-format off
enum NinkiTrend : int {
  kTrend1ToFinal = 0, kTrend2ToFinal = 1, kTrend3ToFinal = 2, kTrend4ToFinal = 3,
  kTrend2To1 = 4, kTrend3To1 = 5, kTrend4To1 = 6, kTrend1To2 = 7, kTrend3To2 = 8, kTrend4To2 = 9,
  kTrend1To3 = 10, kTrend2To3 = 11, kTrend4To3 = 12, kTrend1To4 = 13, kTrend2To4 = 14, kTrend3To4 = 15,
};
// clang-format on

// The caption of a range group from its formatted range text: trimmed, and
// longer than l1 bytes "指 " + the trimmed text when that is shorter than l2
// bytes, else the text as formatted; l1 bytes or fewer "指定 " + the trimmed
// text. (l1, l2) is (9, 12) for odds, (13, 16) for the price and (7, 10) for
// the index range.
std::string ShortRangeCaption(std::string_view formatted, int l1, int l2);

}  // namespace zelq
