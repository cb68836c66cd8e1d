#pragma once
// Time-series odds: the files that the real-time fetch fills with every
// announced snapshot of a race, one data service odds record a line, oldest
// first (JiOddsFilePath: part 0 the "JT" file of O1 records, win, place and
// bracket quinella; part 1 the "JU" file of O2 records, quinella). Positions
// read (1-based): kind 1-2, data kind 3 ("0" deleted and "9" race cancelled
// lines are never used; "3", "4" and "5" are final odds, others interim),
// announcement "mmdd" 28-31 and "hhmm" 32-35, O1 win odds of horse n at
// 46 + 8(n-1) (4) with popularity at 50 + 8(n-1) (2), O1 vote totals of win,
// place and bracket quinella at 928, 939, 950, O2 quinella total at 2030
// (11 each).
//
// Bet types of the series routines: 0 win, 1 place, 2 quinella when the
// race sold it, else bracket quinella, 3 bracket quinella, 4 and 5
// quinella, 6 win and place. Types 4 and 5 read the JU file, the others JT.
// The series CSV is the series folder + "J" + letter + race key + ".CSV",
// letter "T" win, "F" place, "W" bracket, "D" win and place, "R" quinella.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/jv_layouts_odds.h"

namespace zelq {

// Every odds kind keeps its announcement time ("MMDDhhmm") where O1 does:
// a series line's day and time are read through O1's fields.
inline constexpr auto kAnnouncedDay = jv::O1::HappyoTime.Part(0, 4);
inline constexpr auto kAnnouncedHour = jv::O1::HappyoTime.Part(4, 2);
inline constexpr auto kAnnouncedMinute = jv::O1::HappyoTime.Part(6, 2);
inline constexpr auto kAnnouncedTime = jv::O1::HappyoTime.Part(4, 4);

// Selection methods (odds timing, foundation/odds_timing.h): 0 final odds,
// 1 n-th line from the first, 2 n-th from the last, 3 and 4 a clock time on
// the race day (minutes), 5 a share of the final votes (percent), 6 n
// snapshots before the final odds, 7 a clock time on the day before, 8
// another source (reads nothing here). Choice when no line matches exactly:
// 0 nearest (the later one on a tie), 1 the one before, 2 the one after,
// 3 exact only.
struct SeriesPick {
  int method = 0;
  int value = 0;
  int choice = 0;
};

// One snapshot line of the race (race key and its "mmdd"), empty when none.
// The 1-based line number of a line picked from the JT file is kept in
// Shared().JikeiPickedIndex.
std::string ReadJikeiOdds(std::string_view raceKey, std::string_view mmdd, const SeriesPick& pick,
                          int runners, int betType);

// The pick over lines already read (`digit` '1' for JT lines, '2' for JU):
// the 0-based line index, -1 when none. Exposed for tests and benchmarks.
int PickSeriesLine(const std::vector<std::string>& lines, char digit, std::string_view date6,
                   const SeriesPick& pick, int betType);

// The lines of a race's series file (part 0 JT, 1 JU); false when the file
// is missing, unreadable or empty.
bool ReadSeriesFile(std::string_view raceId, int part, std::vector<std::string>& lines);

// The last usable line of a race's series file (part 0 JT, 1 JU), empty
// when none.
std::string LastSeriesLine(std::string_view raceId, int part);

// Writes the series of one bet type as CSV: a header (when character 17 of
// OddsFileFlag is "1") and a line per usable snapshot (OddsSeriesCsvLine).
// False when the series file is missing or empty, the race key is not
// valid, or the series folder is missing; a given file name is added to the
// output-file history.
bool WriteJikeiOddsCsv(std::string_view raceKey, std::string_view mmdd, int betType, int runners,
                       std::string_view fileName);

// The latest announced win odds (tenths) of a runner (runner key: race key
// with horse number 1-18 at 9-10) and their popularity: -1 for a bad horse
// number or a missing or empty series, 0 when no line gives odds.
struct SeriesWinOdds {
  int odds = 0;
  int ninki = 0;
};
SeriesWinOdds GetLastJikeiTanOdds(std::string_view runnerKey, std::string_view mmdd);

}  // namespace zelq
