/*
 * Follows the money from one race's tickets to the texts of the totals. TallyRow judges a ticket
 * list against a race memo and fills a row in yen, FiguresFor picks out the figures of one bet
 * type or of all, ShowTotals adds up the shown rows and PlogTotalLabels turns the sums into texts.
 * ShowTotals also writes the running profit into the rows, so it changes them and their order
 * matters. Ticket amounts go in as units of 100 yen, payouts as tens of yen per unit.
 */
#include "bets/plsearch/plog_totals.h"

#include <gtest/gtest.h>

#include <map>

#include "bets/bets_test_env.h"
#include "bets/plsearch/plog_tally.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// A settled race finishing 3-7-1 that pays 540 yen for the win of 3 and
// 250 yen for the wide 3-7.
TPmemData PlogRace() {
  TPmemData m = test::TestMemo("05243211", "0601", 12);
  m.Order = {3, 7, 1, 9, 2};
  m.PayWin = {54, 0, 0};
  // The place payouts follow the finishing order: horse 7 came second and so pays 20, or 200 yen.
  m.PayPlace = {15, 20, 30, 0, 0};
  m.PayWide = {25, 40, 60, 0, 0, 0, 0};
  return m;
}

TFoData& AddTicket(TFoList& list, int type, int h1, int h2, int amount, int area = 0) {
  TFoData& fo = AddFo(list);
  fo.BetType = static_cast<uint8_t>(type);
  fo.Horse1 = static_cast<uint8_t>(h1);
  fo.Horse2 = static_cast<uint8_t>(h2);
  fo.Amount = amount;
  fo.Area = static_cast<uint8_t>(area);
  return fo;
}

std::map<std::string, std::string> Labels(const PlogTotals& t) {
  std::map<std::string, std::string> texts;
  for (const auto& l : PlogTotalLabels(t)) texts[l.Caption] = l.Text;
  return texts;
}

// The judgement reads the race key's year through the program's services.
class PlogTallyTest : public test::BetsTest {};

TEST_F(PlogTallyTest, TicketsOfOneRace) {
  const TPmemData settled = PlogRace();
  TPmemData scratched = settled;
  scratched.Scratched[4] = 1;  // horse 5
  TPmemData cancelled = settled;
  cancelled.Cancelled = 1;
  TPmemData unsettled = test::TestMemo("05243211", "0601", 12);
  // All areas together hold 10 + 2 + 4 + 1 = 17 units, or 1700 yen. The win pays 54 x 10 x 10 yen,
  // the wide 25 x 4 x 10 and the place 20 x 1 x 10. The area choice is 1 for A, while a ticket's
  // Area starts at 0. With horse 5 scratched, its 2 units leave the stake and become the refund.
  const struct {
    const char* what;
    const TPmemData* memo;
    int area;
    int64_t stake, pay;
    int32_t refund;
    uint8_t status;
  } cases[] = {
      // win 3 (hit, 10 units), win 5 (2 units), wide 3-7 (hit, 4 units),
      // struck-out win 3, area B place 7 (hit, 1 unit)
      {"settled, every area", &settled, kPlogAllAreas, 1700, 5400 + 1000 + 200, 0, kPlogTallied},
      {"settled, area A", &settled, 1, 1600, 5400 + 1000, 0, kPlogTallied},
      {"settled, area B", &settled, 2, 100, 200, 0, kPlogTallied},
      {"scratched horse refunded", &scratched, kPlogAllAreas, 1500, 6600, 2, kPlogTallied},
      {"void race counts nothing", &cancelled, kPlogAllAreas, 0, 0, 0, kPlogVoid},
      {"no result yet", &unsettled, kPlogAllAreas, 1700, 0, 0, kPlogUnsettled},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TFoList list;
    AddTicket(list, kFoWin, 3, 0, 10);
    AddTicket(list, kFoWin, 5, 0, 2);
    AddTicket(list, kFoWide, 3, 7, 4);
    // A struck-out ticket counts nowhere, although horse 3 won; this one would add 5000 yen to the
    // stake.
    AddTicket(list, kFoWin, 3, 0, 50).Mark = StrikeMark();
    AddTicket(list, kFoPlace, 7, 0, 1, 1);
    AddTicket(list, kFoWin, 0, 0, 5);  // an empty row
    TPlogData row;
    TallyRow(row, *c.memo, list, c.area);
    EXPECT_EQ(row.StakeAll, c.stake);
    EXPECT_EQ(row.PayAll, c.pay);
    EXPECT_EQ(row.RefundUnits, c.refund);
    EXPECT_EQ(row.Status, c.status);
  }
}

