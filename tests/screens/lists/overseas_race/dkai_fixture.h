#pragma once
// Overseas races registered as the data service delivers them, for the
// tests of the result of one overseas race (window tests include only this
// header: the record builder's headers do not mix with Qt's).

#include <string>
#include <vector>

namespace zelq {
class TVLM;
}

namespace zelq::test {

// The race line's values; the race id is date8 + country + "0000" + race.
struct DkaiFixtureRace {
  std::string date8 = "19991003";
  std::string country = "A8";
  int race = 11;
  std::string name = "PRIX TEST";  // "Hondai", code page 932
  std::string ownName = "PRIX DE TEST";
  std::string shortName = "TEST";  // "Ryakusyo3"
  int field = 12;
  int track = 10;
  int distance = 2400;
  int handicap = 0;  // "JyuryoCD" 1
};

// One runner record.
struct DkaiFixtureRunner {
  int umaban = 1;
  std::string ketto = "0000000000";
  std::string name = "FOREIGN ONE";
  int age = 4;
  int sex = 1;
  int position = 1;
  int abnormality = 0;
  std::string time = "2264";
  std::string timeDiff = "    ";
  int futan = 550;
  int bataiju = 480;
  int jockey = 0;
  std::string jockeyName = "JOCKEY";
  int owner = 0;
  std::string ownerName = "OWNER";
  std::string winnerKetto = "0000000000";
  std::string winnerName;  // "ChakuUmaBamei"
};

std::string DkaiRaceId(const DkaiFixtureRace& race);
// Registers the race and runner records through the store's writers; false
// when a writer refused one.
bool StoreDkaiRace(TVLM& v, const DkaiFixtureRace& race,
                   const std::vector<DkaiFixtureRunner>& runners);

}  // namespace zelq::test

namespace zelq::test {
// Registers a jockey master record (KS) of the code and short name and
// reloads the jockey table; false when the writer refused it.
bool StoreDkaiJockey(TVLM& v, int code, const std::string& name);
}  // namespace zelq::test
