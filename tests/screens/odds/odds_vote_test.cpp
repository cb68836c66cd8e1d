// The vote mode of the odds window over hand-made races: vote lines, the
// vote list and its synthetic odds, the mapping of cells to combinations,
// the transfer limits and the transfer into the bet memo's store.
#include "screens/odds/odds_vote.h"

#include <gtest/gtest.h>

#include <tuple>

#include "bets/fo_data.h"
#include "foundation/combination_index.h"
#include "foundation/sjis_literal.h"
#include "odds_cell_races.h"
#include "odds_fixture.h"
#include "screens/betmemo/bet_memo.h"
#include "screens/betmemo/bet_memo_import.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Numbers a bet type does not use print as 0, so a win bet on horse 3 reads "0:3-0-0". An invalid
// combination gives "none", which lets one table hold both kinds of cell.
std::string ComboText(const VoteCombo& v) {
  if (!v.valid()) return "none";
  return std::to_string(v.type) + ":" + std::to_string(v.a) + "-" + std::to_string(v.b) + "-" + std::to_string(v.c);
}

class OddsVoteTest : public test::VlmTest {
 protected:
  OddsScreen& Show(const TOddsData& odds, const std::string& raceKey, int view) {
    test::ShowRaceOnScreen(w_.screen, odds, raceKey);
    w_.screen.RaceMonthDay = "0601";
    w_.screen.CurrentView = view;
    return w_.screen;
  }
  test::RecordingOddsView w_;
};

TEST(VoteLineTest, TheThreeExamplesByteForByte) {
  // A line is the type in two digits, the horses in two digits each, then the odds x10
  // right-aligned in eight characters. Trifecta 5-1-12 is "07", "05", "01", "12" and "   12345",
  // 16 characters in all. Brackets take one digit each, so a reader has to know the type before it
  // can split the numbers.
  const struct {
    VoteCombo combo;
    int odds10;
    std::string line;
  } cases[] = {
      {{0, 3, 0, 0}, 125, "0003     125"},        // win 3 at 12.5: 12 characters
      {{3, 2, 11, 0}, 450, "030211     450"},     // quinella 2-11 at 45.0: 14
      {{7, 5, 1, 12}, 12345, "07050112   12345"},  // trifecta 5-1-12 at 1234.5: 16
      {{2, 3, 6, 0}, 88, "0236      88"},         // bracket quinella: one digit each
      {{6, 1, 2, 3}, 0, "06010203       0"},     // missing odds: seven blanks and 0
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VoteLine(c.combo, c.odds10), c.line) << c.line;
    // and read back
    int odds10 = -1;
    const VoteCombo back = ParseVoteLine(c.line, &odds10);
    EXPECT_EQ(std::tie(back.type, back.a, back.b, back.c), std::tie(c.combo.type, c.combo.a, c.combo.b, c.combo.c))
        << c.line;
    // odds10 starts at -1, so the 0 of the unpriced line has to be written by the parser and
    // cannot be left over.
    EXPECT_EQ(odds10, c.odds10) << c.line;
  }
  // A cut line reads its missing numbers and odds as 0.
  const VoteCombo cut = ParseVoteLine("0702", nullptr);
  EXPECT_EQ(std::tie(cut.type, cut.a, cut.b, cut.c), std::make_tuple(7, 2, 0, 0));
}

