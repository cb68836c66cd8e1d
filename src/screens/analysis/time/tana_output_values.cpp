// What the screen-image writers share of a race-list row: the screen's
// text of an item, the race mark's text part, the values items 33-37 and
// their kin write, the running styles and the formats.
#include "screens/analysis/time/tana_items.h"
#include "screens/analysis/time/tana_output_values.h"

#include "app/tvlm.h"
#include "foundation/code_chars.h"
#include "foundation/race_keys.h"
#include "foundation/running_style.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/time/tana_commands.h"
#include "userdata/external_index_format.h"
#include "userdata/marks_race.h"

namespace zelq::tana_values {

std::string OutScreenText(const TanaRec& r, int item, const TanaCellContext& ctx) {
  const TanaCell c = TanaCellOf(r, item, ctx, TanaItemComments(r, item));
  if (c.kind != TanaCellKind::kPieces) return c.text;
  std::string text;
  for (const TanaPiece& p : c.pieces) text += p.text;
  return text;
}

// Characters 3 and 4 of the key are the two-digit year, and month and day come from MonthDay.
// substr throws when RaceKey has fewer than two characters, so the row must already be filled.
std::string Date6(const TanaRec& r) { return r.RaceKey.substr(2, 2) + r.MonthDay; }
std::string RaceIdOf(const TanaRec& r) { return RaceKeyToRaceId(r.RaceKey, r.MonthDay); }

// A missing value is stored as -999999, which lies below the limit. Item 83 is a difference, so it
// needs both values.
bool ExtShown(const TanaRec& r, int item, const TanaCellContext& ctx) {
  return ctx.extLoaded && r.ExtValue > kExtShown && (item != 83 || r.ExtValue2 > kExtShown);
}

// The race mark's text part (characters 3-6), empty when no mark is set.
std::string RaceMarkPart(const TanaRec& r, int item, int* code) {
  const std::string mark = GetRaceMark(r.RaceKey, TanaRaceMarkKind(item));
  // On this return `code` keeps what the caller put there, so it has to be initialised beforehand.
  if (mark.size() < 2 || mark[0] == ' ') return {};
  if (code != nullptr) *code = CodeCharToInt(mark[1]);
  // A mark of exactly two characters has a colour code but no text, so an empty result can still
  // come with `code` set.
  return mark.size() > 2 ? mark.substr(2, 4) : std::string();
}

// The positive values items 33-37, 74, 75, 78-80 and 96-98 write; 0 none.
double PositiveValue(const TanaRec& r, int item) {
  switch (item) {
    case kTanaRaceAve3f:
      return r.Ave3F;
    case kTanaAve3fTop3:
      return r.Ave3FTop3;
    case kTanaAve3fAll:
      return r.Ave3FAll;
    case kTanaAve3fDiff:
      return r.Ave3FDiff;
    case kTanaLast3fRankTop3:
      return r.Ave3FRatio;
    case kTanaLast3fAveAll:
      return r.AgariAveAll;
    case kTanaLast3fAveTop3:
      return r.AgariAve3;
    case kTanaWinnerAve3f:
    case kTanaSecondAve3f:
    case kTanaThirdAve3f:
      // Subtracting 77 turns items 78, 79 and 80 into arrival slots 1, 2 and 3.
      return TanaSlotAve3F(r, item - 77).value_or(0);
    case kTanaFurlongAverage:
      // Time1 is in tenths, so the factor 20 gives seconds per 200 m: 960 over 1600 m is 12.0. The
      // same race gives 16.67 m/s and 60.0 km/h in the two cases below.
      return r.Time1 > 0 && r.Kyori > 0 ? static_cast<double>(r.Time1) / r.Kyori * 20 : 0;
    case kTanaSpeedMs:
      return r.Time1 > 0 && r.Kyori > 0 ? static_cast<double>(r.Kyori) / r.Time1 * 10 : 0;
    case kTanaSpeedKmh:
      return r.Time1 > 0 && r.Kyori > 0 ? static_cast<double>(r.Kyori) / r.Time1 * 36 : 0;
    default:
      return 0;
  }
}

// The first corner, index 0, takes no part. `slot` has to be 1 to 3, because BuildRow fills no
// other row of Corner.
int StyleOf(const TanaRec& r, int slot) {
  return CalcKyakusitu(r.Corner[slot][1], r.Corner[slot][2], r.Corner[slot][3], r.Tosu);
}

const char* StyleFont(int style) {
  if (style == kKyakusituNige) return "red";
  if (style == kKyakusituSenko || style == kKyakusituMakuri) return "blue";
  return "";
}

bool SplitItem(int item) {
  return (item >= 20 && item <= 27) || item == 30 || item == 59 || item == 60;
}

bool PositiveItem(int item) {
  return (item >= 33 && item <= 37) || item == 74 || item == 75 || (item >= 78 && item <= 80) ||
         (item >= 96 && item <= 98);
}

// Both markers of an unknown time, 0 and 999, fall outside the range.
bool KnownTenths(int tenths) { return tenths >= 1 && tenths <= 998; }

std::string Tenths31(int tenths) { return StrFormat("%3.1f", tenths / 10.0); }

// The empty position of the corner and popularity cells.
std::string EmptyPosition() {
  return Vlm().TextOut.EnvFlag.IsOn(17) ? SJ(u8"　") : std::string("  ");
}

// Call it only after ExtShown has agreed, otherwise the -999999 marker enters the text or the
// difference. Item 82 ignores `width`, and an item other than 81 and 82 is written as the
// difference.
std::string ExtText(const TanaRec& r, int item, const TanaCellContext& ctx, int width) {
  if (item == 81) return FormatExtIndexValue(r.ExtValue, ctx.extType, width);
  if (item == 82) return StrFormat("%1d", r.ExtRank);
  return FormatExtIndexValue(r.ExtValue2 - r.ExtValue, ctx.extType, width);
}

}  // namespace zelq::tana_values
