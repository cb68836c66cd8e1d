#pragma once
// The races and runners of one racing day as the race-day menu keeps them.
//
// Race line: the data service's race (RA) record as stored, one per race;
// positions below are 1-based positions of that record. A line read from the
// day's race-card "R" file holds the record's first 890 bytes, and so does a
// line taken from the stored results.
//
// Card runner line: one runner in 157 bytes, the data service's runner (SE)
// record reduced to three pieces, the layout of the day's "U" file (also
// built from stored results):
//   1-104   SE 1-104    kind "SE", data kind (3), make date, race id
//                       (12-27), frame number (28), horse number (29-30),
//                       pedigree number (31-40, horse key 33-40), horse name
//                       (41-76), sex, age, affiliation, trainer, owner code
//   105-140 SE 289-324  weights carried, blinkers, jockey codes, jockey short
//                       name (123-130), previous jockey, apprentice codes
//   141-157 SE 537-553  mining kind, forecast time and margins, forecast
//                       rank, running style

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/class_code.h"
#include "foundation/course_flags.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/record_fields.h"

namespace zelq {

namespace card_runner {
// Offset from 0 in a card runner line of an SE field (element 0) of the three
// pieces above.
constexpr size_t FromSe(const jv::Field<jv::SeKind>& f) {
  const int at = f.Offset();
  const int second = jv::Se::Futan.Offset(), third = jv::Se::DMKubun.Offset();
  return static_cast<size_t>(at < second ? at : at < third ? 104 + (at - second) : 140 + (at - third));
}
// Offsets from 0 within a card runner line.
inline constexpr size_t kLength = 157;
inline constexpr size_t kDataKind = FromSe(jv::Se::DataKubun);
inline constexpr size_t kRaceId = FromSe(jv::Se::Year);            // 16 bytes
inline constexpr size_t kHorseName = FromSe(jv::Se::Bamei);  // 36 bytes
static_assert(FromSe(jv::Se::KisyuRyakusyo) == 122 && FromSe(jv::Se::DMJyuni) == 154);
// Race id, frame and horse number.
inline constexpr size_t kRunnerIdBytes = FromSe(jv::Se::Umaban) + 2 - kRaceId;
// The part of the pedigree number that is the horse key, and the name as the
// lists show it.
inline constexpr auto kHorseKeyField = jv::Se::KettoNum.Part(2, 8);
inline constexpr auto kHorseNameField = jv::Se::Bamei.Part(0, 18);

// SE field f (element 0) as a card runner line holds it; short or empty when
// the line ends before it.
inline std::string_view SeText(std::string_view line, const jv::Field<jv::SeKind>& f) {
  return FieldView(line, static_cast<int>(FromSe(f)), f.len);
}
}  // namespace card_runner

// A race record's data kind: "0" withdrawn and "9" cancelled races are not run.
inline bool IsCancelledKind(char dataKind) { return dataKind == '0' || dataKind == '9'; }

// RaceTable::BetState: the vote states of bet_log.h one higher, 0 when the
// race has no bet data.
enum RaceBetState : std::uint8_t {
  kRaceNoBets = 0, kRaceHasBets = 1, kRaceBetsNotVoted = 2, kRaceBetsVoted = 3,
};

// One race of the day (one row of the race-day menu).
struct RaceTable {
  std::string RaceKey;            // 8 characters
  std::uint8_t RaceNo = 0;
  char DataKind = ' ';            // RA data kind
  std::string ShortName;          // up to 12 bytes
  zelq::CourseFlags CourseFlags = 0;  // MakeCourseFlags of track code and race kind
  std::uint8_t TrackCode = 0;
  std::uint16_t Distance = 0;
  bool CourseChanged = false;
  std::string CourseDivision;     // trimmed
  std::uint8_t EntryCount = 0;    // registered runners
  std::uint16_t FirstRunner = 0;  // position of the first runner in the runner lines
  std::uint8_t PlaceCode = 0;
  zelq::ClassCode ClassCode = 0;
  char GradeCode = ' ';
  std::uint8_t RaceKind = 0;
  std::uint8_t WeightType = 0;
  std::string Month, Day;         // "mm", "dd"
  std::string PostTime;           // "hh:mm", replaced by a post-time change
  std::string LoadedPostTime;
  bool PostTimeChanged = false;
  std::uint8_t Going = 0;         // +16 while only announced
  std::uint8_t Weather = 0;
  char ResultState = ' ';
  std::uint8_t BetState = 0;      // 0 none, 1 bet data, 2 not voted, 3 voted
  std::uint8_t CheckHorseCountOfRace = 0;
  std::int32_t RaceVideoState = 0;
  std::int32_t PaddockVideoState = 0;
  std::string RaceMark1, RaceMark2, RaceMark3;  // 6 bytes each
  std::uint8_t DayIndex = 0;

  // The 16-character race id (the key completed with the month and day).
  std::string RaceId() const;
};

// Fills a row from a race line (the fields the line holds; the rest zeroed).
void BuildRaceRow(std::string_view line, RaceTable& row);

// The card runner line of a 555-byte runner record; empty when the record is
// too short to hold the pieces.
std::string CardRunnerLine(std::string_view se);

}  // namespace zelq
