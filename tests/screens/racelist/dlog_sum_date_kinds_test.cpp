// The date and race kinds of the aggregation over the three-day fixture
// store and small hand-made lists: years and months, meetings, weeks and
// days, their running totals, single races, race names and generations.
#include "screens/racelist/dlog_sum_date_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "dlog_sum_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

std::string DS(const char8_t* t) { return detail::SjisFromU8(t); }

// A run of one date "yymmdd" at 東京 (meeting 3, day 1), race 1.
OS_UD RunOn(const char* date6) {
  OS_UD r;
  const std::string d = date6;
  r.OSJyoCD = "05";
  r.OSYear = d.substr(0, 2);
  r.OSMonth = d.substr(2, 2);
  r.OSDay = d.substr(4, 2);
  r.OSKai = '3';
  r.OSNichi = '1';
  r.OSRaceNum = "01";
  r.OSUmaban = "01";
  r.OSStatus = kRunLoaded;
  r.OSKakutei = r.OSNyusen = 1;
  r.OSTorokuTosu = 10;
  return r;
}

class SumDateKindsTest : public test::SumFixtureSuite {
 protected:
  void SetUp() override {
    ASSERT_EQ(fixture_.size(), 60u);
    rows_copy_ = fixture_;
    e_.rows = &rows_copy_;
    e_.currentYear = 2024;
  }
  // Key text and runs of every group, in order.
  static std::vector<std::pair<std::string, int64_t>> Groups(const SumEngine& e) {
    std::vector<std::pair<std::string, int64_t>> out;
    for (const TDLDosu& g : e.groups) out.emplace_back(g.key, g.Runs());
    return out;
  }
  static std::vector<std::pair<std::string, int64_t>> Build(int kind, std::vector<OS_UD>& rows) {
    SumEngine e;
    e.rows = &rows;
    e.currentYear = 2024;
    EXPECT_EQ(e.ShowSumKind(kind).what, SumShow::kGroups) << kind;
    return Groups(e);
  }
  std::vector<OS_UD> rows_copy_;
  SumEngine e_;
};

using KeyRuns = std::vector<std::pair<std::string, int64_t>>;

TEST_F(SumDateKindsTest, YearsThenMonthsNewestFirst) {
  std::vector<OS_UD> rows = {RunOn("240210"), RunOn("240115"), RunOn("231220"), RunOn("231203"), RunOn("231105")};
  EXPECT_EQ(Build(18, rows), (KeyRuns{{DS(u8"2024年"), 2},
                                     {DS(u8"2023年"), 3},
                                     {DS(u8"2024年２月"), 1},
                                     {DS(u8"2024年１月"), 1},
                                     {DS(u8"2023年12月"), 2},
                                     {DS(u8"2023年11月"), 1}}));
  EXPECT_EQ(YearGroupKey(rows[2]), DS(u8"2023年"));
  EXPECT_EQ(MonthGroupKey(rows[2]), DS(u8"2023年12月"));
  // One month: one year and one month group.
  std::vector<OS_UD> one = {RunOn("240601")};
  EXPECT_EQ(Build(18, one), (KeyRuns{{DS(u8"2024年"), 1}, {DS(u8"2024年６月"), 1}}));
  // The store: 2024, June down to February.
  e_.ShowSumKind(18);
  EXPECT_EQ(Groups(e_), (KeyRuns{{DS(u8"2024年"), 59},
                                 {DS(u8"2024年６月"), 34},
                                 {DS(u8"2024年５月"), 0},
                                 {DS(u8"2024年４月"), 0},
                                 {DS(u8"2024年３月"), 17},
                                 {DS(u8"2024年２月"), 8}}));
}

TEST_F(SumDateKindsTest, YearMonthRunningTotals) {
  std::vector<OS_UD> rows = {RunOn("120105"), RunOn("100315"), RunOn("100110")};
  const KeyRuns got = Build(98, rows);
  ASSERT_EQ(got.size(), 3u + 25u);  // 2012-2010, January 2012 back to January 2010
  EXPECT_EQ(got[0], (std::pair<std::string, int64_t>{DS(u8"2012年"), 3}));
  EXPECT_EQ(got[1], (std::pair<std::string, int64_t>{DS(u8"2011年"), 2}));
  EXPECT_EQ(got[2], (std::pair<std::string, int64_t>{DS(u8"2010年"), 2}));
  EXPECT_EQ(got[3], (std::pair<std::string, int64_t>{DS(u8"2012年 1月"), 3}));
  EXPECT_EQ(got[4], (std::pair<std::string, int64_t>{DS(u8"2011年12月"), 2}));
  // March 2010 counts from its own month on; the oldest month holds its own row.
  const auto runsOf = [&](const char8_t* key) {
    for (const auto& [k, n] : got) {
      if (k == DS(key)) return n;
    }
    ADD_FAILURE() << "no group";
    return int64_t{-1};
  };
  EXPECT_EQ(runsOf(u8"2010年 3月"), 2);
  EXPECT_EQ(runsOf(u8"2010年 2月"), 1);
  EXPECT_EQ(got.back(), (std::pair<std::string, int64_t>{DS(u8"2010年 1月"), 1}));
  EXPECT_EQ(MonthRunningKey(rows[1]), DS(u8"2010年 3月"));
}

