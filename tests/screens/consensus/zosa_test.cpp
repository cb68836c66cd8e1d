// The bet consensus of a race: reading WARS bet logs, the synthetic odds,
// the win and pair tallies with the consensus odds, the sorts, the marks and
// the texts handed on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/combination_index.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "screens/consensus/zosa_cells.h"
#include "screens/consensus/zosa_log.h"
#include "screens/consensus/zosa_race.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Parentheses are needed here: braces would make a string of the two characters 42 and '-'.
const std::string kSep(42, '-');
// Nakayama (06), 2024, meeting 1, day 2, race 11, run on 5 January.
const std::string kKey = "06241211";

// `soft` carries the program's code and name as in "0003 Found"; the bracket before it is left
// open. The line ending is included, so callers append `kSep` directly.
std::string Header(const std::string& day, const std::string& soft) {
  return SJ(u8"中山2024年1回") + day + SJ(u8"日目 1月5日 [") + soft + "\r\n";
}

class ZosaLogTest : public test::VlmTest {
 protected:
  // Each call replaces the same wars.txt, so a log has to be read before the next one is written.
  // The path is returned in Shift-JIS, the form that `ReadZosaLog` is given.
  std::string Write(const std::string& text) {
    const auto path = env_.dir() / "wars.txt";
    test::WriteAll(path, text);
    return PathToSjis(path);
  }
};

TEST_F(ZosaLogTest, RaceLinesAndTheirPicks) {
  // Quinella cells, bracket cells, a line without pairs, one too short.
  const ZosaSoft q =
      ParseZosaSoft("0012 " + std::string("Alpha") + std::string(31, ' '), "11R   5 03-07 01-02");
  EXPECT_EQ(q.SoftCode, 12);
  EXPECT_EQ(q.SoftName, "Alpha");
  EXPECT_EQ(q.WinPick, 5);
  // The pick kind follows from how a cell is written. After seven characters for race and win
  // pick, a cell takes six: " 03-07" is a pair of horses, "    12" the brackets 1 and 2.
  EXPECT_EQ(q.PickKind, kZosaQuinella);
  EXPECT_EQ(q.Picks[0].a, 3);
  EXPECT_EQ(q.Picks[0].b, 7);
  EXPECT_EQ(q.Picks[1].a, 1);
  EXPECT_EQ(q.Picks[1].b, 2);
  EXPECT_FALSE(q.Picks[2].Set());
  const ZosaSoft b = ParseZosaSoft("7 Beta", "11R   5    12    34");
  EXPECT_EQ(b.PickKind, kZosaBrackets);
  EXPECT_EQ(b.Picks[0].a, 1);
  EXPECT_EQ(b.Picks[0].b, 2);
  EXPECT_EQ(b.Picks[1].a, 3);
  EXPECT_EQ(b.Picks[1].b, 4);
  EXPECT_EQ(ParseZosaSoft("7 Beta", "11R   5").PickKind, kZosaNoPairs);
  // "11R  5" has six characters, one fewer than the "11R   5" above. Such a line is not read at
  // all, so even the name from the heading stays empty.
  const ZosaSoft empty = ParseZosaSoft("7 Gamma", "11R  5");
  EXPECT_EQ(empty.SoftName, "");
  EXPECT_EQ(empty.WinPick, 0);
  // Numbers the tallies cannot hold read as empty.
  const ZosaSoft wide = ParseZosaSoft("1 D", "11R  25 19-20 04-04 02-06");
  EXPECT_EQ(wide.WinPick, 0);
  // A rejected cell leaves its slot unset and the later ones do not move up, so 02-06 is still the
  // third pick.
  EXPECT_FALSE(wide.Picks[0].Set());
  EXPECT_FALSE(wide.Picks[1].Set());  // one horse twice
  EXPECT_TRUE(wide.Picks[2].Set());
  EXPECT_TRUE(ParseZosaSoft("1 D", "11R   1    33").Picks[0].Set());  // one bracket twice
  // Brackets run from 1 to 8, so the 9 makes this cell empty, while 33 is a bet on two horses of
  // one bracket.
  EXPECT_FALSE(ParseZosaSoft("1 D", "11R   1    93").Picks[0].Set());
}