TEST_F(PlogTallyTest, PerTypeFiguresAndHorseStakes) {
  TFoList list;
  AddTicket(list, kFoWin, 3, 0, 10);
  AddTicket(list, kFoWin, 5, 0, 2);
  AddTicket(list, kFoWide, 3, 7, 4);
  TPlogData row;
  TallyRow(row, PlogRace(), list, kPlogAllAreas);
  const PlogFigures all = FiguresFor(row, kPlogAllTypes);
  EXPECT_EQ(all.Tensu, 3);
  EXPECT_EQ(all.HitTensu, 2);
  // The largest payout stays in tens of yen per unit: 54 is the win, above the wide's 25.
  EXPECT_EQ(all.MaxPay, 54);
  // A type choice is the bet type plus one, which keeps win, type 0, apart from the choice of all
  // types.
  const PlogFigures win = FiguresFor(row, 1 + kFoWin);
  EXPECT_EQ(win.Stake, 1200);
  EXPECT_EQ(win.Pay, 5400);
  const PlogFigures wide = FiguresFor(row, 1 + kFoWide);
  EXPECT_EQ(wide.Stake, 400);
  EXPECT_EQ(wide.MaxPay, 25);
  EXPECT_EQ(FiguresFor(row, 1 + kFoTrifecta).Stake, 0);
  // The set has one bit per horse number, so 3 and 5 give 40. TanStake counts horses from zero and
  // is in yen: entry 2 is horse 3 with 10 units.
  EXPECT_EQ(row.TanSet, (1u << 3) | (1u << 5));
  EXPECT_EQ(row.TanStake[2], 1000);
  EXPECT_EQ(row.FukuSet, 0u);
}

TEST(PlogTotalsTest, WonAtTheBorderRate) {
  // The rate has to reach the border, equality included: 800 of 1000 is 80 % and wins at 80, while
  // 1990 of 1000 is 199 % and misses 200. A race without a stake is not won.
  const struct {
    int64_t stake, pay;
    int border;
    bool won;
  } cases[] = {
      {1000, 2000, 200, true}, {1000, 1990, 200, false}, {1000, 800, 80, true},
      {0, 500, 80, false},     {2000, 5400, 270, true},  {2000, 5400, 300, false},
  };
  for (const auto& c : cases) {
    PlogFigures fig;
    fig.Stake = c.stake;
    fig.Pay = c.pay;
    EXPECT_EQ(RowWon(fig, c.border), c.won) << c.stake << " " << c.pay << " " << c.border;
  }
}

TPlogData PlogRow(int64_t stake, int64_t pay, int wideStake = 0) {
  TPlogData row;
  row.StakeAll = stake;
  row.PayAll = pay;
  row.TensuAll = static_cast<int32_t>(stake / 100);
  row.TypeStake[kFoWide] = wideStake;
  return row;
}

