// The vote history: the lines a vote writes, the closed-race rule and the
// texts of the history dialog.

#include "bets/voting/vote_history.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/bet_log.h"
#include "app/tvlm.h"
#include "bets/bets_state.h"
#include "bets/bets_test_env.h"
#include "bets/voting/blog_rows.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/whole_file.h"

namespace zelq {
namespace {

// A vote line of ticket `i` on the racecourse and race digits (weekday 1)
// with a 20-character code ending in the stake per combination.
IpatVoteLine Line(int i, const std::string& race, const std::string& stake, int points = 0) {
  // The ticket number is one above the index, padded to three digits, and the weekday digit
  // follows the race. Line(1, "6b", "000A", 3) gives Nb[1] = "10026b1", then sixteen fixed digits,
  // then 000A.
  return {
      StrFormat("Nb[%d] = \"1%3.3d", i, i + 1) + race + "1" + "0180000000000000" + stake + "\";",
      points};
}

// Account B's vote on Nakayama 11R (two tickets, the second of 3
// combinations) and Hanshin 12R.
VoteHistoryVote NakayamaHanshin() {
  VoteHistoryVote v;
  v.account = 1;
  v.raceDate = "240602";
  // Stakes are hexadecimal in units of 100 yen, and a ticket with points 0 counts as one
  // combination. Nakayama comes to 1 + 10 x 3 = 31, or 3100 yen, and Hanshin to 5, or 500 yen.
  v.lines = {Line(0, "6b", "0001"), Line(1, "6b", "000A", 3), Line(2, "9c", "0005")};
  return v;
}

class VoteHistoryTest : public test::BetsTest {
 protected:
  // The fixed clock makes the written lines start with 202406021030. It is also the day of race
  // date 240602, so accepted votes get the same-day letter.
  VoteHistoryTest() { env_.clock().Set({2024, 6, 2, 10, 30, 0, 0}); }
};

TEST_F(VoteHistoryTest, AcceptedRaceVoteWritesOneLinePerRace) {
  // A log line is the time stamp, the letter, the ticket count (3 digits), the total in decimal
  // (8), the racecourse and race digits, and the receipt number (4): C 002 00000031 6b 0123.
  WriteVoteHistory(NakayamaHanshin(), kVoteAccepted, 123, "");
  EXPECT_EQ(Vlm().BetLogLines, (std::vector<std::string>{"202406021030C002000000316b0123",
                                                         "202406021030C001000000059c0123"}));
  // The key holds racecourse and race in decimal, here those of the last race written: 9c becomes
  // 09 and 12.
  EXPECT_EQ(Vlm().ChangedBetKey, "0912");
}

// The letter combines kind, account and days to the race. Days are counted on the calendar, so
// 240531 is two days before 240602 across the month end. A race date already past takes the
// same-day letter, and a kind outside the known ones gives '?'.
TEST_F(VoteHistoryTest, LetterByDaysBeforeTheRaceAndAccount) {
  struct Case {
    int kind, account;
    const char *today, *race;
    char letter;
  } cases[] = {
      {kVoteAccepted, 1, "240602", "240602", 'C'}, {kVoteAccepted, 1, "240601", "240602", 'E'},
      {kVoteAccepted, 1, "240531", "240602", 'G'}, {kVoteAccepted, 2, "240531", "240602", 'J'},
      {kVoteAccepted, 2, "240530", "240602", 'H'}, {kVoteAccepted, 0, "240601", "240602", 'D'},
      {kVoteAccepted, 0, "240603", "240602", 'B'}, {kVoteNotVoted, 0, "240602", "240602", 'X'},
      {kVoteNotVoted, 1, "240602", "240602", 'Z'}, {kVoteNotVoted, 2, "240602", "240602", 'W'},
      {kVoteUnknown, 2, "240602", "240602", 'Y'},  {7, 0, "240602", "240602", '?'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VoteHistoryLetter(c.kind, c.account, c.today, c.race), c.letter)
        << c.kind << " " << c.account << " " << c.today;
  }
}

TEST_F(VoteHistoryTest, ClosedOnlyTheListedLineAtItsRacecourseAndNumber) {
  // The number in the text counts from 1 and the line index from 0, so "(2)" belongs to index 1.
  // In "6b1" the 6 is Nakayama and b is race 11.
  const std::string text = SJ(u8"(2),締切,中山,11R");
  EXPECT_TRUE(IsClosedRace(text, 1, "6b1"));
  EXPECT_FALSE(IsClosedRace(text, 0, "6b1"));  // another line
  EXPECT_FALSE(IsClosedRace(text, 1, "9b1"));  // another racecourse
  EXPECT_FALSE(IsClosedRace(text, 1, "6a1"));  // another race
  EXPECT_FALSE(IsClosedRace(SJ(u8"(2),発売中,中山,11R"), 1, "6b1"));
  EXPECT_FALSE(IsClosedRace("", 0, "6b1"));
}

TEST_F(VoteHistoryTest, ClosedRaceOfAnAcceptedVoteIsWrittenNotVoted) {
  VoteHistoryVote v = NakayamaHanshin();
  // Only the second ticket is listed as closed, yet the whole Nakayama group turns to Z with its
  // count and total unchanged. Hanshin stays accepted.
  v.cannotVote = SJ(u8"(2),締切,中山,11R");
  const auto lines = VoteHistoryEntries(v, kVoteAccepted, 123, "", "240602");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "Z002000000316b0123");
  EXPECT_EQ(lines[1].text, "C001000000059c0123");
}

TEST_F(VoteHistoryTest, SameRaceWithAnotherWeekdayIsAGroupOfItsOwn) {
  VoteHistoryVote v;
  v.account = 0;
  v.raceDate = "240602";
  v.lines = {Line(0, "6b", "0001"),
             {StrFormat("Nb[1] = \"1002") + "6b2" + "01800000000000000002\";", 0}};
  // The weekday digit is part of the grouping key, though the log text itself carries only the two
  // digits "6b".
  const auto lines = VoteHistoryEntries(v, kVoteAccepted, 1, "", "240602");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].raceCode, "6b2");
}

