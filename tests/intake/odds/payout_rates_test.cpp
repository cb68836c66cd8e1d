#include "intake/odds/payout_rates.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "intake/odds/payout_rate_table.h"
#include "intake/odds/race_facts.h"
#include "intake/odds/sale_rules.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::VlmTest;
using PayoutRatesTest = VlmTest;

std::string_view kBuiltinName = "payout_rates.txt";

TEST(PayoutRateTableTest, BuiltinTableParsesWhole) {
  std::vector<int> bad;
  PayoutRateTable::Parse(PayoutRateTableText(), &bad);
  EXPECT_TRUE(bad.empty()) << kBuiltinName << " line " << (bad.empty() ? 0 : bad[0]);
}

TEST(PayoutRateTableTest, BadLinesAreNamedAndLeftOut) {
  std::vector<int> bad;
  const PayoutRateTable t = PayoutRateTable::Parse(
      "# comment\n"
      "rate 20000101 1 2 3 4 5 6 7 8 9\n"
      "rate 2000010 1 2 3 4 5 6 7 8 9\n"          // short date
      "sale X 20000101\n"                          // unknown bet
      "special 20000101 20000102 * * * * U +5\n"   // no tag
      "special 20000101 20000102 0x * * * U +5 3\n"  // bad place list
      "bogus\n",
      &bad);
  EXPECT_EQ(bad, (std::vector<int>{3, 4, 5, 6, 7}));
  EXPECT_EQ(t.BaseRate(8, "20000101"), 9);
  EXPECT_EQ(t.BaseRate(0, "19991231"), 0);
}

// Rates by bet type on both sides of the change of 2014-06-07, and where a
// bet type was not sold yet.
TEST_F(PayoutRatesTest, TakeoutRateByDateAndBetType) {
  struct Case {
    int bet;
    const char* date;
    int want;
  } cases[] = {
      {0, "20140606", 788}, {1, "20140606", 788}, {2, "20140606", 738}, {3, "20140606", 738},
      {4, "20140606", 738}, {5, "20140606", 738}, {6, "20140606", 738}, {7, "20140606", 738},
      {50, "20140606", 738}, {0, "20140607", 800}, {1, "20140607", 800}, {2, "20140607", 775},
      {3, "20140607", 775}, {4, "20140607", 775}, {5, "20140607", 750}, {6, "20140607", 750},
      {7, "20140607", 725}, {50, "20140607", 700}, {0, "20041231", 738}, {0, "20050101", 788},
      {50, "20110423", 0},  {50, "20110424", 738}, {4, "19991130", 0},  {4, "19991201", 738},
      {6, "20020712", 0},   {6, "20020713", 738}, {5, "20020713", 738}, {7, "20041001", 0},
      {7, "20041002", 738}, {3, "19911004", 0},   {3, "19911005", 738}, {2, "19860105", 738},
      {0, "19851231", 0},   {0, "", 0},           {0, "2014xx07", 0},   {8, "20140607", 0},
      {-1, "20140607", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TakeoutRate(c.bet, c.date, '\0', 0), c.want) << c.bet << " " << c.date;
}

// A trial sale counts at its racecourse only, which a race id names.
TEST_F(PayoutRatesTest, TrialSalesNeedTheRacecourse) {
  EXPECT_EQ(TakeoutRate(7, "2004082101020511", '\0', 0), 738);  // Sapporo
  EXPECT_EQ(TakeoutRate(7, "2004082104020511", '\0', 0), 0);    // Niigata
  EXPECT_EQ(TakeoutRate(7, "20040821", '\0', 0), 0);            // date alone
  EXPECT_EQ(TakeoutRate(4, "1999102303030511", '\0', 0), 738);  // Fukushima, October 1999
}

TEST_F(PayoutRatesTest, RaisedPayoutRaces) {
  // Last-race quinella of 2014: quinella only, race 12 only.
  EXPECT_EQ(TakeoutRate(3, "2014020105010112", '\0', 0), 738 + 50);
  EXPECT_EQ(TakeoutRate(0, "2014020105010112", '\0', 0), 788);
  EXPECT_EQ(TakeoutRate(3, "2014020105010111", '\0', 0), 738);
  // Two-year-old win bets of 2016: needs the race kind.
  EXPECT_EQ(TakeoutRate(0, "2016061105030105", '\0', 11), 850);
  EXPECT_EQ(TakeoutRate(0, "2016061105030105", '\0', 13), 800);
  EXPECT_EQ(TakeoutRate(0, "2016061105030105", '\0', 0), 800);
  // Super premium: every bet type 80%.
  EXPECT_EQ(TakeoutRate(7, "2020121306050401", '\0', 0), 800);
  EXPECT_EQ(TakeoutRate(7, "2020121305050401", '\0', 0), 725);
  // Ultra premium, WIN5 by the date.
  EXPECT_EQ(TakeoutRate(50, "20240916", '\0', 0), 850);
  // Premium of 2008 (Kimpai, a G3) needs the grade, and the switch.
  EXPECT_EQ(TakeoutRate(2, "2008010506010111", 'C', 0), 788);
  EXPECT_EQ(TakeoutRate(2, "2008010506010111", ' ', 0), 738);
  env_.vlm().OddsFile.OddsFileFlag.Set(21, '1');
  EXPECT_EQ(TakeoutRate(2, "2008010506010111", 'C', 0), 738);
  EXPECT_EQ(TakeoutRate(3, "2014020105010112", '\0', 0), 788);  // not a premium row
}

TEST_F(PayoutRatesTest, ReturnRateClassByDate) {
  struct Case {
    const char* id;
    char grade;
    int kind;
    int want;
  } cases[] = {
      {"1991093005040401", ' ', 0, 0}, {"1991100105040401", ' ', 0, 1},
      {"1990060105040401", ' ', 0, 0}, {"2004060105040401", ' ', 0, 1},
      {"2006060105040401", ' ', 0, 2}, {"2010060105040401", ' ', 0, 3},
      {"2014020105010112", ' ', 0, 6},  // special kind 3
      {"2016061105030105", ' ', 11, 7},  // kind 4
      {"2016121109050411", 'A', 11, 8},  // kind 5
      {"2020121306050401", ' ', 0, 10},  // kind 7
      {"2008010506010111", 'C', 0, 4},  // raised-rate list
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetReturnRateClass(c.id, c.grade, c.kind), c.want) << c.id;
  }
  EXPECT_EQ(GetSpecialRateKind("2014020105010112", ' ', 0), kSpecialUmaren);
  EXPECT_EQ(GetSpecialRateKind("2014020105010111", ' ', 0), 0);
  EXPECT_TRUE(IsSpecialRateRace("2008122806050510", 'E', 0));
  EXPECT_FALSE(IsSpecialRateRace("2008122806050510", ' ', 0));
  env_.vlm().OddsFile.OddsFileFlag.Set(21, '1');
  EXPECT_FALSE(IsSpecialRateRace("2008122806050510", 'E', 0));
  EXPECT_EQ(GetReturnRateClass("2008010506010111", 'C', 0), 3);
  EXPECT_EQ(GetReturnRateClass("2014020105010112", ' ', 0), 6);  // kinds stay
}