TEST_F(SumDateKindsTest, WeeksDaysAndTheirRunningTotals) {
  // 2024-06-01 is a Saturday, 03-01 a Friday, 02-24 a Saturday; 59 runs started.
  e_.ShowSumKind(92);
  EXPECT_EQ(Groups(e_), (KeyRuns{{"20240602", 34}, {"20240303", 17}, {"20240225", 8}}));
  // Saturday and Sunday of one racing week share its group.
  std::vector<OS_UD> weekend = {RunOn("240602"), RunOn("240601"), RunOn("240528")};
  EXPECT_EQ(Build(92, weekend), (KeyRuns{{"20240602", 2}, {"20240526", 1}}));
  EXPECT_EQ(Build(93, weekend), (KeyRuns{{"20240602", 1}, {"20240601", 1}, {"20240528", 1}}));
  // Running totals: the oldest period holds only its own rows.
  e_.ShowSumKind(99);
  EXPECT_EQ(Groups(e_), (KeyRuns{{"20240602", 59}, {"20240303", 25}, {"20240225", 8}}));
  e_.ShowSumKind(100);
  EXPECT_EQ(Groups(e_), (KeyRuns{{"20240601", 59}, {"20240301", 25}, {"20240224", 8}}));
  // Each running group sums the day groups not after it, in every tally.
  e_.filters.track = 1;  // turf only
  e_.ShowSumKind(93);
  const SumGroups days = e_.groups;
  e_.ShowSumKind(100);
  ASSERT_EQ(e_.groups.size(), days.size());
  for (size_t g = 0; g < days.size(); ++g) {
    TDLDosu sum;
    for (const TDLDosu& d : days) {
      if (d.key <= days[g].key) AddSumTallies(sum, d);
    }
    EXPECT_EQ(e_.groups[g].place, sum.place) << g;
    EXPECT_EQ(e_.groups[g].prize, sum.prize) << g;
    EXPECT_EQ(e_.groups[g].payTan, sum.payTan) << g;
    EXPECT_EQ(e_.groups[g].timeSum, sum.timeSum) << g;
  }
  // The periods keep no minimum race count.
  e_.filters.track = 0;
  e_.raceCountText = "20";
  e_.ShowSumKind(93);
  EXPECT_EQ(e_.groups.size(), 3u);
}

TEST_F(SumDateKindsTest, SingleRacesMeetingsNamesAndGenerations) {
  // Two runners of one race share a group named by the race; its number is
  // the index of its first row, its second key the race id.
  e_.ShowSumKind(144);
  EXPECT_EQ(e_.groups.size(), 6u);
  const auto race = std::find_if(e_.groups.begin(), e_.groups.end(), [](const TDLDosu& g) {
    return g.key2 == "2024060105030101";
  });
  ASSERT_NE(race, e_.groups.end());
  EXPECT_EQ(race->Runs(), 12);
  EXPECT_TRUE(race->key.starts_with(DS(u8"[240601東京 1R] "))) << race->key;
  EXPECT_EQ(rows_copy_[static_cast<size_t>(race->keyNum)].OSRaceNum.view(), "01");
  EXPECT_TRUE(race->keyNum == 0 || RunRaceKey(rows_copy_[static_cast<size_t>(race->keyNum) - 1]) !=
                                       RunRaceKey(rows_copy_[static_cast<size_t>(race->keyNum)]));
  // Meetings: 東京's third and first meetings, 中山's second, the local
  // course's (code 30, 門別).
  e_.ShowSumKind(85);
  std::vector<std::string> keys;
  for (const TDLDosu& g : e_.groups) keys.push_back(g.key);
  std::sort(keys.begin(), keys.end());
  std::vector<std::string> want = {DS(u8"2024年 1東京"), DS(u8"2024年 1門別"), DS(u8"2024年 2中山"), DS(u8"2024年 3東京")};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(keys, want);
  // The minimum race count drops the meetings of fewer runs.
  e_.raceCountText = "20";
  e_.ShowSumKind(85);
  keys.clear();
  for (const TDLDosu& g : e_.groups) keys.push_back(g.key);
  EXPECT_EQ(keys, (std::vector<std::string>{DS(u8"2024年 3東京")}));
  e_.raceCountText = "1";
  // Generations by the year of the clock, whatever the race's year.
  e_.ShowSumKind(47);
  ASSERT_EQ(e_.groups.size(), 1u);
  EXPECT_EQ(e_.groups[0].key, DS(u8"現 4歳(2020年産)"));
  e_.currentYear = 2031;
  e_.ShowSumKind(47);
  EXPECT_EQ(e_.groups[0].key, DS(u8"現11歳(2020年産)"));
  // A race name padded to 12 bytes and its special-race number.
  std::vector<OS_UD> named = {RunOn("240526"), RunOn("240526")};
  named[0].OSRaceName = DS(u8"ダービー");
  named[0].OSTokuNum = 102;
  named[1].OSRaceName = DS(u8"ダービー");
  named[1].OSTokuNum = 102;
  EXPECT_EQ(Build(46, named), (KeyRuns{{DS(u8"ダービー") + "    0102", 2}}));
}

}  // namespace
}  // namespace zelq
