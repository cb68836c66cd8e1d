/*
 * Turns one TK line into a race row and its nominee blocks into list texts with fixed columns. The
 * line test guards the rest: AddTokuRace and TokuNomineeCount refuse a line that fails it, so the
 * head can be indexed directly. The nominee count is limited to the whole blocks present and in
 * turn bounds the index callers may pass to NomineeBlock. The functions keep no state, and the
 * block and name views refer to the caller's line, which must outlive them.
 */
#include "screens/specialreg/toku_record.h"

#include <algorithm>

#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"

namespace zelq {

bool IsTokuLine(std::string_view line) {
  // The minimum of 700 lies above the 655-byte head, so subtracting the head from the size can't
  // wrap below zero. A line of exactly 700 bytes passes with no whole nominee block.
  return line.size() >= static_cast<size_t>(tk::kShortestLine) && line.starts_with("TK");
}

int TokuNomineeCount(std::string_view line) {
  if (!IsTokuLine(line)) return 0;
  // The count field may promise more than a damaged or cut line holds.
  const int held = static_cast<int>((line.size() - tk::kFirstNominee) / tk::kNomineeSize);
  // A line of 800 bytes holds (800 - 655) / 70 = 2 whole blocks, so a count field of 5 yields 2.
  return std::clamp(FieldToInt(line, tk::kCount, 3), 0, held);
}

bool AddTokuRace(std::string_view line, TTDTable& row) {
  if (!IsTokuLine(line)) return false;
  // The row is built afresh and moved out at the end, so a reused row keeps no old values and its
  // meeting column returns to 0.
  TTDTable r;
  r.RaceId = FieldToStr(line, tk::kRaceId, 16);
  r.RaceKey = RaceIdToRaceKey(r.RaceId).substr(0, 8);
  r.Month = FieldToStr(line, tk::kRaceId + 4, 2);
  r.Day = FieldToStr(line, tk::kRaceId + 6, 2);
  r.PlaceCode = FieldToInt(line, tk::kRaceId + 8, 2);
  r.RaceNo = FieldToInt(line, tk::kRaceId + 14, 2);
  r.Distance = FieldToInt(line, tk::kDistance, 4);
  // Order matters from here on: the class code needs the grade, the course flags need the track
  // code, and the short name needs both results.
  r.Grade = line[tk::kGrade];
  r.ClassCode = EncodeClassCode(FieldToInt(line, tk::kCondition, 3), r.Grade);
  r.WeightType = static_cast<std::uint8_t>(FieldToInt(line, tk::kWeightType, 1));
  r.RaceKind = static_cast<std::uint8_t>(FieldToInt(line, tk::kRaceKind, 2));
  r.TrackCode = static_cast<std::uint8_t>(FieldToInt(line, tk::kTrack, 2));
  r.CourseFlags = MakeCourseFlags(r.TrackCode, line[tk::kRaceKind]);
  r.CourseLetter = std::string(TrimView(FieldView(line, tk::kCourse, 2)));
  const std::string_view symbol = FieldView(line, tk::kSymbol, 3);
  r.NameText = RaceShortName(FieldView(line, tk::kName, 60), symbol, r.CourseFlags, true, r.RaceKind,
                             EncodeRaceSymbolWeight(r.RaceKind, symbol, r.WeightType), r.ClassCode);
  r.NomineeCount = TokuNomineeCount(line);
  row = std::move(r);
  return true;
}

std::string_view NomineeBlock(std::string_view line, int k) {
  // Block 2 starts at 655 + 2 * 70 = 795.
  return FieldView(line, tk::kFirstNominee + tk::kNomineeSize * k, tk::kNomineeSize);
}

int NomineeKeyNumber(std::string_view block) { return FieldToInt(block, tk::kHorseKey, 8); }

std::string_view NomineeName18(std::string_view block) {
  return FieldView(block, tk::kHorseName, tk::kNameBytes);
}

std::string NomineeItemText(std::string_view block, std::string_view weekYY, int offspringSex) {
  std::string text(NomineeName18(block));
  // Padding to 18 bytes keeps the later columns in place even when the block is cut short.
  text.resize(tk::kNameBytes, ' ');
  const char sexChar = block.size() > static_cast<size_t>(tk::kSex) ? block[tk::kSex] : ' ';
  // Only '1' to '9' count as a sex code; '0' or a blank falls back to the offspring record's sex.
  if (sexChar >= '1' && sexChar <= '9') {
    text += "   ";
    text += SexName(static_cast<std::uint8_t>(sexChar - '0'));
  } else {
    text += offspringSex == 1 ? "  *" : "   ";
    text += SexName(static_cast<std::uint8_t>(offspringSex));
  }
  const int key = NomineeKeyNumber(block);
  text += key > 0 ? StrFormat("%2d", UmaAgeAtYear(StrFormat("%8.8d", key), weekYY)) : std::string(" ?");
  // Each form is seven bytes wide so that the exchange mark starts at column 33: 555 gives "  55.5
  // " and 560 gives "  56   ".
  const int weight = FieldToInt(block, tk::kWeight, 3);
  if (weight == 0) {
    text += SJ(u8"  未   ");
  } else if (weight % 10 != 0) {
    text += StrFormat("  %4.1f ", weight / 10.0);
  } else {
    text += StrFormat("  %2d   ", weight / 10);
  }
  const char exchange = block.size() > static_cast<size_t>(tk::kExchange) ? block[tk::kExchange] : ' ';
  if (exchange == '1') text += SJ(u8"[地]");
  if (exchange == '2') text += SJ(u8"[外]");
  return text;
}

}  // namespace zelq
