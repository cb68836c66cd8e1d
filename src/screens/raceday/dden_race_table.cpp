/*
 * Turns the data service's fixed-position records into what the race-day menu keeps: a race record
 * into a row of fields, and a runner record into a shorter line. A row is filled from the record
 * alone, and fields that it does not hold stay at their initial values.
 */
#include "screens/raceday/dden_race_table.h"

#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/text_trim.h"
#include "store/race_text_files.h"

namespace zelq {

std::string RaceTable::RaceId() const { return RaceKeyToRaceId(RaceKey, Month + Day); }

void BuildRaceRow(std::string_view line, RaceTable& row) {
  // Starts from an empty row, so that a row used again carries nothing over from its former race.
  row = RaceTable{};
  const jv::RaView ra(line);
  using namespace jv::Ra;
  // The first 8 characters identify the race within this program; RaceId adds the month and day
  // back to get the full id.
  row.RaceKey = RaceIdToRaceKey(ra.Span(Year, RaceNum)).substr(0, 8);
  row.Month = std::string(ra.Text(MonthDay.Part(0, 2)));
  row.Day = std::string(ra.Text(MonthDay.Part(2, 2)));
  row.PlaceCode = static_cast<std::uint8_t>(ra.Int(JyoCD));
  row.RaceNo = static_cast<std::uint8_t>(ra.Int(RaceNum));
  row.DataKind = ra.Char(DataKubun);
  row.PostTime =
      std::string(ra.Text(HassoTime.Part(0, 2))) + ":" + std::string(ra.Text(HassoTime.Part(2, 2)));
  // Keeps the time as read, since PostTime may be replaced later.
  row.LoadedPostTime = row.PostTime;
  row.Distance = static_cast<std::uint16_t>(ra.Int(Kyori));
  row.CourseDivision = std::string(TrimView(ra.Text(CourseKubunCD)));
  row.EntryCount = static_cast<std::uint8_t>(ra.Int(TorokuTosu));
  row.WeightType = static_cast<std::uint8_t>(ra.Int(JyuryoCD));
  row.RaceKind = static_cast<std::uint8_t>(ra.Int(SyubetuCD));
  // Needed before the class code, which is encoded from it.
  row.GradeCode = ra.Char(GradeCD);
  // The condition code of the youngest age group.
  row.ClassCode = EncodeClassCode(ra.Int(JyokenCD, 4), row.GradeCode);
  row.TrackCode = static_cast<std::uint8_t>(ra.Int(TrackCD));
  row.CourseFlags = MakeCourseFlags(row.TrackCode, ra.Char(SyubetuCD));
  const std::string_view symbol = ra.Text(KigoCD);
  // Reads the race kind, weight type, course flags and class code of the row, so those must be set
  // above.
  row.ShortName =
      RaceShortName(ra.Text(Hondai), symbol, row.CourseFlags, true, row.RaceKind,
                    EncodeRaceSymbolWeight(row.RaceKind, symbol, row.WeightType), row.ClassCode);
  row.RaceMark1 = row.RaceMark2 = row.RaceMark3 = std::string(6, ' ');
  if (IsCancelledKind(row.DataKind)) row.RaceVideoState = row.PaddockVideoState = 14;
}

std::string CardRunnerLine(std::string_view se) {
  using race_text::kDenUmaPieces;
  // The last piece reaches furthest, so when it fits the earlier ones do too. It ends at byte 553,
  // and the pieces add up to 104 + 36 + 17 = 157.
  if (se.size() < kDenUmaPieces[2][0] + kDenUmaPieces[2][1]) return {};
  std::string line;
  line.reserve(card_runner::kLength);
  for (const auto& piece : kDenUmaPieces) line += se.substr(piece[0], piece[1]);
  return line;
}

}  // namespace zelq
