#pragma once
// Schedule files and graded results for the graded-race schedule's tests
// (window tests include only this header: the record builder's headers do
// not mix with Qt's).

#include <string>
#include <string_view>
#include <vector>

namespace zelq::test {

// One announced race of a schedule line.
struct ScheFixtureRace {
  int specialNo = 0;
  std::string name;  // code page 932
  char grade = 'E';
  int raceType = 13;
  std::string symbol = "000";
  int weightType = 3;
  int distance = 1600;
  int trackCode = 11;
  int edition = 1;
  std::string abbrev = {};  // the 10-character abbreviation, code page 932
};

// The schedule line (with CR LF) of a meeting day id ("yyyymmdd",
// racecourse, meeting, day) with up to three races, of data kind `kind`
// and weekday code `youbi`.
std::string ScheduleLine(std::string_view dayId, const std::vector<ScheFixtureRace>& races,
                         char kind = '3', int youbi = 1);
// Stores the lines through the store's schedule writer.
void StoreScheduleLines(const std::vector<std::string>& lines);

// Stores a final race (16-character id) of special race number `specialNo`
// with `runners` runners as StoreResultRace does; horse 1 wins. With
// `winnerName` the winner's horse record is stored too, under the name.
// The horses' pedigree numbers are 2021100000 + `horseBase` + horse number.
void StoreGradedResult(std::string_view raceId, int specialNo, int runners,
                       const std::string& winnerName = {}, int horseBase = 0);

// Stores the jockey's master record and loads the jockey table.
void StoreJockey(int code, const std::string& shortName);

}  // namespace zelq::test
