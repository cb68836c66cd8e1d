// One race's row and tickets: the finishing places, the bet kind of the
// quinella rule, the tickets of the buying styles, the ticket filters and
// the judgement against the payout record.
#include <gtest/gtest.h>

#include "foundation/combination_index.h"
#include "foundation/sjis_literal.h"
#include "simx_fixture.h"

namespace zelq {
namespace {

using test::SimxPayDef;
using test::SimxRaceDef;

// A ticket becomes "kind:first-second", with the third number added when it is not 0, so a win
// ticket on horse 3 reads "0:3-0". The order of the row is kept, which means the comparisons also
// check the order in which tickets are made.
std::vector<std::string> TicketTexts(const TSimxData& row) {
  std::vector<std::string> out;
  for (const TSimxTicket& t : row.Tickets) {
    out.push_back(std::to_string(t.Kind) + ":" + std::to_string(t.Uma1) + "-" +
                  std::to_string(t.Uma2) + (t.Uma3 != 0 ? "-" + std::to_string(t.Uma3) : ""));
  }
  return out;
}

// Item n goes to bit n, as in the bet's sets: {3, 5} gives 8 + 32 = 40. Items have to stay below
// 32.
uint32_t Bits(std::initializer_list<int> items) {
  uint32_t set = 0;
  for (int i : items) set |= 1u << i;
  return set;
}

// A test stores a race with its payouts, describes a bet in run_.Bet and lets Evaluate fill row_.
// GroupC and the two horse helpers write into that bet, so they must come after a reset of it,
// never before. A race the bet cannot use makes Evaluate return false.
class SimxEvaluationTest : public test::SimxTest {
 protected:
  // A race of `n` plain runners with the given payouts, stored.
  std::string Stored(int race, int n, std::vector<SimxPayDef> pays) {
    SimxRaceDef r;
    // The race number needs two digits for the id to keep its length, so 3 becomes "03" and 10
    // stays. The tests take different numbers, so that one stored race does not replace another.
    r.raceId = "20240512050206" + std::string(race < 10 ? "0" : "") + std::to_string(race);
    r.runners = test::PlainRunners(n);
    r.pays = std::move(pays);
    test::StoreSimxRace(r);
    return r.raceId;
  }
  // This works while the group's criterion is the default, popularity; a test that changes
  // HimoStyle has to fill the set of that criterion.
  void GroupC(std::initializer_list<int> favourites) { run_.Bet.C.Ninki = Bits(favourites); }
  // Equal limits leave a single runner, so no selection rule is needed. The assignment replaces
  // whatever conditions horse A had.
  void HorseA(int favourite) {
    run_.Bet.CondA = kSimxCondNinki;
    run_.Bet.NinkiLow[0] = run_.Bet.NinkiHigh[0] = static_cast<uint8_t>(favourite);
  }
  void HorseB(int favourite) {
    run_.Bet.CondB = kSimxCondNinki;
    run_.Bet.NinkiLow[1] = run_.Bet.NinkiHigh[1] = static_cast<uint8_t>(favourite);
  }
  // Several tests evaluate into this row more than once, so they also rely on the old tickets and
  // sums being replaced.
  TSimxData row_;
};

TEST_F(SimxEvaluationTest, ADeadHeatForFirstTakesTheNextPlacesAndBothWinTicketsPay) {
  SimxRaceDef r;
  r.raceId = "2024051205020601";
  r.runners = test::PlainRunners(8);
  // Horses 3 and 5 share first place and horse 7 is placed second, so the finishing slots must
  // read 3, 5, 7.
  const int orders[] = {4, 5, 1, 6, 1, 7, 2, 8};
  for (int h = 1; h <= 8; ++h) r.runners[static_cast<size_t>(h - 1)].order = orders[h - 1];
  // Horse 5 is the second of the tied pair and carries the dead-heat margin.
  r.runners[4].margin = "D  ";
  r.pays = {{"Tansyo", 0, 3, 250}, {"Tansyo", 1, 5, 300, 5}};
  test::StoreSimxRace(r);
  run_.Bet.FoType = kSimxWin;
  run_.Bet.FoStyle = 23;
  // Criterion 2 picks the group by horse number, so Umaban is read and not the popularity set.
  run_.Bet.C.HimoStyle = 2;
  run_.Bet.C.Umaban = Bits({3, 5});
  ASSERT_TRUE(Evaluate(r.raceId, row_));
  EXPECT_EQ(row_.ChakuUmaban[0], 3);
  EXPECT_EQ(row_.ChakuUmaban[1], 5);
  EXPECT_EQ(row_.ChakuUmaban[2], 7);
  // Element 0 marks the tie between the first two slots; slots two and three are not tied.
  EXPECT_TRUE(row_.Douchaku[0]);
  EXPECT_FALSE(row_.Douchaku[1]);
  // The odds of the second winner go to the slot after the first's.
  EXPECT_EQ(row_.ChakuOdds[0], 60);
  EXPECT_EQ(row_.ChakuOdds[1], 100);
  EXPECT_EQ(TicketTexts(row_), (std::vector<std::string>{"0:3-0", "0:5-0"}));
  EXPECT_EQ(row_.Tickets[0].Pay, 250);
  EXPECT_EQ(row_.Tickets[1].Pay, 300);
  EXPECT_EQ(row_.HitCount, 2);
  EXPECT_EQ(row_.HitPay, 550);
}

TEST_F(SimxEvaluationTest, TheQuinellaRuleBuysBracketsOnlyWithoutAQuinellaPayout) {
  // The kind is left at the default, the quinella. Four favourites make 4 x 3 / 2 = 6 pairs.
  GroupC({1, 2, 3, 4});
  // The winning numbers are packed, one digit for a bracket and two for a horse: 11 is 1-1 and 102
  // is 1-2.
  const std::string both = Stored(1, 10, {{"Wakuren", 0, 11, 400}, {"Umaren", 0, 102, 500}});
  ASSERT_TRUE(Evaluate(both, row_));
  EXPECT_EQ(row_.TicketCount, 6);
  // Tickets have their own kind numbers, 3 for the quinella and 2 for the bracket quinella, which
  // differ from the hundreds of the style codes.
  EXPECT_EQ(row_.Tickets[0].Kind, 3);
  EXPECT_EQ(row_.Tickets[0].Pay, 500);
  EXPECT_EQ(row_.HitPay, 500);
  const std::string bracketOnly = Stored(2, 10, {{"Wakuren", 0, 11, 400}});
  ASSERT_TRUE(Evaluate(bracketOnly, row_));
  // Brackets 1 (horses 1, 2) and 2 (horses 3, 4): 1-1, 1-2, 2-2.
  EXPECT_EQ(TicketTexts(row_), (std::vector<std::string>{"2:1-1", "2:1-2", "2:2-2"}));
  EXPECT_EQ(row_.HitPay, 400);
}

TEST_F(SimxEvaluationTest, BuyingStylesGiveTheirTickets) {
  // The plain runners finish in the order of their numbers, so the payouts name 1-2 and 1-2-3, and
  // a style hits when it makes that ticket.
  const std::vector<SimxPayDef> pays = {{"Wakuren", 0, 11, 400},
                                        {"Umaren", 0, 102, 500},
                                        {"Sanrenpuku", 0, 10203, 900},
                                        {"Sanrentan", 0, 10203, 3000},
                                        {"Umatan", 0, 102, 700}};
  const std::string id = Stored(3, 12, pays);
  // Bracket quinella box of two horses of one bracket: that bracket with itself.
  run_.Bet.FoType = kSimxBracket;
  run_.Bet.C.HimoStyle = 2;
  run_.Bet.C.Umaban = Bits({1, 2});
  ASSERT_TRUE(Evaluate(id, row_));
  EXPECT_EQ(TicketTexts(row_), (std::vector<std::string>{"2:1-1"}));
  EXPECT_EQ(row_.HitPay, 400);

  // Trifecta A→B→C(DE) with first and second swapped.
  run_.Bet = TSrSimxBet{};
  run_.Bet.FoType = kSimxTrifecta;
  run_.Bet.FoStyle = 84;
  // A, B and three horses of C give three tickets; this multi adds the same three with A and B
  // exchanged, and C stays third.
  run_.Bet.Multi3 = 2;
  HorseA(1);
  HorseB(2);
  GroupC({3, 4, 5});
  ASSERT_TRUE(Evaluate(id, row_));
  EXPECT_EQ(TicketTexts(row_), (std::vector<std::string>{"7:1-2-3", "7:1-2-4", "7:1-2-5", "7:2-1-3",
                                                         "7:2-1-4", "7:2-1-5"}));
  EXPECT_EQ(row_.AUmaban, 1);
  // Horse B is number 2 and finished second.
  EXPECT_EQ(row_.BChaku, 2);
  EXPECT_EQ(row_.HitPay, 3000);

  // A trifecta box of eleven horses keeps its 816 first tickets in order.
  run_.Bet = TSrSimxBet{};
  run_.Bet.FoType = kSimxTrifecta;
  run_.Bet.FoStyle = 80;
  run_.Bet.C.HimoStyle = 2;
  run_.Bet.C.Umaban = Bits({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  ASSERT_TRUE(Evaluate(id, row_));
  // The box has 11 x 10 x 9 = 990 tickets, 90 for any one winner. Winners 1 to 9 use up 810, and
  // the six left are 10-1-2 to 10-1-7, so the cut falls on 10-1-7.
  EXPECT_EQ(row_.TicketCount, 816);
  EXPECT_EQ(TicketTexts(row_).back(), "7:10-1-7");

  // Trio A, B and C(DE): with A and no B the race is dropped, although the
  // A part made tickets.
  run_.Bet = TSrSimxBet{};
  run_.Bet.FoType = kSimxTrio;
  run_.Bet.FoStyle = 62;
  HorseA(1);
  GroupC({2, 3, 4, 5});
  EXPECT_FALSE(Evaluate(id, row_));
  HorseB(2);
  ASSERT_TRUE(Evaluate(id, row_));
  // Favourite 2 is both B and a member of C, yet the winning trio counts once: 900 and not a
  // multiple.
  EXPECT_EQ(row_.HitPay, 900);
}

TEST_F(SimxEvaluationTest, EveryExactaOfTheStartersIsCountedNotStored) {
  SimxRaceDef r;
  r.raceId = "2024051205020604";
  r.runners = test::PlainRunners(18);
  // Horses 17 and 18 did not start, so 16 x 15 = 240 ordered pairs are left of the 306 that 18
  // horses would give.
  r.runners[16].ijyo = 1;
  r.runners[17].ijyo = 2;
  r.starters = 16;
  // Horses 2 and 3 both appear behind horse 1, so the race has two winning exactas, and a bet on
  // all pairs collects 1200 + 800.
  r.pays = {{"Umatan", 0, 102, 1200}, {"Umatan", 1, 103, 800, 2}};
  test::StoreSimxRace(r);
  run_.Bet.FoType = kSimxExacta;
  run_.Bet.FoStyle = kSimxAllExacta;
  ASSERT_TRUE(Evaluate(r.raceId, row_));
  EXPECT_TRUE(row_.Tickets.empty());
  EXPECT_EQ(row_.TicketCount, 240);
  EXPECT_EQ(row_.HitPay, 2000);
  EXPECT_EQ(row_.HitCount, 2);
  // The array counts from 0, so element 16 is horse 17.
  EXPECT_TRUE(row_.Torikeshi[16]);
  EXPECT_GT(row_.GouseiOdds, 0);
  // The rate comes in tenths of a percent and is rounded with halves going up, 76.5 to 77. A rate
  // of 0 gives 74 instead.
  EXPECT_EQ(SimxAllCombinationRate(750), 75);
  EXPECT_EQ(SimxAllCombinationRate(765), 77);
  EXPECT_EQ(SimxAllCombinationRate(0), 74);
}

TEST_F(SimxEvaluationTest, ATicketLimitKeepsTheTicketsOfLowestOdds) {
  const std::string id = Stored(5, 10, {{"Wakuren", 0, 11, 400}, {"Umaren", 0, 102, 500}});
  GroupC({1, 2, 3, 4, 5, 6});
  sources_->hasOdds = true;
  // All pairs start at the same high odds, so the order at the low end comes from the table below
  // alone.
  for (int i = 0; i < kUmarenPairCount; ++i)
    sources_->odds.UmarenOdds[static_cast<size_t>(i)] = 500;
  // 7-8 has the lowest odds of all, but the bet does not buy it, so it must not use up one of the
  // five places.
  const int low[][3] = {{7, 8, 10}, {1, 2, 15}, {3, 4, 20}, {5, 6, 25}, {1, 6, 30}, {2, 5, 35}};
  for (const auto& p : low)
    sources_->odds.UmarenOdds[static_cast<size_t>(UmarenPairIndex(p[0], p[1]))] = p[2];
  run_.Bet.RRTensu = 5;
  ASSERT_TRUE(Evaluate(id, row_));
  // The five cheapest of the 15 tickets are kept, but they stay in the order they were made and
  // are not sorted by odds.
  EXPECT_EQ(TicketTexts(row_),
            (std::vector<std::string>{"3:1-2", "3:1-6", "3:2-5", "3:3-4", "3:5-6"}));
  EXPECT_EQ(row_.TicketCount, 5);
  // With only the composite-odds filter chosen (at its full range) the limit
  // does nothing and no odds are read.
  sources_->oddsLoads = 0;
  run_.Bet.RRFlags = kSimxFilterGousei;
  ASSERT_TRUE(Evaluate(id, row_));
  EXPECT_EQ(row_.TicketCount, 15);
  EXPECT_EQ(sources_->oddsLoads, 0);
}

TEST_F(SimxEvaluationTest, IndexRulesAndTheIndexSumOfOrderedTickets) {
  const std::string id = Stored(6, 8, {{"Tansyo", 0, 1, 200}, {"Umatan", 0, 502, 1500}});
  // There are 19 entries so that a horse number from 1 to 18 can be used directly; entry 0 stays
  // empty.
  std::array<ExtIndexValue, 19> index{};
  for (int h = 1; h <= 8; ++h) index[static_cast<size_t>(h)] = {10 * h, 9 - h, 0};
  // Horses 3 and 6 share the best index rank.
  index[3].rank = 1;
  index[6].rank = 1;
  lookups_->index[6] = index;
  run_.Race.UseIndex = true;
  run_.Bet.FoType = kSimxWin;
  run_.Bet.FoStyle = 20;
  run_.Bet.CondA = kSimxCondIndexRank;
  run_.Bet.IndexRankLow[0] = run_.Bet.IndexRankHigh[0] = 1;
  // More than one horse passes a rank range of 1 to 1, and rule 4 then settles on horse 3.
  run_.Bet.SelCond[0] = 4;
  ASSERT_TRUE(Evaluate(id, row_));
  EXPECT_EQ(row_.AUmaban, 3);
  EXPECT_EQ(row_.AIndexRank, 1);

  // Exacta A→B both ways, cut to the two best index sums: both orders of the
  // pair of the two best horses stay.
  index = {};
  for (int h = 1; h <= 8; ++h) index[static_cast<size_t>(h)] = {h, 9 - h, 0};
  // Horses 2 and 5 stand far above the others, and 5-2 and 2-5 both add up to 300. An index sum
  // takes no notice of the order, so a cut cannot part the two.
  index[2] = {100, 2, 0};
  index[5] = {200, 1, 0};
  lookups_->index[6] = index;
  // The bet is replaced but not the race conditions, so the index stays in use for the filter.
  run_.Bet = TSrSimxBet{};
  run_.Bet.FoType = kSimxExacta;
  run_.Bet.FoStyle = 41;
  HorseA(5);
  HorseB(2);
  run_.Bet.RRFlags = kSimxFilterIndex;
  run_.Bet.RRIndexSLow = 1;
  run_.Bet.RRIndexSHigh = 2;
  ASSERT_TRUE(Evaluate(id, row_));
  EXPECT_EQ(TicketTexts(row_), (std::vector<std::string>{"5:2-5", "5:5-2"}));
  EXPECT_EQ(row_.HitPay, 1500);
  // Without the index in use, the index tests do nothing.
  run_.Race.UseIndex = false;
  // No horse has an index near 5000, so this limit would drop the race. It is ignored while the
  // index is off and takes effect as soon as it is on again.
  run_.Race.IndexVLow[0] = 5000;
  ASSERT_TRUE(Evaluate(id, row_));
  run_.Race.UseIndex = true;
  EXPECT_FALSE(Evaluate(id, row_));
}

TEST_F(SimxEvaluationTest, TicketTextsAndTheCompositeOddsOfARace) {
  TOddsData odds;
  // The flag says which odds the record holds; the empty record used further down has none, and
  // its ticket comes out without odds.
  odds.OddsFlags = kOddsUmatan;
  odds.UmatanOdds[static_cast<size_t>(UmatanPairIndex(5, 3))] = 125;
  const TSimxTicket hit{5, 5, 3, 0, 980};
  int32_t o = 0;
  // The payout of 980 makes this a hit, hence the leading mark. The odds of 125 are in tenths, and
  // they also come back through the last argument.
  EXPECT_EQ(FormatSimxTicket(hit, 0, odds, nullptr, &o), SJ(u8"●5→3(   12.5)"));
  EXPECT_EQ(o, 125);
  // Form 1 pads the numbers to two places so that lines stand under each other, and form 2 gives
  // fields parted by commas. The last argument may be null.
  EXPECT_EQ(FormatSimxTicket(hit, 1, odds, nullptr, nullptr), SJ(u8"● 5→ 3(   12.5)"));
  EXPECT_EQ(FormatSimxTicket(hit, 2, odds, nullptr, nullptr), "5,5,3,0,0,12.5");
  EXPECT_EQ(FormatSimxTicket({4, 2, 11, 0, 0}, 1, TOddsData{}, nullptr, nullptr), "   2=11");

  // Tickets at 2.0 and 4.0: composite odds 1 / (1 / 2 + 1 / 4).
  TSimxData row;
  row.Tosu = 8;
  row.Tickets = {{3, 1, 2, 0, 0}, {3, 1, 3, 0, 0}};
  row.TicketCount = 2;
  sources_->hasOdds = true;
  sources_->odds.OddsFlags = kOddsUmaren;
  sources_->odds.UmarenOdds[static_cast<size_t>(UmarenPairIndex(1, 2))] = 20;
  sources_->odds.UmarenOdds[static_cast<size_t>(UmarenPairIndex(1, 3))] = 40;
  const std::string text = run_.RaceTicketText(row, 1, "", "", true);
  // The text function also writes into the row: 1.333 is kept in hundredths as 133, while ticket
  // odds are kept in tenths.
  EXPECT_EQ(row.GouseiOdds, 133);
  EXPECT_NE(text.find(SJ(u8"合成オッズ ( 1.33 )")), std::string::npos);
  EXPECT_EQ(text.substr(0, text.find("\r\n")), SJ(u8"   1- 2(    2.0)"));
  // Every trio of a race is named, not listed.
  run_.Bet.FoType = kSimxTrio;
  run_.Bet.FoStyle = kSimxAllTrio;
  TSimxData all;
  all.HitPay = 1200;
  EXPECT_EQ(run_.RaceTicketText(all, 0, "", "", false), SJ(u8"(３連複・全点)"));
  // Form 2 gives one line of fields per ticket, so a bet that stores no tickets has nothing to
  // give.
  EXPECT_EQ(run_.RaceTicketText(all, 2, "", "", false), "");
}

TEST_F(SimxEvaluationTest, EveryTrifectaInDeveloperModeComparesItsPayoutWithTheTrioAndAnEstimate) {
  run_.Bet.FoType = kSimxTrifecta;
  run_.Bet.FoStyle = kSimxAllTrifecta;
  TSimxData all;
  all.HitPay = 9000;
  all.Pay[simx_pay::Trio] = 1000;
  // The comparison reads these two payouts and not HitPay, which stays at 9000 below while the
  // printed ratio falls to 3.0.
  all.Pay[simx_pay::Trifecta] = 9000;
  EXPECT_EQ(run_.RaceTicketText(all, 0, "", "", false), SJ(u8"(３連単・全点)"));
  // The mode is shared state that outlives the test, so it is switched back at the end. The checks
  // in between are EXPECTs, and a failed one still reaches that line.
  Shared().DeveloperMode = true;
  // 9000 / 1000 = 9.0, above six times the trio: "*"; no odds, no estimate.
  EXPECT_EQ(run_.RaceTicketText(all, 0, "", "", false), "( 9.0*)");
  // Odds 2.0, 4.0 and 8.0: E = 1000 x (1/40 + 1/80) x (1/20 + 1/40 + 1/80) x 20
  // x 40 = 2625, 0.29 of the real payout.
  all.ChakuOdds = {20, 40, 80, 0, 0};
  EXPECT_EQ(run_.RaceTicketText(all, 1, "", "", false), "( 9.0*)    2625 ( 0.29) " + SJ(u8"★"));
  // 3000 / 1000 = 3.0: no "*"; E / 3000 = 0.875 lies between 0.8 and 2.
  all.Pay[simx_pay::Trifecta] = 3000;
  EXPECT_EQ(run_.RaceTicketText(all, 0, "", "", false), "( 3.0 )    2625 ( 0.88) " + SJ(u8"　"));
  // The estimate of 2625 does not change with the payout, so 2625 / 1200 = 2.19 now lies above 2
  // and gets the other mark.
  all.Pay[simx_pay::Trifecta] = 1200;
  EXPECT_EQ(run_.RaceTicketText(all, 0, "", "", false), "( 1.2 )    2625 ( 2.19) " + SJ(u8"×"));
  Shared().DeveloperMode = false;
}

TEST_F(SimxEvaluationTest, TheGroupsCombineAsCDCombiTells) {
  const std::string id = Stored(7, 8, {{"Tansyo", 0, 1, 200}});
  // C holds horses 1 to 3 by popularity, D horses 3 and 4 by number, and E horse 4 through the
  // check on its jockey. The sets overlap in part, so most of the codes give different tickets.
  run_.Bet.FoType = kSimxWin;
  run_.Bet.FoStyle = 23;
  GroupC({1, 2, 3});
  run_.Bet.D.HimoStyle = 2;
  run_.Bet.D.Umaban = Bits({3, 4});
  run_.Bet.E.HimoStyle = 3;
  run_.Bet.E.CKisi = Bits({2});
  // Jockey 1004 rides horse 4 and carries check 2, the item E asks for.
  sources_->kisiChecks[1004] = 2;
  struct Case {
    int combi;
    std::vector<std::string> tickets;
  };
  // Code 5 leaves horse 3, which C and D share. Code 1 leaves nobody, and no horse belongs to all
  // three groups. Codes 0 and 6 both give all four horses here, so this race does not tell them
  // apart.
  const Case cases[] = {
      {0, {"0:1-0", "0:2-0", "0:3-0", "0:4-0"}},
      {1, {}},
      {2, {"0:1-0", "0:2-0", "0:3-0"}},
      {3, {"0:3-0", "0:4-0"}},
      {4, {"0:4-0"}},
      {5, {"0:3-0"}},
      {6, {"0:1-0", "0:2-0", "0:3-0", "0:4-0"}},
  };
  for (const Case& c : cases) {
    run_.Bet.CDCombi = static_cast<uint8_t>(c.combi);
    // A race without a ticket is dropped.
    EXPECT_EQ(Evaluate(id, row_), !c.tickets.empty()) << c.combi;
    // For a dropped race the row is not looked at; the false result is all that counts.
    if (!c.tickets.empty()) EXPECT_EQ(TicketTexts(row_), c.tickets) << c.combi;
  }
  // Win odds narrow a group: horses 2 and 3 run at 4.0 and 6.0.
  run_.Bet.CDCombi = 2;
  // The limits are in tenths and inclusive: horse 1 at 2.0 falls out, while 4.0 and 6.0 both stay.
  run_.Bet.C.UseOdds = true;
  run_.Bet.C.OddsLow = 40;
  run_.Bet.C.OddsHigh = 60;
  ASSERT_TRUE(Evaluate(id, row_));
  EXPECT_EQ(TicketTexts(row_), (std::vector<std::string>{"0:2-0", "0:3-0"}));
}

TEST_F(SimxEvaluationTest, HorseAIsTheRunnerTheSelectionRulePicksAmongThoseLeft) {
  const std::string id = Stored(8, 8, {{"Tansyo", 0, 1, 200}});
  run_.Bet.FoType = kSimxWin;
  run_.Bet.FoStyle = 20;
  struct Case {
    const char* what;
    uint8_t cond;
    int rule;
    int a;  // 0: the race is dropped
  };
  // Popularity follows the horse number and win odds rise by 2.0 a horse. Odds of 8.0 to 10.0
  // leave horses 4 and 5, and rule 1 takes the less popular one, 5. With no condition there is no
  // horse A, so the race is dropped.
  const Case cases[] = {
      {"most popular of 3-6", kSimxCondNinki, 0, 3},
      {"least popular of 3-6", kSimxCondNinki, 1, 6},
      {"lowest number of 3-6", kSimxCondNinki, 2, 3},
      {"highest number of 3-6", kSimxCondNinki, 3, 6},
      {"odds 8.0-10.0 of 3-6", kSimxCondNinki | kSimxCondOdds, 1, 5},
      {"jockey 01004", kSimxCondKisi, 0, 4},
      {"no condition", 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The limits below are set for all rows, but they count only when their bit is in CondA: in
    // the first row horse 3 is chosen although its odds of 6.0 lie outside the odds range.
    run_.Bet.CondA = c.cond;
    run_.Bet.NinkiLow[0] = 3;
    run_.Bet.NinkiHigh[0] = 6;
    run_.Bet.OddsLow[0] = 80;
    run_.Bet.OddsHigh[0] = 100;
    run_.Bet.Kisi[0] = 1004;
    run_.Bet.SelCond[0] = static_cast<uint8_t>(c.rule);
    EXPECT_EQ(Evaluate(id, row_), c.a != 0) << c.what;
    if (c.a != 0) EXPECT_EQ(row_.AUmaban, c.a) << c.what;
  }
}

TEST_F(SimxEvaluationTest, AWideOfOneYenIsNoWideAndAMissingFirstPayoutDropsTheRace) {
  GroupC({1, 2, 3});
  run_.Bet.FoType = kSimxWide;
  // The payout of 1 is treated as if the race had no wide, so there is nothing to judge the
  // tickets against.
  EXPECT_FALSE(Evaluate(Stored(9, 8, {{"Wide", 0, 102, 1}}), row_));
  ASSERT_TRUE(Evaluate(Stored(10, 8, {{"Wide", 0, 102, 150}, {"Wide", 1, 103, 210}}), row_));
  // The two wide payouts add up, 150 + 210, and count as two hits.
  EXPECT_EQ(row_.HitPay, 360);
  EXPECT_EQ(row_.HitCount, 2);
  run_.Bet.FoType = kSimxTrifecta;
  run_.Bet.FoStyle = 80;
  // This race has a win payout alone, so a trifecta bet cannot be judged and the race is dropped
  // instead of counted as a loss.
  EXPECT_FALSE(Evaluate(Stored(11, 8, {{"Tansyo", 0, 1, 200}}), row_));
}

TEST(SimxSexAgeTest, ItemsRunByAgeWithinEachSex) {
  struct Case {
    int sex, age, item;
  };
  // The rows fit six items per sex, starting at age 3 and ending with 8 and over: sex 2 at age 4
  // is 6 + 2 = 8, and sex 3 at age 9 is 12 + 6 = 18. Age 2 has no item and gives 0.
  for (const Case& c :
       {Case{1, 3, 1}, Case{2, 4, 8}, Case{3, 9, 18}, Case{1, 2, 0}, Case{1, 8, 6}}) {
    EXPECT_EQ(SimxSexAgeItem(c.sex, c.age), c.item) << c.sex << " " << c.age;
  }
}

}  // namespace
}  // namespace zelq
