#include <gtest/gtest.h>

#include "../../bets/bets_test_env.h"
#include "foundation/sjis_literal.h"
#include "screens/betmemo/bet_memo.h"

namespace zelq {
namespace {

class BetMemoRefreshTest : public test::BetsTest {
 protected:
  void Start(int runners) {
    m.Create();
    m.OpenRaceKey = "05243211";
    m.OpenMonth = "06";
    m.OpenDay = "01";
    m.OpenRunners = runners;
    m.InitEmptyMemo();
  }
  TFoData& Add(int type, int h1, int h2 = 0, int h3 = 0, int odds10 = 0) {
    TFoData& fo = AddFo(m.Tickets);
    fo.BetType = static_cast<uint8_t>(type);
    fo.Horse1 = static_cast<uint8_t>(h1);
    fo.Horse2 = static_cast<uint8_t>(h2);
    fo.Horse3 = static_cast<uint8_t>(h3);
    fo.Amount = 1;
    fo.Odds10 = odds10;
    return fo;
  }
  BetMemo m;
};

// Ranks by win odds, the lower place odds breaking ties; only when at most
// four horses of the field lack odds.
TEST_F(BetMemoRefreshTest, PopularityRanksNeedAlmostTheWholeField) {
  Start(6);
  TOddsData& o = m.Odds();
  o.TanOdds = {};
  const int32_t win[7] = {0, 50, 21, 0, 21, 0, 0};
  for (int h = 1; h <= 6; ++h) o.TanOdds[static_cast<size_t>(h)] = win[h];
  o.FukuOddsLow[2] = 15;
  o.FukuOddsLow[4] = 12;
  m.Memo.Odds10[0] = 33;  // the memo's odds of horse 1 come first
  m.RankPopularity();
  EXPECT_EQ(o.TanNinki[4], 1);
  EXPECT_EQ(o.TanNinki[2], 2);
  EXPECT_EQ(o.TanNinki[1], 3);
  EXPECT_EQ(o.TanNinki[3], 0);
  // Two of seven with odds: too few, every rank stays 0.
  Start(7);
  o.TanNinki = {};
  o.TanOdds = {};
  for (int h = 1; h <= 2; ++h) o.TanOdds[static_cast<size_t>(h)] = 20 + h;
  o.TanNinki[1] = 9;
  m.RankPopularity();
  EXPECT_EQ(o.TanNinki[1], 0);
  EXPECT_EQ(o.TanNinki[2], 0);
}

TEST_F(BetMemoRefreshTest, TicketOddsAreFilledOrReplacedAndDuplicatesMarked) {
  Start(12);
  TOddsData& o = m.Odds();
  o.TanOdds[5] = 123;
  o.FukuOddsLow[5] = 31;
  Add(kFoWin, 5);
  Add(kFoPlace, 5, 0, 0, 40);
  Add(kFoWin, 5);
  Add(kFoWin, 6);
  m.RefreshTickets();
  EXPECT_EQ(m.Tickets[0]->Odds10, 123);
  EXPECT_EQ(m.Tickets[1]->Odds10, 40);  // kept: only odds of 0 are filled
  EXPECT_EQ(m.Tickets[3]->Odds10, 0);
  EXPECT_NE(m.Tickets[0]->Flags & kFoDuplicate, 0);
  EXPECT_NE(m.Tickets[2]->Flags & kFoDuplicate, 0);
  EXPECT_EQ(m.Tickets[1]->Flags & kFoDuplicate, 0);
  m.OverwriteOdds = true;
  m.RefreshTickets();
  EXPECT_EQ(m.Tickets[1]->Odds10, 31);
}

}  // namespace
}  // namespace zelq
