#pragma once
// The pseudo PAT V50 odds files: fixed-width files, one per race and bet
// group, written for other programs into the PAT V50 output folder and read
// back as odds source 15 from the PAT V50 input folder (PatV50Dir). Each
// file is one record without line ends; its last byte is a CR.
//
//   "ZO-" place day race ".JRA"  win, place, bracket quinella   861 bytes
//   "UO-" ...                    quinella and wide              3993 bytes
//   "SO-" ...                    exacta                         3827 bytes
//   "YO-" ...                    trio                          12395 bytes
// place (the racecourse code), day (of the meeting) and race (number) as
// one lower-case hexadecimal digit each. Beside them the body weights and
// the result with its payouts:
//   "UT-" place day race ".JRA"  body weights                    270 bytes
//   "KS-" place yyy race ".JRA"  result and payouts              849 bytes
// where yyy is the race key's characters 4 to 6 (last digit of the year,
// meeting and day characters).
//
// Header (offsets from 0, unlisted bytes blank): 0 "yyyymmdd"; 8 the same,
// "01", the year and "011301"; 28 the racecourse name (4); 32 the year;
// 36 meeting "%2.2d"; 38 day of the meeting "%2.2d"; 40 race number
// ("%2.2d" in ZO, "%2d" in the others); 42 the timing kind; 43 "3" in ZO;
// 44 "hhmm"; 48 race name (28); 76 race kind and class (28); 140 the
// runner count "%2.2d". The timing is the group's stamp for kinds "0" and
// "1", "1" + the post time for final odds, else blanks.
// Bodies:
//   ZO  runner h at 142 + 18(h-1): "9" scratched / "0", "%2d", win, lowest
//       and highest place (5-byte odds); bracket pair slot k at 466 + 10k:
//       "0" when possible / blank, blank, "%1d-%1d", odds (5 bytes); the
//       trailer "          1" at 826, 837 and 848.
//   UO  "11" at 142; pair j (a < b) at 144 + 25j: two flags, "%2d-%2d",
//       quinella, lowest and highest wide (6-byte odds); trailer at 3969
//       and 3980.
//   SO  ordered pair j at 142 + 12j: flag, "%2d>%2d", exacta (6 bytes);
//       trailer at 3814.
//   YO  triple j at 142 + 15j: flag, "%2d-%2d-%2d", trio (6 bytes);
//       trailer at 12382.
// Odds: 5 bytes " ﾄﾘｹｼ" scratched, "999.9" from 10000 tenths, else "%5.1f";
// 6 bytes "  ﾄﾘｹｼ", "9999.9" from 100000, else "%6.1f".
//
// UT: 0 "yyyymmdd"; 8 racecourse name; 12 year; 16 meeting; 18 day; 20 race
// "%2d"; 22 "0000"; 26 distance "%4.4d"; 30 race name (28); 58 race kind
// and class (28); 86 runner count "%2.2d"; runner h at 88 + 10(h-1): "%2d",
// "9" scratched / "1", weight "%3d", absolute change "%2d" (blanks above 99),
// change code ("7"/"8" for those states, "8" not measured, else "3" same,
// "2" down, "1" up, "8" unknown).
// KS: 0 year; 4 "mmdd"; 8 racecourse name; 12 year; 16 meeting; 18 day; 20
// race "%2d"; 34 race name; 62 race kind and class; arrival entry i (1-6)
// at 90 + 40(i-1): shown place, "%2d" horse, name (18, half-width), the
// winner's time or the margin (18); 370 the sales flags; payouts above 0 at
// 377 (win), 407 (place), 457 (bracket), 493 (quinella), 535 (wide), 675
// (exacta), 759 (trio).

#include <cstdint>
#include <string>
#include <string_view>

#include "intake/odds/odds_file_race.h"
#include "intake/odds/odds_record.h"
#include "intake/odds/odds_sources.h"

namespace zelq {

enum class PatV50File { kZO, kUO, kSO, kYO, kUT, kKS };

// The file name of a race (race key, 8 characters): e.g. "ZO-5bb.JRA",
// "KS-548b.JRA".
std::string PatV50FileName(PatV50File file, std::string_view raceKey);

// The record of one file, CR included; empty when the odds lack its groups.
std::string BuildPatV50Record(PatV50File file, const OddsFileRace& race, const TOddsData& odds);

// Writes the files of the groups the odds hold into the folder (each whole,
// through a temporary file); true when at least one was written. A file that
// cannot be written ends the writing; its name goes to `failed` when given.
bool WritePatV50Odds(std::string_view folder, const OddsFileRace& race, const TOddsData& odds,
                     std::string* failed = nullptr);

// Reads the race's files from the folder into the odds groups of `want`
// that the record does not hold yet; gives the groups filled. A file of
// another day is not read.
uint8_t ReadPatV50Odds(std::string_view folder, const OddsRaceRef& race, TOddsData& odds,
                       uint8_t want);

}  // namespace zelq