TEST(PlogTotalsTest, LabelsOfThreeRaces) {
  TPlogData a = PlogRow(1000, 0), b = PlogRow(2000, 5400, 400), c = PlogRow(600, 0);
  const std::vector<TPlogData*> shown = {&a, &b, &c};
  const PlogTotals t = ShowTotals(shown, kPlogAllTypes, 200, nullptr);
  auto texts = Labels(t);
  EXPECT_EQ(texts[SJ(u8"購入レース数")], SJ(u8"     3Ｒ"));
  EXPECT_EQ(texts[SJ(u8"購入合計")], SJ(u8"      3600円"));
  EXPECT_EQ(texts[SJ(u8"払戻し計")], SJ(u8"      5400円"));
  EXPECT_EQ(texts[SJ(u8"収　　支")], SJ(u8"      1800円"));
  EXPECT_EQ(texts[SJ(u8"回 収 率")], "  150.0 %");
  EXPECT_EQ(texts[SJ(u8"勝利レース数")], SJ(u8"     1Ｒ"));
  EXPECT_EQ(texts[SJ(u8"勝　率")], " 33.3 %");
  EXPECT_EQ(texts[SJ(u8"勝利平均回収率")], "  270.0 %");
  EXPECT_EQ(texts[SJ(u8"Ｒ平均購入額")], SJ(u8"    1200円"));
  EXPECT_EQ(texts[SJ(u8"的中レース数")], SJ(u8"     1Ｒ"));
  EXPECT_EQ(texts[SJ(u8"購入点数計")], SJ(u8"      36点"));
  EXPECT_EQ(texts[SJ(u8"点平均購入額")], SJ(u8"     100円"));
  EXPECT_EQ(texts[SJ(u8"Ｒ平均点数")], SJ(u8"12.0点"));
  // The single profits are -1000, 3400 and -600, and each row holds the sum up to and including
  // itself.
  EXPECT_EQ(a.CumShushi, -1000);
  EXPECT_EQ(b.CumShushi, 2400);
  EXPECT_EQ(c.CumShushi, 1800);

  // Above 300 % the one hit race no longer wins.
  EXPECT_EQ(Labels(ShowTotals(shown, kPlogAllTypes, 300, nullptr))[SJ(u8"勝利平均回収率")], "");
}

TEST(PlogTotalsTest, ChoiceAndFilterLeaveRacesOut) {
  TPlogData a = PlogRow(1000, 0, 200), b = PlogRow(2000, 5400), c = PlogRow(600, 0, 300);
  const std::vector<TPlogData*> shown = {&a, &b, &c};
  // "ワイド": b has no wide tickets, so it counts nowhere and keeps a's sum.
  const PlogTotals wide = ShowTotals(shown, 1 + kFoWide, 200, nullptr);
  EXPECT_EQ(wide.Races, 2);
  EXPECT_EQ(wide.Stake, 500);
  EXPECT_EQ(b.CumShushi, a.CumShushi);
  EXPECT_EQ(c.CumShushi, -500);
  // A filter that drops b.
  const PlogTotals passed =
      ShowTotals(shown, kPlogAllTypes, 200, [&](const TPlogData& r) { return &r != &b; });
  // The filter compares addresses, so it works only if ShowTotals hands it the rows themselves and
  // not copies. The dropped b takes over the sum that a left.
  EXPECT_EQ(passed.Races, 2);
  EXPECT_EQ(b.CumShushi, -1000);
  // Nothing counts: every text is empty.
  for (const auto& l : PlogTotalLabels(ShowTotals(shown, 1 + kFoTrio, 200, nullptr))) {
    EXPECT_EQ(l.Text, "") << l.Caption;
  }
}

TEST(PlogTotalsTest, AveragesHalveToEven) {
  // 112.5 and 162.5 go down to the even yen, while 137.5 goes up to 138. A count of zero gives 0.
  EXPECT_EQ(PlogAverageYen(900, 8), 112);
  EXPECT_EQ(PlogAverageYen(1300, 8), 162);
  EXPECT_EQ(PlogAverageYen(1100, 8), 138);
  EXPECT_EQ(PlogAverageYen(0, 0), 0);
  std::vector<TPlogData> rows(8, PlogRow(0, 0));
  rows[0].StakeAll = 200;
  for (int i = 1; i < 8; ++i) rows[i].StakeAll = 100;
  std::vector<TPlogData*> shown;
  for (auto& r : rows) shown.push_back(&r);
  EXPECT_EQ(Labels(ShowTotals(shown, kPlogAllTypes, 200, nullptr))[SJ(u8"Ｒ平均購入額")],
            SJ(u8"     112円"));
}

TEST(PlogTotalsTest, ReturnsBeyond32Bits) {
  TPlogData big = PlogRow(10000000, 2980000LL * 1000);
  const std::vector<TPlogData*> shown = {&big};
  auto texts = Labels(ShowTotals(shown, kPlogAllTypes, 200, nullptr));
  EXPECT_EQ(texts[SJ(u8"払戻し計")], SJ(u8"2980000000円"));
  // The return is above the 32-bit limit of 2,147,483,647, and the running sum is still above it
  // after the stake is taken off.
  EXPECT_EQ(big.CumShushi, 2980000000LL - 10000000);
}

}  // namespace
}  // namespace zelq