TEST_F(OddsVoteTest, TwoMarksGiveTheirLinesCountsAndSyntheticOdds) {
  TOddsData odds = test::EighteenRunnerRace();
  odds.TanOdds[3] = 125;
  // The quinella table holds each pair once, so its index comes from UmarenPairIndex and not from
  // the two horse numbers directly.
  odds.UmarenOdds[static_cast<size_t>(UmarenPairIndex(2, 11))] = 450;
  OddsScreen& s = Show(odds, test::kEighteenRunnerRaceKey, 1);
  s.VoteMarks[static_cast<size_t>(VoteSlot({3, 2, 11, 0}))] = 1;
  s.VoteMarks[static_cast<size_t>(VoteSlot({0, 3, 0, 0}))] = 1;
  const VoteList list = BuildVoteList(s);
  // The quinella was marked first but is listed last: VoteMarks is indexed by slot and keeps no
  // trace of the order of marking. The first line is the race key, so the bets start at index 1.
  EXPECT_EQ(list.lines, (std::vector<std::string>{"05241211", "0003     125", "030211     450"}));
  // 1 / (1 / 12.5 + 1 / 45.0) = 9.78
  EXPECT_EQ(VoteCountText(list), SJ(u8"総買い目数 :     2 点") + "\r\n" + SJ(u8"合成オッズ :     9.78"));
  // With a single mark in a type, its synthetic odds are simply that bet's odds; a type without
  // marks shows 0 and 0.0.
  EXPECT_EQ(VoteTypeCountText(list), SJ(u8"単勝[  1: 12.5]複勝[  0:  0.0]") + "\r\n" +
                                         SJ(u8"枠連[  0:  0.0]馬連[  1: 45.0]") + "\r\n" +
                                         SJ(u8"ﾜｲﾄﾞ[  0:  0.0]馬単[  0:  0.0]") + "\r\n" +
                                         SJ(u8"３複[  0:  0.0]３単[  0:  0.0]"));
}

TEST_F(OddsVoteTest, AnUnpricedCombinationIsCountedButLeftOutOfTheSyntheticOdds) {
  TOddsData odds = test::EighteenRunnerRace();
  odds.TanOdds[4] = 0;
  OddsScreen& s = Show(odds, test::kEighteenRunnerRaceKey, 0);
  s.VoteMarks[4] = 1;
  const VoteList list = BuildVoteList(s);
  EXPECT_EQ(list.lines.back(), "0004       0");
  EXPECT_EQ(list.counts[0], 1);
  // Synthetic odds are the inverse of a sum of inverses, so odds of 0 have to stay out of the sum.
  // With nothing priced the result is 0.0, and the count text then drops its second line.
  EXPECT_EQ(list.Synthetic(0), 0.0);
  EXPECT_EQ(VoteCountText(list), SJ(u8"総買い目数 :     1 点"));
}

TEST_F(OddsVoteTest, CellsMapToTheirCombinations) {
  const struct {
    int view, col, row;
    std::string combo;
  } cases[] = {
      {1, 7, 17, "3:17-18-0"},  // the fold of the quinella table
      {1, 7, 16, "none"},
      {1, 1, 1, "3:1-2-0"},
      {1, 2, 1, "none"},       // even columns hold numbers
      {2, 1, 1, "4:1-2-0"},
      {0, 9, 3, "0:3-0-0"},
      {0, 11, 3, "1:3-0-0"},
      {0, 9, 19, "none"},
      {0, 14, 2, "2:1-1-0"},
      {0, 16, 11, "2:7-7-0"},  // the lower half of the bracket table
      {3, 1, 5, "5:1-2-0"},
      {3, 2, 5, "none"},       // the same horse twice
      {5, 1, 4, "7:1-2-3"},    // selected horse 1, the others raised past it
  };
  for (const auto& c : cases) {
    OddsScreen& s = Show(test::EighteenRunnerRace(), test::kEighteenRunnerRaceKey, c.view);
    // The selected horse is set again after each Show, because the trifecta view takes its first
    // horse from it and not from the cell.
    s.SelectedHorse = 1;
    EXPECT_EQ(ComboText(VoteCellCombo(s, c.col, c.row)), c.combo) << c.view << " " << c.col << "," << c.row;
  }
}

