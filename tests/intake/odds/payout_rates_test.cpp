#include "intake/odds/payout_rates.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "devtools/season_generator.h"
#include "foundation/combination_index.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/odds_record.h"
#include "intake/odds/odds_texts.h"
#include "intake/odds/payout_rate_table.h"
#include "intake/odds/race_facts.h"
#include "intake/odds/sale_rules.h"
#include "support/calendar_fixture.h"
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
      "rate 2000010 1 2 3 4 5 6 7 8 9\n"             // short date
      "sale X 20000101\n"                            // unknown bet
      "special 20000101 20000102 * * * * U +5\n"     // no tag
      "special 20000101 20000102 0x * * * U +5 3\n"  // bad place list
      "bogus\n"
      "sale V 20000101 *\n"        // "*" needs race numbers
      "sale V 20000101 * 9,x\n"    // bad race list
      "sale V 20000101 01 9 1\n",  // a word too many
      &bad);
  EXPECT_EQ(bad, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10}));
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
      {0, "20140606", 788},  {1, "20140606", 788},
      {2, "20140606", 738},  {3, "20140606", 738},
      {4, "20140606", 738},  {5, "20140606", 738},
      {6, "20140606", 738},  {7, "20140606", 738},
      {50, "20140606", 738}, {0, "20140607", 800},
      {1, "20140607", 800},  {2, "20140607", 775},
      {3, "20140607", 775},  {4, "20140607", 775},
      {5, "20140607", 750},  {6, "20140607", 750},
      {7, "20140607", 725},  {50, "20140607", 700},
      {0, "20041231", 738},  {0, "20050101", 788},
      {50, "20110423", 0},   {50, "20110424", 738},
      {4, "19991130", 0},    {4, "19991201", 738},
      {6, "20020712", 0},    {6, "20020713", 738},
      {5, "20020713", 738},  {7, "20041001", 0},
      {7, "20080913", 738},  {3, "19911004", 0},
      {3, "19911005", 738},  {2, "19860105", 738},
      {0, "19851231", 0},    {0, "", 0},
      {0, "2014xx07", 0},    {8, "20140607", 0},
      {-1, "20140607", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TakeoutRate(c.bet, c.date, '\0', 0), c.want) << c.bet << " " << c.date;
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
      {"1991093005040401", ' ', 0, 0},  {"1991100105040401", ' ', 0, 1},
      {"1990060105040401", ' ', 0, 0},  {"2004060105040401", ' ', 0, 1},
      {"2006060105040401", ' ', 0, 2},  {"2010060105040401", ' ', 0, 3},
      {"2014020105010112", ' ', 0, 6},   // special kind 3
      {"2016061105030105", ' ', 11, 7},  // kind 4
      {"2016121109050411", 'A', 11, 8},  // kind 5
      {"2020121306050401", ' ', 0, 10},  // kind 7
      {"2008010506010111", 'C', 0, 4},   // raised-rate list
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

// Campaigns of the raised-rate table: the kind each race gets, whether it is
// a premium race, and the rates of its eight bet types.
struct CampaignCase {
  const char* what;
  const char* raceId;
  char grade;
  int raceKind;
  int kind;
  bool premium;
  std::array<int, 8> rates;  // win, place, bracket, quinella, wide, exacta, trio, trifecta
};

constexpr std::array<int, 8> kOldRates = {788, 788, 738, 738, 738, 738, 738, 738};
constexpr std::array<int, 8> kNewRates = {800, 800, 775, 775, 775, 750, 750, 725};
constexpr std::array<int, 8> kAll80 = {800, 800, 800, 800, 800, 800, 800, 800};

std::array<int, 8> With(std::array<int, 8> rates,
                        std::initializer_list<std::pair<int, int>> raised) {
  for (const auto& [bet, rate] : raised) rates[static_cast<size_t>(bet)] = rate;
  return rates;
}

