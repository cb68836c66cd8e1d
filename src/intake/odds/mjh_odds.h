#pragma once
// The extended MJH odds file: one text file per racing day, "RX" + yymmdd +
// ".TXT", written for other programs into the MJH output folder and read
// back as odds source 7 from the MJH input folder (MJHOddsDir).
//
// Lines end with CR LF. X stands for "," + the racecourse code + "," + the
// race number as "%2d,"; r is the runner count of the day list.
//   "00," yymmdd                       the day
//   "01," code "," name "," meeting character "," day of the meeting
//   "05" X "　　　　," surface "%-6s," "　　　　," distance "%4.4d," r "%2d,"
//        "1" when a runner is scratched (else " ") ", "
//   "06" X race kind and class, long form, 40 bytes
//   "10" X frame ",%2d," name "%-18s," apprentice mark "," jockey "%-8s,"
//        weight "%4.1f," "  ,  ,　,  ," body weight part, blinkers part
//   "15" X times of win-place-bracket (twice) and quinella, "," between, " "
//   "16" X times of win-place-bracket (twice), quinella, wide, exacta, trio
//   "20" X horse "%2d," win (W5) "," lowest place (P3) "," highest (P3)
//   "21" X bracket pair "%1d,%1d," odds (W5), the possible pairs when sold
//   "22" X pair "%2d,%2d," quinella (Q4), when sold
//   "24" X pair "%2d,%2d," lowest wide (P3w) "," highest (P3w), when sold
//   "25" X ordered pair "%2d,%2d," exacta (O7)
//   "26" X triple "%2d,%2d,%2d," trio (O7)
//   "30"-"38" X the result: the first five places with the winner's time or
//        the margins, payouts of win, place, bracket quinella, quinella,
//        wide, exacta and trio, and every placed horse.
// A time is "ｻｲｼｭｳ" for final odds (stamp kind "4"), the stamp's "hhmm" with
// a leading "0" as a blank for odds of a time (kind "0"), else empty.
// Odds forms (tenths in, scratched form, limit and text above it, one
// decimal below the small bound, else "%nd" of the odds / 10):
//   W5 " ﾄﾘｹｼ", 1000000 "99999", 10000   P3 "ﾄﾘｹｼ", 10000 "999", 100
//   P3w "ﾄﾘｹ", as P3                     Q4 "ﾄﾘｹｼ", 100000 "9999", 1000
//   O7 "   ﾄﾘｹｼ", 100000000 "9999999", 1000000

#include <cstdint>
#include <string>
#include <string_view>

#include "intake/odds/odds_file_race.h"
#include "intake/odds/odds_record.h"
#include "intake/odds/odds_sources.h"

namespace zelq {

// "RX" + yymmdd + ".TXT".
std::string ExtendedMjhFileName(std::string_view yymmdd);

// The lines of one race (each ended by CR LF).
std::string ExtendedMjhOddsText(const OddsFileRace& race, const TOddsData& odds);

// Reads the race's lines of an extended MJH file into the odds groups of
// `want` that the record does not hold yet; gives the groups filled. A
// scratched runner is marked excluded.
uint8_t ReadExtendedMjhOdds(std::string_view text, const OddsRaceRef& race, TOddsData& odds,
                            uint8_t want);

}  // namespace zelq
