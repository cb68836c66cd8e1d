/*
 * Checks the daily log of sent votes, from appended tickets to fixed-width lines and on to the
 * printed report. Each test builds tickets in memory, appends them as one vote per call and reads
 * the day back through ReadFocusLog. The tests work on the same day, 1 June 2024, so an expected
 * line index depends on the appends made before it in that test.
 */
#include "bets/focus_log.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "bets/bets_state.h"
#include "bets_test_env.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "multi_spec.h"
#include "support/faulty_file_system.h"

namespace zelq {
namespace {

class FocusLogTest : public test::BetsTest {
 protected:
  void SetUp() override { ASSERT_TRUE(LoadSettings("[IPAT]\r\nIpatKanyuNo2=4321\r\n")); }
  // A vote of `n` win tickets stamped "01102030" + their numbers.
  static TFoList Vote(int n, int result) {
    // Ticket i bets one unit on horse i, and its number is padded to two digits so that VoteRef
    // keeps ten characters: ticket 3 gets 0110203003.
    TFoList list;
    for (int i = 1; i <= n; ++i) {
      TFoData& fo = AddFo(list);
      fo.BetType = kFoWin;
      fo.Horse1 = static_cast<uint8_t>(i);
      fo.Amount = 1;
      fo.VoteResult = static_cast<uint8_t>(result);
      fo.VoteRef = "01102030" + std::string(i < 10 ? "0" : "") + std::to_string(i);
      fo.Flags = kFoInVote;
    }
    return list;
  }
};

TEST_F(FocusLogTest, PathsAndLoggedCodes) {
  // Six-digit and eight-digit dates must name the same file; month 13 gives an empty path.
  EXPECT_EQ(FocusLogPath("240601"), FocusLogPath("20240601"));
  EXPECT_EQ(FocusLogPath("240601"), Vlm().PmemDir + "FocusLog/2024/BD240601.LOG");
  EXPECT_EQ(FocusLogPath("241301"), "");
  const struct {
    int result;
    bool logged;
  } cases[] = {{6, false}, {11, true}, {12, true}};
  for (const auto& c : cases) {
    // Each case starts without a log. Otherwise the line written for result 11 would still be
    // there to satisfy the read for result 12.
    std::filesystem::remove_all(Pmem("FocusLog"));
    const bool saved = AppendFocusLog("2024060105030211", 1, 10, 0, true, Vote(1, c.result), 1);
    std::vector<std::string> lines;
    // Result 6 leaves no log to read, yet the append still returns true: having nothing to log is
    // not a failure.
    EXPECT_EQ(ReadFocusLog("240601", &lines), c.logged) << c.result;
    EXPECT_TRUE(saved);
  }
  EXPECT_FALSE(
      AppendFocusLog("2024060105030211", 0, 10, 0, true, Vote(1, 11), 1));  // no subscriber number
  // This race key has 14 characters instead of 16 and is refused, as is an empty ticket list.
  EXPECT_FALSE(AppendFocusLog("20240601050302", 1, 10, 0, true, Vote(1, 11), 1));
  EXPECT_FALSE(AppendFocusLog("2024060105030211", 1, 10, 0, true, TFoList{}, 1));
}

TEST_F(FocusLogTest, ReportGroupsVotesAndSumsTheDay) {
  ASSERT_TRUE(AppendFocusLog("2024060105030211", 1, 10, 0, true, Vote(3, 11), 3));
  TFoList second = Vote(2, 11);
  TFoData& multi = *second[1];
  multi.BetType = kFoTrioBox;
  multi.Horse1 = 1;
  multi.Horse2 = multi.Horse3 = 0;
  multi.Amount = 2;
  multi.Points = 10;
  multi.MultiSpec = test::Spec(0, 0, false, {1, 2, 3, 4, 5});
  ASSERT_TRUE(AppendFocusLog("2024060105030212", 1, 2, 3, true, second, 2));
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadFocusLog("240601", &lines));
  ASSERT_EQ(lines.size(), 5u);
  // Fields have fixed widths: amount 2 is written as 00002, horses 1, 0, 0 as 010000 and 10 points
  // as 0010, with the multi spec unchanged at the end.
  EXPECT_EQ(lines[4],
            "2024060105030212"
            "0110203002"
            "11"
            "02"
            "1321"
            "03"
            "00002"
            "72"
            "010000"
            "0010" +
                multi.MultiSpec);