const CampaignCase kCampaigns[] = {
    // Two-year-old win campaigns: win +5 points, nothing else.
    {"2yo win, summer 2015", "2015071104020105", ' ', 11, 4, false, With(kNewRates, {{0, 850}})},
    {"2yo win, 2023-08-27", "2023082704030405", ' ', 11, 4, false, With(kNewRates, {{0, 850}})},
    {"2yo win, autumn 2022", "2022112605050305", 'E', 11, 4, false, With(kNewRates, {{0, 850}})},
    {"older race, same day", "2023082704030406", ' ', 13, 0, false, kNewRates},
    {"2yo race, campaign over", "2022122406050705", ' ', 11, 0, false, kNewRates},
    {"2yo race, kind unknown", "2015071104020105", ' ', 0, 0, false, kNewRates},
    // Last-race quinella periods.
    {"last race, 2013", "2013080304020612", ' ', 0, 3, false, With(kOldRates, {{3, 788}})},
    {"last race, 2016 autumn", "2016101608040412", ' ', 13, 3, false, With(kNewRates, {{3, 825}})},
    {"race 11, 2013", "2013080304020611", ' ', 0, 0, false, kOldRates},
    // 80% on every bet type; with 2-year-olds' win +5 where both ran.
    {"super premium 2017", "2017122806050901", ' ', 12, 7, false, kAll80},
    {"super premium 2020 Chukyo", "2020092107040512", ' ', 14, 7, false, kAll80},
    {"super premium, 2yo", "2019122809050605", ' ', 11, 6, false, With(kAll80, {{0, 850}})},
    {"super premium, older", "2019122809050611", 'A', 13, 7, false, kAll80},
    {"racing law day, 2yo", "2023070103020105", ' ', 11, 6, false, With(kAll80, {{0, 850}})},
    {"racing law day, older", "2023070102020111", 'E', 13, 7, false, kAll80},
    {"super premium, other course", "2017122808050901", ' ', 12, 0, false, kNewRates},
    // Summer special and double: quinella, bracket and wide.
    {"summer special 2011", "2011072302020311", 'E', 13, 1, false,
     With(kOldRates, {{2, 788}, {3, 788}, {4, 788}})},
    {"summer special, Sapporo G3", "2011082101010411", 'C', 14, 1, false,
     With(kOldRates, {{2, 788}, {3, 788}, {4, 788}})},
    {"summer, no special race", "2011072302020305", ' ', 13, 0, false, kOldRates},
    {"summer, Niigata", "2011072304020311", 'E', 13, 0, false, kOldRates},
    {"double 2012-12-24", "2012122409050801", ' ', 12, 2, false,
     With(kOldRates, {{2, 788}, {3, 788}, {4, 788}})},
    // Win and quinella: the 2-year-old G1 races of 2016.
    {"2yo G1 2016", "2016121809050611", 'A', 11, 5, false, With(kNewRates, {{0, 850}, {3, 825}})},
    // Premium races: +5 points on every bet type.
    {"premium, 2010 Derby day",
     "2010053005020612",
     ' ',
     13,
     0,
     true,
     {838, 838, 788, 788, 788, 788, 788, 788}},
    {"premium day, other course", "2010053008020612", ' ', 13, 0, false, kOldRates},
    {"ultra premium 2024-09-16",
     "2024091606040303",
     ' ',
     12,
     0,
     true,
     {850, 850, 850, 850, 850, 850, 850, 850}},
    // Wide campaigns of 2022: the rate only, or win and wide.
    {"wide, Arima day 2022", "2022122509050801", ' ', 13, 0, false, With(kNewRates, {{4, 825}})},
    {"win and wide, 2022-12-28", "2022122806050901", ' ', 14, 4, false,
     With(kNewRates, {{0, 850}, {4, 825}})},
    // Outside every campaign.
    {"no campaign 2018", "2018030306010311", 'B', 13, 0, false, kNewRates},
    {"no campaign 2007", "2007052705020410", 'A', 12, 0, false, kOldRates},
};

