#pragma once
// The cells of the box grid (dgBOX) of the odds window: the header of each
// item's column, the column's width in characters and the data cells of
// its rows. The Qt grid only paints what it gets here.

#include "screens/odds/odds_cells.h"

namespace zelq {

class OddsScreen;

inline constexpr Color kBoxGridColor = 0xFFFFD0;

// The box grid's items by the codes that its stored layout uses (0..26), named
// after their titles.
// clang-format off
enum BoxItem : int {
  kBoxItemUmaban = 0, kBoxItemMark1 = 1, kBoxItemMark2 = 2, kBoxItemMark3 = 3, kBoxItemName = 4,
  kBoxItemBadge = 5, kBoxItemNinki = 6, kBoxItemTan = 7, kBoxItemBoxA = 8, kBoxItemBoxB = 9,
  kBoxItemBoxC = 10, kBoxItemExtIndex = 11, kBoxItemExtIndexRank = 12, kBoxItemMiningRank = 13,
  kBoxItemFukuNinki = 14, kBoxItemFukuLow = 15, kBoxItemZiValue = 16, kBoxItemZiRank = 17,
  kBoxItemRowOrder = 18, kBoxItemFukuHigh = 19, kBoxItemMark4 = 20, kBoxItemMark5 = 21,
  kBoxItemMark6 = 22, kBoxItemMark7 = 23, kBoxItemMark8 = 24, kBoxItemJockey = 25,
  kBoxItemNumber = 26,
};
// clang-format on

// Width of the column of box item `item` in units of the grid font; 0 for
// no item.
int BoxItemWidth(int item);
// The header of the column of `item`: its title (a mark column shows its
// set's symbol) white on blue; the sorted column black on aqua; the column
// of the preferred mark set red, or black on light red when sorted.
OddsCell BoxHeaderCell(const OddsScreen& screen, int item);
// The data cell of `item` in grid row `row` (1 and up): empty on the
// grid's colour when the row holds no runner.
OddsCell BoxDataCell(const OddsScreen& screen, int item, int row);
// Whether the race card's external index column is on: the box grid's
// index values and the builder's "指数和" show only then.
bool ExtIndexInUse();

}  // namespace zelq
