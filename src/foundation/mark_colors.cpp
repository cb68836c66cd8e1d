/*
 * Maps mark and cell codes to colours and short texts, and builds the menu of the eight horse mark
 * sets. User choices are read from the shared MainWindow settings on each call, so a changed
 * setting shows at the next call, while fixed colours come from tables here. Codes outside the
 * known ranges fall to a default instead of failing.
 */
#include "foundation/mark_colors.h"

#include <array>

#include "foundation/shared_state.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"

namespace zelq {
namespace {

Color GridBackground() { return static_cast<Color>(Shared().MainWindow.BackColor); }

struct CellColors {
  Color back, text;
};

// Codes 1 to 15; code 9's background is the grid background.
constexpr std::array<CellColors, 15> kCellColors = {{
    {0x00FF00, 0},
    {0x00FFFF, 0},
    {0xFF0000, 0xFFFFFF},
    {0x808000, 0xFFFFFF},
    {0x0000FF, 0xFFFFFF},
    {0x000000, 0xFFFFFF},
    {0xFF60FF, 0},
    {0xFFFFFF, 0},
    {0, 0},
    {0x808080, 0xFFFFFF},
    {0x40A000, 0xFFFFFF},
    {0x00C0C0, 0},
    {0xFF8000, 0xFFFFFF},
    {0x0080FF, 0xFFFFFF},
    {0xC0C0FF, 0},
}};

// Colours are $BBGGRR, so 0xFFFF00 is cyan and 0x00FFFF yellow. PaletteColor divides by the
// literal 35, which has to match this size.
constexpr std::array<Color, 35> kPalette = {
    0x80FF80, 0xFFFF00, 0x80C0FF, 0xFF8080, 0x00C0C0, 0xFF80FF, 0x00FFFF, 0x0080FF, 0xFFC0C0,
    0x8080FF, 0xFF00FF, 0x808080, 0x00FF00, 0xFF8000, 0xFF60A8, 0xB0B0B0, 0x40A000, 0xFFC0FF,
    0x80FFFF, 0xC0FF00, 0xFFFF80, 0x2020FF, 0x80FF00, 0xA0E0FF, 0xC0FFFF, 0xFFFFC0, 0xC0FFC0,
    0xC0C0FF, 0xFFFFD0, 0xFFE0FF, 0xC04040, 0xE0E0FF, 0xE0FFE0, 0x80C028, 0xFFE0E0};

// The WindowFlag character that holds the text colour of horse marks 1 to 8.
constexpr std::array<int, 8> kMarkColourChar = {26, 45, 46, 83, 84, 85, 86, 87};

}  // namespace

Color MarkColorOfCode(int code) {
  if (code >= 1 && code <= 12) return static_cast<Color>(Shared().MainWindow.KCCheckColor[code]);
  // Code 101 takes default 1 and code 112 default 12; like KCCheckColor, the table is indexed from
  // 1.
  if (code >= 101 && code <= 112) return static_cast<Color>(kKCCheckColorDefaults[code - 100]);
  return GridBackground();
}

Color TextColorOfKind(int kind) {
  // Kind 3 reads character 46 of WindowFlag. Outside 1 to 8 the negated kind is the choice itself:
  // -1 gives red, -2 blue, -3 green, while 0 or 9 ends at black.
  const int choice = kind >= 1 && kind <= 8
                         ? Shared().MainWindow.WindowFlag.Digit(kMarkColourChar[kind - 1])
                         : -kind;
  switch (choice) {
    case 1:
      return 0x0000FF;
    case 2:
      return 0xFF0000;
    case 3:
      return 0x008000;
    default:
      return 0;
  }
}

std::string MarkSymbolText(int mark) {
  if (mark < 2 || mark > 8) return SJ(u8"印");
  const std::string title = FitBytes(Shared().MainWindow.UMarkTitle[mark], 2);
  const std::string_view trimmed = TrimView(title);
  // The braces build a two-character string, such as "M3" for mark 3.
  if (trimmed.empty()) return {'M', static_cast<char>('0' + mark)};
  return std::string(trimmed);
}

std::string BracketNumberText(int n) {
  if (n < 1) return SJ(u8"無し");
  return StrFormat("[%2.2d]", n);
}

Color CellColorOfCode(int code) {
  // Entry 9 of the table only fills its place for the background and is caught here; its text
  // colour is still used by CellTextColorOfCode.
  if (code == 9) return GridBackground();
  if (code >= 1 && code <= 15) return kCellColors[code - 1].back;
  // Codes 16 to 35 are entries 0 to 19 of the user's colours.
  if (code >= 16 && code <= 35)
    return static_cast<Color>(Shared().MainWindow.UserMarkColorB[code - 16]);
  return 0xFFFF00;
}

Color CellTextColorOfCode(int code) {
  if (code >= 1 && code <= 15) return kCellColors[code - 1].text;
  if (code >= 16 && code <= 35)
    return static_cast<Color>(Shared().MainWindow.UserMarkColorF[code - 16]);
  return 0;
}

Color PaletteColor(int index) {
  if (index < 0) return GridBackground();
  // Indexes wrap around: 35 gives entry 0 and 37 entry 2.
  return kPalette[index % 35];
}

std::array<MarkSetItem, 8> MarkSetMenuItems(int& set, const std::function<bool(int)>& inUse) {
  if (set == 0) set = 1;
  std::array<MarkSetItem, 8> items;
  for (int k = 1; k <= 8; ++k) {
    MarkSetItem& it = items[static_cast<size_t>(k - 1)];
    it.caption = StrFormat(SJ(u8"[馬印%1s : %2s]").c_str(), ZenkakuDigits(k).c_str(), MarkSymbolText(k).c_str());
    // Calling an empty std::function would throw, so without a callback only set 1 is enabled.
    it.enabled = k == 1 || (inUse && inUse(k));
    it.checked = k == set;
  }
  // This has to follow the loop, which fills in the enabled flags. If set 4 was chosen but is not
  // in use, item 4 is already checked, so the checks are cleared before item 1 gets its own.
  if (set < 1 || set > 8 || !items[static_cast<size_t>(set - 1)].enabled) {
    set = 1;
    for (MarkSetItem& it : items) it.checked = false;
    items[0].checked = true;
  }
  return items;
}

}  // namespace zelq