  int count = 0;
  int64_t amount = 0, yen = 0;
  // The yen total is 2 units x 10 points x 100 = 2000, while the text shows the 200 yen staked on
  // each combination.
  const std::string text = FormatFocusLogLine(lines[4], &count, &amount, true, &yen);
  EXPECT_EQ(yen, 2000);
  EXPECT_NE(text.find(SJ(u8"一括投") + " @200" + SJ(u8"円")), std::string::npos);
  // The 24 counts Shift_JIS bytes, with two for each Japanese character: 2 + 2 + 12 + 8.
  EXPECT_EQ(text.substr(0, 24), " 1" + SJ(u8"日") + "10:20:30  2 " + SJ(u8"送成功◎"));

  std::string report;
  ASSERT_TRUE(FocusSendLogReport("20240601", &report));
  // Each vote gets its own subtotal: three tickets of 100 yen, then 100 + 2000 yen for the second
  // vote. The day's line adds them to 2400.
  const std::string summary3 =
      std::string(32, '-') + SJ(u8"[ 計  3件 /    300円 ]") + std::string(14, '-');
  const std::string summary2 =
      std::string(32, '-') + SJ(u8"[ 計  2件 /   2100円 ]") + std::string(14, '-');
  EXPECT_NE(report.find(summary3), std::string::npos);
  EXPECT_NE(report.find(summary2), std::string::npos);
  EXPECT_NE(report.find(SJ(u8"---- 計 5 件 / 2400 円 ----")), std::string::npos);

  // A day without a log returns false but still replaces the old report text with a message.
  EXPECT_FALSE(FocusSendLogReport("240602", &report));
  EXPECT_EQ(report, SJ(u8"2024年 6月 2日 分の有効な買い目記録データがありません"));
}

TEST_F(FocusLogTest, Win5Lines) {
  TW5FoList list;
  TW5FoData& fo = AddW5Fo(list);
  // Picks 0 and 17 are horses 1 and 18 of the first group. In the logged hex they are the top bit
  // and the one 17 places below it, 80000000 + 4000 = 80004000.
  fo.Picks[0] = fo.Picks[17] = 1;
  fo.Amount = 3;
  fo.Points = 2;
  fo.VoteResult = 11;
  fo.VoteRef = "0110203001";
  ASSERT_TRUE(AppendFocusLog("20240601WIN50101", 1, 5, 0, false, list, 1));
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadFocusLog("240601", &lines));
  EXPECT_EQ(lines[0],
            "20240601WIN50101"
            "0110203001"
            "11"
            "05"
            "1321"
            "00"
            "00003"
            "00000002"
            "80004000000000000000000000003");
  int count = 0;
  int64_t amount = 0, yen = 0;
  const std::string text = FormatFocusLogLine(lines[0], &count, &amount, false, &yen);
  // 3 units x 2 points x 100 yen.
  EXPECT_EQ(yen, 600);
  EXPECT_NE(text.find(" -----"), std::string::npos);
  EXPECT_NE(text.find("(1,18)-("), std::string::npos);
}

// A day's log that cannot be read at the moment of a vote is reported and
// left as it was: the new lines alone would replace the day's earlier votes.
TEST_F(FocusLogTest, AnUnreadableLogIsNeverWrittenOver) {
  TW5FoList list;
  TW5FoData& fo = AddW5Fo(list);
  fo.Picks[0] = 1;
  fo.Amount = 1;
  fo.Points = 1;
  fo.VoteResult = 11;
  fo.VoteRef = "0110203001";
  ASSERT_TRUE(AppendFocusLog("20240601WIN50101", 1, 5, 0, false, list, 1));
  const TFoList race = Vote(2, 11);
  // Both ticket list types are tried, since each is passed to AppendFocusLog as a different type.
  for (const bool win5 : {true, false}) {
    SCOPED_TRACE(win5 ? "WIN5" : "race");
    test::FaultyFileSystem fs;
    // With a budget of zero, reads of this day's log fail from the first one.
    fs.readBudget = 0;
    fs.budgetedReads = "BD240601.LOG";
    env_.vlm().set_files(&fs);
    // Messages accumulate over the test, so the check is for exactly one more than before.
    const size_t shown = Messages().size();
    EXPECT_FALSE(win5 ? AppendFocusLog("20240601WIN50101", 1, 5, 0, false, list, 1)
                      : AppendFocusLog("2024060105030211", 1, 10, 0, true, race, 2));
    // Must be undone before fs goes out of scope at the end of the pass, and before the log is
    // read back below.
    env_.vlm().set_files(nullptr);
    EXPECT_EQ(Messages().size(), shown + 1);
  }
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadFocusLog("240601", &lines));
  // Had the race vote replaced the log, its two lines would be here instead of the single first
  // one.
  EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
}  // namespace zelq
