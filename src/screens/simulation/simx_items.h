#pragma once
// The 28 items of a simulation's race list: their titles and widths, and the
// text and colours of one row's cell of an item.

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/color.h"
#include "foundation/grid_cell.h"
#include "screens/simulation/simx_conditions.h"
#include "screens/simulation/simx_data.h"
#include "screens/simulation/simx_order.h"

namespace zelq {

struct SimxItem {
  int item;
  const char8_t* title;
  int width;  // character units
};

// The item's title and width; the titles of items 13, 14 and 15 change
// when the exacta-and-trio payouts are shown (`exactaView`).
SimxItem SimxItemOf(int item);
std::string SimxItemTitle(int item, bool exactaView);
// The item's caption in the "表示項目▼" menu.
std::string SimxMenuCaption(int item);

// What the tool bar switches choose for the cells.
struct SimxCellView {
  bool exactaView = false;  // "馬単･3連複" down (else "ワイド")
  int horseView = 0;        // 0 "着順", 1 "人気", 2 "指順"
};

// A cell: no colour for black, no background for the grid's own.
using SimxCell = GridCell;

// The cell of `row` for `item`; `tickets` is the row's list text of tickets
// for item 17 (cut by the caller to its column).
SimxCell SimxItemCell(const TSimxData& row, int item, const SimxCellView& view,
                      const TSrSimxBet& bet, const std::string& tickets);

}  // namespace zelq
