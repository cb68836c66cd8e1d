// The market kinds of the aggregation over the three-day fixture store with
// a time-series odds file (東京 2024-06-01 R1) and place votes (the same
// race and 中山 2024-03-01 R1, whose horse 10 was scratched): which groups
// a run falls into, by kind.
#include "screens/racelist/dlog_sum_market.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "intake/odds/odds_cache.h"
#include "../results/race/results_votes_fixture.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "dlog_sum_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;
using Captions = std::set<std::string>;

constexpr const char* kTokyo1 = "2024060105030101";   // 12 runners, series and votes
constexpr const char* kNakayama1 = "2024030106020101";  // 10 runners, horse 10 scratched

// Point 1 of 東京 R1: horse 2 the 5th favourite (2nd at the end), horses
// 3-5 one place up; win odds (n x 10 + 5) tenths, place lower odds 1.0 for
// horse 1 and (10 + n) tenths for the others, place popularity n.
int PointNinki(int n) {
  if (n == 2) return 5;
  if (n >= 3 && n <= 5) return n - 1;
  return n;
}

void StoreSeries() {
  JvRecordBuilder b("O1");
  b.Header('1', "20240601").SetRaceId(kTokyo1).Set("HappyoTime", "06011500");
  for (int n = 1; n <= 12; ++n) {
    b.SetAt("OddsTansyoUmaban", n - 1, n).SetAt("OddsTansyoOdds", n - 1, n * 10 + 5)
        .SetAt("OddsTansyoNinki", n - 1, PointNinki(n));
    b.SetAt("OddsFukusyoUmaban", n - 1, n).SetAt("OddsFukusyoOddsLow", n - 1, n == 1 ? 10 : 10 + n)
        .SetAt("OddsFukusyoOddsHigh", n - 1, 20 + n).SetAt("OddsFukusyoNinki", n - 1, n);
  }
  ASSERT_TRUE(b.ok()) << b.error();
  std::string line = b.record();
  line.resize(line.size() - 2);
  const std::string path = JiOddsFilePath(kTokyo1, 0);
  std::filesystem::create_directories(SjisToPath(path).parent_path());
  ASSERT_TRUE(SaveStringsToFile({line}, path));
}

class SumMarketTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    env_ = std::make_unique<test::TestVlm>();
    rows_ = test::StoreSumFixtureRows();
    StoreSeries();
    // Place votes: horse 1 holds most of the pool, then falling by number.
    test::RaceVoteSpec tokyo;
    tokyo.runners = 12;
    tokyo.tan.assign(12, 100);
    tokyo.fuku = {900000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000, 500, 100};
    test::StoreRaceVotes(kTokyo1, tokyo);
    test::RaceVoteSpec nakayama;
    nakayama.runners = 10;
    nakayama.tan.assign(10, 100);
    nakayama.fuku = {10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 0};
    test::StoreRaceVotes(kNakayama1, nakayama);
  }
  static void TearDownTestSuite() {
    env_.reset();
    rows_.clear();
  }
  void SetUp() override {
    ASSERT_EQ(rows_.size(), 60u);
    Shared().OddsFile.JikeiCond[1] = "01000001";  // the first snapshot
    ClearOddsCache();
  }
  // The stored row of a race and horse.
  static OS_UD Row(const char* raceId, int horse) {
    for (const OS_UD& r : rows_) {
      if (RunDate8(r) == std::string(raceId).substr(0, 8) && r.OSJyoCD.view() == std::string(raceId).substr(8, 2) &&
          r.OSRaceNum.view() == std::string(raceId).substr(14, 2) && StrToIntZ(r.OSUmaban.view()) == horse) {
        return r;
      }
    }
    ADD_FAILURE() << raceId << " " << horse;
    return {};
  }
  // The captions of the groups a single run is counted in, building the kind
  // over a list of that run alone; the kind's group count checked too.
  static Captions CaptionsOf(int kind, const OS_UD& row, size_t groupCount, int trend = 0) {
    std::vector<OS_UD> one{row};
    SumEngine e;
    e.rows = &one;
    e.ninkiTrend = trend;
    EXPECT_EQ(e.ShowSumKind(kind).what, SumShow::kGroups) << kind;
    EXPECT_EQ(e.groups.size(), groupCount) << kind;
    Captions c;
    for (const TDLDosu& g : e.groups) {
      if (g.Runs() > 0) c.insert(g.key);
    }
    return c;
  }
  static std::vector<OS_UD> rows_;
  static std::unique_ptr<test::TestVlm> env_;
};