TEST_F(OddsVoteTest, ClickingTwiceUnmarksAndUnsoldCombinationsStayUnmarked) {
  OddsScreen& s = Show(test::EighteenRunnerRace(), test::kEighteenRunnerRaceKey, 1);
  // The return value tells whether the cell stands for a bet that fits the filter, not whether it
  // ends up marked: the second click also returns true, though it removes the mark.
  EXPECT_TRUE(MarkCellBet(s, 0, 0, 7, 17));
  EXPECT_EQ(BuildVoteList(s).combinationCount(), 1);
  EXPECT_TRUE(MarkCellBet(s, 0, 0, 7, 17));
  EXPECT_FALSE(HasVoteMarks(s));
  EXPECT_FALSE(MarkCellBet(s, 0, 1, 7, 17)) << "a filter of another bet type";

  // Eight runners before 2005: no quinella sold, the bracket quinella is.
  TOddsData old = test::EighteenRunnerRace();
  old.RunnerCount = 8;
  // This loads the other race into the same screen, so s stays valid and now refers to the old
  // race.
  Show(old, "05041211", 1);
  EXPECT_TRUE(MarkCellBet(s, 0, 0, 1, 1));
  EXPECT_FALSE(HasVoteMarks(s));
  s.CurrentView = 24;
  // Made bets hold two digits for each number, even for brackets, while the vote line below writes
  // the same pair 3-5 as "0235".
  s.MadeBets = {"0305"};
  EXPECT_TRUE(MarkCellBet(s, 0, 0, 2, 1));
  EXPECT_EQ(BuildVoteList(s).lines.at(1).substr(0, 4), "0235");
}

TEST_F(OddsVoteTest, ASingleTypeTransferCarriesAtMostTwoHundred) {
  OddsScreen& s = Show(test::EighteenRunnerRace(), test::kEighteenRunnerRaceKey, 13);
  // Slots 1501 to 1700 are exactly 200 trifecta marks, the largest single-type transfer allowed;
  // slot 1701 below makes the 201st. An empty text means the transfer is not refused.
  for (int slot = 1501; slot < 1501 + 200; ++slot) s.VoteMarks[static_cast<size_t>(slot)] = 1;
  EXPECT_EQ(VoteTransferRefusal(BuildVoteList(s, 7), true), "");
  s.VoteMarks[1501 + 200] = 1;
  EXPECT_EQ(VoteTransferRefusal(BuildVoteList(s, 7), true), SJ(u8"一度に転送できるのは最大200点までです"));
  EXPECT_EQ(VoteTransferRefusal(BuildVoteList(s), false), "") << "the whole list goes however long";
  s.ClearVoteMarks();
  // An empty list is refused even for the whole-list transfer, which has no upper limit.
  EXPECT_EQ(VoteTransferRefusal(BuildVoteList(s), false), SJ(u8"買い目が指定されていません"));
}

// The transfer's lines become the candidates of the race's bet memo choice.
TEST_F(OddsVoteTest, TheTransferedLinesBecomeCandidatesOfTheMemosChoice) {
  OddsScreen& s = Show(test::EighteenRunnerRace(), test::kEighteenRunnerRaceKey, 1);
  s.VoteMarks[static_cast<size_t>(VoteSlot({0, 3, 0, 0}))] = 1;
  s.VoteMarks[static_cast<size_t>(VoteSlot({7, 5, 1, 12}))] = 1;
  BetMemo memo;
  // The memo has to be open on the same race, since the import compares the key at the head of the
  // list with it.
  memo.OpenRaceKey = s.RaceKey;
  memo.OpenRunners = 18;
  PmemImport import;
  ASSERT_TRUE(import.ImportOddsMarks(memo, BuildVoteList(s).lines));
  // The list has three lines, but the race key at its head is no candidate.
  ASSERT_EQ(import.ImportList.size(), 2u);
  EXPECT_EQ(import.ImportList[0].BetType, kFoWin);
  EXPECT_EQ(import.ImportList[0].Horse1, 3);
  EXPECT_EQ(import.ImportList[0].Odds10, 40);  // win odds of horse 3: 4.0
  const ImportCandidate& t = import.ImportList[1];
  EXPECT_EQ(t.BetType, kFoTrifecta);
  // A trifecta keeps its finishing order 5, 1, 12 through the slot and the line; sorting the
  // horses would turn it into another bet.
  EXPECT_EQ((std::vector<int>{t.Horse1, t.Horse2, t.Horse3}), (std::vector<int>{5, 1, 12}));
  EXPECT_FALSE(import.ImportOddsMarks(memo, {"05241212", "0003      40"})) << "a list of another race";
}

}  // namespace
}  // namespace zelq
