#pragma once
// "この項目の属性" of the runner grids' pop-up (developer mode only): where a
// cell's column comes from in the card's column table (the tab entry that
// made it, its column code and, for a past-run column, the set and the
// past-run item), shown in the data dump window.

#include <string>

namespace zelq {

class RaceCard;

// A cell of one of the card's two runner grids.
struct CardCellPlace {
  bool mainGrid = true;  // the left grid dgDen0; false: the scrolling dgWork
  int row = 0;           // grid row (0 the captions)
  int col = 0;           // grid column
  int gridColumns = 0;   // columns of that grid
};

// The column of the whole table: the right grid's columns follow the left
// grid's split columns.
int CardTableColumn(const RaceCard& card, const CardCellPlace& cell);

// The text of the window: a line naming the grid ("正" or "副"), the row,
// the column and the grid's columns, an empty line, then one line per
// property, the label padded by tabs to the third tab stop, ": " and the
// value. Lines end in CR LF.
std::string ItemPropertyText(const RaceCard& card, const CardCellPlace& cell);

// Shows the text in the data dump window titled "項目属性"; false (nothing
// shown) outside developer mode.
bool ShowItemProperty(const RaceCard& card, const CardCellPlace& cell);

}  // namespace zelq