std::vector<OS_UD> SumMarketTest::rows_;
std::unique_ptr<test::TestVlm> SumMarketTest::env_;

std::string S(const char8_t* t) { return detail::SjisFromU8(t); }

TEST_F(SumMarketTest, PopularityBandsAndTheRangeGroup) {
  OS_UD nineteenth = Row(kTokyo1, 12);
  nineteenth.OSNinki = 19;
  Captions want = {S(u8"19番以下"), S(u8"2～ 人気"), S(u8"3～ 人気"), S(u8"4～ 人気"), S(u8"5～ 人気"),
                   S(u8"6～ 人気"), S(u8"7～ 人気"), S(u8"10～人気"), S(u8"11～人気"), S(u8"14～人気")};
  EXPECT_EQ(CaptionsOf(9, nineteenth, 40), want);
  want = {S(u8"１番人気"), S(u8"1～2人気"), S(u8"1～3人気"), S(u8"1～5人気"), S(u8"指1-18人")};
  EXPECT_EQ(CaptionsOf(9, Row(kTokyo1, 1), 40), want);
  want = {S(u8"10番人気"), S(u8"6～10人"), S(u8"10～12人"), S(u8"2～ 人気"), S(u8"3～ 人気"), S(u8"4～ 人気"), S(u8"5～ 人気"),
          S(u8"6～ 人気"), S(u8"7～ 人気"), S(u8"10～人気"), S(u8"指1-18人")};
  EXPECT_EQ(CaptionsOf(9, Row(kTokyo1, 10), 40), want);
  // Other races count alike; no popularity counts nowhere.
  EXPECT_EQ(CaptionsOf(9, Row("2024060130010101", 3), 40).count(S(u8"３番人気")), 1u);
  OS_UD none = Row(kTokyo1, 3);
  none.OSNinki = 0;
  EXPECT_TRUE(CaptionsOf(9, none, 40).empty());
}

TEST_F(SumMarketTest, PopularityAtAPointAndByVotes) {
  // Point 1 of the series; a race without a series file counts nowhere.
  EXPECT_EQ(CaptionsOf(124, Row(kTokyo1, 2), 40).count(S(u8"５番人気")), 1u);
  EXPECT_TRUE(CaptionsOf(124, Row("2024060105030102", 2), 40).empty());
  // Another timing for slot 1 (a second snapshot, which the file lacks)
  // takes effect at the next build.
  Shared().OddsFile.JikeiCond[1] = "01000002";
  EXPECT_TRUE(CaptionsOf(124, Row(kTokyo1, 2), 40).empty());
  Shared().OddsFile.JikeiCond[1] = "01000001";
  // Place popularity at point 1 and by the stored place votes.
  EXPECT_EQ(CaptionsOf(130, Row(kTokyo1, 7), 40).count(S(u8"７番人気")), 1u);
  EXPECT_EQ(CaptionsOf(129, Row(kTokyo1, 1), 40).count(S(u8"１番人気")), 1u);
  EXPECT_EQ(CaptionsOf(129, Row(kNakayama1, 1), 40).count(S(u8"１番人気")), 1u);
  // The scratched horse reads no vote-count value.
  EXPECT_EQ(SumNinkiValue(kNinkiByVotes, Row(kNakayama1, 10)), 0);
  EXPECT_EQ(SumFukuOddsValue(0, Row(kNakayama1, 10)), 0);
  EXPECT_EQ(SumNinkiValue(kNinkiByVotes, Row(kNakayama1, 2)), 2);
  // The place range names its own bounds.
  SumEngine e;
  std::vector<OS_UD> rows = rows_;
  e.rows = &rows;
  e.ranges.fukuNinki = {2, 5};
  e.ShowSumKind(129);
  EXPECT_EQ(e.groups[39].key, S(u8"指2-5人"));
  e.ShowSumKind(9);
  EXPECT_EQ(e.groups[39].key, S(u8"指1-18人"));
}

