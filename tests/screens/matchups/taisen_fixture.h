#pragma once
// Card runners held in memory with past runs of chosen races, and a meeting
// source that counts the runs it is asked to read from the store.

#include <string>
#include <vector>

#include "screens/matchups/taisen_meetings.h"
#include "support/test_vlm.h"

namespace zelq::test {

// A past run: racecourse code, "yymmdd" date, race number, places.
struct RunSpec {
  std::string place = "05";
  std::string date = "240526";
  std::string raceNo = "11";
  int arrival = 1;     // OSNyusen
  int finalPos = 0;    // OSKakutei; 0: the arrival order
  uint8_t status = 1;  // OSStatus
  uint8_t course = 0;  // OSCourseFlags
};

OS_UD MakeRun(const RunSpec& s);
// A found horse named `name` with `runs` (newest first) and the end entry.
O_UD MakeRunner(const std::string& utf8Name, const std::vector<RunSpec>& runs);

// Dates need the running state's year window.
class TaisenTest : public ::testing::Test {
  TestVlm vlm_;
};

class CountingSource : public MeetingSource {
 public:
  void CompleteRun(O_UD&, OS_UD& run) override {
    ++reads;
    run.OSStatus = kRunLoaded;
  }
  std::string RaceMark(std::string_view, int) override { return std::string(6, ' '); }
  std::string KaisaiDate(std::string_view) override { return "240101"; }
  int reads = 0;
};

}  // namespace zelq::test
