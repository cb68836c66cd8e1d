#pragma once
// The leg items of the WIN5 data list's leg panel: one row per leg, one
// column per shown item. Their headers, widths and menu entries, the default
// order and the columns the hide flags leave.

#include <array>
#include <string>
#include <string_view>

namespace zelq {

inline constexpr int kWin5LegItems = 23;
inline constexpr int kWin5NoLegItem = 255;

// The items by the codes the hide flags count, named after their menu texts.
// clang-format off
enum Win5LegItemCode : int {
  kWin5LegItemStartOrder = 0, kWin5LegItemStartTime = 1, kWin5LegItemPlace = 2, kWin5LegItemRaceNo = 3,
  kWin5LegItemRaceName = 4, kWin5LegItemCourse = 5, kWin5LegItemRunners = 6, kWin5LegItemWinnerUmaban = 7,
  kWin5LegItemWinnerName = 8, kWin5LegItemWinnerJockey = 9, kWin5LegItemWinnerTrainer = 10, kWin5LegItemNinki = 11,
  kWin5LegItemTanOdds = 12, kWin5LegItemTanSupport = 13, kWin5LegItemEstSupport = 14, kWin5LegItemVotesLeft = 15,
  kWin5LegItemSurvivalRate = 16, kWin5LegItemInterimPayout = 17, kWin5LegItemParlay = 18, kWin5LegItemRaceMark1 = 19,
  kWin5LegItemRaceMark2 = 20, kWin5LegItemRaceMark3 = 21, kWin5LegItemRaceComment = 22,
};
// clang-format on

// Code page 932 texts; empty outside 0..22.
const std::string& Win5LegItemHeader(int item);
const std::string& Win5LegItemMenuText(int item);
int Win5LegItemWidth(int item);
// The default column order, also that of the item menu.
const std::array<int, kWin5LegItems>& Win5LegItemOrder();

// BuildLegColumns: the item of each of the 23 column slots, 255 for none,
// from the default order and the hide flags ("RaceHideFlag": '1' at item n
// hides it); item 0 is never hidden.
std::array<int, kWin5LegItems> BuildWin5LegColumns(std::string_view hideFlags);
// LegColumnItem: the item of a column, -1 for a negative one, 255 beyond.
int Win5LegColumnItem(const std::array<int, kWin5LegItems>& columns, int column);
// The number of slots holding an item.
int Win5LegColumnCount(const std::array<int, kWin5LegItems>& columns);

}  // namespace zelq
