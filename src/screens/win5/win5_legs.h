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
enum Win5LegItem : int {
  kWin5LegStartOrder = 0, kWin5LegStartTime = 1, kWin5LegPlace = 2, kWin5LegRaceNo = 3,
  kWin5LegRaceName = 4, kWin5LegCourse = 5, kWin5LegRunners = 6, kWin5LegWinnerUmaban = 7,
  kWin5LegWinnerName = 8, kWin5LegWinnerJockey = 9, kWin5LegWinnerTrainer = 10, kWin5LegNinki = 11,
  kWin5LegTanOdds = 12, kWin5LegTanSupport = 13, kWin5LegEstSupport = 14, kWin5LegVotesLeft = 15,
  kWin5LegSurvivalRate = 16, kWin5LegInterimPayout = 17, kWin5LegParlay = 18, kWin5LegRaceMark1 = 19,
  kWin5LegRaceMark2 = 20, kWin5LegRaceMark3 = 21, kWin5LegRaceComment = 22,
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
