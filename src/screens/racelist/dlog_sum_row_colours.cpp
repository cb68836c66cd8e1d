// Band colours of the summary rows by kind and row.
#include "screens/racelist/dlog_sum_row_colours.h"

#include <initializer_list>
#include <string>

#include "foundation/blank_text.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_sum_kinds.h"

namespace zelq {

namespace sum_bands {

// Picks the band colour of a summary row. A switch on the aggregation kind hands PaintBands a
// table of row ranges, hands TextBands the group's text for kinds coloured by caption, or works
// the colour out by arithmetic for the two trend kinds. The colour travels by reference and is
// written only on a match, so the caller's own colour survives on rows without a band. The
// comparison of a row with the one above runs the same tables twice, and nothing is stored between
// calls.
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

// The first band that holds the row wins and ends the search, so a narrow band has to be listed
// before a wider one that covers it. Both ends are inclusive: {13, 16, G} paints rows 13 and 16
// but not 17.
bool PaintBands(int row, Color& colour, std::initializer_list<Band> bands) {
  for (const Band& b : bands) {
    if (row >= b.from && (b.to == 0 || row <= b.to)) {
      colour = b.colour;
      return true;
    }
  }
  return false;
}

// Decides from the caption alone, without the row. An empty text leaves the colour alone in each
// case, which the row comparison below relies on.
void TextBands(int kind, Color& colour, std::string_view text) {
  switch (kind) {
    case kSumKindYear: case kSumKindMonthCumulative:
      // The length counts bytes, so a text of one to six bytes is coloured and a longer one is
      // not.
      if (!text.empty() && text.size() < 7) colour = kLightAqua;
      return;
    case kSumKindPrevJockey:
      // The arrow is one two-byte Shift-JIS character, looked for at bytes 4 and 5. The size test
      // has to come before substr, which throws when its start lies past the end of the text.
      if (text == SJ(u8"◆同騎手")) colour = kLightGreen;
      else if (text == SJ(u8"◆乗替り")) colour = kLightAqua;
      else if (text.size() >= 6 && text.substr(4, 2) == SJ(u8"→")) colour = kLightYellow;
      return;
    case kSumKindPrevCourse:
      if (text == SJ(u8"◆同コース")) colour = kLightAqua;
      return;
    case kSumKindIndexDiff: {
      if (text.empty()) return;
      const std::string_view t = TrimBlanks(text);
      // Trimming first lets a padded zero match. A text such as "12" has no minus sign and turns
      // aqua, while "-3" keeps the colour it came with.
      if (t == "0") colour = kLightYellow;
      else if (t.find('-') == std::string_view::npos) colour = kLightAqua;
      return;
    }
    default: return;
  }
}


// Kinds that share a case share one row table, so changing a band there changes it for each kind
// named in that case. A kind without a case leaves the colour as it is.
void SumCellStyleImpl(int kind, int row, Color& c, std::string_view text) {
  const Color G = kLightGreen, A = kLightAqua, Y = kLightYellow, O = kLightOrange, R = kLightRed;
  switch (kind) {
    case kSumKindMonth: PaintBands(row, c, {{13, 16, G}, {17, 19, Y}}); return;
    case kSumKindClass:
      PaintBands(row, c, {{10, 14, G}, {15, 16, A}, {17, 26, Y}, {30, 33, G}}); return;
    case kSumKindPlace:
      PaintBands(row, c, {{11, 12, A}, {17, 18, A}, {13, 14, G}, {19, 21, G}, {15, 16, Y}, {22, 27, Y}});
      return;
    case kSumKindDistance:
      PaintBands(row, c, {{3, 3, Y}, {7, 7, Y}, {11, 11, Y}, {15, 15, Y}, {23, 27, A}, {28, 29, Y}, {30, 35, G}});
      return;
    case kSumKindAge:
      PaintBands(row, c, {{3, 6, A}, {11, 14, A}, {19, 19, A}, {20, 26, G}, {27, 30, Y}}); return;
    case kSumKindNinki: case kSumKindJikeiNinki1: case kSumKindJikeiNinki2:
    case kSumKindJikeiNinki3: case kSumKindJikeiNinki4: case kSumKindPlaceNinki:
    case kSumKindJikeiPlaceNinki1: case kSumKindJikeiPlaceNinki2: case kSumKindJikeiPlaceNinki3:
    case kSumKindJikeiPlaceNinki4:
      // Row 40 also lies in the open band from 31. Its orange entry stands first, or the row would
      // come out green.
      PaintBands(row, c, {{20, 22, Y}, {23, 30, A}, {40, 40, O}, {31, 0, G}});
      return;
    case kSumKindRunningStyle:
      PaintBands(row, c, {{6, 10, A}, {11, 11, O}, {12, 18, Y}, {19, 25, G}, {26, 30, A}, {31, 0, R}});
      return;
    case kSumKindGoing: PaintBands(row, c, {{9, 0, G}}); return;
    case kSumKindKinryo:
      PaintBands(row, c, {{8, 11, G}, {12, 16, A}, {17, 19, Y}, {20, 29, G}, {30, 0, A}}); return;
    case kSumKindBodyWeight: case kSumKindPrevBodyWeight:
      PaintBands(row, c, {{10, 10, O}, {11, 18, A}, {19, 0, Y}}); return;
    case kSumKindUmaban: case kSumKindPrevUmaban: PaintBands(row, c, {{20, 0, A}}); return;
    case kSumKindRaceNo: PaintBands(row, c, {{13, 0, A}}); return;
    case kSumKindWinOdds: case kSumKindJikeiOdds1: case kSumKindJikeiOdds2: case kSumKindJikeiOdds3:
    case kSumKindJikeiOdds4: PaintBands(row, c, {{15, 15, O}}); return;
    case kSumKindRunners: PaintBands(row, c, {{15, 19, A}, {20, 0, Y}}); return;
    case kSumKindNichiji:
      PaintBands(row, c, {{13, 14, G}, {15, 17, A}, {18, 19, Y}, {20, 20, G}, {21, 25, A}, {26, 0, Y}});
      return;
    case kSumKindInterval:
      PaintBands(row, c, {{1, 1, Y}, {6, 7, A}, {8, 9, G}, {15, 15, O}}); return;
    case kSumKindPrevNyusen: case kSumKindPrevKakutei:
      PaintBands(row, c, {{8, 8, O}, {9, 15, G}, {16, 22, A}, {23, 29, Y}, {30, 32, G}, {46, 48, A}});
      return;
    case kSumKindPrevNinki:
      PaintBands(row, c, {{8, 14, G}, {15, 21, A}, {22, 28, Y}, {29, 31, G}, {32, 34, A}, {35, 38, O}});
      return;
    case kSumKindPrevClass:
      PaintBands(row, c, {{1, 3, Y}, {13, 17, G}, {18, 19, A}, {20, 23, Y}, {24, 25, G}}); return;
    case kSumKindPrevPlace:
      PaintBands(row, c, {{13, 14, G}, {24, 27, G}, {15, 20, A}, {21, 23, Y}, {28, 47, A}}); return;
    case kSumKindPrevDistance:
      PaintBands(row, c, {{1, 4, A}, {5, 8, G}, {11, 11, Y}, {15, 15, Y}, {19, 19, Y}, {23, 23, Y}, {31, 35, A}});
      return;
    case kSumKindPrevGoing: PaintBands(row, c, {{9, 11, G}, {12, 15, A}, {16, 0, Y}}); return;
    case kSumKindPrevKinryo:
      PaintBands(row, c, {{8, 11, A}, {12, 13, Y}, {14, 17, G}, {18, 21, A}, {22, 25, Y}}); return;
    case kSumKindPrevRunningStyle:
      // Differs from the current-run table at the end: here aqua runs on from row 26, while there
      // it stops at 30 and red follows.
      PaintBands(row, c, {{6, 10, A}, {11, 11, O}, {12, 18, Y}, {19, 25, G}, {26, 0, A}}); return;
    case kSumKindPrevRunners: PaintBands(row, c, {{1, 3, Y}, {18, 0, A}}); return;
    case kSumKindPrevMargin: PaintBands(row, c, {{7, 14, Y}, {15, 16, O}}); return;
    case kSumKindBlinker:
      PaintBands(row, c, {{3, 5, Y}, {6, 9, A}, {10, 17, G}, {18, 19, Y}, {20, 99, A}}); return;
    case kSumKindCorner1: case kSumKindCorner4: case kSumKindPrevCorner1: case kSumKindPrevCorner4:
    case kSumKindCorner3: case kSumKindPrevCorner3: case kSumKindCorner2: case kSumKindPrevCorner2:
      PaintBands(row, c, {{8, 10, A}, {11, 17, Y}, {26, 28, A}, {29, 29, O}});
      return;
    case kSumKindJockeyClass: case kSumKindTrainerClass:
      PaintBands(row, c, {{1, 4, Y}, {18, 23, A}, {24, 0, G}}); return;
    case kSumKindIndexRank: case kSumKindWork1Rank: case kSumKindWork2Rank:
      PaintBands(row, c, {{20, 22, Y}, {23, 31, A}, {32, 0, G}}); return;
    case kSumKindIndexRange:
      // Row 39 has to precede the open band from 26, which covers it too.
      PaintBands(row, c, {{13, 17, A}, {20, 22, Y}, {39, 39, O}, {26, 0, G}}); return;
    case kSumKindCareer: PaintBands(row, c, {{12, 19, A}, {20, 31, Y}, {32, 36, G}}); return;
    case kSumKindMarketPrice:
      // An upper end of 0 means open, but the lower end has no such marker, so a number near the
      // bottom of int makes the first band take in the rows up to 11.
      PaintBands(row, c, {{-2147483647, 11, Y}, {12, 15, A}, {16, 16, O}}); return;
    case kSumKindPci3: case kSumKindRpci: case kSumKindPrevPci3: case kSumKindPrevRpci:
      PaintBands(row, c, {{8, 8, O}}); return;
    case kSumKindPlacePay: case kSumKindWinPay:
      PaintBands(row, c, {{21, 25, A}, {26, 26, Y}, {27, 27, G}}); return;
    case kSumKindLast3fPointDiff:
      PaintBands(row, c, {{12, 16, Y}, {17, 20, A}, {21, 22, G}, {23, 24, Y}, {25, 55, A}}); return;
    case kSumKindPlaceOddsLow: case kSumKindJikeiPlaceOdds1: case kSumKindJikeiPlaceOdds2:
    case kSumKindJikeiPlaceOdds3: case kSumKindJikeiPlaceOdds4:
      PaintBands(row, c, {{15, 17, A}, {18, 18, O}}); return;
    case kSumKindNinkiTrend: case kSumKindPlaceNinkiTrend:
      if (row >= 1 && row <= 3) {
        c = kPalePink;
      } else if (row >= 4 && row <= 36) {
        // Six rows per trend group: the first three take the group's colours.
        enum TrendRow { kTrendRowFirst = 0, kTrendRowSecond = 1, kTrendRowThird = 2 };
        // Position within a group of six, counted from row 4: row 4 gives 0 and yellow, row 12
        // gives 2 and green, row 13 gives 3 and keeps its colour. Row 36 gives 2, so the last
        // group consists of its three coloured rows alone.
        switch ((row - 4) % 6) {
          case kTrendRowFirst:
            c = Y;
            break;
          case kTrendRowSecond:
            c = A;
            break;
          case kTrendRowThird:
            c = G;
            break;
          default: break;
        }
      }
      return;
    case kSumKindYear: case kSumKindPrevJockey: case kSumKindPrevCourse: case kSumKindIndexDiff:
    case kSumKindMonthCumulative: TextBands(kind, c, text); return;
    default: return;
  }
}

// Starting both rows from 0 makes two rows without a band compare equal. For the month kind, row
// 13 is green against 0 above and gives false, while row 14 matches row 13 and gives true. Kinds
// coloured by caption get an empty text, stay at 0 and so give true for any row.
bool SameStyleAsPrevRowImpl(int kind, int row) {
  if (row < 2) return true;
  Color above = 0, here = 0;
  SumCellStyleImpl(kind, row - 1, above, {});
  SumCellStyleImpl(kind, row, here, {});
  return above == here;
}

}  // namespace sum_bands

void SumCellStyle(int kind, int row, Color& c, std::string_view text) { return sum_bands::SumCellStyleImpl(kind, row, c, text); }
bool SameStyleAsPrevRow(int kind, int row) { return sum_bands::SameStyleAsPrevRowImpl(kind, row); }

}  // namespace zelq
