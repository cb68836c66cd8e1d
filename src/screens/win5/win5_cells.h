#pragma once
// The cells of the WIN5 data grid (dgDLW5DrawCell without the painting):
// the text and colours of every item of a day, its second line when a dead
// heat gives the day two winning combinations, and the header cells.

#include <string>

#include "foundation/color.h"
#include "foundation/vga_colors.h"
#include "screens/win5/win5_day.h"

namespace zelq {

// The standard colours (foundation/color.h) and the grid's own.
namespace win5_color {
using namespace vga;
inline constexpr Color kGrey = vga::kGray;
inline constexpr Color kLightGrey = 0xE0E0E0;
inline constexpr Color kLightGreen = ColorFromRgb(0x80FF80);
inline constexpr Color kPink = ColorFromRgb(0xFFC0C0);
inline constexpr Color kLightYellow = ColorFromRgb(0xFFFF80);
inline constexpr Color kLightCyan = ColorFromRgb(0x80FFFF);
}  // namespace win5_color

// One line of a cell: its text, font colour and, unless `plainBack`, its
// background.
struct Win5Line {
  std::string text;
  Color font = win5_color::kBlack;
  Color back = 0;
  bool plainBack = true;
  void Back(Color c) {
    back = c;
    plainBack = false;
  }
};

struct Win5Cell {
  Win5Line line1;
  Win5Line line2;
  bool twoLines = false;  // line 2 drawn below line 1
  bool centred = false;
  bool uiGothic = false;  // "MS UI Gothic"
  // On a double-height row: text from the top (a two-line item) rather than
  // centred in the row.
  bool fromTop = false;
};

// What the cells read besides the row.
struct Win5CellOptions {
  bool withoutCarryOver = false;  // "キャリーオーバー分を計算に含めない"
  int deadHeatMode = 0;           // 0 two lines, 1 the first combination only
  int oddsColourMode = 0;         // time-series odds: 0 by popularity, 1 by odds
};

// The cell of `item` for `row`; `gridRow` is its row number in the grid.
Win5Cell Win5DayCell(int item, const TDLW5Data& row, int gridRow, const Win5CellOptions& options);

// The header caption of an item (the marks' symbol after the mark items).
std::string Win5HeaderText(int item);

// The row needs two lines in dead-heat mode 0.
bool Win5TwoLineRow(const TDLW5Data& row);

}  // namespace zelq
