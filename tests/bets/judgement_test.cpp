/*
 * Checks how tickets are judged against a race memo, from single hits through refunds to totals.
 * Most tests fill a memo by hand and pass it to HitTest, IsTicketVoid or TallyFoList; the last two
 * start from loaded odds or a stored race and go through FillPmemFromOdds first. TallyFoList
 * writes both the memo's totals and the tickets' flags, so checks after it depend on that call.
 * Arrays in the memo count horses and places from 0, while tickets and odds data count horses from
 * 1.
 */
#include "bets/judgement.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/tvlm.h"
#include "bets_test_env.h"
#include "devtools/jv_record_builder.h"
#include "foundation/race_keys.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/odds_record.h"
#include "multi_spec.h"
#include "store/race_row_fixtures.h"

namespace zelq {
namespace {

using test::Spec;

class JudgementTest : public test::BetsTest {
 protected:
  // A 2024 race of `runners` finishing 3-7-1-9-2 with a payout in every
  // entry: entry i of each array pays 100 x (type + 1) + i.
  static TPmemData Race(int runners) {
    TPmemData m = test::TestMemo("05243211", "0601", runners);
    m.Order = {3, 7, 1, 9, 2};
    auto fill = [](auto& pays, int type) {
      // The last digits name the entry, so a result shows which one was picked: 502 is entry 2 of
      // the wide payouts.
      for (size_t i = 0; i < pays.size(); ++i) pays[i] = 100 * (type + 1) + static_cast<int>(i);
    };
    fill(m.PayWin, 0);
    fill(m.PayPlace, 1);
    fill(m.PayBracket, 2);
    fill(m.PayQuinella, 3);
    fill(m.PayWide, 4);
    fill(m.PayExacta, 5);
    fill(m.PayTrio, 6);
    fill(m.PayTrifecta, 7);
    return m;
  }
  // The payout of a ticket, or -1 when it does not hit.
  static int64_t Pay(const TPmemData& m, int type, int h1, int h2 = 0, int h3 = 0,
                     const std::string& spec = "") {
    int64_t pay = 0;
    // A miss is -1 because a hit can pay 0 when the payout is unknown.
    return HitTest(m, type, h1, h2, h3, spec, &pay) ? pay : -1;
  }
};

TEST_F(JudgementTest, HitsByBetTypeAndDeadHeat) {
  const TPmemData plain = Race(16);
  // DeadHeat[i] ties place i + 1 with place i + 2, so index 0 joins first and second and index 2
  // joins third and fourth. The copies are named after the places they tie.
  TPmemData d12 = plain, d23 = plain, d34 = plain, d345 = plain;
  d12.DeadHeat[0] = 1;
  d23.DeadHeat[1] = 1;
  d34.DeadHeat[2] = 1;
  d345.DeadHeat[2] = d345.DeadHeat[3] = 1;
  // Seven runners pay two places and eight pay three. With the place payouts emptied, the third
  // horse must still count as a hit.
  TPmemData seven = Race(7), unknown = Race(8);
  unknown.PayPlace = {};
  // With 16 runners each bracket holds two horses, so horses 3 and 7 fall in brackets 2 and 4.
  // Wide entries 0 to 2 are the pairs 1st-2nd, 1st-3rd and 2nd-3rd; a tie for third adds 1st-4th
  // as entry 3 and 2nd-4th as entry 4, giving 503 and 504. The two horses tied for third do not
  // make a wide pair with each other.
  const struct {
    const char* what;
    const TPmemData* m;
    int type, h1, h2, h3;
    int64_t pay;
  } cases[] = {
      {"win", &plain, kFoWin, 3, 0, 0, 100},
      {"win second", &plain, kFoWin, 7, 0, 0, -1},
      {"d12 win first", &d12, kFoWin, 3, 0, 0, 100},
      {"d12 win second", &d12, kFoWin, 7, 0, 0, 101},
      {"place third", &plain, kFoPlace, 1, 0, 0, 202},
      {"place fourth", &plain, kFoPlace, 9, 0, 0, -1},
      {"7 runners: place pays two", &seven, kFoPlace, 1, 0, 0, -1},
      {"7 runners: place second", &seven, kFoPlace, 7, 0, 0, 201},
      {"7 runners, d23: third pays", &d23, kFoPlace, 1, 0, 0, 202},
      {"8 runners, payouts unknown: third hits paying 0", &unknown, kFoPlace, 1, 0, 0, 0},
      {"d34 place fourth", &d34, kFoPlace, 9, 0, 0, 203},
      {"d34 d45 place fifth", &d345, kFoPlace, 2, 0, 0, 204},
      {"bracket of 3 and 7", &plain, kFoBracket, 4, 2, 0, 300},
      {"quinella either order", &plain, kFoQuinella, 7, 3, 0, 400},
      {"d23 quinella 1st-3rd", &d23, kFoQuinella, 1, 3, 0, 401},
      {"wide 2nd-3rd", &plain, kFoWide, 1, 7, 0, 502},
      {"wide 1st-4th", &plain, kFoWide, 3, 9, 0, -1},
      {"d34 wide 1st-4th", &d34, kFoWide, 3, 9, 0, 503},
      {"d34 wide 2nd-4th", &d34, kFoWide, 7, 9, 0, 504},
      {"d34 wide 3rd-4th", &d34, kFoWide, 1, 9, 0, -1},
      {"d345 wide 2nd-5th", &d345, kFoWide, 2, 7, 0, 506},
      {"exacta", &plain, kFoExacta, 3, 7, 0, 600},
      {"exacta reversed", &plain, kFoExacta, 7, 3, 0, -1},
      {"d12 exacta reversed", &d12, kFoExacta, 7, 3, 0, 601},
      {"d23 exacta 1st-3rd", &d23, kFoExacta, 3, 1, 0, 601},
      {"trio", &plain, kFoTrio, 1, 3, 7, 700},
      {"trio 5-3-1 order never hits", &plain, kFoTrio, 7, 3, 1, -1},
      {"d34 trio with the fourth", &d34, kFoTrio, 3, 7, 9, 701},
      {"d345 trio with the fifth", &d345, kFoTrio, 2, 3, 7, 702},
      {"trifecta", &plain, kFoTrifecta, 3, 7, 1, 800},
      {"d12 trifecta both orders", &d12, kFoTrifecta, 7, 3, 1, 801},
      {"d23 trifecta", &d23, kFoTrifecta, 3, 1, 7, 801},
      {"d34 trifecta", &d34, kFoTrifecta, 3, 7, 9, 801},
      {"empty row", &plain, kFoWin, 0, 0, 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Pay(*c.m, c.type, c.h1, c.h2, c.h3), c.pay);
  }
  // A multi ticket pays the sum of its hit combinations.
  EXPECT_EQ(Pay(d12, kFoTrifectaBox, 1, 0, 0, Spec(0, 0, false, {1, 3, 7})), 800 + 801);
  // Horse 2 finished fifth and horses 4 and 5 are not in the order, so no combination hits and the
  // result is a miss, not 0.
  EXPECT_EQ(Pay(plain, kFoTrioBox, 1, 0, 0, Spec(0, 0, false, {2, 4, 5})), -1);
}

TEST_F(JudgementTest, VoidBrackets) {
  TPmemData m = Race(16);  // bracket 8 holds horses 15 and 16, bracket 1 horses 1 and 2
  m.Scratched[14] = 1;
  // With true the bracket must supply both horses of a ticket, as in 8-8, so losing one of its two
  // voids it. With false a single live horse is enough.
  EXPECT_TRUE(IsBracketVoid(m, 8, true));
  EXPECT_FALSE(IsBracketVoid(m, 8, false));
  TFoData same, other;
  same.BetType = other.BetType = kFoBracket;
  same.Horse1 = same.Horse2 = 8;
  other.Horse1 = 8;
  other.Horse2 = 1;
  EXPECT_TRUE(IsTicketVoid(m, same));
  EXPECT_FALSE(IsTicketVoid(m, other));
  // Horse 16 goes too, which leaves bracket 8 empty and voids 8-1 as well.
  m.Scratched[15] = 1;
  EXPECT_TRUE(IsTicketVoid(m, other));

  // One horse is scratched in each field. The bracket becomes void only if that was its sole
  // horse, which depends on how the field size spreads over eight brackets.
  const struct {
    int runners, bracket, scratched;  // one scratched horse
    bool voidAlone;
  } fields[] = {
      {8, 5, 5, true},     // one horse per bracket
      {10, 6, 6, true},    // brackets 1-6 single
      {10, 7, 7, false},   // bracket 7 holds 7 and 8
      {18, 8, 17, false},  // bracket 8 holds 16-18
      {17, 7, 13, false},  // bracket 7 holds 13 and 14
  };
  for (const auto& f : fields) {
    TPmemData r = Race(f.runners);
    // Horse numbers start at 1 and the array at 0.
    r.Scratched[f.scratched - 1] = 1;
    EXPECT_EQ(IsBracketVoid(r, f.bracket, false), f.voidAlone) << f.runners << " " << f.bracket;
  }
  TPmemData r = Race(18);
  // Horses 16 and 17 are out and only 18 is left: too few for 8-8, enough for 8 with another
  // bracket.
  r.Scratched[15] = r.Scratched[16] = 1;
  EXPECT_TRUE(IsBracketVoid(r, 8, true));
  EXPECT_FALSE(IsBracketVoid(r, 8, false));
}

TEST_F(JudgementTest, TallyStakesRefundsAndReturns) {
  TPmemData m = Race(16);
  m.Scratched[5] = 1;  // horse 6
  TFoList list;
  auto add = [&](int type, int h1, int h2, int h3, int amount, const std::string& spec = "", int points = 0) {
    TFoData& fo = AddFo(list);
    fo.BetType = static_cast<uint8_t>(type);
    fo.Horse1 = static_cast<uint8_t>(h1);
    fo.Horse2 = static_cast<uint8_t>(h2);
    fo.Horse3 = static_cast<uint8_t>(h3);
    fo.Amount = amount;
    fo.MultiSpec = spec;
    fo.Points = points;
    // Tickets start with stale hit and refund flags, which the tally must replace, and with a
    // filter flag, which it must keep.
    fo.Flags = kFoFilter1 | kFoHit | kFoRefunded;
    return &fo;
  };
  add(kFoWin, 3, 0, 0, 2);                                            // hit 100 x 2
  add(kFoWin, 6, 0, 0, 5);                                            // scratched: refunded
  add(kFoPlace, 9, 0, 0, 1);                                          // loses
  add(kFoWin, 3, 0, 0, 4)->Mark = StrikeMark();                       // struck out: refunded
  // The box has 4 x 3 x 2 = 24 orders, but only the 3 x 2 x 1 = 6 without scratched horse 6 are
  // staked.
  add(kFoTrifectaBox, 1, 0, 0, 1, Spec(0, 0, false, {3, 6, 7, 1}), 24);  // 6 live, one hit 800
  add(kFoTrifectaBox, 1, 0, 0, 1, Spec(0, 0, false, {6, 2, 4}), 6);   // every combination void
  add(kFoWin, 0, 0, 0, 9);                                            // empty row
  const uint16_t hits = TallyFoList(m, list);
  EXPECT_EQ(hits, (1 << kFoWin) | 128);
  // Refunded tickets and the empty row add nothing: 2 units on the win, 1 on the place and 6 live
  // box combinations.
  EXPECT_EQ(m.Stake, 2 + 1 + 6);
  EXPECT_EQ(m.Return, 200 + 800);
  // The top payout is the best payout for one unit; the winning ticket's amount does not enter it.
  EXPECT_EQ(m.TopPayout, 800);
  const uint8_t expected[] = {kFoHit, kFoRefunded, 0, kFoRefunded, kFoHit, kFoRefunded, kFoHit | kFoRefunded};
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i]->Flags, expected[i] | kFoFilter1) << i;  // the empty row untouched
  }

  int64_t ret = 0, stake = 0, count = 0;
  // Moves the refunded ticket on horse 6 to area 1. Nothing staked is left there, so area 1
  // returns false while area 0 keeps its totals.
  list[1]->Area = 1;
  EXPECT_TRUE(TallyArea(0, m, list, &ret, &stake, &count));
  EXPECT_EQ(ret, 1000);
  EXPECT_EQ(stake, 2 + 1 + 24);  // an area stakes a multi ticket whole
  EXPECT_EQ(count, 1 + 1 + 24);
  EXPECT_FALSE(TallyArea(1, m, list, &ret, &stake, &count));

  // A cancelled race refunds every filled ticket. The totals of the first tally must drop to 0 and
  // the hit flags must go; the loop stops before the last row because it is empty.
  m.Cancelled = 1;
  EXPECT_EQ(TallyFoList(m, list), 0);
  EXPECT_EQ(m.Stake, 0);
  EXPECT_EQ(m.Return, 0);
  for (size_t i = 0; i + 1 < list.size(); ++i) EXPECT_EQ(list[i]->Flags & (kFoHit | kFoRefunded), kFoRefunded);
}

