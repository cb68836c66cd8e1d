// RefreshMarks of the race list over marks written through the mark stores.
#include "screens/racelist/dlog_list_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

OS_UD MarkRun(const std::string& key10) {
  OS_UD r;
  r.OSJyoCD = key10.substr(0, 2);
  r.OSYear = key10.substr(2, 2);
  r.OSKai = key10[4];
  r.OSNichi = key10[5];
  r.OSRaceNum = key10.substr(6, 2);
  r.OSUmaban = key10.substr(8, 2);
  r.OSStatus = kRunLoaded;
  return r;
}

class ListMarksTest : public ::testing::Test {
 protected:
  ListMarksTest() {
    // Three horses of race 03, with 18 and 19 on either side of the record's limit, and one horse
    // of race 04 that a key for race 03 must not touch.
    rows_ = {MarkRun("0524310301"), MarkRun("0524310318"), MarkRun("0524310319"), MarkRun("0524310402")};
    zen_ = {MarkRun("0524310302"), MarkRun("0524310301"), MarkRun("0524310301"), MarkRun("0524310401")};
    // Has the same key as the entry before it, so only the status can explain a different result.
    zen_[2].OSStatus = kRunNotLoaded;
  }
  test::TestVlm env_;
  std::vector<OS_UD> rows_, zen_;
  const std::string kShobu = std::string("03") + SJ(u8"勝負");
};

TEST_F(ListMarksTest, AnEmptyKeyRewritesARaceMarkOfEveryRowButNoPreviousRun) {
  ASSERT_TRUE(SetRaceMark("05243103", kShobu, 2, false));
  ASSERT_TRUE(SetRaceMark("05243104", "01" + SJ(u8"注目"), 2, false));
  zen_[0].OSRaceMark[1] = "xxxxxx";
  // Mark number 52 lands in OSRaceMark[1], the mark written above with number 2.
  EXPECT_TRUE(RefreshListMarks(rows_, &zen_, 1, "", 52));
  EXPECT_EQ(rows_[0].OSRaceMark[1], kShobu);
  EXPECT_EQ(rows_[2].OSRaceMark[1], kShobu);
  EXPECT_EQ(rows_[3].OSRaceMark[1], "01" + SJ(u8"注目"));
  EXPECT_EQ(rows_[0].OSRaceMark[0], "");  // other marks untouched
  EXPECT_EQ(zen_[0].OSRaceMark[1], "xxxxxx");
}

TEST_F(ListMarksTest, AKeyRewritesItsRowsAndLoadedPreviousRuns) {
  ASSERT_TRUE(SetUmaMark("0524310301", "A ", true, 1));
  ASSERT_TRUE(SetUmaMark("0524310302", "B ", true, 1));
  ASSERT_TRUE(SetUmaMark("0524310318", "Z ", true, 1));
  ASSERT_TRUE(SetUmaMark("0524310402", "C ", true, 1));
  for (OS_UD& r : rows_) r.OSUmaMark[0] = "??";
  for (OS_UD& z : zen_) z.OSUmaMark[0] = "??";
  // The key names the race alone; each row's own horse number picks its mark from the record.
  EXPECT_TRUE(RefreshListMarks(rows_, &zen_, 1, "05243103", 1));
  EXPECT_EQ(rows_[0].OSUmaMark[0], "A ");
  EXPECT_EQ(rows_[1].OSUmaMark[0], "Z ");
  // The record holds 18 horses: number 19 reads no mark.
  EXPECT_EQ(rows_[2].OSUmaMark[0], "  ");
  EXPECT_EQ(rows_[3].OSUmaMark[0], "??");  // another race
  EXPECT_EQ(zen_[0].OSUmaMark[0], "B ");
  EXPECT_EQ(zen_[1].OSUmaMark[0], "A ");
  EXPECT_EQ(zen_[2].OSUmaMark[0], "??");  // holds no run
  EXPECT_EQ(zen_[3].OSUmaMark[0], "??");
  // Without previous runs loaded the entries stay.
  zen_[0].OSUmaMark[0] = "??";
  EXPECT_TRUE(RefreshListMarks(rows_, &zen_, 0, "05243103", 1));
  EXPECT_EQ(zen_[0].OSUmaMark[0], "??");
}

TEST_F(ListMarksTest, SetsNotInUseAndOtherSlotsWriteNothing) {
  // Sets 2..8 follow the main window's switches; all off here.
  Vlm().MainWindow.WindowFlag = FlagString(std::string(90, '0'));
  EXPECT_FALSE(RefreshListMarks(rows_, &zen_, 1, "", 3));
  EXPECT_FALSE(RefreshListMarks(rows_, &zen_, 1, "", 50));
  EXPECT_FALSE(RefreshListMarks(rows_, &zen_, 1, "05249901", 51));
  // Position 44 switches on set 3. No mark is stored in this test, so the true below says that the
  // set is in use, not that a mark was found.
  Vlm().MainWindow.WindowFlag.Set(44, '1');
  EXPECT_TRUE(RefreshListMarks(rows_, &zen_, 1, "", 3));
}

}  // namespace
}  // namespace zelq
