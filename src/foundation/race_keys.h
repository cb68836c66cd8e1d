#pragma once
// Race keys and race ids: the two texts by which every stored meeting day,
// race and runner is found.
//
// RaceId (the data service's form), 14, 16 or 18 bytes:
//   1-8   date of the meeting day "yyyymmdd"
//   9-10  racecourse code: "01"-"10" central, higher numbers local courses,
//         a letter first for foreign and other courses (then a digit)
//   11-12 meeting number "00" or "01"-"99"
//   13-14 day of the meeting "00" or "01"-"99"
//   15-16 race number (16 and 18 bytes)
//   17-18 horse number (18 bytes)
//
// RaceKey (the short form the user sees as "開催ID" and that names the
// stored race files), 6, 8 or 10 bytes:
//   1-2   racecourse code
//   3-4   last two digits of the year
//   5     meeting number as a code character (code_chars.h)
//   6     day of the meeting as a code character
//   7-8   race number (8 and 10 bytes)
//   9-10  horse number (10 bytes)
// A race key holds no month and day: it becomes a race id only with the date
// of its meeting day, which the caller supplies (usually from the calendar).

#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/record_fields.h"

namespace zelq {

using RaceKey = std::string;
using RaceId = std::string;

inline constexpr size_t kRaceIdLength = 16;  // a race id with its race number

// The parts of a race id above, as 0-based offset and length.
using IdPart = TextPart;
namespace race_id {
inline constexpr IdPart Year{0, 4};
inline constexpr IdPart Year2{2, 2};  // the year's last two digits
inline constexpr IdPart Month{4, 2};
inline constexpr IdPart Day{6, 2};
inline constexpr IdPart Place{8, 2};
inline constexpr IdPart Kaiji{10, 2};
inline constexpr IdPart Nichiji{12, 2};
inline constexpr IdPart RaceNum{14, 2};
inline constexpr IdPart Umaban{16, 2};
inline constexpr IdPart PlaceKaiji{8, 4};  // the racecourse and meeting number
// Leading spans that name a day, a month, a course on a day, a meeting day, a
// race and a runner.
inline constexpr IdPart Date{0, 8};       // "yyyymmdd"
inline constexpr IdPart YearMonth{0, 6};  // "yyyymm"
inline constexpr IdPart Date6{2, 6};      // "yymmdd"
inline constexpr IdPart MonthDay{4, 4};   // "mmdd"
inline constexpr IdPart DatePlace{0, 10};
inline constexpr IdPart Meeting{0, 14};
inline constexpr IdPart Race{0, 16};
inline constexpr IdPart Runner{0, 18};
}  // namespace race_id
// The parts of a race key above.
namespace race_key {
inline constexpr IdPart Place{0, 2};
inline constexpr IdPart Year2{2, 2};
inline constexpr IdPart Kaiji{4, 1};    // a code character
inline constexpr IdPart Nichiji{5, 1};  // a code character
inline constexpr IdPart RaceNum{6, 2};
inline constexpr IdPart Umaban{8, 2};
inline constexpr IdPart YearKaiji{2, 3};  // the year digits and meeting character
inline constexpr IdPart PlaceYear{0, 4};
inline constexpr IdPart PlaceYearKaiji{0, 5};
inline constexpr IdPart Meeting{0, 6};  // the meeting day ("開催ID")
inline constexpr IdPart Race{0, 8};
inline constexpr IdPart Runner{0, 10};      // a race and horse number
inline constexpr IdPart NichijiRace{5, 3};  // the day character and race number
}  // namespace race_key

// The part of a race id; short or empty when the id ends before it.
inline std::string_view PartOf(std::string_view id, IdPart p) { return FieldView(id, p); }
inline std::string PartText(std::string_view id, IdPart p) { return std::string(FieldView(id, p)); }

// True for a race key: 6, 8 or 10 ASCII letters and digits; a key whose
// racecourse begins with a letter, or of 6 bytes, passes as it is;
// otherwise the race number must be 1 to 32 and the horse number 1 to 64.
bool IsRaceKey(std::string_view text);

// IsRaceKey; on false first shows "不正な開催IDです[" + text + "]".
// REQUIRES: Shared() is set.
bool IsRaceKeyMsg(std::string_view text);

// True for a race id: 14, 16 or 18 ASCII letters and digits, a date that
// passes IsDate8, a digit at position 10, meeting and day "00" or 1 to 99,
// race number "00" or 1 to 16 (any at a lettered racecourse) and horse
// number "00" or 1 to 64.
bool IsRaceId(std::string_view text);

// The race key of a race id (positions 15-18 carried over as they stand);
// empty for an id shorter than 14 bytes. Nothing else is validated.
std::string RaceIdToRaceKey(std::string_view id);

// The race id of a race key and the "mmdd" of its meeting day; empty for a
// key of 5 bytes or fewer or one that fails IsRaceKey (a key beginning with
// "A"-"Z" is taken without validation). The meeting and day characters are
// read without regard to case ("c" counts as "C", 12).
std::string RaceKeyToRaceId(std::string_view key, std::string_view mmdd);

// The racecourse code of an outside comment source's racecourse number 0-9
// ("08", "09", "07", "10", "05", "06", "03", "04", "01", "02"); two blanks
// for any other number.
std::string PlaceDigitToCode(std::string_view text);

}  // namespace zelq