TEST_F(SumMarketTest, PopularityTrendBetweenTwoPoints) {
  // "指定時系列１→確定": 5th at point 1, 2nd at the end.
  Captions want = {S(u8"      → 上位人気"), S(u8" 4～5 →   2 人気")};
  EXPECT_EQ(CaptionsOf(138, Row(kTokyo1, 2), 39, 0), want);
  want = {S(u8"      → 下位人気"), S(u8"    2 →   3 人気")};
  EXPECT_EQ(CaptionsOf(138, Row(kTokyo1, 3), 39, 0), want);
  want = {S(u8"      → 同一人気"), S(u8"10～  →10～ 人気")};
  EXPECT_EQ(CaptionsOf(138, Row(kTokyo1, 11), 39, 0), want);
  // No series file, or no item chosen: skipped.
  EXPECT_TRUE(CaptionsOf(138, Row("2024060105030102", 2), 39, 0).empty());
  EXPECT_TRUE(CaptionsOf(138, Row(kTokyo1, 2), 39, -1).empty());
  // Place: point 1 (popularity n) to the votes (horse 1 first, then by number).
  want = {S(u8"      → 同一人気"), S(u8"    1 →   1 人気")};
  EXPECT_EQ(CaptionsOf(139, Row(kTokyo1, 1), 39, 0), want);
  // The items' two points.
  struct Case {
    int item, first, second;
  } const cases[] = {{0, 1, 0}, {3, 4, 0}, {4, 2, 1}, {5, 3, 1}, {7, 1, 2}, {9, 4, 2}, {12, 4, 3}, {15, 3, 4}};
  for (const Case& c : cases) {
    int first = -1, second = -1;
    ASSERT_TRUE(NinkiTrendPoints(c.item, first, second)) << c.item;
    EXPECT_EQ(first, c.first) << c.item;
    EXPECT_EQ(second, c.second) << c.item;
  }
  int a = 0, b = 0;
  EXPECT_FALSE(NinkiTrendPoints(16, a, b));
}

TEST_F(SumMarketTest, WinOddsBandsNoOddsAndTheRange) {
  const std::string range = S(u8"指 1.0～9999.9");
  OS_UD row = Row(kTokyo1, 3);
  row.OSTanOdds = 1.5;
  EXPECT_EQ(CaptionsOf(19, row, 15), (Captions{S(u8"   1.5～ 1.9"), range}));
  row.OSTanOdds = 0;
  EXPECT_EQ(CaptionsOf(19, row, 15), (Captions{S(u8"データ無し")}));
  row.OSTanOdds = 100.0;
  EXPECT_EQ(CaptionsOf(19, row, 15), (Captions{S(u8" 100.0～"), range}));
  // Halves round to even.
  EXPECT_EQ(SumTanOddsValue(0, [] { OS_UD r; r.OSTanOdds = 2.25; return r; }()), 22);
  // Central races only.
  EXPECT_TRUE(CaptionsOf(19, Row("2024060130010101", 1), 15).empty());
  // At point 1: 2.5 from the series; without a series file "データ無し".
  EXPECT_EQ(CaptionsOf(120, Row(kTokyo1, 2), 15), (Captions{S(u8"   2.0～ 2.9"), range}));
  EXPECT_EQ(CaptionsOf(120, Row("2024060105030102", 2), 15), (Captions{S(u8"データ無し")}));
  // A range of its own.
  std::vector<OS_UD> rows = rows_;
  SumEngine e;
  e.rows = &rows;
  e.ranges.tanOdds = {15, 35};
  e.ShowSumKind(19);
  EXPECT_EQ(e.groups[14].key, S(u8"指定 1.5～ 3.5"));
  // Horses 2 and 3 of the five central races hold odds 2.0 and 3.0.
  EXPECT_EQ(e.groups[14].Runs(), 10);
}

