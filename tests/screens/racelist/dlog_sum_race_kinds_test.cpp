// The race attribute kinds of the aggregation (month, class, racecourse,
// distance, going, race number, field size, day of the meeting and the
// previous run's field size) over the three-day fixture store and single
// hand-made rows: which groups a run falls into, by kind.
#include "screens/racelist/dlog_sum_race_kinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/course_flags.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "dlog_sum_fixture.h"
#include "support/calendar_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using Captions = std::set<std::string>;

std::string RS(const char8_t* t) { return detail::SjisFromU8(t); }

class SumRaceKindsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    env_ = std::make_unique<test::TestVlm>();
    rows_ = test::StoreSumFixtureRows();
    // 新潟 races alone beside 小倉 on the first day of its meeting, as the
    // third meeting beside 中山 and 小倉 on the second.
    test::StoreCalendarDays({"20240907040301", "20240907100301", "20240908040302", "20240908060302",
                             "20240908100302"});
  }
  static void TearDownTestSuite() {
    env_.reset();
    rows_.clear();
  }
  void SetUp() override { ASSERT_EQ(rows_.size(), 60u); }

  // The stored row of a race ("yyyymmdd" + racecourse + race number) and horse.
  static OS_UD Row(const std::string& race, int horse) {
    for (const OS_UD& r : rows_) {
      if (RunDate8(r) == race.substr(0, 8) && r.OSJyoCD.view() == race.substr(8, 2) &&
          r.OSRaceNum.view() == race.substr(10, 2) && StrToIntZ(r.OSUmaban.view()) == horse) {
        return r;
      }
    }
    ADD_FAILURE() << race << " " << horse;
    return {};
  }
  // A central race of 2024-06-01 at 東京 (meeting 3, day 1), race 11,
  // 12 runners, turf 1600, ungraded.
  static OS_UD Made() {
    OS_UD r;
    r.OSJyoCD = "05";
    r.OSYear = "24";
    r.OSKai = '3';
    r.OSNichi = '1';
    r.OSRaceNum = "11";
    r.OSUmaban = "01";
    r.OSMonth = "06";
    r.OSDay = "01";
    r.OSStatus = kRunLoaded;
    r.OSGrade = ' ';
    r.OSKigo = "000";
    r.OSSyubetu = 13;
    r.OSJoken = 3 << 4;
    r.OSClass = 36;
    r.OSTorokuTosu = 12;
    r.OSSyussoTosu = 12;
    r.OSTrackCD = 11;
    r.OSKyori = 1600;
    r.OSBaba = 1;
    r.OSKakutei = r.OSNyusen = 1;
    return r;
  }
  // The captions of the groups a single run is counted in, building the kind
  // over a list of that run alone; the kind's group count checked too.
  static Captions CaptionsOf(int kind, const OS_UD& row, size_t groupCount, const OS_UD* prev = nullptr,
                             bool byPlan = false) {
    std::vector<OS_UD> one{row};
    std::vector<OS_UD> prevs;
    if (prev != nullptr) prevs.push_back(*prev);
    SumEngine e;
    e.rows = &one;
    e.prevRuns = prev != nullptr ? &prevs : nullptr;
    e.prevRunMode = 1;
    e.meetingAreaByPlan = byPlan;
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

std::vector<OS_UD> SumRaceKindsTest::rows_;
std::unique_ptr<test::TestVlm> SumRaceKindsTest::env_;

TEST_F(SumRaceKindsTest, MonthQuarterAndSeason) {
  // 中山 2024-03-01: March, the first quarter and the spring meetings.
  EXPECT_EQ(CaptionsOf(4, Row("202403010601", 1), 19), (Captions{RS(u8"  ３月"), RS(u8"１～３月"), RS(u8" 春競馬")}));
  SumBuildInput in;
  std::vector<OS_UD> one{Row("202403010601", 1)};
  in.rows = &one;
  EXPECT_EQ(RaceAttrGroupsOfRow(4, in, 0), (std::vector<int>{2, 12, 16}));
  // 札幌 races in summer only; a month of 0 counts in no month group.
  OS_UD r = Made();
  r.OSJyoCD = "01";
  r.OSMonth = "10";
  EXPECT_EQ(CaptionsOf(4, r, 19), (Captions{RS(u8"  10月"), RS(u8"10～12月"), RS(u8" 夏競馬")}));
  r.OSMonth = "00";
  EXPECT_EQ(CaptionsOf(4, r, 19), (Captions{RS(u8" 夏競馬")}));
}

TEST_F(SumRaceKindsTest, ClassGradeConditionsAndAges) {
  struct Case {
    const char* what;
    int cls, syubetu, joken;
    char grade;
    const char* kigo;
    uint8_t flags;
    Captions want;
  } const cases[] = {
      {"2-year-old 500万下 at age weights", 16, 11, 3 << 4, ' ', "000", 0,
       {RS(u8" 500万下"), RS(u8"500万下*"), RS(u8"  平場"), RS(u8"  馬齢"), RS(u8"２歳限定")}},
      {"listed race", 144, 13, 2 << 4, 'L', "A00", 0,
       {RS(u8"OPEN特別"), RS(u8"  重賞"), RS(u8"  別定"), RS(u8" (混合)"), RS(u8"３歳以上")}},
      {"G1 for fillies", 192, 12, (4 << 4) | 2, 'A', "N03", 0,
       {RS(u8"  Ｇ１"), RS(u8"  重賞"), RS(u8"牝馬限定"), RS(u8"  特別"), RS(u8" (国際)"), RS(u8" [指定]"), RS(u8"  定量"),
        RS(u8"３歳限定")}},
      {"handicap jump race", 40, 14, 1 << 4, ' ', "B02", kCourseJump,
       {RS(u8"1000万下"), RS(u8"  障害"), RS(u8"ハンデ戦"), RS(u8"  平場"), RS(u8"  (父)"), RS(u8" (若手)"), RS(u8"４歳以上")}},
      {"Arab newcomers", 8, 21, 0, ' ', "M04", kCourseArab,
       {RS(u8"  新馬"), RS(u8"  平場"), RS(u8" (九州)"), RS(u8" アラブ"), RS(u8" (特指)"), RS(u8"２歳限定")}},
      {"unknown class", 99, 0, 0, ' ', "C01", 0, {RS(u8"  平場"), RS(u8" (市抽)"), RS(u8" (指定)")}},
  };
  for (const Case& c : cases) {
    OS_UD r = Made();
    r.OSClass = static_cast<uint8_t>(c.cls);
    r.OSSyubetu = static_cast<uint8_t>(c.syubetu);
    r.OSJoken = static_cast<uint8_t>(c.joken);
    r.OSGrade = c.grade;
    r.OSKigo = c.kigo;
    r.OSCourseFlags = c.flags;
    EXPECT_EQ(CaptionsOf(5, r, 33), c.want) << c.what;
  }
  // Class codes 144-147 count as an open special race and as graded.
  for (int cls : {144, 147}) {
    OS_UD r = Made();
    r.OSClass = static_cast<uint8_t>(cls);
    const Captions got = CaptionsOf(5, r, 33);
    EXPECT_EQ(got.count(RS(u8"OPEN特別")) + got.count(RS(u8"  重賞")), 2u) << cls;
  }
  // Central races only.
  EXPECT_TRUE(CaptionsOf(5, Row("202406013001", 1), 33).empty());
}

TEST_F(SumRaceKindsTest, RacecourseAreasDirectionsAndLoops) {
  // 札幌 and 函館 are local meetings of neither side.
  for (const char* code : {"01", "02"}) {
    OS_UD r = Made();
    r.OSJyoCD = code;
    const Captions got = CaptionsOf(6, r, 27);
    EXPECT_EQ(got.count(RS(u8"ローカル")), 1u) << code;
    EXPECT_EQ(got.count(RS(u8" 東開催")) + got.count(RS(u8" 西開催")) + got.count(RS(u8"中央開催")), 0u) << code;
  }
  // 東京 turf 1600 by a west trainer: left-handed, east meeting.
  OS_UD r = Made();
  r.OSChok.KCArea = 2;
  EXPECT_EQ(CaptionsOf(6, r, 27), (Captions{RS(u8"  東京"), RS(u8" 東開催"), RS(u8"中央開催"), RS(u8" 表開催"),
                                            RS(u8" 東遠征"), RS(u8" 左回り")}));
  // 京都's outer turf loop, right-handed; the inner one on dirt counts in
  // no loop group.
  r = Made();
  r.OSJyoCD = "08";
  r.OSTrackCD = 18;
  r.OSCourseFlags = kCourseOuter;
  r.OSChok.KCArea = 1;
  EXPECT_EQ(CaptionsOf(6, r, 27), (Captions{RS(u8"  京都"), RS(u8" 西開催"), RS(u8"中央開催"), RS(u8" 表開催"),
                                            RS(u8" 西遠征"), RS(u8" 右回り"), RS(u8"京都芝外")}));
  r.OSCourseFlags = kCourseDirt;
  EXPECT_EQ(CaptionsOf(6, r, 27).count(RS(u8"京都芝内")), 0u);
  // 新潟 on 2024-09-07 ran beside 小倉 alone, but its meeting's other days
  // beside 中山 as the third meeting: the criterion moves it.
  r = Made();
  r.OSJyoCD = "04";
  r.OSKai = '3';
  r.OSNichi = '1';
  r.OSMonth = "09";
  r.OSDay = "07";
  EXPECT_EQ(CaptionsOf(6, r, 27, nullptr, false).count(RS(u8" 表開催")), 1u);
  const Captions byPlan = CaptionsOf(6, r, 27, nullptr, true);
  EXPECT_EQ(byPlan.count(RS(u8" 裏開催")), 1u);
  EXPECT_EQ(byPlan.count(RS(u8" 表開催")), 0u);
  // Local races count nowhere.
  EXPECT_TRUE(CaptionsOf(6, Row("202406013001", 1), 27).empty());
}

TEST_F(SumRaceKindsTest, DistanceBandsAndCorners) {
  // Groups 0-28 by distance; the corner groups apart.
  const auto distanceGroups = [](const OS_UD& r) {
    std::vector<OS_UD> one{r};
    SumBuildInput in;
    in.rows = &one;
    std::vector<int> out;
    for (int g : RaceAttrGroupsOfRow(7, in, 0)) {
      if (g <= 28) out.push_back(g);
    }
    return out;
  };
  struct Case {
    int distance;
    std::vector<int> groups;
  } const cases[] = {
      {1450, {23, 27}},      // "1400m～1600m", "～1500m"
      {1550, {23}},          // the band alone
      {1600, {6, 23, 28}},
      {1000, {0, 22, 27}},
      {1350, {23, 27}},      // 1301-1399 in the band above
      {2450, {26, 28}},
      {3600, {21, 26, 28}},
  };
  for (const Case& c : cases) {
    OS_UD r = Made();
    r.OSKyori = static_cast<uint16_t>(c.distance);
    EXPECT_EQ(distanceGroups(r), c.groups) << c.distance;
  }
  // 東京 turf 1600 and 2000 of the store, with their corners.
  EXPECT_EQ(CaptionsOf(7, Row("202406010501", 1), 35),
            (Captions{RS(u8"1600m"), RS(u8"1400m～1600m"), RS(u8"1600m～"), RS(u8"2回(180度)")}));
  EXPECT_EQ(CaptionsOf(7, Row("202406010502", 1), 35),
            (Captions{RS(u8"2000m"), RS(u8"1700m～2000m"), RS(u8"1600m～"), RS(u8"3回(270度)")}));
  // A jump race and a race without a track code count nowhere.
  EXPECT_TRUE(CaptionsOf(7, Row("202403010602", 1), 35).empty());
  OS_UD none = Made();
  none.OSCourseFlags = kCourseNoCode;
  EXPECT_TRUE(CaptionsOf(7, none, 35).empty());
}

TEST_F(SumRaceKindsTest, GoingBySurface) {
  EXPECT_EQ(CaptionsOf(11, Row("202403010602", 1), 12), (Captions{RS(u8"障害"), RS(u8"全")}));
  EXPECT_EQ(CaptionsOf(11, Row("202403010601", 1), 12), (Captions{RS(u8"ダ・ 良"), RS(u8"ダート"), RS(u8"全")}));
  OS_UD r = Made();
  r.OSBaba = 4;
  EXPECT_EQ(CaptionsOf(11, r, 12), (Captions{RS(u8"芝・不良"), RS(u8"芝"), RS(u8"全")}));
  r.OSBaba = 0;
  EXPECT_EQ(CaptionsOf(11, r, 12), (Captions{RS(u8"芝"), RS(u8"全")}));
  r.OSBaba = 1;
  r.OSCourseFlags = kCourseNoCode;
  EXPECT_EQ(CaptionsOf(11, r, 12), (Captions{RS(u8"全")}));
}

TEST_F(SumRaceKindsTest, RaceNumberAndTheLastRaceOfTheDay) {
  struct Case {
    const char* what;
    const char* place;
    char day;
    const char* month;
    const char* race;
    char grade;
    const char8_t* name;
    Captions want;
  } const cases[] = {
      {"ungraded 11R", "05", '1', "06", "11", ' ', u8"", {RS(u8"11Ｒ"), RS(u8"最終")}},
      {"graded 11R", "05", '1', "06", "11", 'B', u8"", {RS(u8"11Ｒ")}},
      {"graded 11R before the last", "05", '8', "11", "11", 'A', u8"アプローズ", {RS(u8"11Ｒ"), RS(u8"最終")}},
      {"12R", "09", '2', "04", "12", 'C', u8"", {RS(u8"12Ｒ"), RS(u8"最終")}},
      {"ungraded 10R of 中山's last day", "06", '8', "12", "10", ' ', u8"", {RS(u8"10Ｒ"), RS(u8"最終")}},
      {"graded 10R of 中山's last day", "06", '8', "12", "10", 'A', u8"ハッピーエンド", {RS(u8"10Ｒ"), RS(u8"最終")}},
      {"ungraded 10R of 東京 in June", "05", '3', "06", "10", ' ', u8"", {RS(u8"10Ｒ"), RS(u8"最終")}},
      {"ungraded 10R elsewhere", "05", '3', "07", "10", ' ', u8"", {RS(u8"10Ｒ")}},
      {"race 0", "05", '3', "06", "00", ' ', u8"", {}},
  };
  for (const Case& c : cases) {
    OS_UD r = Made();
    r.OSJyoCD = c.place;
    r.OSNichi = c.day;
    r.OSMonth = c.month;
    r.OSRaceNum = c.race;
    r.OSGrade = c.grade;
    r.OSRaceName = RS(c.name);
    EXPECT_EQ(CaptionsOf(17, r, 13), c.want) << c.what;
  }
}

TEST_F(SumRaceKindsTest, FieldSizeBandsAndTheFullGate) {
  // 東京 turf 2000 takes 18 runners; the table has no row of turf 1600.
  OS_UD r = Made();
  r.OSKyori = 2000;
  r.OSTorokuTosu = r.OSSyussoTosu = 3;
  EXPECT_EQ(CaptionsOf(20, r, 23), (Captions{RS(u8"  ～ 5頭"), RS(u8"ﾌﾙG未満")}));
  r.OSTorokuTosu = r.OSSyussoTosu = 18;
  EXPECT_EQ(CaptionsOf(20, r, 23), (Captions{RS(u8"18頭立"), RS(u8"15～"), RS(u8"ﾌﾙｹﾞｰﾄ")}));
  r.OSTorokuTosu = r.OSSyussoTosu = 20;
  EXPECT_EQ(CaptionsOf(20, r, 23), (Captions{RS(u8"15～"), RS(u8"ﾌﾙG超")}));
  // The store's 中山 dirt 1200 of 10 runners, one scratched: the registered
  // runners count unless the starters are chosen.
  const OS_UD n = Row("202403010601", 1);
  const Captions got = CaptionsOf(20, n, 23);
  EXPECT_EQ(got.count(RS(u8"10頭立")), 1u);
  EXPECT_EQ(got.count(RS(u8" 9～11頭")), 1u);
  SumTallyOptions starters;
  starters.useStarters = true;
  EXPECT_EQ(RowFieldSize(n, starters), 9);
  // A course without a row of the table, or a local course: unknown.
  r.OSKyori = 1600;
  EXPECT_EQ(CaptionsOf(20, r, 23), (Captions{RS(u8"15～"), RS(u8"ﾌﾙG不明")}));
  EXPECT_EQ(CaptionsOf(20, Row("202406013001", 1), 23), (Captions{RS(u8"８頭立"), RS(u8" 6～ 8頭"), RS(u8"ﾌﾙG不明")}));
}

TEST_F(SumRaceKindsTest, DayOfTheMeetingWeekdayAndWin5) {
  SumBuildInput in;
  std::vector<OS_UD> one{Made()};
  in.rows = &one;
  // Day "A" is day 10 of a meeting of Saturday 2024-06-01.
  one[0].OSNichi = 'A';
  std::vector<int> groups = RaceAttrGroupsOfRow(21, in, 0);
  std::erase_if(groups, [](int g) { return g == 17 || g == 18; });  // the meeting's continuity
  EXPECT_EQ(groups, (std::vector<int>{9, 13, 16, 30}));
  const Captions got = CaptionsOf(21, one[0], 32);
  for (const char8_t* c : {u8"10日目", u8"偶数日", u8"その他", u8"土曜日"}) EXPECT_EQ(got.count(RS(c)), 1u);
  // Day 1: odd, the first four days; a day of 0 counts in no day group.
  one[0].OSNichi = '1';
  groups = RaceAttrGroupsOfRow(21, in, 0);
  std::erase_if(groups, [](int g) { return g == 17 || g == 18; });
  EXPECT_EQ(groups, (std::vector<int>{0, 12, 14, 30}));
  one[0].OSNichi = '0';
  groups = RaceAttrGroupsOfRow(21, in, 0);
  std::erase_if(groups, [](int g) { return g == 17 || g == 18; });
  EXPECT_EQ(groups, (std::vector<int>{30}));
  // Central races only.
  EXPECT_TRUE(CaptionsOf(21, Row("202406013001", 1), 32).empty());
}

TEST_F(SumRaceKindsTest, PreviousFieldSizeAgainstThisOne) {
  OS_UD prev = Made();
  prev.OSTorokuTosu = prev.OSSyussoTosu = 10;
  const OS_UD now = Made();  // 12 runners
  EXPECT_EQ(CaptionsOf(42, now, 22, &prev), (Captions{RS(u8"10頭立"), RS(u8" 9～11頭"), RS(u8"頭数増")}));
  prev.OSTorokuTosu = prev.OSSyussoTosu = 12;
  EXPECT_EQ(CaptionsOf(42, now, 22, &prev), (Captions{RS(u8"12頭立"), RS(u8"12～14頭"), RS(u8"同頭数")}));
  prev.OSTorokuTosu = prev.OSSyussoTosu = 3;
  EXPECT_EQ(CaptionsOf(42, now, 22, &prev), (Captions{RS(u8"  ～ 5頭"), RS(u8"頭数増")}));
  prev.OSTorokuTosu = prev.OSSyussoTosu = 14;
  EXPECT_EQ(CaptionsOf(42, now, 22, &prev), (Captions{RS(u8"14頭立"), RS(u8"12～14頭"), RS(u8"頭数減")}));

  // An unknown previous field size counts nowhere, not even as the same.
  OS_UD none = Made();
  none.OSTorokuTosu = none.OSSyussoTosu = 0;
  OS_UD zero = Made();
  zero.OSTorokuTosu = zero.OSSyussoTosu = 0;
  EXPECT_TRUE(CaptionsOf(42, zero, 22, &none).empty());
  // A previous run not loaded, or none at all, counts nowhere.
  prev.OSStatus = kRunNotLoaded;
  EXPECT_TRUE(CaptionsOf(42, now, 22, &prev).empty());
  EXPECT_TRUE(CaptionsOf(42, now, 22).empty());
}

TEST_F(SumRaceKindsTest, BuildsAgreeWithTheRowTestOverTheStore) {
  std::vector<OS_UD> rows = rows_;
  for (int kind : {4, 5, 6, 7, 11, 17, 20, 21, 42}) {
    SumEngine e;
    e.rows = &rows;
    e.prevRuns = &rows;  // each row its own previous run
    e.prevRunMode = 1;
    e.filters.track = 1;  // turf only
    ASSERT_EQ(e.ShowSumKind(kind).what, SumShow::kGroups) << kind;
    std::vector<int64_t> runs(e.groups.size(), 0);
    SumBuildInput in;
    in.rows = &rows;
    in.prevRuns = &rows;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      if (RunDidNotStart(rows[static_cast<size_t>(i)]) || !TrackFilterPasses(1, rows[static_cast<size_t>(i)])) continue;
      for (int g : RaceAttrGroupsOfRow(kind, in, i)) ++runs[static_cast<size_t>(g)];
    }
    for (size_t g = 0; g < runs.size(); ++g) EXPECT_EQ(e.groups[g].Runs(), runs[g]) << kind << " " << g;
  }
  // The 34 turf runs of 東京: every one in "芝" and in "全".
  SumEngine e;
  e.rows = &rows;
  e.ShowSumKind(11);
  EXPECT_EQ(e.groups[8].Runs(), 34);
  EXPECT_EQ(e.groups[11].Runs(), 59);
}

}  // namespace
}  // namespace zelq