TEST_F(JudgementTest, LargeReturnsDoNotOverflow) {
  TPmemData m = Race(16);
  // 2,998,302 x 1000 units is 2,998,302,000, above the signed 32-bit limit of 2,147,483,647, so
  // the product must be formed in 64 bits.
  m.PayTrifecta[0] = 2'998'302;
  TFoList list;
  TFoData& fo = AddFo(list);
  fo.BetType = kFoTrifecta;
  fo.Horse1 = 3;
  fo.Horse2 = 7;
  fo.Horse3 = 1;
  fo.Amount = 1000;
  TallyFoList(m, list);
  EXPECT_EQ(m.Return, 2'998'302'000LL);
  EXPECT_EQ(m.TopPayout, 2'998'302);
}

TEST_F(JudgementTest, FillFromOddsSetsTheRunnersAndTheResult) {
  TOddsData odds;
  odds.RunnerCount = 10;
  odds.OddsFlags = 1;
  // Odds data is indexed by horse number, so horse 2 moves to index 1 in the memo and excluded
  // horse 10 to index 9.
  odds.TanOdds[2] = 33;
  odds.Excluded[10] = 1;
  // Places start at index 1 here: the first finisher is horse 2, and the 0 in front is not copied
  // to the memo.
  odds.Chakujun = {0, 2, 5, 4, 1, 3};
  // Becomes DeadHeat[2] in the memo, the tie between third and fourth.
  odds.DeadHeat[4] = 1;  // row 4 tied with row 3
  // Payouts are divided by 10 on the way into the memo, so 330 becomes 33 and the place payout of
  // 250 becomes 25.
  odds.TanPays[0] = {{2, 0, 0}, 330, 1};
  odds.FukuPays[3] = {{1, 0, 0}, 250, 4};
  odds.WinnerTime = 1453;
  TPmemData m = test::TestMemo("05243211", "0601", 0);
  m.PayWin[1] = 77;  // entries without a payout keep their values
  FillPmemFromOdds(m, odds);
  EXPECT_EQ(m.RunnerCount, 10);
  EXPECT_EQ(m.Odds10[1], 33);
  EXPECT_EQ(m.Scratched[9], 1);
  EXPECT_EQ(m.Order, (std::array<uint8_t, 5>{2, 5, 4, 1, 3}));
  EXPECT_EQ(m.DeadHeat, (std::array<uint8_t, 4>{0, 0, 1, 0}));
  EXPECT_EQ(m.PayWin[0], 33);
  EXPECT_EQ(m.PayWin[1], 77);
  EXPECT_EQ(m.PayPlace[3], 25);
  EXPECT_EQ(m.WinTime, 1453);
  EXPECT_EQ(m.OrderFromPayout, 0);

  // The first finisher differs from the first win payout: the order comes
  // from the win payouts, three horses only.
  odds.TanPays[0].nums[0] = 4;
  odds.TanPays[1] = {{2, 0, 0}, 330, 1};
  // With the place payouts emptied, only horses 4 and 2 are named by payouts. They share the win,
  // which sets the first dead heat flag.
  odds.FukuPays = {};
  // The same memo is filled again, so the zeros expected below also show that the earlier five
  // finishers were cleared.
  FillPmemFromOdds(m, odds);
  EXPECT_EQ(m.OrderFromPayout, 1);
  EXPECT_EQ(m.Order, (std::array<uint8_t, 5>{4, 2, 0, 0, 0}));
  EXPECT_EQ(m.DeadHeat[0], 1);
}

// A stored race of ten runners with three horses tied for second (dead
// heats 2nd-3rd and 3rd-4th), judged from its loaded result: a trifecta
// with the fourth finisher third still meets the 3rd-4th test.
TEST_F(JudgementTest, TwoDeadHeatsOfAStoredRace) {
  const std::string id = "2024060105030811";
  // The stored rows carry only finishing places; the ties must be worked out from the three horses
  // that share place 2.
  test::RaceSpec race;
  race.raceId = id;
  // Horse 3 wins; 1, 7 and 9 share second (loaded in horse order); 2 fifth.
  const int order[11] = {0, 2, 5, 1, 6, 7, 8, 2, 9, 2, 10};
  for (int h = 1; h <= 10; ++h) {
    // Ten runners fill brackets 1 to 6 singly, then 7 and 8 in pairs: horse 8 gives 6 + 3 / 2 = 7
    // and horse 9 gives 6 + 4 / 2 = 8.
    race.runners.push_back({h, h <= 6 ? h : 6 + (h - 5) / 2, order[h], order[h], "1350", 350,
                            {1, 1, 1, 1}, 1000 + h, 2000 + h, 10 * h, h, 0});
  }
  ASSERT_TRUE(test::StoreRace(race));
  devtools::JvRecordBuilder hr("HR");
  hr.Header('2', "20240601").SetRaceId(id).Set("TorokuTosu", 10).Set("SyussoTosu", 10);
  hr.SetAt("PayTansyoKumi", 0, 3).SetAt("PayTansyoPay", 0, 300);
  // Each code packs three two-digit horse numbers, so 30107 is 3-1-7. The six rows are the ordered
  // pairs of the tied horses behind the winner.
  const int trifecta[][2] = {{30107, 2000}, {30701, 2100}, {30109, 2200},
                             {30901, 2300}, {30709, 2400}, {30907, 2500}};
  for (int k = 0; k < 6; ++k) {
    hr.SetAt("PaySanrentanKumi", k, trifecta[k][0]).SetAt("PaySanrentanPay", k, trifecta[k][1]);
  }
  // Checked before Take so that a field the builder rejected fails here with its own message.
  ASSERT_TRUE(hr.ok()) << hr.error();
  ASSERT_TRUE(env_.vlm().EntJvHR(hr.Take(), false));

  auto odds = std::make_unique<TOddsData>();
  odds->OddsMask = 0x7F;  // the result only
  ASSERT_TRUE(LoadRaceOdds(RaceIdToRaceKey(id), "0601", *odds, {13, ' ', 0}, 10));
  TPmemData m = test::TestMemo(RaceIdToRaceKey(id), "0601", 0);
  FillPmemFromOdds(m, *odds);
  // The tied horses stand in number order, 1, 7, 9. Two adjacent flags are needed to join three
  // horses, second with third and third with fourth.
  ASSERT_EQ(m.Order, (std::array<uint8_t, 5>{3, 1, 7, 9, 2}));
  ASSERT_EQ(m.DeadHeat, (std::array<uint8_t, 4>{0, 1, 1, 0}));

  // The stored 2000 yen divided by 10.
  EXPECT_EQ(Pay(m, kFoTrifecta, 3, 1, 7), 200);
  EXPECT_EQ(Pay(m, kFoTrifecta, 3, 7, 1), 210);   // 2nd-3rd swapped
  EXPECT_EQ(Pay(m, kFoTrifecta, 3, 1, 9), 210);   // the fourth finisher third
  EXPECT_EQ(Pay(m, kFoTrifecta, 3, 9, 1), -1);
  // A box of 3, 1 and 9: only 3-1-9 of its six combinations hits.
  const std::string box = Spec(0, 0, false, {3, 1, 9});
  EXPECT_EQ(Pay(m, kFoTrifectaBox, 1, 0, 0, box), 210);

  TFoList list;
  TFoData& single = AddFo(list);
  single.BetType = kFoTrifecta;
  single.Horse1 = 3;
  single.Horse2 = 1;
  single.Horse3 = 9;
  single.Amount = 2;
  TFoData& multi = AddFo(list);
  multi.BetType = kFoTrifectaBox;
  multi.Horse1 = 1;
  multi.MultiSpec = box;
  multi.Points = 6;
  multi.Amount = 1;
  // Puts the box in an area of its own, so the area totals below leave out the single ticket.
  multi.Area = 1;
  EXPECT_EQ(TallyFoList(m, list), (1 << kFoTrifecta) | 128);
  // Two units on the single ticket and one on each of the box's six combinations.
  EXPECT_EQ(m.Stake, 2 + 6);
  // The single pays 210 for each of 2 units; the box pays 210 once, for its one hit.
  EXPECT_EQ(m.Return, 2 * 210 + 210);
  EXPECT_EQ(m.TopPayout, 210);
  int64_t ret = 0, stake = 0, count = 0;
  EXPECT_TRUE(TallyArea(1, m, list, &ret, &stake, &count));
  EXPECT_EQ(ret, 210);
  EXPECT_EQ(stake, 6);
  EXPECT_EQ(count, 6);
}

}  // namespace
}  // namespace zelq
