#pragma once
// Card runners held in memory for the time ranking, and a source that
// counts the runs it is asked to read and answers course groups by table.

#include <map>
#include <string>
#include <vector>

#include "screens/analysis/card_rankings/time/time_rank.h"
#include "support/test_vlm.h"

namespace zelq::test {

// A past run (the card race is on 2024-06-01).
struct TrRun {
  std::string date = "240301";  // "yymmdd"
  int distance = 1600;
  int time = 960;   // tenths of a second
  int hosei = 100;  // corrected time
  int stx = 0;      // the race's standard time, tenths
  int agari = 350;
  uint8_t course = 0;  // course flags: bit 0 dirt, bit 1 jump
  int going = 1;
  int style = 1;
  std::string place = "05";
  int arrival = 1;
  int popularity = 1;
  std::string raceMark1 = "      ";
  uint8_t status = 1;
  int zenhanSa = -1;
};

OS_UD MakeTrRun(const TrRun& s);
// A runner with number `umaban` and its runs, newest first, then the end entry.
O_UD MakeTrRunner(int umaban, const std::vector<TrRun>& runs);

// The outputs' two runners and three runs: runner 1 a mile in 1:36.0 (the
// winner, corners 1-2-3-4, 56 kg) and a 1200 m run; runner 2 a run without
// last 3F and without a margin.
std::vector<O_UD> MakeThreeRunRunners(const std::string& firstName = "ABC");

class CountingTimeRankSource : public TimeRankSource {
 public:
  void CompleteRun(O_UD&, OS_UD& run) override {
    ++reads;
    run.OSStatus = kRunLoaded;
  }
  std::string CourseGroups(const OS_UD& run) override {
    const auto it = groups.find(run.OSJyoCD.str());
    return it == groups.end() ? std::string() : it->second;
  }
  bool PollWait(int counter, int) override { return stopAt > 0 && counter >= stopAt; }
  int reads = 0;
  int stopAt = 0;
  std::map<std::string, std::string> groups;  // racecourse code → group codes
};

class TimeRankTest : public ::testing::Test {
 protected:
  static constexpr const char* kRaceDate = "240601";
  TestVlm vlm_;
};

}  // namespace zelq::test
