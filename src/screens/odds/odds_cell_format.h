#pragma once
// How one combination's odds look in the odds grid: the text, font colour
// and background that a bet-type cell gets in each of the five display
// modes (odds, colour bands, share, vote, estimated votes), the colour
// bands, and the fixed colours the odds views share. Colours are $BBGGRR.

#include <array>
#include <cstdint>
#include <string>

#include "foundation/color.h"
#include "intake/odds/odds_record.h"
#include "screens/racecard/card/card_cell_style.h"

namespace zelq {

namespace odds_colors {
inline constexpr Color kLightYellow = 0x80FFFF;  // odds below 10, popularity 1
inline constexpr Color kLightAqua = 0xFFFF80;    // odds 10 to below 20, popularity 2
inline constexpr Color kLightGreen = 0x80FF80;   // popularity 3, win-odds rows
inline constexpr Color kGrey = 0xD8D8D8;         // popularity 4 and 5
inline constexpr Color kHitColor = 0x5050FF;     // a paid combination
inline constexpr Color kTimeCell = 0xEFEFEF;
inline constexpr Color kHorseNumberCell = 0xE0E0E0;
inline constexpr Color kOrderItem = 0xFFC0C0;    // the 順 item
}  // namespace odds_colors

// Vote slots: one per combination, first slot of each bet type (slot =
// first + 0-based index of the combination; win and place by horse number).
namespace vote_slot {
inline constexpr int kTan = 0;  // + horse number (1-18)
inline constexpr int kFuku = 18;
inline constexpr int kWakuren = 37;
inline constexpr int kUmaren = 73;
inline constexpr int kWide = 226;
inline constexpr int kUmatan = 379;
inline constexpr int kSanrenpuku = 685;
inline constexpr int kSanrentan = 1501;
inline constexpr int kCount = 6396;
}  // namespace vote_slot

struct CellFormatResult {
  std::string text;
  Color font = vga::kBlack;
  Color back = 0xDDFFFF;
};

// What the formatters read besides the combination.
struct OddsCellContext {
  const TOddsData* odds = nullptr;
  int dispMode = 1;                          // OddsDispMode
  const uint8_t* voteMarks = nullptr;        // vote_slot::kCount + 1 bytes, or none
  Color backColor = 0xDDFFFF;                // [MAIN_WINDOW] BackColor
  bool wideEstimate = false;                 // OddsFileFlag 13
  bool umatanEstimate = false;               // OddsFileFlag 14
  bool umarenSold = true;                    // IsUmarenSold of the race
  int raceYear = 0;                          // full year of the race
  std::string raceKey;
  bool developer = false;                    // the main form's developer mode
  // Exacta odds x10 derived from the trifecta odds (none: no such table).
  const std::array<int32_t, kUmatanPairCount>* umatanFromSanrentan = nullptr;

  bool Marked(int slot) const {
    return voteMarks != nullptr && slot >= 1 && slot <= vote_slot::kCount && voteMarks[slot] == 1;
  }
  // A result with the starting colours: empty text, black on BackColor.
  CellFormatResult Blank() const { return CellFormatResult{{}, vga::kBlack, backColor}; }
};

// The colour bands on odds v: below 1 nothing; below 10 light yellow
// background; below 20 light aqua; below 50 red font; below 100 maroon;
// below 1000 blue; from 1000 nothing (black).
void OddsColorBands(double v, CellFormatResult& r);

// Share in percent of odds v with the bet type's return rate R in percent:
// R / (v + 0.05). Estimated votes of a pool of `total` units:
// Trunc(R / 100 / (v + 0.05) x total + 0.99).
double OddsSharePercent(double ratePercent, double v);
int64_t EstimatedVotes(double ratePercent, double v, int64_t total);

// The sales of a pool of `units` (100 yen each): nothing below 1; up to
// 10000 units the yen with thousands commas ("%10s円"); below 100000000 in
// 10,000 yen ("%8s万円"); above in 100,000,000 yen ("%8s億円").
std::string OddsSalesText(int64_t units);

// The bet-type formatters; a combination outside the runners or naming a
// horse twice gives the blank result.
CellFormatResult FormatWakurenCell(const OddsCellContext& c, int a, int b);
CellFormatResult FormatUmarenCell(const OddsCellContext& c, int a, int b);
// Filled only when both odds are at least 1.0; an estimate from the
// quinella odds when the race has no wide odds, `estimate` is allowed and
// the estimated-wide switch is on.
CellFormatResult FormatWideCell(const OddsCellContext& c, int a, int b, bool estimate);
// Estimated from the win and quinella (bracket-quinella) odds when the race
// has no exacta odds, `estimate` is allowed and the switch is on.
CellFormatResult FormatUmatanCell(const OddsCellContext& c, int first, int second, bool estimate,
                                  bool wideFormat);
CellFormatResult FormatSanrenpukuCell(const OddsCellContext& c, int a, int b, int cc);
CellFormatResult FormatSanrentanCell(const OddsCellContext& c, int first, int second, int third,
                                     bool wideFormat);
// The place odds of `horse` when `partner1` and `partner2` finish in the
// paid places too (EstimatePlacePayout), in the place-odds colours.
CellFormatResult FormatFukuPartnerCell(const OddsCellContext& c, int horse, int partner1, int partner2);
// The exacta odds derived from the trifecta odds.
CellFormatResult FormatVirtualUmatanCell(const OddsCellContext& c, int first, int second, bool wideFormat);

}  // namespace zelq
