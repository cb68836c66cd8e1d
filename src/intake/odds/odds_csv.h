#pragma once
// The odds CSV: all odds of one race for other tools, one line per runner n
// (1 .. RunnerCount), ending with CR LF; odds are tenths / 10 in "%7.1f",
// a value below 1.0 and a pairing of n with itself written as 0.0:
//   1  RaceIdForCsv(race key + "%2.2d" of n)
//   2  ",%3d," runner count
//   3  " " + state + ","  the state is the first character of the first of
//      Timings[0] and Timings[1] that is neither empty nor begins with a
//      blank (five blanks when neither)
//   4  "    ," for the state "4" (confirmed), else its "hhmm" + ","
//   5  "%2d,%2d," n and its bracket
//   6  the horse name "%-18s" (18 blanks when the name list is shorter)
//   7  win odds, lowest and highest place odds, each ",%7.1f"
//   8  18 quinella odds of n with horse j = 1..18
//   9  8 bracket quinella odds of bracket j = 1..8 with n's bracket
//   10 ",hhnn" the time of writing
//   11 level 1 and up: "   " and 18 pairs of wide odds (lowest, highest)
//   12 level 2 and up: 18 exacta odds, n first and j second
//   13 level 3 and up: 136 trio odds of n with every pair j < k of the
//      other horses
// The level is character 31 of WindowFlag of [MAIN_WINDOW] as a digit.
// The files that the odds source "ZELQ CSV" reads are such lines of many
// races: "OD" + yymmdd + ".CSV".

#include <string>
#include <string_view>
#include <vector>

#include "intake/odds/odds_record.h"

namespace zelq {

// The lines of one race (each ending with CR LF) at a given level and time.
std::string OddsCsvRaceText(std::string_view raceKey, const std::vector<std::string>& names,
                            const TOddsData& odds, int level, std::string_view hhnn);

// The same at the level of the settings and the clock's time: the text that
// WriteOddsCsvRace adds to an open file.
std::string WriteOddsCsvRace(std::string_view raceKey, const std::vector<std::string>& names,
                             const TOddsData& odds);

}  // namespace zelq
