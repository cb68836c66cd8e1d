#pragma once
// One line of a special-registration week file: the data service's TK record
// of a race cut after its last nominee (store/sanku_files.h), and the race
// row (TTDTable) and nominee texts the special-registration window makes of
// it.
//
// Positions used (0-based offsets below; the record's published positions
// are one more): data creation date "yyyymmdd" at 3, race id at 11 (16:
// date at 11, "yymmdd" at 13, racecourse at 19, race number at 25), race
// name at 32 (60), edition number at 611 (3), grade at 614, race kind at
// 615 (2), race symbol at 617 (3), weight type at 620, youngest-age
// condition at 633 (3), distance at 636 (4), track code at 640 (2), course
// letter at 642 (2), handicap announcement date at 644 (8), nominee count
// at 652 (3), then 70 bytes per nominee from 655. Within a nominee block:
// pedigree number at 3 (10; its last eight digits at 5 are the horse key),
// name at 13 (36, the first 18 bytes used), sex code at 51, weight carried
// in tenths of a kilogram at 66 (3), exchange flag at 69 ('1' local, '2'
// foreign).

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/class_code.h"
#include "foundation/course_flags.h"

namespace zelq {

namespace tk {
inline constexpr int kMakeDate = 3;
inline constexpr int kRaceId = 11;
inline constexpr int kDate6 = 13;
inline constexpr int kName = 32;        // 60 bytes
inline constexpr int kEdition = 611;    // 3
inline constexpr int kGrade = 614;
inline constexpr int kRaceKind = 615;   // 2
inline constexpr int kSymbol = 617;     // 3
inline constexpr int kWeightType = 620;
inline constexpr int kCondition = 633;  // 3
inline constexpr int kDistance = 636;   // 4
inline constexpr int kTrack = 640;      // 2
inline constexpr int kCourse = 642;     // 2
inline constexpr int kHandiDate = 644;  // 8
inline constexpr int kCount = 652;      // 3
inline constexpr int kFirstNominee = 655;
inline constexpr int kNomineeSize = 70;
// Within a nominee block.
inline constexpr int kPedigree = 3;     // 10
inline constexpr int kHorseKey = 5;     // 8
inline constexpr int kHorseName = 13;   // 18 used of 36
inline constexpr int kNameBytes = 18;
inline constexpr int kSex = 51;
inline constexpr int kWeight = 66;      // 3
inline constexpr int kExchange = 69;
// Lines shorter than this are not special registrations.
inline constexpr int kShortestLine = 700;
}  // namespace tk

// One race of the loaded week.
struct TTDTable {
  std::string RaceKey;        // 8 characters
  std::string RaceId;         // 16 characters
  std::string Month, Day;     // "mm", "dd"
  std::string NameText;       // up to 12 bytes
  int Distance = 0;
  zelq::ClassCode ClassCode = 0;
  char Grade = ' ';
  std::uint8_t WeightType = 0;
  std::uint8_t RaceKind = 0;
  zelq::CourseFlags CourseFlags = 0;
  std::uint8_t TrackCode = 0;
  std::string CourseLetter;   // trimmed
  // Nominees the line really holds (never more than its count field).
  int NomineeCount = 0;
  std::uint8_t MeetingColumn = 0;
  int PlaceCode = 0;
  int RaceNo = 0;
};

// True for a line that is a special registration ("TK", 700 bytes or more).
bool IsTokuLine(std::string_view line);
// The nominees a line holds: its count field, bounded by the whole 70-byte
// blocks that follow the head; 0 for a line that is not a special registration.
int TokuNomineeCount(std::string_view line);
// The race row of a line; false (row unchanged) for a line that is not a
// special registration. The meeting column is left to the caller.
bool AddTokuRace(std::string_view line, TTDTable& row);

// Nominee k (0-based) of a line. REQUIRES: 0 <= k < TokuNomineeCount(line).
std::string_view NomineeBlock(std::string_view line, int k);
// The nominee's horse key as a number; 0 when no pedigree number is set yet.
int NomineeKeyNumber(std::string_view block);
// The first 18 bytes of the nominee's name field.
std::string_view NomineeName18(std::string_view block);

// The nominee's list text, read by position by the outputs: name 1-18, sex
// part 19-23 ("   " + sex name, or "  *" + sex name when the offspring
// record gives sex 1 to a nominee without a sex code), age 24-25 (" ?"
// without a pedigree number), weight 26-32, then "[地]" or "[外]".
// `offspringSex` is the offspring record's sex code for a nominee without a
// sex code (0 when unknown); `weekYY` the week's two-digit year.
std::string NomineeItemText(std::string_view block, std::string_view weekYY, int offspringSex);

}  // namespace zelq