// Vote lines write their racecourse and race digits in upper case; the
// history (and the race screens reading it) has them in lower case.
TEST_F(VoteHistoryTest, UpperCaseRaceDigitsAreWrittenInLowerCase) {
  VoteHistoryVote v;
  v.account = 0;
  v.raceDate = "240602";
  v.lines = {
      {"Nb[1] = \"1000"
       "AC1"
       "0120000000000000000A\";",
       1}};
  const auto lines = VoteHistoryEntries(v, kVoteAccepted, 7, "", "240602");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "B00100000010ac0007");
  EXPECT_EQ(lines[0].raceCode, "ac1");
}

// The ticket count comes from the number of lines, whose text is not parsed here. Everything after
// the count is the tail passed by the caller: total 12, w5 and receipt 0045.
TEST_F(VoteHistoryTest, Win5VoteIsOneLine) {
  VoteHistoryVote v;
  v.account = 0;
  v.raceDate = "240602";
  v.lines = {{"a", 0}, {"b", 0}, {"c", 0}};
  WriteVoteHistory(v, kVoteAccepted, 45, "00000012w50045");
  ASSERT_EQ(Vlm().BetLogLines.size(), 1u);
  EXPECT_EQ(Vlm().BetLogLines[0], "202406021030B00300000012w50045");
  EXPECT_EQ(Vlm().ChangedBetKey, "");
}

TEST_F(VoteHistoryTest, BetLogAfterTheVotesEqualsTheFixture) {
  VoteHistoryVote closed = NakayamaHanshin();
  closed.cannotVote = SJ(u8"(2),締切,中山,11R");
  VoteHistoryVote win5;
  win5.account = 0;
  win5.raceDate = "240602";
  win5.lines = {{"a", 0}, {"b", 0}, {"c", 0}};
  VoteHistoryVote unknown;
  unknown.account = 1;
  unknown.raceDate = "240602";
  unknown.lines = {Line(0, "6b", "0001")};
  WriteVoteHistory(NakayamaHanshin(), kVoteAccepted, 123, "");
  WriteVoteHistory(closed, kVoteAccepted, 123, "");
  WriteVoteHistory(win5, kVoteAccepted, 45, "00000012w50045");
  WriteVoteHistory(unknown, kVoteUnknown, 0, "");
  // The directory must exist before the log is written into it.
  std::filesystem::create_directories(SjisToPath(Vlm().ProgramDir));
  ASSERT_TRUE(RotateBetLog());
  std::string written;
  ASSERT_TRUE(
      ReadWholeFile(Vlm().files(), SjisToPath(Vlm().ProgramDir + "BetLog.log"), &written).ok());
  EXPECT_EQ(written, Fixture("voting/BetLog.log"));
}