TEST_F(SumMarketTest, PlaceLowerOddsBands) {
  const std::string range = S(u8"指 1.0～999.9");
  // Point 1: horse 1 at 1.0, horse 3 at 1.3.
  EXPECT_EQ(CaptionsOf(134, Row(kTokyo1, 1), 18),
            (Captions{S(u8"   1.0～ 1.0"), S(u8"   1.0～ 1.1"), S(u8"   1.0～ 1.4"), S(u8"   1.0～ 1.9"), range}));
  EXPECT_EQ(CaptionsOf(134, Row(kTokyo1, 3), 18),
            (Captions{S(u8"   1.2～ 1.4"), S(u8"   1.0～ 1.4"), S(u8"   1.0～ 1.9"), range}));
  // By votes: horse 1 holds nearly the whole pool; the store's estimate
  // decides the band.
  const int low = SumFukuOddsValue(0, Row(kTokyo1, 1));
  ASSERT_EQ(low, 10);
  EXPECT_EQ(CaptionsOf(128, Row(kTokyo1, 1), 18),
            (Captions{S(u8"   1.0～ 1.0"), S(u8"   1.0～ 1.1"), S(u8"   1.0～ 1.4"), S(u8"   1.0～ 1.9"), range}));
  // No votes stored: "データ無し".
  EXPECT_EQ(CaptionsOf(128, Row("2024060105030102", 1), 18), (Captions{S(u8"データ無し")}));
}

TEST_F(SumMarketTest, PayoutBands) {
  OS_UD row = Row(kTokyo1, 5);
  struct Case {
    int pay;
    Captions want;
  } const cases[] = {
      {100, {S(u8"  100円"), S(u8"  100～  190円"), S(u8"  100～  990円")}},
      {0, {S(u8" (無し)")}},
      {90, {}},
      {350, {S(u8"  300～  390円"), S(u8"  300～  499円"), S(u8"  100～  990円")}},
      {12340, {S(u8"10000円～"), S(u8" 1000円～")}},
  };
  for (const Case& c : cases) {
    row.OSPayTan = c.pay;
    row.OSPayFuku = c.pay;
    EXPECT_EQ(CaptionsOf(83, row, 27), c.want) << c.pay;
    EXPECT_EQ(CaptionsOf(82, row, 27), c.want) << c.pay;
  }
  EXPECT_TRUE(CaptionsOf(83, Row("2024060130010101", 1), 27).empty());
}

TEST_F(SumMarketTest, BuildsAgreeWithTheRowTestAndDriveTheProgressBar) {
  std::vector<OS_UD> rows = rows_;
  for (int kind : {9, 19, 82, 83, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135,
                   136, 137, 138, 139}) {
    SumEngine e;
    e.rows = &rows;
    e.ShowSumKind(kind);
    std::vector<int64_t> runs(e.groups.size(), 0);
    SumBuildInput in;
    in.rows = &rows;
    in.first = 0;
    in.last = static_cast<int>(rows.size()) - 1;
    for (const OS_UD& r : rows) {
      if (RunDidNotStart(r)) continue;
      for (int g : MarketGroupsOfRow(kind, in, r)) ++runs[static_cast<size_t>(g)];
    }
    for (size_t g = 0; g < runs.size(); ++g) EXPECT_EQ(e.groups[g].Runs(), runs[g]) << kind << " " << g;
    EXPECT_EQ(env_->progress().total(), 59) << kind;
    EXPECT_FALSE(env_->progress().shown()) << kind;
  }
  // An empty period gives every group, each empty.
  SumEngine empty;
  empty.rows = &rows;
  empty.period = {1, "240401", "240402"};  // no race
  empty.ShowSumKind(83);
  ASSERT_EQ(empty.groups.size(), 27u);
  for (const TDLDosu& g : empty.groups) EXPECT_EQ(g.Runs(), 0);
  // Every run with a popularity counts once in the popularity groups 0-18.
  SumEngine e;
  e.rows = &rows;
  e.ShowSumKind(9);
  int64_t n = 0;
  for (int g = 0; g <= 18; ++g) n += e.groups[static_cast<size_t>(g)].Runs();
  EXPECT_EQ(n, 59);
}

}  // namespace
}  // namespace zelq
