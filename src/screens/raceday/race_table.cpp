/*
 * Turns one fixed-position race line into a RaceTable row, and joins pieces of a runner record
 * into the shorter card line. Positions are 1-based and go through At, NumberAt or CharAt, which
 * turn them into 0-based offsets. Codes are read before the values derived from them.
 */
#include "screens/raceday/race_table.h"

#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/record_fields.h"
#include "foundation/text_trim.h"
#include "store/race_text_files.h"

namespace zelq {
namespace {

// A field of a race line by its 1-based position.
std::string_view At(std::string_view line, int pos, int length) {
  return FieldView(line, pos - 1, length);
}
int NumberAt(std::string_view line, int pos, int length) { return StrToIntZ(At(line, pos, length)); }
// A line too short for the position reads as a blank. `pos` must be at least 1.
char CharAt(std::string_view line, int pos) {
  return line.size() >= static_cast<size_t>(pos) ? line[pos - 1] : ' ';
}

}  // namespace

// Month and Day are joined to four digits, as "05" and "28" to "0528".
std::string RaceTable::RaceId() const { return RaceKeyToRaceId(RaceKey, Month + Day); }

void BuildRaceRow(std::string_view line, RaceTable& row) {
  // Clears a reused row, so nothing of an earlier race stays in it.
  row = RaceTable{};
  // These 16 characters also span the month, day, place and race number read below.
  row.RaceKey = RaceIdToRaceKey(At(line, 12, 16)).substr(0, 8);
  row.Month = std::string(At(line, 16, 2));
  row.Day = std::string(At(line, 18, 2));
  row.PlaceCode = static_cast<std::uint8_t>(NumberAt(line, 20, 2));
  row.RaceNo = static_cast<std::uint8_t>(NumberAt(line, 26, 2));
  row.DataKind = CharAt(line, 3);
  row.PostTime = std::string(At(line, 874, 2)) + ":" + std::string(At(line, 876, 2));
  row.LoadedPostTime = row.PostTime;
  row.Distance = static_cast<std::uint16_t>(NumberAt(line, 698, 4));
  row.CourseDivision = std::string(TrimView(At(line, 710, 2)));
  row.EntryCount = static_cast<std::uint8_t>(NumberAt(line, 882, 2));
  row.WeightType = static_cast<std::uint8_t>(NumberAt(line, 622, 1));
  row.RaceKind = static_cast<std::uint8_t>(NumberAt(line, 617, 2));
  row.GradeCode = CharAt(line, 615);
  // Needs GradeCode from the line above; ShortName below needs ClassCode and CourseFlags in turn.
  row.ClassCode = EncodeClassCode(NumberAt(line, 635, 3), row.GradeCode);
  row.TrackCode = static_cast<std::uint8_t>(NumberAt(line, 706, 2));
  row.CourseFlags = MakeCourseFlags(row.TrackCode, CharAt(line, 617));
  const std::string_view symbol = At(line, 619, 3);
  row.ShortName = RaceShortName(At(line, 33, 60), symbol, row.CourseFlags, true, row.RaceKind,
                                EncodeRaceSymbolWeight(row.RaceKind, symbol, row.WeightType),
                                row.ClassCode);
  row.RaceMark1 = row.RaceMark2 = row.RaceMark3 = std::string(6, ' ');
  if (IsCancelledKind(row.DataKind)) row.RaceVideoState = row.PaddockVideoState = 14;
}

std::string CardRunnerLine(std::string_view se) {
  using race_text::kDenUmaPieces;
  // A record ending before the piece at index 2 does gives an empty line; substr throws when a
  // start lies past the end.
  if (se.size() < kDenUmaPieces[2][0] + kDenUmaPieces[2][1]) return {};
  std::string line;
  line.reserve(card_runner::kLength);
  for (const auto& piece : kDenUmaPieces) line += se.substr(piece[0], piece[1]);
  return line;
}

}  // namespace zelq