TEST_F(PayoutRatesTest, ClassOfSpecialKindsFromATable) {
  const PayoutRateTable t = PayoutRateTable::Parse(
      "rate 19860101 738 738 738 738 738 738 738 738 738\n"
      "special 20100101 20100101 * 1 * * * +50 1\n"
      "special 20100101 20100101 * 2 * * * +50 2\n"
      "special 20100101 20100101 * 3 * * * +50 3\n"
      "special 20100101 20100101 * 4 * * * +50 4\n"
      "special 20100101 20100101 * 5 * * * +50 5\n"
      "special 20100101 20100101 * 6 * * * +50 6\n"
      "special 20100101 20100101 * 7 * * * +50 7\n"
      "special 20100101 20100101 * 8 * * * +50 P\n");
  const int want[] = {0, 5, 5, 6, 7, 8, 9, 10, 4, 3};
  for (int race = 1; race <= 9; ++race) {
    RaceFacts f = RaceFactsOf("2010010105010101");
    f.race = race;
    EXPECT_EQ(ReturnRateClassOf(t, f, true), want[race]) << race;
  }
}

TEST_F(PayoutRatesTest, SaleTestsByYearAndField) {
  struct Case {
    const char* what;
    bool got, want;
  } cases[] = {
      {"umaren 2004 8", IsUmarenSold("05040101", 8), false},
      {"umaren 2004 9", IsUmarenSold("05040101", 9), true},
      {"umaren 2005 5", IsUmarenSold("05050101", 5), true},
      {"umaren 2005 2", IsUmarenSold("05050101", 2), false},
      {"umaren 1990 12", IsUmarenSold("05900101", 12), false},
      {"wakuren 2004 8", IsWakurenSold("05040101", 8), true},
      {"wakuren 2005 8", IsWakurenSold("05050101", 8), false},
      {"wakuren 2005 9", IsWakurenSold("05050101", 9), true},
      {"wide 2000 9", IsWideSold("05000101", 9), true},
      {"wide 2000 8", IsWideSold("05000101", 8), false},
      {"wide 2006 5", IsWideSold("05060101", 5), true},
      {"wide 1998 12", IsWideSold("05980101", 12), false},
      {"wide 1999 undated", IsWideSold("05990101", 12), false},
      {"umatan 2003", IsUmatanSold("05030101"), true},
      {"umatan 2001", IsUmatanSold("05010101"), false},
      {"umatan 2002 undated", IsUmatanSold("05020101"), false},
      {"sanrentan 2005", IsSanrentanSold("05050101"), true},
      {"sanrentan 2003", IsSanrentanSold("05030101"), false},
      {"sanrentan 2004 undated", IsSanrentanSold("01040101"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  // A race id carries its date: the trial meetings of the start years.
  EXPECT_TRUE(IsWideSold("1999102303030511", 12));
  EXPECT_FALSE(IsWideSold("1999102306030511", 12));
  EXPECT_TRUE(IsWideSold("1999121806050511", 12));
  EXPECT_TRUE(IsUmatanSold("2002061503020101"));
  EXPECT_FALSE(IsUmatanSold("2002061505020101"));
  EXPECT_TRUE(IsSanrentanSold("2004081401020101"));
}

TEST(SaleRulesTest, BracketPairsOfAField) {
  EXPECT_TRUE(IsWakuPairValid(8, 8, 9));
  EXPECT_FALSE(IsWakuPairValid(1, 1, 9));
  EXPECT_FALSE(IsWakuPairValid(7, 7, 9));
  EXPECT_TRUE(IsWakuPairValid(1, 8, 9));
  EXPECT_TRUE(IsWakuPairValid(1, 1, 16));
  EXPECT_FALSE(IsWakuPairValid(5, 6, 5));
  EXPECT_FALSE(IsWakuPairValid(0, 1, 18));
  const int want18[] = {0, 2, 2, 2, 2, 2, 2, 3, 3};
  for (int b = 1; b <= 8; ++b) EXPECT_EQ(WakuRunnerCount(b, 18), want18[b]) << b;
  int total = 0;
  for (int n = 1; n <= 18; ++n) {
    total = 0;
    for (int b = 1; b <= 8; ++b) total += WakuRunnerCount(b, n);
    EXPECT_EQ(total, n);
  }
}

}  // namespace
}  // namespace zelq
