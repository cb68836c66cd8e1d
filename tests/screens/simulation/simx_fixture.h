#pragma once
// Races for the simulation's tests, written as JV-Data records through the
// store's writers, and fakes of the lookups and sources a run reads beside
// the store (marks, external indexes, check types, odds).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/output_files.h"
#include "screens/simulation/simx_run.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq::test {

struct SimxRunnerDef {
  int umaban = 0;
  int ninki = 0;
  int odds = 0;   // tenths
  int order = 0;  // finishing position
  int ijyo = 0;   // abnormal code
  const char* margin = "   ";
  int sex = 1;
  int birth = 2021;
  int waku = 0;  // 0: (umaban + 1) / 2
  int jockey = 0;
};

// One paid combination: the payout record's field group ("Tansyo",
// "Fukusyo", "Wakuren", "Umaren", "Wide", "Umatan", "Sanrenpuku",
// "Sanrentan"), its entry, combination, payout and popularity.
struct SimxPayDef {
  const char* kind;
  int i;
  int kumi;
  int pay;
  int ninki = 1;
};

struct SimxRaceDef {
  std::string raceId;  // 16 characters
  char dataKind = '7';
  int track = 11;
  int syubetu = 13;
  int jyoken = 703;
  char grade = ' ';
  int distance = 1600;
  int registered = 0;  // 0: the runners given
  int starters = 0;    // 0: registered
  int turfGoing = 1, dirtGoing = 0, weather = 1;
  std::string kigo = "000";
  std::vector<SimxRunnerDef> runners;
  std::vector<SimxPayDef> pays;
};

// Runners 1..n: popularity and finishing position n, odds 20 x n.
std::vector<SimxRunnerDef> PlainRunners(int n);
// The race record of the race.
std::string BuildSimxRa(const SimxRaceDef& race);
// Stores the race; its meeting day goes into the calendar (reloaded).
void StoreSimxRace(const SimxRaceDef& race);

class FakeSimxLookups : public NoSearchLookups {
 public:
  std::map<std::string, std::array<std::string, 3>> raceMarks;  // race key (8) -> kinds 1..3
  std::map<std::string, int> raceMarkIndex;                     // mark -> palette position
  std::map<int, std::array<ExtIndexValue, 19>> index;           // race number -> by horse
  std::string RaceMark(std::string_view raceKey, int kind) override;
  int RaceMarkIndex(std::string_view text) override;
  ExtIndexValue ExtIndex(int kind, std::string_view raceId, int no, int runners) override;
  bool SelectExtIndex(int n, std::string*) override { return n < 0; }
};

class FakeSimxSources : public SimxSources {
 public:
  std::map<int, int> kisiChecks;
  TOddsData odds;
  bool hasOdds = false;
  int oddsLoads = 0;
  int KisiCheck(int code) override;
  int ChokCheck(int) override { return 0; }
  bool LoadOdds(std::string_view, std::string_view, const RaceAttributes&, int,
                TOddsData& out) override;
};

// A run over the fakes, and the host of its wait window.
struct SimxHost : SearchHost {
  bool goOn = true;
  int questions = 0;
  int polls = 0;
  int stopAt = 0;
  std::vector<std::string> texts;
  bool PollWait(std::string_view text) override;
  bool AskGoOn(std::string_view question) override;
};

class SimxTest : public VlmTest {
 protected:
  SimxTest();
  // The row of a stored race, built as a scan builds it; false when the
  // race was dropped.
  bool Evaluate(std::string_view raceId, TSimxData& row, bool generate = true);
  // The bytes `write` puts into a new output file of the test's folder.
  template <typename Fn>
  std::string Written(Fn write) {
    const std::string name = (env_.dir() / "out.csv").string();
    std::filesystem::remove(name);
    OutputTextFile file;
    EXPECT_TRUE(OpenOutputTextFile(name, &file, 1));
    write(file);
    EXPECT_TRUE(file.Close());
    return ReadAll(name);
  }

  std::shared_ptr<FakeSimxLookups> lookups_ = std::make_shared<FakeSimxLookups>();
  std::shared_ptr<FakeSimxSources> sources_ = std::make_shared<FakeSimxSources>();
  SimxRun run_;
  SimxHost host_;
};

}  // namespace zelq::test
