#pragma once
// Colours and texts of the marks that users put on jockeys, trainers, horses,
// rows and cells, and the fixed palette of the pedigree tables. Colours are
// $BBGGRR; the grid background is [MAIN_WINDOW] BackColor. Texts are code
// page 932.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/color.h"

namespace zelq {

// The colour of jockey and trainer colour mark `code`: 1 to 12 the user's
// colours ([MAIN_WINDOW] "KCCheckColor%2.2d"), 101 to 112 (the characters "e"
// to "p") the fixed colours that are also their defaults, else the grid
// background.
Color MarkColorOfCode(int code);

// The text colour of horse mark `kind` 1 to 8 by the user's choice ([MAIN_WINDOW]
// WindowFlag characters 26, 45, 46, 83 to 87: 0 black, 1 red, 2 blue, 3
// green); any other kind chooses -kind. 0 for black and unknown choices.
Color TextColorOfKind(int kind);

// The short title of horse mark 2 to 8 ([MAIN_WINDOW] "UMark%dTitle" cut to 2
// bytes and trimmed; "M" and the digit when blank); "印" for any other mark.
std::string MarkSymbolText(int mark);

// "無し" below 1, else "[%2.2d]".
std::string BracketNumberText(int n);

// Background and text colour of the cell colour codes that users attach to
// rows and items: 1 to 15 fixed, 9 the grid background, 16 to 35 the user's
// ([MAIN_WINDOW] "UserMarkColorB%2.2d" and "UserMarkColorF%2.2d" of code - 16),
// any other code yellow on black.
Color CellColorOfCode(int code);
Color CellTextColorOfCode(int code);

// Colour `index` of the fixed 35-colour palette (taken modulo 35); a negative
// index gives the grid background.
Color PaletteColor(int index);

// The eight items of a menu that chooses one horse mark set (the CSV
// outputs' set, an odds window's preferred set): "[馬印n : symbol]", enabled
// for the sets in use, the chosen one checked. A chosen set of 0, outside
// 1-8 or not in use (set 1 always is) falls back to 1, and `set` says so
// afterwards.
struct MarkSetItem {
  std::string caption;
  bool enabled = false, checked = false;
};
std::array<MarkSetItem, 8> MarkSetMenuItems(int& set, const std::function<bool(int)>& inUse);

}  // namespace zelq
