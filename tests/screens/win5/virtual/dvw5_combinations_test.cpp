// The virtual WIN5 screen's arithmetic without a window: the selection
// turned into combination rows and count labels, the cap of 100,000 rows,
// the virtual payout, the sort of the combination list, the provisional
// payout from the sales and the final-leg estimate.
#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/file_system.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/whole_file.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "screens/win5/virtual/dvw5_values.h"
#include "support/test_vlm.h"
#include "userdata/marks_horse.h"

namespace zelq {
namespace dvw5_combinations_test {
namespace {

class NoScreenView final : public Dvw5View {
 public:
  void CloseScreen() override {}
};

class Dvw5CombinationsTest : public test::VlmTest {
 protected:
  std::unique_ptr<Dvw5Screen> Screen(const std::string& date8 = "20240602", int runners = 12) {
    menu_.Day.DayDate = date8;
    auto s = std::make_unique<Dvw5Screen>(menu_, view_, Dvw5Sources{});
    s->Win5.ReturnRate = 700;
    for (int leg = 0; leg < 5; ++leg) {
      const size_t i = static_cast<size_t>(leg);
      s->Win5.RunnerCounts[i] = static_cast<uint8_t>(runners);
      s->TanRate[i] = 800;
      s->Win5.RaceKeys[i] =
          "052431" + std::string(8 + leg > 9 ? "1" : "0") + std::to_string((8 + leg) % 10);
      for (int h = 1; h <= runners; ++h) {
        s->TanOdds[i][static_cast<size_t>(h)] = 10 * h + 5;
        s->TanNinki[i][static_cast<size_t>(h)] = static_cast<uint8_t>(h);
      }
    }
    return s;
  }
  static void Pick(Dvw5Screen& s, int leg, std::initializer_list<int> horses) {
    for (const int h : horses) s.SelMarks[static_cast<size_t>(leg)][static_cast<size_t>(h)] = 1;
  }

