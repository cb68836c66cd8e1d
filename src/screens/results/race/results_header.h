#pragma once
// The texts of the results window's header and guide panel, built from a
// loaded S_SD: date, race number, meeting, class line, runner count, title,
// post time, course, payout boxes of the eight bet types, the lap strip,
// the split ("通過") and last-furlong ("上り") texts, the front/back
// differences and the average furlong.

#include <array>
#include <string>
#include <vector>

#include "foundation/color.h"
#include "screens/results/race/results_loader.h"

namespace zelq {

inline constexpr Color kResultLightCyan = 0xFFFF80;
inline constexpr Color kResultLightGreen = 0x80FF80;
inline constexpr Color kResultWhite = 0xFFFFFF;
inline constexpr Color kResultAqua = 0xFFFF00;

// "\" and the amount in yen ("\1,230" with commas, else "\1230"); empty
// for 0 or less. `payout` is in 10-yen units.
std::string PayoutText(int payout, bool comma);
// Light cyan for a pool with more paid combinations than usual.
Color PayoutBoxColor(bool moreThanUsual);

// One payout box; boxes are win, place, bracket quinella, quinella, wide,
// exacta, trio, trifecta.
struct PayoutBox {
  std::string text;
  std::string hint;
  bool visible = false;
  Color color = kResultWhite;
  int entries = 0;
};
std::array<PayoutBox, 8> BuildPayoutBoxes(const S_SD& sd, bool comma, bool developer);
// Ends a box of `entries` pieces: its final separator (`cut` characters)
// made one blank, the hint with a line break at each "/" (" / " with
// `spacedHint`), shown, and coloured when it holds more than `usual`.
void FinishPayoutBox(PayoutBox& box, size_t cut, bool spacedHint, int usual);

// The split text ("通過") and the split sums at 600, 800, 1000, 1200 m.
struct SplitResult {
  std::string text;
  std::array<int, 4> sums{};
};
SplitResult SplitText(const S_SD& sd, bool adjustLaps);

// "上り" (longest first, the last character dropped).
std::string LastFurlongText(const S_SD& sd);
// The lap strip's hint.
std::string LapStripHint(const S_SD& sd);

// One piece of the lap strip as it is drawn.
struct LapPiece {
  std::string text;
  Color back = kResultWhite;
  Color fore = 0x000000;
};
std::vector<LapPiece> LapStripPieces(const S_SD& sd);

// Front/back differences "前後3F差", "前後4F差", "前後5F差" ("%4s"; empty
// when not given).
std::array<std::string, 3> FrontBackDiffs(const S_SD& sd, const ResultLoad& load,
                                          const SplitResult& splits, bool adjustLaps);

// "1F:%5.2f / 3F:%5.2f" or empty.
std::string AverageFurlongText(const S_SD& sd);
// The race PCI (tenths), 0 for jump races.
int RacePci(const S_SD& sd, const ResultLoad& load);

struct RaceHeaderTexts {
  std::string date, raceNo, meeting, classLine, runnerCount, runnerHint, caption;
  std::string title, titleHint;  // title empty: the label is hidden
  std::string postTime, course, going, weather;
  Color courseColor = kResultWhite;
  bool goingAqua = false, weatherAqua = false, refund = false;
};
RaceHeaderTexts BuildRaceHeader(const S_SD& sd);

// The message or notice line of a race whose runner records are missing.
// `today6` is today's "yymmdd".
struct DataShortage {
  bool notice = false;  // true: the notice bar, else a message box
  std::string text;
};
DataShortage DataShortageText(const S_SD& sd, const std::string& today6);

}  // namespace zelq
