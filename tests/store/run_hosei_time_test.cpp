#include "store/run_hosei_time.h"

#include <gtest/gtest.h>

#include "support/test_vlm.h"

namespace zelq {
namespace {

class RunHoseiTimeTest : public test::VlmTest {
 protected:
  void SetMode(char mode) { Vlm().MainWindow.WindowFlag.Set(10, mode); }
  // 120.0 s standard, 121.5 s run, in a G3 for three-year-olds over 1600 m of
  // turf (own adjustment 77).
  static OS_UD Run() {
    OS_UD r;
    r.OSStatus = kRunLoaded;
    r.OSStx = 1200;
    r.OSTime = 1215;
    r.OSFukaTime = 3;
    r.OSClass = 163;
    r.OSCourseFlags = 0;
    r.OSKyori = 1600;
    r.OSSyubetu = 12;
    return r;
  }
};

TEST_F(RunHoseiTimeTest, TheCorrectedTimeIsStoredInTheRun) {
  SetMode('0');
  const HoseiRace card{23, 0, 1400, 13};  // 89
  OS_UD run = Run();
  EXPECT_EQ(CalcHoseiTime(run, &card), 85 + 89 - 77);
  EXPECT_EQ(run.OSHoseiTime, 85 + 89 - 77);
  EXPECT_EQ(CalcHoseiTime(run, nullptr), 85 + 83 - 77);
  EXPECT_EQ(CalcHoseiTimeFor(run, 23, 0, 13, 1400), 85 + 89 - 77);
  SetMode('2');
  EXPECT_EQ(CalcHoseiTimeFor(run, 23, 0, 11, 1000), 85 + 87 - 77);
  EXPECT_EQ(run.OSHoseiTime, 85 + 87 - 77);
  SetMode('1');
  EXPECT_EQ(CalcHoseiTimeAbs(run), 85 + 83 - 77);
  EXPECT_EQ(run.OSHoseiTime, 85 + 87 - 77);  // not stored

  // A run that is not loaded has none, and its old value is cleared.
  run.OSStatus = kRunNotLoaded;
  EXPECT_EQ(CalcHoseiTime(run, &card), 0);
  EXPECT_EQ(run.OSHoseiTime, 0);
}

}  // namespace
}  // namespace zelq