  HeadlessDdenView menuView_;
  TDden menu_{menuView_};
  NoScreenView view_;
};

TEST_F(Dvw5CombinationsTest, PicksBecomeRowsAndCounts) {
  std::unique_ptr<Dvw5Screen> s = Screen();
  Pick(*s, 0, {1, 2, 3});
  Pick(*s, 2, {4, 5});
  Pick(*s, 3, {6});
  Pick(*s, 4, {1, 2, 3, 4});
  EXPECT_TRUE(s->ComputeWin5Combinations());
  EXPECT_EQ(s->SelCountText, SJ(u8" 自動 [ 3 x 0 x 2 x 1 x 4 ]＝ 0 点\r\n  ( 指定済 4 "
                                u8"レースまでの組み合わせ数 ＝ 24 点 )"));
  EXPECT_EQ(s->MarkGCountText, SJ(u8"ﾏｰｸ頭数 [3+0+2+1+4]＝10頭 (計0点)"));
  EXPECT_EQ(s->MarkRCountText, SJ(u8"作成予定点数 = 24点"));
  ASSERT_EQ(s->OddsList.size(), 24u);
  EXPECT_EQ(s->OddsList.front(), "0100040601");
  EXPECT_EQ(s->OddsList.back(), "0300050604");
  for (const std::string& row : s->OddsList) EXPECT_EQ(row.substr(2, 2), "00") << row;
  EXPECT_EQ(Dvw5OddsCell(*s, 1, 0).text, SJ(u8"01-未-04-06-01"));
  EXPECT_EQ(s->SelMarks[1][0], 1);
  EXPECT_EQ(s->OddsSortItem, 1);
  // One line per leg: its racecourse and race, the picks or "(未指定)".
  const std::string& f = s->FormationText;
  EXPECT_NE(f.find(SJ(u8" 8R  1, 2, 3\r\n")), std::string::npos) << f;
  EXPECT_NE(f.find(SJ(u8" 9R (未指定)\r\n")), std::string::npos) << f;
  EXPECT_TRUE(f.ends_with(SJ(u8" 1, 2, 3, 4\r\n\r\n作成予定点数"))) << f;

  // Nothing picked: one row of no horses, without a virtual payout.
  std::unique_ptr<Dvw5Screen> none = Screen();
  EXPECT_FALSE(none->ComputeWin5Combinations());
  ASSERT_EQ(none->OddsList, std::vector<std::string>{"0000000000"});
  EXPECT_EQ(Dvw5OddsCell(*none, 2, 0).text, "");
}

TEST_F(Dvw5CombinationsTest, EighteenHorsesInEveryLegStopAtAHundredThousandRows) {
  std::unique_ptr<Dvw5Screen> s = Screen("20240602", 18);
  for (int leg = 0; leg < 5; ++leg) {
    for (int h = 1; h <= 18; ++h) Pick(*s, leg, {h});
  }
  s->ComputeWin5Combinations();
  ASSERT_EQ(s->OddsList.size(), 100000u);
  EXPECT_EQ(s->OddsList.back(), "0118031210");
  EXPECT_TRUE(s->Over100000);
  EXPECT_EQ(s->SelCountText, SJ(u8" 自動 [ 18 x 18 x 18 x 18 x 18 ]＝ 1,889,568 点"));
}

TEST_F(Dvw5CombinationsTest, TheVirtualPayoutOfTheLegsWinOdds) {
  std::unique_ptr<Dvw5Screen> s = Screen();
  for (int leg = 0; leg < 5; ++leg) s->TanOdds[static_cast<size_t>(leg)][3] = 50;
  s->OddsList = {"0303030303"};
  // Every share 8 / 50.5.
  EXPECT_NEAR(s->VirtualOdds("0303030303"), 7016.2, 0.1);
  const Dvw5Text t = Dvw5OddsCell(*s, 2, 0);
  EXPECT_EQ(t.text, SJ(u8"    70万"));
  EXPECT_EQ(t.colour, 0xFF0000u);
  // Odds 0.1 everywhere: V far below 0.5, nothing shown.
  for (int leg = 0; leg < 5; ++leg) s->TanOdds[static_cast<size_t>(leg)][3] = 1;
  EXPECT_GT(s->VirtualOdds("0303030303"), 0.0);
  EXPECT_LT(s->VirtualOdds("0303030303"), 0.5);
  EXPECT_EQ(Dvw5OddsCell(*s, 2, 0).text, "");
  // A leg without a valid horse has no virtual odds.
  EXPECT_EQ(s->VirtualOdds("0300030303"), 0.0);
  EXPECT_EQ(s->VirtualOdds("0313030303"), 0.0);
}

TEST_F(Dvw5CombinationsTest, SortingByAnItemAndReversing) {
  std::unique_ptr<Dvw5Screen> s = Screen();
  s->OddsList = {"0101010101", "0505050505", "0202020202"};
  s->SortOddsList(24);  // worst popularity first
  EXPECT_EQ(s->OddsList, (std::vector<std::string>{"0505050505", "0202020202", "0101010101"}));
  EXPECT_FALSE(s->OddsSortDesc);
  s->SortOddsList(24);
  EXPECT_EQ(s->OddsList, (std::vector<std::string>{"0101010101", "0202020202", "0505050505"}));
  EXPECT_TRUE(s->OddsSortDesc);
  // Another item sorts ascending: the highest virtual payout last.
  s->SortOddsList(2);
  EXPECT_FALSE(s->OddsSortDesc);
  EXPECT_EQ(s->OddsList.back(), "0505050505");
  // Item 16 (favourites) ascending puts the most favourites first.
  s->SortOddsList(16);
  EXPECT_EQ(s->OddsList.front(), "0101010101");
}

TEST_F(Dvw5CombinationsTest, LongOddsSortWithoutSpoilingTheRows) {
  std::unique_ptr<Dvw5Screen> s = Screen();
  // Win odds of 9999.9 in every leg: the product of the odds passes the
  // 16 digits of the sort key.
  for (int leg = 0; leg < 5; ++leg) s->TanOdds[static_cast<size_t>(leg)][9] = 99999;
  s->OddsList = {"0909090909", "0101010101", "0909090909"};
  s->SortOddsList(3);
  EXPECT_EQ(s->OddsList, (std::vector<std::string>{"0101010101", "0909090909", "0909090909"}));
}

TEST_F(Dvw5CombinationsTest, TheProvisionalPayoutFromTheSales) {
  std::unique_ptr<Dvw5Screen> s = Screen();
  s->Win5.VotesSold = 1000000;
  s->Win5.Winners[0] = {3, 0};
  s->Win5.LegCounts[0] = 10000;
  Dvw5Text t = Dvw5ProvisionalPayoutText(*s, 0);
  EXPECT_EQ(t.text, SJ(u8"    7010円"));
  EXPECT_EQ(t.colour, 0xFF0000u);
  s->Win5.LegCounts[0] = 0;
  t = Dvw5ProvisionalPayoutText(*s, 0);
  EXPECT_EQ(t.text, SJ(u8"ｷｬﾘｰｵｰﾊﾞｰ?"));
  EXPECT_EQ(t.back, 0x00FFFF);
  // No winner yet: nothing.
  s->Win5.LegCounts[1] = 10;
  EXPECT_EQ(Dvw5ProvisionalPayoutText(*s, 1).text, "");
}

// A leg whose valid votes are not known yet: the last known payout rolled
// over this leg's winner ("程度") or favourite ("以上"), grey.
TEST_F(Dvw5CombinationsTest, TheGreyEstimateOfALegWithoutValidVotes) {
  std::unique_ptr<Dvw5Screen> s = Screen();
  s->Win5.LegOrder = {0, 1, 2, 3, 4};
  s->Win5.VotesSold = 1000000;
  s->Win5.Winners[0] = {3, 0};
  s->Win5.LegCounts[0] = 10000;  // 7010 yen
  s->Win5.LegCounts[1] = 0;
  s->Win5.LegCounts[2] = 0;
  // Leg 2 not run: its favourite at 1.5, 10 x Trunc(701.1 x 1.5).
  Dvw5Text t = Dvw5ProvisionalPayoutText(*s, 1);
  EXPECT_EQ(t.text, SJ(u8" 10510以上"));
  EXPECT_EQ(t.colour, 0x808080u);
  // Two legs of favourites: 701.1 x 2.25.
  EXPECT_EQ(Dvw5ProvisionalPayoutText(*s, 2).text, SJ(u8" 15770以上"));
  // Leg 2 won by horse 2 at 2.5, its votes not given yet.
  s->Win5.Winners[1] = {2, 0};
  s->Win5.LegCounts[1] = -1;
  EXPECT_EQ(Dvw5ProvisionalPayoutText(*s, 1).text, SJ(u8" 17520程度"));
  s->Win5.LegCounts[0] = 10;  // 700,010 yen before the roll-over
  EXPECT_EQ(Dvw5ProvisionalPayoutText(*s, 1).text, SJ(u8"1750万程度"));
  // Legs decided out of their order, or no sales: nothing.
  s->Win5.LegOrder = {1, 0, 2, 3, 4};
  EXPECT_EQ(Dvw5ProvisionalPayoutText(*s, 1).text, "");
  s->Win5.LegOrder = {0, 1, 2, 3, 4};
  s->Win5.VotesSold = 0;
  EXPECT_EQ(Dvw5ProvisionalPayoutText(*s, 1).text, "");
}

TEST_F(Dvw5CombinationsTest, TheWinRollOverOfTheWinners) {
  std::unique_ptr<Dvw5Screen> s = Screen();
  s->Win5.Winners[0] = {3, 0};
  s->TanOdds[0][3] = 32;
  s->Win5.Winners[1] = {2, 0};
  s->Win5.Winners[2] = {1, 4};  // a dead heat at 2.0 and 3.0
  s->TanOdds[2][1] = 20;
  s->TanOdds[2][4] = 30;
  ASSERT_TRUE(s->SimulationMode);
  EXPECT_EQ(Dvw5RollOverText(*s, 0).text, "        3.2");
  EXPECT_EQ(Dvw5RollOverText(*s, 1).text, "        8.0");
  const Dvw5Text heat = Dvw5RollOverText(*s, 2);
  EXPECT_EQ(heat.text, "        9.6");  // 8 / (1/2 + 1/3)
  EXPECT_EQ(heat.back, 0xFFFF00);
  EXPECT_EQ(Dvw5RollOverText(*s, 3).text, "");  // no winner yet
  EXPECT_EQ(Dvw5RollOverText(*s, 4).text, "");
  // In WIN5 mode the legs in the order they were decided, counted.
  s->SimulationMode = false;
  s->Win5.LegOrder = {1, 0, 2, 3, 4};
  EXPECT_EQ(Dvw5RollOverText(*s, 1).text, SJ(u8"       2.5①"));
  EXPECT_EQ(Dvw5RollOverText(*s, 0).text, SJ(u8"       8.0②"));
  s->Win5.LegOrder = {0, 1, 2, 3, 4};
  EXPECT_EQ(Dvw5RollOverText(*s, 1).text, "        8.0");
}

TEST_F(Dvw5CombinationsTest, SupportRatesFromVotesAndOdds) {
  std::unique_ptr<Dvw5Screen> s = Screen();
  s->SimulationMode = false;
  s->Win5.LegOrder = {0, 1, 2, 3, 4};
  s->Win5.VotesSold = 1000000;
  s->Win5.Winners[0] = {3, 0};
  s->TanOdds[0][3] = 32;
  s->Win5.LegCounts[0] = 10000;
  s->Win5.Winners[1] = {2, 0};
  s->Win5.LegCounts[1] = 5000;
  // Leg 1: 1 % of the sales survive, as odds 1,000,000 / 10,000 x 0.8.
  Dvw5Text q = Dvw5SupportText(*s, 13, 0);
  Dvw5Text z = Dvw5SupportText(*s, 20, 0);
  EXPECT_EQ(q.text, "  1.0%(80.0)");
  EXPECT_EQ(z.text, " 24.6%");  // 80 / (3.2 + 0.05)
  EXPECT_EQ(z.back, 0xC0C0FF);
  EXPECT_EQ(q.back, -1);
  // Leg 2 against the votes left after leg 1: 50 %, odds 1.6; the vote rate
  // is the larger.
  q = Dvw5SupportText(*s, 13, 1);
  EXPECT_EQ(q.text, " 50.0%( 1.6)");
  EXPECT_EQ(q.back, 0xC0C0FF);
  EXPECT_EQ(Dvw5SupportText(*s, 20, 1).back, -1);
  EXPECT_EQ(Dvw5SupportText(*s, 14, 1).text, "     5,000");
  EXPECT_EQ(Dvw5SupportText(*s, 15, 1).text, " 0.5000%");
  // Out of the natural order: the running position beside the votes.
  s->Win5.LegOrder = {1, 0, 2, 3, 4};
  EXPECT_EQ(Dvw5SupportText(*s, 14, 1).text, SJ(u8"     5000①"));
  s->Win5.LegOrder = {0, 7, 1, 2, 3};
  EXPECT_EQ(Dvw5SupportText(*s, 13, 1).text, SJ(u8"確定順異状"));
  s->Win5.LegOrder = {0, 1, 2, 3, 4};
  s->Win5.LegCounts[0] = 0;
  EXPECT_EQ(Dvw5SupportText(*s, 13, 1).text, "   --");
  // A dead heat: the combined odds of both winners, on aqua.
  s->Win5.Winners[2] = {1, 4};
  s->TanOdds[2][1] = 20;
  s->TanOdds[2][4] = 30;
  z = Dvw5SupportText(*s, 20, 2);
  EXPECT_EQ(z.text, SJ(u8"合64.0%"));  // 80 / (1.2 + 0.05)
  EXPECT_EQ(z.back, 0xFFFF00);
}

TEST_F(Dvw5CombinationsTest, AFinalLegOutsiderPastTheCap) {
  const std::pair<const char*, std::string> kCases[] = {{"20240602", SJ(u8"6億円orMax")},
                                                        {"20130602", SJ(u8"2億円orMax")}};
  for (const auto& [date, text] : kCases) {
    std::unique_ptr<Dvw5Screen> s = Screen(date);
    s->Win5.VotesSold = 1000000;
    s->Win5.Winners[3] = {1, 0};
    s->Win5.LegCounts[3] = 2;  // B = 35,000,010 yen
    s->TanOdds[4][12] = 500;
    s->TanNinki[4][12] = 12;
    const Dvw5Text t = Dvw5FinalLegEstimate(*s, 12);
    EXPECT_EQ(t.text, text) << date;
    EXPECT_EQ(t.back, 0xC0C0FF) << date;
  }
}

TEST_F(Dvw5CombinationsTest, HitsNeedEveryLegsWinnerOrItsDeadHeatPartner) {
  std::unique_ptr<Dvw5Screen> s = Screen();
  s->Win5.Winners = {{{1, 0}, {2, 5}, {3, 0}, {4, 0}, {5, 0}}};
  EXPECT_TRUE(s->IsHitCombination({1, 2, 3, 4, 5}));
  EXPECT_TRUE(s->IsHitCombination({1, 5, 3, 4, 5}));
  EXPECT_FALSE(s->IsHitCombination({1, 6, 3, 4, 5}));
  EXPECT_FALSE(s->IsHitCombination({1, 0, 3, 4, 5}));
}

// A fixture day: horse h of every leg at odds h + 0.5 and popularity h,
// rates 800 and WIN5 700; horses 1 and 3, 2, 5, 10 and 1 picked, the
// picked first horses winning. The 35 cells of both rows, worked out by
// hand from the combination grid's rules.
TEST_F(Dvw5CombinationsTest, TheCellsOfAFixtureDay) {
  std::unique_ptr<Dvw5Screen> s = Screen();
  Pick(*s, 0, {1, 3});
  Pick(*s, 1, {2});
  Pick(*s, 2, {5});
  Pick(*s, 3, {10});
  Pick(*s, 4, {1});
  const int winners[] = {1, 2, 5, 10, 1};
  for (int leg = 0; leg < 5; ++leg) {
    const size_t i = static_cast<size_t>(leg);
    s->Win5.Winners[i] = {static_cast<uint8_t>(winners[leg]), 0};
    s->Chakujun[i][static_cast<size_t>(winners[leg])] = 1;
  }
  ASSERT_TRUE(s->ComputeWin5Combinations());
  ASSERT_EQ(s->OddsList, (std::vector<std::string>{"0102051001", "0302051001"}));
  const std::vector<std::vector<std::string>> want = {
      // 0-6
      {"1", "01-02-05-10-01", SJ(u8" 76629円"), SJ(u8" 32484円"), " 156.6%", " 1- 2- 5-10- 1",
       " 3.8",
       // 7-11 the win odds, 12 the finishing order, 13-15 the products
       "1.5", "2.5", "5.5", " 10", "1.5", " 1- 1- 1- 1- 1", "        324.8", " 0.09135%",
       " 0.09134839379%",
       // 16-22 popularity 1, -2, -3, -4, 5-, 7-, 10-; 23-24 best, worst
       "2", "3", "3", "3", "2", "1", "1", "1", "10",
       // 25-30 popularity 2, 3, 4, 5, -7, -10; 31-32 odds; 33-34 base odds
       "1", "0", "0", "1", "4", "5", "1.5", " 10", "4", "1"},
      {"2",
       "03-02-05-10-01",
       SJ(u8"    17万"),
       SJ(u8" 75796円"),
       " 127.5%",
       " 3- 2- 5-10- 1",
       " 4.2",
       "3.5",
       "2.5",
       "5.5",
       " 10",
       "1.5",
       "  - 1- 1- 1- 1",
       "        758.0",
       " 0.03988%",
       " 0.03988450997%",
       "1",
       "2",
       "3",
       "3",
       "2",
       "1",
       "1",
       "1",
       "10",
       "1",
       "1",
       "0",
       "1",
       "4",
       "5",
       "1.5",
       " 10",
       "4",
       "1"},
  };
  for (int row = 0; row < 2; ++row) {
    for (int item = 0; item < 35; ++item) {
      EXPECT_EQ(Dvw5OddsCell(*s, item, row).text,
                want[static_cast<size_t>(row)][static_cast<size_t>(item)])
          << "row " << row + 1 << " item " << item;
    }
  }
  // The hit on its colour, all five won on the finishing order's, five
  // counted legs in bold.
  EXPECT_EQ(Dvw5OddsCell(*s, 1, 0).back, 0x6060FF);
  EXPECT_EQ(Dvw5OddsCell(*s, 1, 1).back, -1);
  EXPECT_EQ(Dvw5OddsCell(*s, 12, 0).back, 0x6060FF);
  EXPECT_EQ(Dvw5OddsCell(*s, 12, 1).back, 0xC0C0FF);  // four known, all won
  EXPECT_TRUE(Dvw5OddsCell(*s, 30, 0).bold);
  EXPECT_FALSE(Dvw5OddsCell(*s, 29, 0).bold);
  EXPECT_EQ(Dvw5OddsCell(*s, 2, 1).colour, 0xFF0000u);  // 万 in blue
  EXPECT_EQ(Dvw5OddsCell(*s, 3, 0).colour, 0x0000FFu);  // 円 in red
}

// cbxAddCont: each picked horse's mark of the chosen set beside its number,
// two characters wide.
TEST_F(Dvw5CombinationsTest, TheFormationTextWithTheHorseMarks) {
  std::unique_ptr<Dvw5Screen> s = Screen();
  ASSERT_TRUE(SetUmaMark(s->Win5.RaceKeys[0] + "02", SJ(u8"◎"), true, 3));
  Pick(*s, 0, {2, 3});
  Pick(*s, 1, {1});
  s->FormationMarkSet = 3;
  s->ComputeWin5Combinations();
  EXPECT_TRUE(s->FormationText.starts_with(SJ(u8"東 8R  2[◎], 3[  ]\r\n東 9R  1[  ]\r\n")))
      << s->FormationText;
  s->FormationMarkSet = 0;
  s->ComputeWin5Combinations();
  EXPECT_TRUE(s->FormationText.starts_with(SJ(u8"東 8R  2, 3\r\n"))) << s->FormationText;
}

}  // namespace
}  // namespace dvw5_combinations_test
}  // namespace zelq