// A block counts only when its heading matches the meeting day in the key and the date, and it has
// a line for the key's race. Of the three blocks below only the last passes both tests.
TEST_F(ZosaLogTest, ReadsTheRaceOfItsDayOnly) {
  const std::string log =
      "head\r\n" + kSep + "\r\n" +
      // Another meeting day: read over to the end.
      Header("1", "0001 Other") + kSep + "\r\n" + "11R   3 01-02\r\n" + kSep + "\r\n" +
      // Its races end before race 11: nothing.
      Header("2", "0002 Short") + kSep + "\r\n" + " 1R   3 01-02\r\n" + kSep + "\r\n" +
      // Race 11 among others: one program.
      Header("2", "0003 Found  ") + kSep + "\r\n" + " 1R   3 01-02\r\n" + "11R   5 03-07 01-02" +
      std::string(25, ' ') + "comment\r\n" + "12R   4 02-03\r\n" + kSep + "\r\n";
  // Month and day are passed separately because the key holds only the course, year, meeting,
  // meeting day and race.
  const ZosaLog read = ReadZosaLog(Write(log), kKey, "01", "05");
  ASSERT_TRUE(read.opened);
  ASSERT_EQ(read.softs.size(), 1u);
  EXPECT_EQ(read.softs[0].SoftCode, 3);
  EXPECT_EQ(read.softs[0].SoftName, "Found");
  // The picks take 19 characters and the padding 25, so the comment begins after column 44, the
  // same width that `ZosaSoftLineText` fills before its bar.
  EXPECT_EQ(read.softs[0].SoftComment, "comment");
  EXPECT_TRUE(ReadZosaLog(Write("head\r\n" + kSep + "\r\n" + Header("1", "1 x") + kSep + "\r\n" +
                                "11R   3 01-02\r\n" + kSep + "\r\n"),
                          kKey, "01", "05")
                  .softs.empty());
  // `opened` tells a file that cannot be read from one that was read but has nothing for the race,
  // as in the check above.
  EXPECT_FALSE(ReadZosaLog(PathToSjis(env_.dir() / "none.txt"), kKey, "01", "05").opened);
}

TEST_F(ZosaLogTest, BlocksHeadedWithATwoDigitYear) {
  const std::string log =
      "head\r\n" + kSep + "\r\n" + SJ(u8"中山24年1回2日目 1月5日 [0007 Short year") + "\r\n" +
      kSep + "\r\n" + "11R   5 03-07\r\n" + kSep + "\r\n" + SJ(u8"中山２４年１回２日目[0008 Wide") +
      "\r\n" + kSep + "\r\n" + "11R   2 01-02\r\n" + kSep + "\r\n";
  const ZosaLog read = ReadZosaLog(Write(log), kKey, "01", "05");
  // The second heading uses full-width digits and has neither a date nor a space before the
  // bracket, yet it matches. Programs keep the order of the file.
  ASSERT_EQ(read.softs.size(), 2u);
  EXPECT_EQ(read.softs[0].SoftCode, 7);
  EXPECT_EQ(read.softs[1].SoftCode, 8);
}

TEST_F(ZosaLogTest, ALineOfThePicksAsTheLogWritesIt) {
  ZosaSoft q = ParseZosaSoft("12 Alpha", "11R   5 03-07 01-02");
  // Leading zeros become spaces, so 03-07 is written as " 3- 7" and the columns keep their width.
  EXPECT_EQ(ZosaSoftLineText(11, q), "11R   5  3- 7  1- 2                         | Alpha");
  ZosaSoft b = ParseZosaSoft("7 Beta", "11R        12    34");
  // The race number comes from the argument, so the 11 of the parsed line does not show. A win
  // pick of 0 leaves its column blank.
  EXPECT_EQ(ZosaSoftLineText(3, b), " 3R        12    34                         | Beta");
}

// A race of 16 runners (quinella sold) with odds loaded.
class ZosaRaceTest : public test::VlmTest {
 protected:
  // Both odds flags are set because `ComputeSyntheticOdds` leaves the results at 0 without them,
  // whatever odds are stored.
  void SetUp() override {
    z.Key = kKey;
    z.Month = "01";
    z.Day = "05";
    z.Runners = 16;
    z.UmarenSold = true;
    z.Odds.OddsFlags = kOddsTanFukuWaku | kOddsUmaren;
  }
  // Builds a program without going through the parser. Picks keep the order given, so {7, 3} stays
  // reversed for the tally to sort out, and the list must fit into `Picks`, which is filled by
  // index.
  ZosaSoft Soft(const std::string& name, int code, int win,
                std::vector<std::pair<int, int>> picks) {
    ZosaSoft s;
    s.SoftName = name;
    s.SoftCode = code;
    s.WinPick = static_cast<uint8_t>(win);
    s.PickKind = kZosaQuinella;
    for (size_t i = 0; i < picks.size(); ++i)
      s.Picks[i] = {static_cast<uint8_t>(picks[i].first), static_cast<uint8_t>(picks[i].second)};
    return s;
  }
  // Odds are held in tenths: 50 stands for 5.0.
  void SetPairOdds(int a, int b, int odds10) { z.Odds.UmarenOdds[UmarenPairIndex(a, b)] = odds10; }
  void Tally() {
    z.ComputeSyntheticOdds();
    z.TallyWin();
    z.TallyPairs();
  }
  ZosaRace z;
};