TEST_F(PayoutRatesTest, CampaignRacesGetTheirKindsAndRates) {
  for (const CampaignCase& c : kCampaigns) {
    EXPECT_EQ(GetSpecialRateKind(c.raceId, c.grade, c.raceKind), c.kind) << c.what;
    EXPECT_EQ(IsSpecialRateRace(c.raceId, c.grade, c.raceKind), c.premium) << c.what;
    for (int bet = 0; bet < 8; ++bet) {
      EXPECT_EQ(TakeoutRate(bet, c.raceId, c.grade, c.raceKind), c.rates[static_cast<size_t>(bet)])
          << c.what << " bet " << bet;
    }
  }
  // The premium switch turns off every premium race; the kinds stay.
  env_.vlm().OddsFile.OddsFileFlag.Set(21, '1');
  for (const CampaignCase& c : kCampaigns) {
    EXPECT_FALSE(IsSpecialRateRace(c.raceId, c.grade, c.raceKind)) << c.what;
    EXPECT_EQ(GetSpecialRateKind(c.raceId, c.grade, c.raceKind), c.kind) << c.what;
  }
}

// WIN5 is a bet of the day: 80% on the days that named it.
TEST_F(PayoutRatesTest, Win5OfCampaignDays) {
  EXPECT_EQ(TakeoutRate(50, "20171228", '\0', 0), 800);
  EXPECT_EQ(TakeoutRate(50, "20210920", '\0', 0), 800);
  EXPECT_EQ(TakeoutRate(50, "20240916", '\0', 0), 850);
  EXPECT_EQ(TakeoutRate(50, "20191228", '\0', 0), 700);  // not named
}

// Callers that hold a race key find the day in the calendar; the developer
// calendar asks race 12 with a blank grade and race kind 0 or 11.
TEST_F(PayoutRatesTest, RaceKeysTakeTheirDateFromTheCalendar) {
  test::StoreCalendarDays({"2015071104020112", "2013080304020612"});
  const std::string summer = RaceIdToRaceKey("2015071104020112");
  EXPECT_EQ(GetSpecialRateKind(summer, ' ', 11), kSpecialTan);
  EXPECT_EQ(GetSpecialRateKind(summer, ' ', 0), 0);
  EXPECT_EQ(GetReturnRateClass(summer, ' ', 11), 7);
  const std::string lastRace = RaceIdToRaceKey("2013080304020612");
  EXPECT_EQ(GetSpecialRateKind(lastRace, ' ', 0), kSpecialUmaren);
  EXPECT_EQ(GetReturnRateClass(lastRace, ' ', 0), 6);
  // A day the calendar does not hold has no campaign.
  EXPECT_EQ(GetSpecialRateKind(RaceIdToRaceKey("2015071804020212"), ' ', 11), 0);
}