class BlogRowsTest : public test::BetsTest {};

TEST_F(BlogRowsTest, EmptyLogAndLastDayOnly) {
  EXPECT_TRUE(BlogRows({}, true).empty());
  const std::vector<std::string> lines = {
      "202405261030C002000000316b0123", "202406021030C001000000059c0123",
      "202406011200B001000000019c0001", "202406021100B001000000019c0002"};
  // Rows are indexes into the log, in log order. The last day, 2 June, keeps 1 and 3 although a
  // line of 1 June stands between them.
  EXPECT_EQ(BlogRows(lines, false), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(BlogRows(lines, true), (std::vector<int>{1, 3}));
}

TEST(BlogColumnsTest, LastColumnFillsThePanel) {
  // The first three columns take 324 and another 23 is held back, so 800 leaves 453.
  EXPECT_EQ(BlogColumnWidths(800, 12, 16), (std::vector<int>{160, 76, 88, 453}));
  // Too narrow a panel keeps the last column at its own width.
  EXPECT_EQ(BlogColumnWidths(300, 12, 16), (std::vector<int>{160, 76, 88, 364}));
  // 20 is the smallest remainder still used: 367 - 324 - 23 = 20, while 366 would leave 19 and
  // falls back to 364.
  EXPECT_EQ(BlogColumnWidths(367, 12, 16).back(), 20);
  EXPECT_EQ(BlogColumnWidths(366, 12, 16).back(), 364);
}

// Totals are shown times 100. Z drops the receipt number, Y shows the raw text after its letter,
// and a line cut off before the race still shows its count and amount. A line without a time is
// unknown in every column.
TEST_F(BlogRowsTest, CellTexts) {
  struct Case {
    const char* line;
    const char8_t *date, *kind, *content;
  } cases[] = {
      {"202406021030C002000000316b0123", u8" 6/ 2 10:30", u8"◆投票",
       u8"中山 11R   2件   3100円 (0123)"},
      {"202406021030E001000000059c0007", u8" 6/ 2 10:30", u8"◆前日",
       u8"阪神 12R   1件    500円 (0007)"},
      {"202406021030J00300000012w50045", u8" 6/ 2 10:30", u8"◆前々",
       u8"【WIN5】   3件   1200円 (0045)"},
      {"202406021030Z002000000316b0123", u8" 6/ 2 10:30", u8"◆無効", u8"中山 11R   2件   3100円"},
      {"202406021030Y001000000016b0000", u8" 6/ 2 10:30", u8"◆不明", u8"001000000016b0000"},
      {"202406021030C0020000003", u8" 6/ 2 10:30", u8"◆投票", u8"レース不明  2件    300円"},
      {"20240602", u8" -日時不明-", u8"-不明-", u8"不明"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BlogDateText(c.line), detail::SjisFromU8(c.date)) << c.line;
    EXPECT_EQ(BlogKindText(c.line), detail::SjisFromU8(c.kind)) << c.line;
    EXPECT_EQ(BlogContentText(c.line), detail::SjisFromU8(c.content)) << c.line;
  }
  EXPECT_EQ(BlogAccountText("202406021030C002000000316b0123"), SJ(u8"口座Ｂ"));
  EXPECT_EQ(BlogAccountText("202406021030Y001000000016b0000"), "");
  EXPECT_EQ(BlogDetailText("202406021030C002000000316b0123"),
            SJ(u8"◆投票(口座Ｂ)  ( 6/ 2 10:30)\r\n中山 11R   2件   3100円 (0123)"));
  // With no account to name, the heading leaves out its parentheses.
  EXPECT_EQ(BlogDetailText("20240602"), SJ(u8"-不明-  ( -日時不明-)\r\n不明"));
}

}  // namespace
}  // namespace zelq
