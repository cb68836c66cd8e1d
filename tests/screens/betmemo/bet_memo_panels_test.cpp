/*
 * Checks what the bet memo's panels and ticket rows would show (texts, visibility and colours) by
 * reading returned values, with no window involved. Each test builds an empty memo, adds tickets
 * and perhaps a finishing order, and passes the memo to the functions that lay out a panel or a
 * cell. Where the expected figures rest on judged or totalled tickets, the test runs
 * RefreshTickets between its last change and the reading. The memo is the state shared by the
 * helpers and the functions under test.
 */
#include "screens/betmemo/bet_memo_panels.h"

#include <gtest/gtest.h>

#include "../../bets/bets_test_env.h"
#include "bets/judgement.h"
#include "foundation/sjis_literal.h"
#include "foundation/vga_colors.h"
#include "screens/betmemo/bet_memo.h"
#include "screens/betmemo/bet_memo_cells.h"

namespace zelq {
namespace {

class BetMemoPanelsTest : public test::BetsTest {
 protected:
  // An empty memo of a 2024 race with `runners` runners, nothing stored.
  void Start(int runners) {
    // The held-combination test calls Start once per case on the same memo, so no earlier ticket
    // may survive it: a live place 4 left from the first case would turn the second case's state 2
    // into 1.
    m.Create();
    m.OpenRaceKey = "05243211";
    m.OpenMonth = "06";
    m.OpenDay = "01";
    m.OpenRunners = runners;
    m.InitEmptyMemo();
  }
  // Amounts are in units of 100 yen and odds in tenths, so amount 5 at odds10 123 is 500 yen at
  // 12.3. The ticket itself is returned so that a test can set Mark or MultiSpec, which have no
  // parameter here.
  TFoData& Add(int type, int h1, int h2 = 0, int h3 = 0, int amount = 1, int odds10 = 0,
               int area = 0) {
    TFoData& fo = AddFo(m.Tickets);
    fo.BetType = static_cast<uint8_t>(type);
    fo.Horse1 = static_cast<uint8_t>(h1);
    fo.Horse2 = static_cast<uint8_t>(h2);
    fo.Horse3 = static_cast<uint8_t>(h3);
    fo.Amount = amount;
    fo.Odds10 = odds10;
    fo.Area = static_cast<uint8_t>(area);
    return fo;
  }
  // Flag i ties the horses at indexes i and i + 1 of the order. Leaving deadHeat out clears
  // earlier flags, which the dead-heat test needs on its second call.
  void Result(std::array<uint8_t, 5> order, std::array<uint8_t, 4> deadHeat = {}) {
    m.Memo.Order = order;
    m.Memo.DeadHeat = deadHeat;
  }
  // Row 0 is the heading and ticket i stands on row i + 1. The lines of a cell are joined with
  // "|", but an empty first line leaves no separator behind.
  std::string Text(int row, int col) {
    std::string t;
    for (const PmemCellLine& l : PmemCellAt(m, row, col).lines)
      t += (t.empty() ? "" : "|") + l.text;
    return t;
  }
  BetMemo m;
};

TEST_F(BetMemoPanelsTest, AreaCountsCountCombinationsOfTheFirstEightAreas) {
  Start(16);
  for (int i = 0; i < 3; ++i) Add(kFoWin, i + 1, 0, 0, 1, 0, 0);
  for (int i = 0; i < 4; ++i) Add(kFoWin, i + 1, 0, 0, 1, 0, 1);
  for (int i = 0; i < 5; ++i) Add(kFoWin, i + 1, 0, 0, 1, 0, 2);
  Add(0, 0);  // an empty row counts nothing
  EXPECT_EQ(AreaCountsText(m), SJ(u8" 計12点(3/4/5/0/0/0/0/0)"));
  // A trio box of 1-3-7 is one combination.
  TFoData& box = Add(kFoTrioBox, 1, 0, 0, 1, 0, 3);
  // Six characters precede the horses, so horse h is at index h + 5: the ones at 6, 8 and 12 are
  // horses 1, 3 and 7.
  box.MultiSpec = "000000101000100000000000";
  EXPECT_EQ(AreaCountsText(m), SJ(u8" 計13点(3/4/5/1/0/0/0/0)"));
}

TEST_F(BetMemoPanelsTest, ResultOrderShowsDeadHeatsAndPopularity) {
  Start(16);
  Result({3, 12, 5, 7, 1}, {0, 1, 0, 0});
  // The other three placed horses get no popularity, and their zeros must come out as blanks
  // rather than numbers.
  m.Odds().TanNinki[3] = 2;
  m.Odds().TanNinki[12] = 11;
  PmemResultHeader h = ShowResultOrder(m);
  EXPECT_EQ(h.chaku.text, SJ(u8" 3－12＝ 5－ 7－ 1"));
  EXPECT_EQ(h.ninki.text, "( 2-11-  -  -  )");
  EXPECT_EQ(h.chakuType.text, SJ(u8"着順"));
  EXPECT_FALSE(h.warningStrip);
  m.Memo.OrderFromPayout = 1;
  m.Memo.Last3F = 352;
  m.Memo.Last4F = 340;
  h = ShowResultOrder(m);
  EXPECT_EQ(h.chakuType.text, SJ(u8"配当着順"));
  EXPECT_TRUE(h.warningStrip);
  // A 4F time under the 3F time: the two were swapped.
  EXPECT_EQ(h.last3f.text, "34.0");
  EXPECT_EQ(h.last4f.text, "35.2");
}

TEST_F(BetMemoPanelsTest, BeforeTheResultThePayoutLabelsCountTickets) {
  Start(16);
  Add(kFoWin, 1);
  Add(kFoWin, 2);
  Add(kFoPlace, 3);
  Add(kFoWide, 1, 2);
  TFoData& box = Add(kFoTrioBox, 1);
  box.MultiSpec = "000000101000100000000000";
  m.RefreshTickets();
  const PmemResultPanel p = ShowResultPanel(m);
  EXPECT_EQ(p[kPayRowWin][0].payout.text, SJ(u8"     2 点"));
  EXPECT_EQ(p[kPayRowPlace][0].payout.text, SJ(u8"     1 点"));
  EXPECT_EQ(p[kPayRowWide][0].payout.text, SJ(u8"     1 点"));
  EXPECT_EQ(p[kPayRowTrio][0].payout.text, SJ(u8"     1 点"));
  // A bet type without tickets hides its label instead of showing a count of 0.
  EXPECT_FALSE(p[kPayRowQuinella][0].payout.visible);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_FALSE(p[kPayRowPlace][static_cast<size_t>(i)].payout.visible);
    EXPECT_FALSE(p[kPayRowWide][static_cast<size_t>(i)].payout.visible);
  }
}

TEST_F(BetMemoPanelsTest, DeadHeatForSecondWithSevenRunners) {
  Start(7);
  // 4 won, 2 and 6 dead-heated for second.
  Result({4, 2, 6, 1, 3}, {0, 1, 0, 0});
  // Payouts are stored in tens of yen: 17 is shown as 170 yen.
  m.Memo.PayPlace = {11, 15, 17, 0, 0};
  m.Memo.PayQuinella = {52, 60, 0};
  m.Memo.PayExacta = {90, 99, 0, 0, 0, 0};
  m.RefreshTickets();
  const PmemResultPanel p = ShowResultPanel(m);
  const PmemPayLabel& place3 = p[kPayRowPlace][2];
  EXPECT_TRUE(place3.combination.visible);
  EXPECT_EQ(place3.combination.text, " 6");
  EXPECT_EQ(place3.payout.text, SJ(u8"    170円"));
  EXPECT_FALSE(p[kPayRowPlace][3].combination.visible);
  EXPECT_EQ(p[kPayRowQuinella][1].combination.text, " 4- 6");
  EXPECT_TRUE(p[kPayRowQuinella][1].payout.visible);
  EXPECT_EQ(p[kPayRowExacta][1].combination.text, " 4- 6");
  EXPECT_EQ(p[kPayRowExacta][1].payout.text, SJ(u8"    990円"));
  // No dead heat: the second labels are hidden.
  Result({4, 2, 6, 1, 3});
  // The memo still holds the amounts 17, 60 and 99 for these labels, so it is the cleared flag
  // that hides them, not a missing payout.
  const PmemResultPanel q = ShowResultPanel(m);
  EXPECT_FALSE(q[kPayRowPlace][2].combination.visible);
  EXPECT_FALSE(q[kPayRowQuinella][1].combination.visible);
  EXPECT_FALSE(q[kPayRowExacta][1].combination.visible);
  // The trio is put in ascending order, though the horses finished 4, 2, 6.
  EXPECT_EQ(q[kPayRowTrio][0].combination.text, " 2- 4- 6");
}

TEST_F(BetMemoPanelsTest, HeldCombinationColoursTheWinnersLabels) {
  // State 1 is a live ticket with an amount, state 2 one that is struck out or has no amount, and
  // 0 means the combination is not held.
  const struct {
    const char8_t* mark;
    int amount;
    int state;
    Color colour;
  } cases[] = {{u8"", 1, 1, vga::kYellow}, {u8"消", 1, 2, vga::kLime}, {u8"", 0, 2, vga::kLime}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    Start(16);
    Result({4, 2, 6, 1, 3});
    Add(kFoPlace, 4, 0, 0, c.amount).Mark = detail::SjisFromU8(c.mark);
    EXPECT_EQ(m.HeldCombinationState(kFoPlace, 4, 0, 0), c.state);
    const PmemResultPanel p = ShowResultPanel(m);
    EXPECT_EQ(p[kPayRowPlace][0].combination.background, c.colour);
    // Horse 2 is placed too, but no ticket holds it, so its label keeps the plain face colour.
    EXPECT_EQ(p[kPayRowPlace][1].combination.background, kPmemFace);
  }
  // A trio multi ticket holds its combinations.
  TFoData& box = Add(kFoTrioBox, 1, 0, 0, 1);
  box.MultiSpec = "000000010101000000000000";  // horses 2, 4, 6
  EXPECT_EQ(m.HeldCombinationState(kFoTrio, 2, 4, 6), 1);
  EXPECT_EQ(m.HeldCombinationState(kFoTrio, 1, 4, 6), 0);
}

TEST_F(BetMemoPanelsTest, TicketCells) {
  Start(16);
  Add(kFoWide, 3, 5, 0, 2, 45);
  Add(kFoWin, 7, 0, 0, 5, 123);
  TFoData& box = Add(kFoTrioBox, 1, 0, 0, 1);
  box.MultiSpec = "000000101000100000000000";
  m.RefreshTickets();
  EXPECT_EQ(Text(1, 3), SJ(u8"下   4.5"));
  EXPECT_EQ(Text(2, 3), "    12.3");
  EXPECT_EQ(Text(2, 4), "     500");
  // The virtual payout of 500 yen at 12.3.
  EXPECT_EQ(Text(2, 5), "    6150");
  EXPECT_EQ(PmemRowLines(m, 2), 1);
  EXPECT_EQ(PmemRowLines(m, 3), 3);
  EXPECT_EQ(PmemCellAt(m, 3, 4).lines.size(), 3u);
  // A multi ticket's amount cell has the stake per combination, a caption and the total; with one
  // combination both figures are 100.
  EXPECT_EQ(Text(3, 4), SJ(u8"    @100|合計金額|    100"));
  // The heading, three tickets and the row for adding another.
  EXPECT_EQ(PmemRowCount(m), 5);
  EXPECT_EQ(Text(4, 1), SJ(u8"買い目追加"));
  EXPECT_EQ(Text(0, 1), SJ(u8"買目"));
  EXPECT_EQ(Text(0, 5), SJ(u8"仮想払戻"));
  // A hit ticket's first cell.
  m.Tickets[1]->Flags |= kFoHit;
  // The mark takes the place of the row number that a ticket without a hit shows after its area
  // letter.
  EXPECT_EQ(Text(2, 0), SJ(u8"A 的"));
  EXPECT_EQ(PmemCellAt(m, 2, 0).background, vga::kYellow);
  EXPECT_EQ(Text(1, 0), "A  1");
}

TEST_F(BetMemoPanelsTest, CompositeOddsOfTheAreas) {
  Start(16);
  Add(kFoWin, 1, 0, 0, 1, 20, 0);
  Add(kFoWin, 2, 0, 0, 1, 20, 1);
  Add(kFoWin, 3, 0, 0, 1, 40, 1);
  // Amount 3 would show as 300 yen in area C if the struck-out ticket were counted.
  Add(kFoWin, 4, 0, 0, 3, 50, 2).Mark = SJ(u8"消");
  m.RefreshTickets();
  const PmemRatePanel r = ShowAreaRates(m);
  EXPECT_EQ(r.areaOdds[0].text, "    2.00 ");
  // Composite odds are the reciprocal of the summed reciprocals: 1 / (1/2.0 + 1/4.0) = 1.33.
  EXPECT_EQ(r.areaOdds[1].text, "    1.33 ");
  // The struck-out ticket counts nowhere.
  EXPECT_EQ(r.areaOdds[2].text, "    0.00 ");
  EXPECT_EQ(r.stakes[0].text, SJ(u8"    100円"));
  EXPECT_EQ(r.stakes[1].text, SJ(u8"    200円"));
  EXPECT_EQ(r.stakes[2].text, "");
  // A+B: 1 / (0.5 + 0.5 + 0.25).
  EXPECT_EQ(r.aPlusB.text, "    0.80");
  EXPECT_EQ(r.all.text, "    0.80");
}

TEST_F(BetMemoPanelsTest, BalanceWithAndWithoutAResult) {
  Start(16);
  Add(kFoWin, 4, 0, 0, 5, 123);
  Add(kFoWin, 2, 0, 0, 5, 40, 1);
  m.RefreshTickets();
  PmemBalance b = ShowBalance(m);
  EXPECT_EQ(b.paySum.text, SJ(u8"    1000円"));
  EXPECT_FALSE(b.payBack.visible);
  EXPECT_EQ(b.strip, vga::kSilver);
  EXPECT_EQ(b.areas[0].text, SJ(u8"    1 点 (A)"));
  EXPECT_FALSE(b.areas[2].visible);
  Result({4, 2, 6, 1, 3});
  // 1,230 yen per 100-yen unit: the five units on horse 4 return 6,150, which less the 1,000
  // staked leaves 5,150, or 615.0%.
  m.Memo.PayWin[0] = 123;
  // The tickets have to be judged again after the order and payout are set, or the balance would
  // lack the return.
  m.RefreshTickets();
  b = ShowBalance(m);
  EXPECT_EQ(b.payBack.text, SJ(u8"    6150円"));
  EXPECT_EQ(b.shushi.text, SJ(u8"    5150円"));
  EXPECT_EQ(b.kaishuRate.text, " 615.0%");
  EXPECT_EQ(b.strip, vga::kYellow);
  // An area's rate is taken on its own stake: 6,150 over the 500 yen of area A is 1230.0%.
  EXPECT_EQ(b.areas[0].text, SJ(u8"     6150円 1230.0%    1点 (A)"));
}

}  // namespace
}  // namespace zelq