// Votes of a generated 2-year-old race in the campaign of 2022 give win odds
// paid at 80% plus 5% of the win sales; its other bet types keep their rates.
TEST_F(PayoutRatesTest, EstimatedWinOddsOfACampaignRaceTakeTheRaise) {
  devtools::SeasonOptions options;
  options.votesRace = 5;  // the day's 2-year-old race from June on
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2022, options);
  ASSERT_TRUE(season.problem.empty()) << season.problem;
  struct Voted {
    std::string id;
    RaceAttributes attributes;
    int runners = 0;
    std::string h1;
  };
  // A race inside the campaign and one after its end.
  Voted in, after;
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "RA") continue;
    devtools::ForEachRecord(f, [&](std::string_view r) {
      const std::string id(r.substr(11, 16));
      const int kind = StrToIntZ(r.substr(616, 2));
      if (kind != 11 || id.substr(14, 2) != "05") return;
      Voted& v = id.substr(0, 8) <= "20221218" ? in : after;
      if (!v.id.empty() || id.substr(0, 8) < "20220604") return;
      v.id = id;
      v.attributes = {static_cast<uint8_t>(kind), r[614], 0};
      v.runners = StrToIntZ(r.substr(881, 2));
    });
  }
  ASSERT_FALSE(in.id.empty());
  ASSERT_FALSE(after.id.empty());
  std::vector<std::string> lines;
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "RA" && f.kind != "H1" && f.kind != "H6") continue;
    devtools::ForEachRecord(f, [&](std::string_view r) {
      const std::string_view id = r.substr(11, 16);
      if (id != in.id && id != after.id) return;
      lines.emplace_back(r.substr(0, r.size() - 2));
      if (f.kind == "H1") (id == in.id ? in : after).h1 = lines.back();
    });
  }
  ASSERT_FALSE(in.h1.empty());
  ASSERT_FALSE(after.h1.empty());
  ASSERT_GE(env_.vlm().RegisterFromFile(lines), 6);

  for (const Voted* v : {&in, &after}) {
    const bool raised = v == &in;
    devtools::JvRecordBuilder h1("H1");
    h1.SetRaw(1, v->h1);
    const int64_t winNet =
        StrToInt64Z(h1.Get("HyoTotal", 0)) - StrToInt64Z(h1.Get("HenkanHyoTotal", 0));
    const int64_t quinellaNet =
        StrToInt64Z(h1.Get("HyoTotal", 3)) - StrToInt64Z(h1.Get("HenkanHyoTotal", 3));
    auto odds = std::make_unique<TOddsData>();
    ASSERT_EQ(LoadRaceOddsFromSource(kSourceVotes, RaceIdToRaceKey(v->id), v->id.substr(4, 4),
                                     v->attributes, v->runners, *odds),
              0)
        << v->id;
    EXPECT_EQ(odds->ReturnRateClass, raised ? 7 : 3) << v->id;
    int compared = 0;
    for (int i = 0; i < v->runners; ++i) {
      const int horse = StrToIntZ(h1.Get("HyoTansyoKumi", i));
      const int64_t votes = StrToInt64Z(h1.Get("HyoTansyoHyo", i));
      if (horse < 1 || votes <= 0) continue;
      // 80% of the pool shared by the winning votes, plus 5% when raised,
      // each cut to tenths of odds.
      const int64_t want = winNet * 8 / votes + (raised ? winNet / (2 * votes) : 0);
      if (want < 11) continue;  // the floors are the estimator's own tests
      EXPECT_EQ(odds->TanOdds[horse], want) << v->id << " horse " << horse;
      ++compared;
    }
    EXPECT_GE(compared, 5) << v->id;
    // Quinella: 77.5% of its pool, raised or not.
    compared = 0;
    for (int i = 0; i < kUmarenPairCount; ++i) {
      const int pair = StrToIntZ(h1.Get("HyoUmarenKumi", i));
      const int64_t votes = StrToInt64Z(h1.Get("HyoUmarenHyo", i));
      if (pair <= 0 || votes <= 0) continue;
      const int64_t want = quinellaNet * 775 / (100 * votes);
      if (want < 11 || want > 999999) continue;
      EXPECT_EQ(odds->UmarenOdds[static_cast<size_t>(UmarenPairIndex(pair / 100, pair % 100))],
                want)
          << v->id << " pair " << pair;
      ++compared;
    }
    EXPECT_GE(compared, 10) << v->id;
  }
}