namespace zelq {
namespace dvw5_combinations_test {
namespace {

TEST_F(Dvw5CombinationsTest, TheMarkFileKeepsTheSelection) {
  std::unique_ptr<Dvw5Screen> s = Screen();
  Pick(*s, 0, {1, 12});
  Pick(*s, 4, {3});
  s->Win5.Scratched[4][2] = 0;
  ASSERT_TRUE(s->SaveMarkFile());
  const std::string path = Win5MarkFilePath("20240602");
  EXPECT_NE(path.find("W5_DATA/2024/WM240602.DAT"), std::string::npos) << path;
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(Shared().files(), SjisToPath(path), &bytes).ok());
  // 90 characters: leg 1 horses 1 and 12, leg 5 horse 3; CR LF.
  std::string want(90, '0');
  want[0] = want[11] = want[72 + 2] = '1';
  EXPECT_EQ(bytes, want + "\r\n");

  std::unique_ptr<Dvw5Screen> again = Screen();
  ASSERT_TRUE(again->LoadMarkFile());
  EXPECT_EQ(again->SelMarks, s->SelMarks);
  // Lines of 89 or 91 characters are ignored.
  for (const size_t n : {89u, 91u}) {
    ASSERT_TRUE(SaveTextFile(path, std::string(n, '1')));
    std::unique_ptr<Dvw5Screen> other = Screen();
    EXPECT_FALSE(other->LoadMarkFile()) << n;
    EXPECT_EQ(other->SelCount(0), 0) << n;
  }
  s->DeleteMarkFile();
  EXPECT_FALSE(Shared().files().Stat(SjisToPath(path)).exists);
  // A day before the first WIN5 has no mark file.
  EXPECT_EQ(Win5MarkFilePath("20110423"), "");
}

}  // namespace
}  // namespace dvw5_combinations_test
}  // namespace zelq
