#pragma once
// The cells of the WIN5 data grid (dgDLW5DrawCell without the painting):
// the text and colours of every item of a day, its second line when a dead
// heat gives the day two winning combinations, and the header cells.

#include <array>
#include <string>

#include "foundation/color.h"
#include "foundation/vga_colors.h"
#include "screens/win5/list/win5_day.h"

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

// The values the cells, the sort keys and the outputs share.
// The assumed payout q of the legs' win odds and the win shares; 0 when a
// leg lacks odds.
double Win5AssumedPayout(const TDLW5Data& row);
// The win parlay r: the product of the legs' first-winner odds in leg order;
// 0 once a leg has none.
double Win5WinParlay(const TDLW5Data& row);
// The number of runners leg 0-4's race may have; 0 unknown.
int Win5FullGate(const TDLW5Data& row, int leg);
// The runners as a percentage of the full fields, over the legs whose full
// field is known; below 0 when none is.
double Win5FullGateShare(const TDLW5Data& row);
// The horse's name from the horse index; empty when not found.
std::string Win5HorseName(const std::string& pedigreeNo);
// Loads the external index that item 107-110 shows; false without one.
bool Win5LoadItemExtIndex(int item);
// The first winners' trainers by affiliation: east (1), west (2), other (3, 4).
std::array<int, 3> Win5TrainerAreas(const TDLW5Data& row);
// The rank of leg 0-4's first winner by item 105 (mining), 106 (match-up
// mining) or 107-110 (the loaded external index); 0 none.
int Win5WinnerRank(const TDLW5Data& row, int leg, int item);

}  // namespace zelq
