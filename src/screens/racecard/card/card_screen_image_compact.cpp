// The compact past-run items (61, 62) of the screen-image output: four CSV
// fields (left, middle and right choice, interval mark) under four titles.
#include <string>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/csv_fields.h"
#include "foundation/finish_codes.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_screen_image_parts.h"
#include "screens/racecard/card/card_past_run_item_parts.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_history.h"

namespace zelq {

namespace {

// Builds the compact fields of a past run and the titles above them. The left, middle and right
// choices in the draw state each pick one value, and ImageCompactCsv joins the three with the
// interval mark. ImageCompactTitle writes its titles in the same order, so a change to one needs
// the same change in the other. The HTML cells are cut from this line at its commas and rely on
// that order too. The run's data must be loaded before the fields are built.
std::string CompactStyleName(const OS_UD& run) {
  static const char8_t* const kStyles[] = {u8"逃", u8"先", u8"中", u8"後", u8"マ", u8"－"};
  // Styles above 5 share the last entry, "－", which keeps the index inside the table.
  return detail::SjisFromU8(kStyles[run.OSKyakusitu <= 5 ? run.OSKyakusitu : 5]);
}

std::string CompactLeft(const CardDrawState& s, const OS_UD& run) {
  switch (s.leftItem) {
    case kLeftDistance:
      // The distance is written in whole hundreds: 1600 gives "16", and 1150 gives "11".
      return std::string(1, SurfaceLetterTDSS(run.OSCourseFlags)) +
             std::to_string(run.OSKyori / 100);
    case kLeftClass:
      return ClassColText(run.OSClass, run.OSCourseFlags);
    case kLeftCorners:
      // A missing fourth corner becomes a full-width blank, so the arrow keeps something after it.
      return std::to_string(run.OSCorner3) + SJ(u8"→") +
             (run.OSCorner4 != 0 ? std::to_string(run.OSCorner4) : SJ(u8"　"));
    case kLeftRaceMark1:
    case kLeftRaceMark2:
    case kLeftRaceMark3:
      // The shown text starts at byte 2, so the view must hold at least two bytes or substr
      // throws.
      return QuoteCsvField(TrimBlanks(
          run.OSRaceMark[static_cast<size_t>(s.leftItem - kLeftRaceMark1)].view().substr(2)));
    default: return {};
  }
}

std::string CompactMiddle(RaceCard& card, const CardDrawState& s, OS_UD& run) {
  if (s.midItem == kMidPlace) return PlaceCodeName(run.OSJyoCD.view());
  if (s.midItem >= kMidHorseMark1 && s.midItem <= kMidHorseMark8) {
    // Choice 2 is horse mark 1, so one is taken off to get the mark's number.
    return QuoteCsvField(TrimBlanks(RunUmaMark(card, run, s.midItem - 1)));
  }
  if (s.midItem == kMidGoing) return std::string(BabaLetter(run.OSBaba));
  // Every choice not handled above ends up as the running style, matching the "脚" title.
  return CompactStyleName(run);
}

std::string CompactRight(const CardDrawState& s, const OS_UD& run) {
  const uint8_t position = static_cast<uint8_t>(ShownPosition(s, run));
  switch (s.rightItem) {
    case kRightHosei:
      // A run without a corrected time shows its finish in this field instead.
      return run.OSHoseiTime != 0 ? Int3TextSp(run.OSHoseiTime) : ChakuText(position, run.OSIjyo);
    case kRightChakujun:
      return ChakuText(position, run.OSIjyo);
    case kRightMargin:
      // Differences above 999 are left empty. The format pads to two digits and a width of three,
      // so 5 becomes " 05".
      return run.OSTimeSa <= 999 ? StrFormat("%3.2d", run.OSTimeSa) : std::string();
    case kRightNinki:
      return StrFormat("%1d", run.OSNinki) + SJ(u8"人");
    case kRightLast3fRank:
      return run.OSAgariRank != 0 ? std::to_string(run.OSAgariRank) : std::string();
    case kRightLast3f:
      // Needs both a last-3F time and a race time, and bit 2 of the course flags must be clear.
      // The value counts tenths: 345 gives "34.5".
      return run.OSAgari > 0 && run.OSTime > 0 && (run.OSCourseFlags & 2) == 0 ? StrFormat("%3.1f", run.OSAgari / 10.0)
                                                                               : std::string();
    default: return {};
  }
}

}  // namespace

std::string ImageCompactCsv(RaceCard& card, const CardDrawState& s, OS_UD& run, std::string_view sep) {
  // The "+" limit is tested before the single week, and "|" covers the rest, so the fourth field
  // is never empty.
  const std::string mark = run.OSKankaku >= ShortRestWeeks() ? "+" : run.OSKankaku == 1 ? "=" : "|";
  const std::string d(sep);
  return CompactLeft(s, run) + d + CompactMiddle(card, s, run) + d + CompactRight(s, run) + d + mark;
}

std::string ImageCompactTitle(const CardDrawState& s, int run, std::string_view sep) {
  static const char8_t* const kLeft[] = {u8"コース", u8"クラス", u8"3→4角", u8"R印1", u8"R印2", u8"R印3"};
  static const char8_t* const kRight[] = {u8"補", u8"着", u8"着差", u8"人気", u8"3F順", u8"上3F"};
  std::string middle;
  if (s.midItem == 1) middle = SJ(u8"場所");
  else if (s.midItem >= 2 && s.midItem <= 9) middle = SJ(u8"印") + std::to_string(s.midItem - 1);
  else if (s.midItem == 10) middle = SJ(u8"状");
  else middle = SJ(u8"脚");
  const std::string n = ":" + std::to_string(run);
  const std::string d(sep);
  // Choices outside the tables use the first title, which keeps the index in range.
  const int left = s.leftItem >= 0 && s.leftItem <= 5 ? s.leftItem : 0;
  const int right = s.rightItem >= 0 && s.rightItem <= 5 ? s.rightItem : 0;
  // With left 0, middle 1, right 1 and run 2 the titles are "コース:2", "場所:2", "着:2" and "間"; the
  // last carries no run number.
  return detail::SjisFromU8(kLeft[left]) + n + d + middle + n + d + detail::SjisFromU8(kRight[right]) + n + d +
         SJ(u8"間");
}

}  // namespace zelq
