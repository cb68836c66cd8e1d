// The virtual finishing order of view 29 and the box grid's row order over
// the eighteen-runner hand-made race (win odds of horse h: (h + 1) x 1.0,
// place (h + 1) x 0.5 - 0.8, bracket a-b (10a + b) x10, quinella and wide low
// 100i + j, exacta 200i + j, trio 1000 + 100i + 10j + k, trifecta 3000 +
// 100i + 10j + k, all as odds x10).
#include "screens/odds/odds_virtual_result.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/sjis_literal.h"
#include "foundation/cp932.h"
#include "odds_cell_races.h"
#include "odds_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class OddsVirtualResultTest : public test::VlmTest {
 protected:
  // Only RunnerCount changes with the argument; the odds tables keep their values for eighteen
  // horses, so a smaller field is the same race cut short. The view is set after the race has been
  // put on the screen. The result refers to the screen inside w_, so changes a test makes through
  // it are what VirtualPayoutText reads.
  OddsScreen& Show(int runners = 18) {
    TOddsData odds = test::EighteenRunnerRace();
    odds.RunnerCount = runners;
    test::ShowRaceOnScreen(w_.screen, odds, test::kEighteenRunnerRaceKey);
    w_.screen.CurrentView = 29;
    return w_.screen;
  }
  static bool Has(const std::string& text, const std::string& line) { return text.find(line) != std::string::npos; }
  // The search resumes one character after each hit, so overlapping hits would count too.
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
  test::RecordingOddsView w_;
};

TEST_F(OddsVirtualResultTest, NothingSetAsksForTheHorses) {
  OddsScreen& s = Show();
  EXPECT_EQ(VirtualPayoutText(s), SJ(u8"◆現在のオッズからの仮想着順での配当◆") + "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n" +
                                      SJ(u8"　　←Ａ，Ｂ，Ｃに１～３着の馬番を指定して下さい"));
}

TEST_F(OddsVirtualResultTest, ThreeSevenTwelveListsEveryBetType) {
  OddsScreen& s = Show();
  ASSERT_TRUE(SetVirtualPlace(s, 3, 1));
  ASSERT_TRUE(SetVirtualPlace(s, 7, 2));
  ASSERT_TRUE(SetVirtualPlace(s, 12, 3));
  const std::string t = VirtualPayoutText(s);
  // Payouts are for a stake of 100 yen, so each one is the stored odds x10 times 10. Trio 3-7-12
  // is 1000 + 300 + 70 + 12 = 1382, shown as 13820円. Place for horse 12 is 13 x 0.5 = 6.5 to 13 x
  // 0.8 = 10.4, shown as 650円 to 1040円.
  const std::string lines[] = {
      SJ(u8"　１着　　 3番　ウマ3             　　 3人気 (  4.0倍)\r\n"),
      SJ(u8"　２着　　 7番　ウマ7             　　 7人気 (  8.0倍)\r\n"),
      SJ(u8"　３着　　12番　ウマ12            　　12人気 ( 13.0倍)\r\n"),
      SJ(u8"\r\n　単勝　　 3　　　　      400円\r\n\r\n"),
      SJ(u8"　複勝　　 3　　　　      200円～  320円"),
      SJ(u8"　　　　　 7　　　　      400円～  640円"),
      SJ(u8"　　　　　12　　　　      650円～ 1040円"),
      // Horses 3 and 7 run in brackets 2 and 4 (24.0).
      SJ(u8"\r\n　枠連　　 2-4　　　     2400円\r\n"),
      SJ(u8"\r\n　馬連　　 3- 7　　      3070円\r\n"),
      SJ(u8"\r\n　ワイド　 3- 7　　      3070円～ 6140円\r\n　　　　　 3-12　　      3120円～ 6240円\r\n"
         u8"　　　　　 7-12　　      7120円～14240円\r\n"),
      SJ(u8"\r\n　馬単　　 3- 7　　      6070円\r\n"),
      SJ(u8"\r\n　３連複　 3- 7-12　    13820円\r\n"),
      SJ(u8"\r\n　３連単　 3- 7-12　    33820円\r\n"),
  };
  for (const std::string& line : lines) EXPECT_TRUE(Has(t, line)) << SjisToUtf8(line) << "\n" << SjisToUtf8(t);
  EXPECT_EQ(Count(t, SJ(u8"(推定")), 3) << "three places paid";
}