// On race day the calendar does not hold the day until final results come
// in: the race's class and rates then follow from the race id alone. Only
// the vote records of a campaign race are stored here.
TEST_F(PayoutRatesTest, CampaignRaceOddsWithoutTheCalendarDay) {
  devtools::SeasonOptions options;
  options.votesRace = 5;
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2023, options);
  ASSERT_TRUE(season.problem.empty()) << season.problem;
  std::string id;
  RaceAttributes attributes;
  int runners = 0;
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "RA") continue;
    devtools::ForEachRecord(f, [&](std::string_view r) {
      const std::string rid(r.substr(11, 16));
      // The 2-year-old win campaign of 2023 ran from June 3 to September 3;
      // July 1 had a campaign of its own.
      if (!id.empty() || StrToIntZ(r.substr(616, 2)) != 11 || rid.substr(14, 2) != "05" ||
          rid.substr(0, 8) < "20230603" || rid.substr(0, 8) > "20230903" ||
          rid.substr(0, 8) == "20230701") {
        return;
      }
      id = rid;
      attributes = {11, r[614], 0};
      runners = StrToIntZ(r.substr(881, 2));
    });
  }
  ASSERT_FALSE(id.empty());
  std::vector<std::string> lines;
  std::string h1Line;
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "H1" && f.kind != "H6") continue;
    devtools::ForEachRecord(f, [&](std::string_view r) {
      if (r.substr(11, 16) != id) return;
      lines.emplace_back(r.substr(0, r.size() - 2));
      if (f.kind == "H1") h1Line = lines.back();
    });
  }
  ASSERT_FALSE(h1Line.empty());
  ASSERT_GE(env_.vlm().RegisterFromFile(lines), 1);
  ASSERT_EQ(GetSpecialRateKind(RaceIdToRaceKey(id), attributes.grade, 11), 0)
      << "the calendar must not hold " << id;

  devtools::JvRecordBuilder h1("H1");
  h1.SetRaw(1, h1Line);
  const int64_t winNet =
      StrToInt64Z(h1.Get("HyoTotal", 0)) - StrToInt64Z(h1.Get("HenkanHyoTotal", 0));
  auto odds = std::make_unique<TOddsData>();
  ASSERT_EQ(LoadRaceOddsFromSource(kSourceVotes, RaceIdToRaceKey(id), id.substr(4, 4), attributes,
                                   runners, *odds),
            0);
  EXPECT_EQ(odds->ReturnRateClass, 7);
  EXPECT_EQ(odds->ReturnRates[0], 850);
  int compared = 0;
  for (int i = 0; i < runners; ++i) {
    const int horse = StrToIntZ(h1.Get("HyoTansyoKumi", i));
    const int64_t votes = StrToInt64Z(h1.Get("HyoTansyoHyo", i));
    if (horse < 1 || votes <= 0) continue;
    // 80% of the pool plus 5%, each cut to tenths of odds.
    const int64_t want = winNet * 8 / votes + winNet / (2 * votes);
    if (want < 11) continue;
    EXPECT_EQ(odds->TanOdds[horse], want) << "horse " << horse;
    ++compared;
  }
  EXPECT_GE(compared, 5);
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
      {"sanrentan 2005 race 11", IsSanrentanSold("05050111"), true},
      {"sanrentan 2005 race 1", IsSanrentanSold("05050101"), false},
      {"sanrentan 2008 undated race 1", IsSanrentanSold("05080101"), false},
      {"sanrentan 2009 race 1", IsSanrentanSold("05090101"), true},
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
  EXPECT_TRUE(IsSanrentanSold("2004081401020111"));
}

// Trifecta before the extension of 2008: the last four races of each
// racecourse and day, every race at the four summer courses of the trial
// from 2008-07-19, every race everywhere from 2008-09-13.
TEST_F(PayoutRatesTest, TrifectaOnTheLastFourRacesUntilTheExtension) {
  struct Case {
    const char* raceId;
    bool sold;
  } cases[] = {
      {"2004081401020109", true},  {"2004081401020108", false}, {"2004081404020112", false},
      {"2004100205040112", true},  {"2004100205040101", false}, {"2006052806030809", true},
      {"2006052806030808", false}, {"2008071301020501", false}, {"2008071301020509", true},
      {"2008071901030101", true},  {"2008071902010101", true},  {"2008071904010101", true},
      {"2008071910010101", true},  {"2008071903020701", false}, {"2008071903020710", true},
      {"2008090710020801", true},  {"2008090609040608", false}, {"2008091306040101", true},
      {"2008091309040101", true},  {"2011042408010501", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsSanrentanSold(c.raceId), c.sold) << c.raceId;
    EXPECT_EQ(TakeoutRate(kBetSanrentan, c.raceId, '\0', 0) != 0, c.sold) << c.raceId;
  }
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
