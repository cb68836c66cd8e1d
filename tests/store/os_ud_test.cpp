/*
 * Checks the helpers around OS_UD, one run of a horse: the keys and dates put together from its
 * text fields, the blank state of a new run, and the end entry that closes a horse's run list.
 */
#include "store/os_ud.h"

#include <gtest/gtest.h>

#include "store/o_ud.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

OS_UD MakeRun(const char* jyo, const char* year, char kai, char nichi, const char* race,
          const char* uma, const char* month, const char* day) {
  OS_UD run;
  run.OSJyoCD = jyo;
  run.OSYear = year;
  run.OSKai = kai;
  run.OSNichi = nichi;
  run.OSRaceNum = race;
  run.OSUmaban = uma;
  run.OSMonth = month;
  run.OSDay = day;
  return run;
}

class RunKeysTest : public test::VlmTest {};

TEST_F(RunKeysTest, KeysAndDatesOfARun) {
  const OS_UD run = MakeRun("05", "24", '2', 'C', "11", "07", "05", "26");
  // The race key joins course 05, year 24, kai 2, nichi C and race 11; the runner key adds horse
  // number 07.
  EXPECT_EQ(RunRaceKey(run), "05242C11");
  EXPECT_EQ(RunRunnerKey(run), "05242C1107");
  EXPECT_EQ(RunDate6(run), "240526");
  EXPECT_EQ(RunDate8(run), "20240526");
  // Today is 2024: a year more than ten years ahead is of the last century.
  EXPECT_EQ(RunDate8(MakeRun("05", "35", '1', '1', "01", "01", "01", "05")), "19350105");
}

TEST(OsUd, ANewRunIsBlankAndNotLoaded) {
  const OS_UD run;
  EXPECT_EQ(run.OSStatus, kRunNotLoaded);
  EXPECT_TRUE(run.OSJyoCD.empty());
  EXPECT_EQ(run.OSKisi, KCRecord{});
  EXPECT_EQ(run.OSUma.UXPtr, 0);
  EXPECT_TRUE(run.OSBanusiName.empty());
  EXPECT_EQ(run.OSTanOdds, 0.0);
  EXPECT_FALSE(IsEndEntry(run));
}

TEST(OsUd, RunListsStopAtTheEndEntry) {
  const OS_UD end = MakeEndEntry();
  EXPECT_TRUE(IsEndEntry(end));
  // The end entry has two blanks as its course and year, whereas a new run has an empty course.
  // That is how a blank run is not taken for the end.
  EXPECT_EQ(end.OSJyoCD, "  ");
  EXPECT_EQ(end.OSYear, "  ");

  O_UD horse;
  EXPECT_EQ(RunCount(horse), 0u);
  horse.OURuns.push_back(end);
  EXPECT_EQ(RunCount(horse), 0u);
  // The two runs go in before the end entry, which keeps its place as the closing element.
  horse.OURuns.insert(horse.OURuns.begin(), 2, MakeRun("05", "24", '2', 'C', "11", "07", "05", "26"));
  // Entries after the end entry are never reached.
  horse.OURuns.push_back(MakeRun("06", "23", '1', '1', "01", "01", "01", "05"));
  EXPECT_EQ(RunCount(horse), 2u);
}

}  // namespace
}  // namespace zelq