TEST_F(OddsVirtualResultTest, OnlyFirstShowsWinAndPlace) {
  OddsScreen& s = Show();
  SetVirtualPlace(s, 3, 1);
  const std::string t = VirtualPayoutText(s);
  EXPECT_TRUE(Has(t, SJ(u8"　単勝")));
  // One estimate mark comes with each place line, so counting the marks counts the horses shown as
  // placed.
  EXPECT_EQ(Count(t, SJ(u8"(推定")), 1);
  EXPECT_FALSE(Has(t, SJ(u8"馬単")));
  EXPECT_FALSE(Has(t, SJ(u8"２着")));
}

TEST_F(OddsVirtualResultTest, SecondEqualToFirstIsKeptButNotShown) {
  OddsScreen& s = Show();
  SetVirtualPlace(s, 3, 1);
  // Setting a place succeeds even when the horse already holds another one. The duplicate stays in
  // VirtualOrder and is left out only when the text is built, so a stored entry does not prove
  // that a line is shown.
  EXPECT_TRUE(SetVirtualPlace(s, 3, 2));
  EXPECT_EQ(s.VirtualOrder[2], 3);
  EXPECT_FALSE(Has(VirtualPayoutText(s), SJ(u8"２着")));
  s.OwnOdds.Excluded[9] = 1;
  EXPECT_FALSE(SetVirtualPlace(s, 9, 3)) << "an excluded horse";
  EXPECT_FALSE(SetVirtualPlace(s, 4, 4)) << "no fourth place";
}

TEST_F(OddsVirtualResultTest, SevenRunnersPayTwoPlacesSoTheThirdHasNoPlaceLine) {
  OddsScreen& s = Show(7);
  // With the field at 0, the two paid places expected below cannot be read straight from it.
  s.OwnOdds.FukuPlaces = 0;
  SetVirtualPlace(s, 3, 1);
  SetVirtualPlace(s, 7, 2);
  SetVirtualPlace(s, 5, 3);
  const std::string t = VirtualPayoutText(s);
  EXPECT_EQ(Count(t, SJ(u8"(推定")), 2);
  // The horse in third still has its finishing line and completes the trio; it loses only its
  // place payout.
  EXPECT_TRUE(Has(t, SJ(u8"３着")));
  EXPECT_TRUE(Has(t, SJ(u8"３連複")));
}

TEST_F(OddsVirtualResultTest, RowsSortByPopularityWithTheUnpopularLastAndBack) {
  OddsScreen& s = Show(5);
  s.CurrentView = 24;
  s.OwnOdds.TanNinki = {};
  s.OwnOdds.TanNinki[4] = 1;
  s.OwnOdds.TanNinki[2] = 2;
  // The popularity in UmaList is cleared as well, so horses 1, 3 and 5 have none in either source.
  for (auto& u : s.UmaList) u.TanNinki = 0;
  SortBoxRows(s, 6);
  // BoxOrder counts rows from 1, so entry 0 is skipped. Horses 4 and 2 lead with popularity 1 and
  // 2; those with popularity 0 follow in number order instead of sorting ahead of 1.
  EXPECT_EQ((std::vector<int>(s.BoxOrder.begin() + 1, s.BoxOrder.begin() + 6)), (std::vector<int>{4, 2, 1, 3, 5}));
  EXPECT_EQ(BoxSortLabel(s), SJ(u8"ソート： 単勝人気 順"));
  SortBoxRows(s, 0);
  EXPECT_EQ((std::vector<int>(s.BoxOrder.begin() + 1, s.BoxOrder.begin() + 6)), (std::vector<int>{1, 2, 3, 4, 5}));
  // Row 6 lies past the five runners and gives 0, which is no horse number.
  EXPECT_EQ(BoxRowHorse(s, 6), 0);
}

}  // namespace
}  // namespace zelq
