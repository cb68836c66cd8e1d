// The bet memo's odds reading and side pieces without the window: when F5
// downloads first, what a refused download says, the comment, the budget,
// the race-mark panels, the vote account and the index values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../bets/multi_spec.h"
#include "app/tvlm.h"
#include "bet_memo_fixture.h"
#include "bets/bets_state.h"
#include "bets/judgement.h"
#include "foundation/sjis_literal.h"
#include "foundation/vga_colors.h"
#include "screens/betmemo/bet_memo_odds.h"
#include "screens/betmemo/bet_memo_panels.h"
#include "screens/betmemo/bet_memo_side.h"

namespace zelq {
namespace {

class BetMemoOddsSideTest : public test::BetMemoTest {
 protected:
  // F5 with a download that answers `result`; the kinds it was asked for.
  std::vector<int> ReadWith(int result) {
    std::vector<int> kinds;
    PmemOddsHooks hooks;
    hooks.download = [&](int kind, const std::string& id) {
      EXPECT_EQ(id, m.RaceId());
      kinds.push_back(kind);
      return result;
    };
    ReadPmemOdds(m, hooks);
    return kinds;
  }
};

TEST_F(BetMemoOddsSideTest, ReadingOddsDownloadsFirstOnlyForTheCardsMemoOfAnOpenRace) {
  struct Case {
    bool autoOn;
    int opener;
    char kind;
    bool downloads;
  };
  const Case cases[] = {
      {true, 0, '2', true},  {true, 0, '7', false}, {false, 0, '2', false},
      {true, 2, '2', false}, {true, 0, '\0', true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PmemDownloadsOdds(c.autoOn, c.opener, c.kind), c.downloads) << c.kind << c.opener;
  }
  // The results follow only the confirmed odds of a race below kind 6.
  TOddsData odds;
  EXPECT_FALSE(PmemDownloadsResults(true, 0, '5', odds));
  odds.Timings[0] = "40000";
  EXPECT_TRUE(PmemDownloadsResults(true, 0, '5', odds));
  EXPECT_FALSE(PmemDownloadsResults(true, 0, '6', odds));
  EXPECT_FALSE(PmemDownloadsResults(false, 0, '5', odds));
  odds.Timings[0] = "01230";
  EXPECT_FALSE(PmemDownloadsResults(true, 0, '5', odds));
}

TEST_F(BetMemoOddsSideTest, ARefusedDownloadSaysSoAndTheStoredOddsAreReadAllTheSame) {
  Start(16);
  Bets().WindowFlag.SetOn(14, true);
  m.OpenerKind = 0;
  m.RaceDataKind = '7';
  EXPECT_TRUE(ReadWith(0).empty());  // the results are final: no download
  m.RaceDataKind = '2';
  TFoData& win = Add(kFoWin, 3, 0, 0, 99);
  m.Memo.Odds10[2] = 0;
  EXPECT_EQ(ReadWith(-3), std::vector<int>{kPmemRtAllOdds});
  EXPECT_EQ(Messages().back(), SJ(u8"データの取得ができないため、処理を中止しました"));
  EXPECT_EQ(ReadWith(-9), std::vector<int>{kPmemRtAllOdds});
  EXPECT_EQ(Messages().back(), SJ(u8"処理がキャンセルされました"));
  EXPECT_FALSE(m.OverwriteOdds);
  EXPECT_EQ(win.Odds10, 99);  // nothing stored for the race: the odds stay
  Bets().WindowFlag.SetOn(14, false);
  EXPECT_TRUE(ReadWith(0).empty());
}

// Reading odds overwrites every single ticket's odds; opening (the plain
// refresh) fills only the odds that are still 0.
TEST_F(BetMemoOddsSideTest, ReadOddsOverwriteWhereOpeningFillsOnlyTheEmptyOnes) {
  Start(16);
  TFoData& set = Add(kFoWin, 3, 0, 0, 99);
  TFoData& unset = Add(kFoWin, 4, 0, 0, 0);
  TFoData& quinella = Add(kFoQuinella, 3, 4, 0, 77);
  TOddsData& odds = m.Odds();
  odds.RunnerCount = 16;
  odds.OddsFlags = 1;
  odds.TanOdds[3] = 45;
  odds.TanOdds[4] = 60;
  FillPmemFromOdds(m.Memo, odds);
  m.RefreshAll();
  EXPECT_EQ(set.Odds10, 99);
  EXPECT_EQ(unset.Odds10, 60);
  EXPECT_EQ(quinella.Odds10, 77);
  TakePmemOdds(m);
  EXPECT_EQ(set.Odds10, 45);
  EXPECT_EQ(unset.Odds10, 60);
  EXPECT_FALSE(m.OverwriteOdds);
}

// With [PMEM] WindowFlag character 16 the multi tickets are expanded once
// the race has a result, not before it, and not with the character off.
TEST_F(BetMemoOddsSideTest, MultiTicketsExpandAfterTheResultWithCharacterSixteen) {
  struct Case {
    bool flag, result;
    size_t tickets;
  };
  const Case cases[] = {{true, true, 4}, {true, false, 1}, {false, true, 1}};
  for (const Case& c : cases) {
    Start(16);
    m.Odds() = TOddsData{};
    Bets().WindowFlag.SetOn(16, c.flag);
    TFoData& box = Add(kFoTrioBox, 1);
    box.MultiSpec = test::Spec(0, 0, false, {1, 2, 3, 4});
    box.Points = 4;
    if (c.result) m.Odds().Chakujun = {0, 1, 2, 3};
    TakePmemOdds(m);
    EXPECT_EQ(m.Tickets.size(), c.tickets) << c.flag << c.result;
  }
  Bets().WindowFlag.SetOn(16, false);
}

// 0x601 and 0x607 name the race changed or, empty, every race.
TEST_F(BetMemoOddsSideTest, ChangeNoticesReachTheMemoOfTheirRaceOrOfEveryRace) {
  EXPECT_TRUE(PmemTakesChangedKey("", "05243211"));
  EXPECT_TRUE(PmemTakesChangedKey("05243211", "05243211"));
  EXPECT_TRUE(PmemTakesChangedKey("0524321103", "05243211"));  // a runner of the race
  EXPECT_FALSE(PmemTakesChangedKey("05243212", "05243211"));
  EXPECT_FALSE(PmemTakesChangedKey("0524", "05243211"));
}

TEST_F(BetMemoOddsSideTest, CommentIsCutToTwentyFullWidthCharacters) {
  Start(16);
  std::string text;
  for (int i = 0; i < 25; ++i) text += SJ(u8"あ");
  SetPmemComment(m, text);
  EXPECT_EQ(m.Memo.Memo, text.substr(0, 40));
  SetPmemComment(m, SJ(u8"本命"));
  EXPECT_EQ(m.Memo.Memo, SJ(u8"本命"));
}

TEST_F(BetMemoOddsSideTest, BudgetTakesOnlyAWholeNumberAboveZero) {
  Start(16);
  m.Memo.Budget = 30;
  for (const char* bad : {"0", "-5", "abc", "", "1.5"}) {
    EXPECT_FALSE(SetPmemBudgetText(m, bad)) << bad;
    EXPECT_EQ(m.Memo.Budget, 30) << bad;
  }
  EXPECT_TRUE(SetPmemBudgetText(m, " 50"));
  EXPECT_EQ(m.Memo.Budget, 50);
}

TEST_F(BetMemoOddsSideTest, AnUnsetRaceMarkReadsItsNumberOnSilver) {
  const PmemRaceMarkPanel p = RaceMarkPanelOf("05243211", 2);
  EXPECT_FALSE(p.set);
  EXPECT_EQ(p.caption, SJ(u8"ﾚｰｽ印2"));
  EXPECT_EQ(p.background, vga::kSilver);
  EXPECT_EQ(p.font, vga::kBlack);
}

TEST_F(BetMemoOddsSideTest, BeforeTheResultTheBalanceNamesTheVoteAccount) {
  Start(16);
  const Color colours[3] = {vga::kBlue, vga::kRed, vga::kGreen};
  for (int account = 0; account < 3; ++account) {
    Bets().IpatAccount = account;
    Bets().IpatAccounts[static_cast<size_t>(account)].Name = "ACCT";
    const PmemBalance b = ShowBalance(m);
    EXPECT_EQ(b.shushi.text, SJ(u8"-IPAT【") + std::string(1, static_cast<char>('A' + account)) +
                                 ":ACCT" + SJ(u8"】-"));
    EXPECT_EQ(b.shushi.font, colours[account]);
    EXPECT_TRUE(b.shushi.bold);
    EXPECT_EQ(b.shushiN.text, SJ(u8"現投票先"));
  }
  Bets().IpatAccount = 0;
  m.Memo.Order[0] = 3;  // with the result the balance is shown instead
  EXPECT_EQ(ShowBalance(m).shushiN.text, SJ(u8"収支"));
}

TEST_F(BetMemoOddsSideTest, IndexValuesStayEmptyWhileTheCardsIndexIsOff) {
  Start(16);
  Vlm().DenmaMain.WindowFlag.SetOn(20, false);
  m.ExtIndexValue.fill(5);
  LoadPmemExtIndex(m, true);
  for (int h = 1; h <= 18; ++h) {
    EXPECT_EQ(m.ExtIndexValue[static_cast<size_t>(h)], -999999);
    EXPECT_EQ(m.ExtIndexRank[static_cast<size_t>(h)], 0);
  }
}

TEST_F(BetMemoOddsSideTest, AMarkSetTheSettingsStopUsingFallsBackToSetOne) {
  EXPECT_EQ(UsablePmemMarkSet(1), 1);
  EXPECT_EQ(UsablePmemMarkSet(0), 1);
  EXPECT_EQ(UsablePmemMarkSet(9), 1);
  for (int set = 2; set <= 8; ++set) {
    EXPECT_EQ(UsablePmemMarkSet(set), PmemMarkSetUsed(set) ? set : 1) << set;
  }
}

TEST_F(BetMemoOddsSideTest, RightColumnStepsThroughTheItemsAndBackFromAll) {
  Start(16);
  const int steps[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 0}, {9, 0}};
  for (const auto& s : steps) {
    m.RightColumn = s[0];
    m.NextRightColumn();
    EXPECT_EQ(m.RightColumn, s[1]) << s[0];
  }
}

TEST_F(BetMemoOddsSideTest, TheResultPanelSwitchChangesTheWidthUnlessTheSizeIsKept) {
  struct Case {
    bool shown, keep, maximized;
    int width;
  };
  const Case cases[] = {
      {false, false, false, 600}, {true, false, false, 900}, {false, true, false, 750},
      {true, true, false, 750},   {false, false, true, 750},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PmemWidthAfterResultSwitch(750, 150, c.shown, c.keep, c.maximized), c.width)
        << c.shown << c.keep << c.maximized;
  }
  // AlignRight: at the right of the client area, else at 0.
  EXPECT_EQ(PmemAlignedLeft(600, 1200, 1200), 582);
  EXPECT_EQ(PmemAlignedLeft(1190, 1200, 1200), 0);
  EXPECT_EQ(PmemAlignedLeft(600, 500, 1200), 0);
}

// The activation's geometry: a window with less than 30 pixels in view at
// the left, or starting more than 10 pixels past the client's right edge,
// comes back to the default left edge; the rate panel keeps a height
// between the strip's and its last row's, else it takes the fallback.
TEST(BetMemoActivationTest, TheLostWindowAndAnOddRatePanelComeBack) {
  struct Left {
    int left, width, limit, expected;
  };
  const Left lefts[] = {{-571, 600, 1000, 0},
                        {-570, 600, 1000, -570},
                        {1010, 600, 1000, 1010},
                        {1011, 600, 1000, 0},
                        {200, 600, 1000, 200}};
  for (const Left& c : lefts) {
    EXPECT_EQ(PmemActivationLeft(c.left, c.width, c.limit, 0), c.expected) << c.left;
  }
  struct Height {
    int height, expected;
  };
  const Height heights[] = {{39, 120}, {40, 40}, {150, 150}, {154, 154}, {155, 120}};
  for (const Height& c : heights) {
    EXPECT_EQ(PmemRatePanelHeight(c.height, 40, 154, 120), c.expected) << c.height;
  }
}

}  // namespace
}  // namespace zelq