TEST_F(ZosaRaceTest, SyntheticOddsAndTheWinningPick) {
  SetPairOdds(3, 7, 50);
  SetPairOdds(1, 2, 100);
  // Horses 1 and 2 take the first two places. A quinella ignores their order, so the second pick,
  // 1-2, is the hit.
  z.Odds.Chakujun[1] = 2;
  z.Odds.Chakujun[2] = 1;
  z.Softs = {Soft("A", 1, 5, {{3, 7}, {1, 2}})};
  // The copy keeps the same picks, odds and finish, so the zeros below come from the cleared flags
  // alone.
  ZosaRace unloaded = z;
  unloaded.Odds.OddsFlags = 0;
  unloaded.ComputeSyntheticOdds();
  EXPECT_EQ(unloaded.Softs[0].SynOdds, 0);
  EXPECT_EQ(unloaded.Softs[0].HitPick, 0);
  z.ComputeSyntheticOdds();
  EXPECT_EQ(z.Softs[0].HitPick, 2);
  // The synthetic odds of 5.0 and 10.0 are 1 / (1/5 + 1/10) = 3.33.
  EXPECT_EQ(ZosaSoftCell(z, 1, 9, 0).text, "    3.33");
  EXPECT_EQ(ZosaSoftCell(z, 1, 9, 0).style.back, vga::kYellow);
  // Counting only the first pick.
  z.SetValidCount(1);
  // `SetValidCount` recomputes at once, with no further call. Only 3-7 at 5.0 is left, and the hit
  // was pick 2, so `HitPick` falls back to 0.
  EXPECT_EQ(z.Softs[0].HitPick, 0);
  EXPECT_EQ(ZosaSoftCell(z, 1, 9, 0).text, "    5.00");
  EXPECT_EQ(ZosaSoftCell(z, 1, 4, 0).style.text, vga::kSilver);  // pick 2 beyond the count
}

TEST_F(ZosaRaceTest, TheConsensusOddsOfTheWinTally) {
  // SW 4 and SC 10; horse 1 has 3 win and 4 pair picks.
  z.Softs = {Soft("A", 1, 1, {{1, 2}, {3, 4}}), Soft("B", 2, 1, {{1, 5}}),
             Soft("C", 3, 1, {{1, 6}}), Soft("D", 4, 2, {{1, 7}})};
  Tally();
  EXPECT_EQ(z.SW, 4);
  // The five pairs name ten horses, so `SC` counts both horses of each pair, while `SW` counts one
  // win pick per program.
  EXPECT_EQ(z.SC, 10);
  EXPECT_EQ(z.Win[1].WinCount, 3);
  EXPECT_EQ(z.Win[1].PairCount, 4);
  // A program counts once per horse however often it names it: A has horse 1 both as win pick and
  // in a pair, D only in a pair.
  EXPECT_EQ(z.Win[1].SoftCount, 4);
  EXPECT_EQ(ZosaWinCell(z, 1, 7, 0).text, "    1.4");
  EXPECT_EQ(ZosaWinCell(z, 16, 7, 0).text, "");  // no picks, no odds
  // Three of the four win picks are on horse 1.
  EXPECT_EQ(ZosaWinCell(z, 1, 2, 0).text, " 75.0%");
  EXPECT_EQ(ZosaWinCell(z, 1, 2, 0).style.back, vga::kAqua);
}

