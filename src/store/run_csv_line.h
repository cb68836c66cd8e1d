#pragma once
// The fixed CSV line of one run (OS_UD), 41 fields separated by commas, as
// the meeting-results output, the race card and the race list write it:
//   1-3 year, month, day as stored; 4 meeting number; 5 racecourse name;
//   6 day of the meeting; 7 race number; 8 short race name; 9 class byte;
//   10 surface; 11 course flags & 0x0B; 12 distance; 13 going; 14 horse
//   name; 15 sex; 16 age; 17 jockey; 18 weight carried "%4.1f," (the
//   format's comma is the separator); 19 registered runners; 20 horse
//   number; 21 confirmed order; 22 arrival order; 23 abnormality code;
//   24 time difference (seconds); 25 win popularity; 26 time (seconds);
//   27 time code in double quotes; 28 corrected time; 29-32 corner
//   positions; 33 last three furlongs (seconds); 34 body weight; 35
//   trainer; 36 trainer's affiliation; 37 prize money; 38 horse id; 39
//   jockey code; 40 trainer code; 41 the runner key as an id, or with
//   character 11 of EnvFlag ([TEXT_OUT]) the full race id.
// Seconds are tenths written in their shortest form ("12.3", "2"). Every
// text field (names, surface, going, sex, affiliation) goes through the
// shared CSV quoting rule, so a name with a comma keeps the columns.

#include <string>

#include "store/os_ud.h"

namespace zelq {

std::string UmaRunCsvLine(const OS_UD& run);

// Tenths in their shortest decimal form: 123 "12.3", 20 "2", -5 "-0.5".
std::string TenthsShortText(int tenths);

}  // namespace zelq
