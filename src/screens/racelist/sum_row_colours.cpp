// Band colours of the summary rows by kind and row.
#include "screens/racelist/sum_row_colours.h"

#include <initializer_list>
#include <string>

#include "foundation/blank_text.h"
#include "foundation/sjis_literal.h"

namespace zelq {

namespace sum_bands {

constexpr Color kLightGreen = ColorFromRgb(0x80FF80);
constexpr Color kLightAqua = ColorFromRgb(0x80FFFF);
constexpr Color kLightYellow = ColorFromRgb(0xFFFF80);
constexpr Color kLightOrange = ColorFromRgb(0xFFC080);
constexpr Color kLightRed = ColorFromRgb(0xFF8080);
constexpr Color kPalePink = ColorFromRgb(0xFFE0E0);

// One band: rows from..to (to 0: no upper end).
struct Band {
  int from, to;
  Color colour;
};

// The first band that holds the row wins, so a narrow band must stand before a wider one that
// overlaps it. When no band fits, `colour` keeps the value the caller gave it.
bool PaintBands(int row, Color& colour, std::initializer_list<Band> bands) {
  for (const Band& b : bands) {
    if (row >= b.from && (b.to == 0 || row <= b.to)) {
      colour = b.colour;
      return true;
    }
  }
  return false;
}

// Kinds coloured by what the cell says and not by its row number. The compared literals are
// Shift-JIS, as the cell text must be, and sizes are in bytes. Text that fits no case leaves the
// colour alone.
void TextBands(int kind, Color& colour, std::string_view text) {
  switch (kind) {
    case 18: case 98:
      if (!text.empty() && text.size() < 7) colour = kLightAqua;
      return;
    case 36:
      // The arrow is one double-byte character, looked for at bytes 4 and 5, which is right after
      // two double-byte characters. The size test must come first, since substr throws when its
      // start lies past the end.
      if (text == SJ(u8"◆同騎手")) colour = kLightGreen;
      else if (text == SJ(u8"◆乗替り")) colour = kLightAqua;
      else if (text.size() >= 6 && text.substr(4, 2) == SJ(u8"→")) colour = kLightYellow;
      return;
    case 37:
      if (text == SJ(u8"◆同コース")) colour = kLightAqua;
      return;
    case 64: {
      if (text.empty()) return;
      // Trimmed first so that a padded "0" still matches. Text with a hyphen keeps its colour, and
      // other text without one turns aqua.
      const std::string_view t = TrimBlanks(text);
      if (t == "0") colour = kLightYellow;
      else if (t.find('-') == std::string_view::npos) colour = kLightAqua;
      return;
    }
    default: return;
  }
}


// `row` is the row's number within its kind, so the bands here must follow the order in which that
// kind's groups are numbered; a change there needs a change here. `c` is written only on a match,
// so the caller sets the default colour first. `text` matters only to the kinds passed on to
// TextBands.
void SumCellStyleImpl(int kind, int row, Color& c, std::string_view text) {
  const Color G = kLightGreen, A = kLightAqua, Y = kLightYellow, O = kLightOrange, R = kLightRed;
  switch (kind) {
    case 4: PaintBands(row, c, {{13, 16, G}, {17, 19, Y}}); return;
    case 5: PaintBands(row, c, {{10, 14, G}, {15, 16, A}, {17, 26, Y}, {30, 33, G}}); return;
    case 6:
      PaintBands(row, c, {{11, 12, A}, {17, 18, A}, {13, 14, G}, {19, 21, G}, {15, 16, Y}, {22, 27, Y}});
      return;
    case 7:
      PaintBands(row, c, {{3, 3, Y}, {7, 7, Y}, {11, 11, Y}, {15, 15, Y}, {23, 27, A}, {28, 29, Y}, {30, 35, G}});
      return;
    case 8: PaintBands(row, c, {{3, 6, A}, {11, 14, A}, {19, 19, A}, {20, 26, G}, {27, 30, Y}}); return;
    case 9: case 124: case 125: case 126: case 127: case 129: case 130: case 131: case 132: case 133:
      // Row 40 also lies in the open band from 31, so its orange entry has to stand before the
      // green one. Rows 39 and 41 are green.
      PaintBands(row, c, {{20, 22, Y}, {23, 30, A}, {40, 40, O}, {31, 0, G}});
      return;
    case 10:
      PaintBands(row, c, {{6, 10, A}, {11, 11, O}, {12, 18, Y}, {19, 25, G}, {26, 30, A}, {31, 0, R}});
      return;
    case 11: PaintBands(row, c, {{9, 0, G}}); return;
    case 13: PaintBands(row, c, {{8, 11, G}, {12, 16, A}, {17, 19, Y}, {20, 29, G}, {30, 0, A}}); return;
    case 14: case 145: PaintBands(row, c, {{10, 10, O}, {11, 18, A}, {19, 0, Y}}); return;
    case 16: case 87: PaintBands(row, c, {{20, 0, A}}); return;
    case 17: PaintBands(row, c, {{13, 0, A}}); return;
    case 19: case 120: case 121: case 122: case 123: PaintBands(row, c, {{15, 15, O}}); return;
    case 20: PaintBands(row, c, {{15, 19, A}, {20, 0, Y}}); return;
    case 21:
      PaintBands(row, c, {{13, 14, G}, {15, 17, A}, {18, 19, Y}, {20, 20, G}, {21, 25, A}, {26, 0, Y}});
      return;
    case 29: PaintBands(row, c, {{1, 1, Y}, {6, 7, A}, {8, 9, G}, {15, 15, O}}); return;
    case 30: case 140:
      PaintBands(row, c, {{8, 8, O}, {9, 15, G}, {16, 22, A}, {23, 29, Y}, {30, 32, G}, {46, 48, A}});
      return;
    case 31:
      PaintBands(row, c, {{8, 14, G}, {15, 21, A}, {22, 28, Y}, {29, 31, G}, {32, 34, A}, {35, 38, O}});
      return;
    case 32: PaintBands(row, c, {{1, 3, Y}, {13, 17, G}, {18, 19, A}, {20, 23, Y}, {24, 25, G}}); return;
    case 33: PaintBands(row, c, {{13, 14, G}, {24, 27, G}, {15, 20, A}, {21, 23, Y}, {28, 47, A}}); return;
    case 34:
      PaintBands(row, c, {{1, 4, A}, {5, 8, G}, {11, 11, Y}, {15, 15, Y}, {19, 19, Y}, {23, 23, Y}, {31, 35, A}});
      return;
    case 38: PaintBands(row, c, {{9, 11, G}, {12, 15, A}, {16, 0, Y}}); return;
    case 39: PaintBands(row, c, {{8, 11, A}, {12, 13, Y}, {14, 17, G}, {18, 21, A}, {22, 25, Y}}); return;
    case 41: PaintBands(row, c, {{6, 10, A}, {11, 11, O}, {12, 18, Y}, {19, 25, G}, {26, 0, A}}); return;
    case 42: PaintBands(row, c, {{1, 3, Y}, {18, 0, A}}); return;
    case 43: PaintBands(row, c, {{7, 14, Y}, {15, 16, O}}); return;
    case 44: PaintBands(row, c, {{3, 5, Y}, {6, 9, A}, {10, 17, G}, {18, 19, Y}, {20, 99, A}}); return;
    case 48: case 49: case 50: case 51: case 66: case 67: case 142: case 143:
      PaintBands(row, c, {{8, 10, A}, {11, 17, Y}, {26, 28, A}, {29, 29, O}});
      return;
    case 58: case 59: PaintBands(row, c, {{1, 4, Y}, {18, 23, A}, {24, 0, G}}); return;
    case 63: case 94: case 95: PaintBands(row, c, {{20, 22, Y}, {23, 31, A}, {32, 0, G}}); return;
    // Row 39 is inside the open green band from 26 and is orange only because its entry comes
    // earlier.
    case 65: PaintBands(row, c, {{13, 17, A}, {20, 22, Y}, {39, 39, O}, {26, 0, G}}); return;
    case 69: PaintBands(row, c, {{12, 19, A}, {20, 31, Y}, {32, 36, G}}); return;
    // A `to` of 0 means no upper end, but `from` has no such mark, so a very low number stands for
    // no lower end: zero, negative rows and rows up to 11 are yellow.
    case 77: PaintBands(row, c, {{-2147483647, 11, Y}, {12, 15, A}, {16, 16, O}}); return;
    case 80: case 84: case 96: case 97: PaintBands(row, c, {{8, 8, O}}); return;
    case 82: case 83: PaintBands(row, c, {{21, 25, A}, {26, 26, Y}, {27, 27, G}}); return;
    case 88: PaintBands(row, c, {{12, 16, Y}, {17, 20, A}, {21, 22, G}, {23, 24, Y}, {25, 55, A}}); return;
    case 128: case 134: case 135: case 136: case 137: PaintBands(row, c, {{15, 17, A}, {18, 18, O}}); return;
    case 138: case 139:
      if (row >= 1 && row <= 3) {
        c = kPalePink;
      } else if (row >= 4 && row <= 36) {
        // Rows 4 to 36 repeat in steps of six: 4 is yellow, 5 aqua, 6 green, 7 to 9 keep the
        // caller's colour, and 10 is yellow again.
        switch ((row - 4) % 6) {
          case 0: c = Y; break;
          case 1: c = A; break;
          case 2: c = G; break;
          default: break;
        }
      }
      return;
    case 18: case 36: case 37: case 64: case 98: TextBands(kind, c, text); return;
    default: return;
  }
}

// Paints both rows over the same start value 0 and compares the results, so two rows without a
// band count as equal. For kind 11, rows 8 and 9 differ because green begins at 9, while 9 and 10
// match. The text is passed empty, so the kinds coloured by text give true for each row.
bool SameStyleAsPrevRowImpl(int kind, int row) {
  // Row 1 has no row above it to differ from.
  if (row < 2) return true;
  Color above = 0, here = 0;
  SumCellStyleImpl(kind, row - 1, above, {});
  SumCellStyleImpl(kind, row, here, {});
  return above == here;
}

}  // namespace sum_bands

// Entry point for callers, who pass in `c` already holding the colour a cell without a band should
// have.
void SumCellStyle(int kind, int row, Color& c, std::string_view text) { return sum_bands::SumCellStyleImpl(kind, row, c, text); }
bool SameStyleAsPrevRow(int kind, int row) { return sum_bands::SameStyleAsPrevRowImpl(kind, row); }

}  // namespace zelq