TEST_F(ZosaRaceTest, PairTallyMostPickedFirstAndMarks) {
  z.Softs = {Soft("A", 1, 1, {{7, 3}, {1, 2}}), Soft("B", 2, 1, {{3, 7}}),
             Soft("C", 3, 1, {{1, 2}, {3, 7}})};
  Tally();
  // Every pair has a row, picked or not: 16 * 15 / 2 = 120.
  EXPECT_EQ(z.PairRows, 120);
  // Rows start at 1 and follow the sort, so a row has to go through `PairIndexOfRow` to reach its
  // record. The 7-3 of program A is counted under 3-7, lower horse first.
  const ZosaPairTally& top = z.Pairs[z.PairIndexOfRow(1)];
  EXPECT_EQ(top.Horse1, 3);
  EXPECT_EQ(top.Horse2, 7);
  EXPECT_EQ(top.AdoptCount, 3);
  EXPECT_EQ(z.Pairs[z.PairIndexOfRow(2)].AdoptCount, 2);
  // The programs behind 3-7, whichever order they wrote it in.
  EXPECT_EQ(z.SoftsOfPair(3, 7).size(), 3u);
  // Sorting a column twice only reverses.
  z.SortPairs(2);
  // The tally already leaves the rows sorted by this column, so the first click reverses them and
  // the top pair lands in row 120.
  EXPECT_EQ(z.PairDirection, 0);
  EXPECT_EQ(z.Pairs[z.PairIndexOfRow(120)].AdoptCount, 3);
  z.SortPairs(2);
  // Marks by conditions: at most three, those set before kept.
  for (int a = 1; a <= 16; ++a)
    for (int b = a + 1; b <= 16; ++b) SetPairOdds(a, b, 200);
  // Sorted by horse numbers, row 1 is 1-2 and row 10 is 1-11.
  z.SortPairs(1);
  z.TogglePairMark(z.PairIndexOfRow(10));
  // All odds are equal, so the first three rows in the current order are taken. The mark set by
  // hand on row 10 does not use up the limit of three, which gives four in all.
  z.MarkByConditions(10, 9999, 0, 3);
  EXPECT_EQ(z.MarkCount(), 4);
  for (int row = 1; row <= 3; ++row) EXPECT_TRUE(z.Pairs[z.PairIndexOfRow(row)].Marked);
  bool more = false;
  // The layout is that of a log's race line with the win column blank, and the pairs come in row
  // order.
  EXPECT_EQ(z.MarkedPairsText(&more), "11R      1- 2  1- 3  1- 4  1-11");
  EXPECT_FALSE(more);
  // Marks accumulate, so the four above have to go before the next count.
  z.ClearMarks();
  EXPECT_EQ(z.MarkedPairsText(&more), "");
  z.MarkByConditions(0, 9999, 0, 31);
  z.MarkedPairsText(&more);
  // 31 marks are more than one text takes; `more` reports that some were left out.
  EXPECT_TRUE(more);
  EXPECT_EQ(ZosaPairCell(z, 1, 0, 0).style.back, vga::kRed);
}

TEST_F(ZosaRaceTest, BracketPicksWhereQuinellaIsNotSold) {
  z.Runners = 8;
  z.UmarenSold = false;
  ZosaSoft s = ParseZosaSoft("1 A", "11R   1    33    12");
  z.Softs = {s, ParseZosaSoft("2 B", "11R   1 01-02")};
  Tally();
  EXPECT_EQ(z.PairRows, 28);  // one horse a bracket: no pair 3-3
  // Both programs name 1 and 2, yet the count is one: a horse pair and a bracket pair are not
  // added together here.
  EXPECT_EQ(z.Pairs[UmarenPairIndex(1, 2)].AdoptCount, 1);
  EXPECT_EQ(ZosaPairCell(z, 1, 1, 0).text, SJ(u8"１-２"));
  // Sixteen runners: two horses a bracket, so 3-3 has a record.
  z.Runners = 16;
  Tally();
  EXPECT_EQ(z.PairRows, 120 + 8);
  // Records for two horses of one bracket follow the ordinary pairs, bracket 1 first, so 3-3 is at
  // offset 2.
  EXPECT_EQ(z.Pairs[kUmarenPairCount + 2].AdoptCount, 1);
}

TEST_F(ZosaRaceTest, ProgramSortsReverseOnASecondClick) {
  z.Softs = {Soft("B", 2, 3, {}), Soft("A", 1, 5, {}), Soft("C", 3, 1, {})};
  z.SortSofts(0);
  // The sort moves the programs inside `Softs`: B was first when the list was set. An index taken
  // before a sort may therefore point to another program afterwards.
  EXPECT_EQ(z.Softs[0].SoftName, "A");
  EXPECT_EQ(z.Softs[z.SoftIndexOfRow(1)].SoftName, "A");
  z.SortSofts(0);
  EXPECT_EQ(z.SortDirection, 0);
  EXPECT_EQ(z.Softs[z.SoftIndexOfRow(1)].SoftName, "C");
  // A different column starts in ascending order again, although the last sort was reversed.
  z.SortSofts(1);
  EXPECT_EQ(z.Softs[z.SoftIndexOfRow(1)].SoftCode, 1);
  // `RowOfSoft` is the inverse of `SoftIndexOfRow`.
  EXPECT_EQ(z.RowOfSoft(z.SoftIndexOfRow(3)), 3);
}

}  // namespace
}  // namespace zelq
