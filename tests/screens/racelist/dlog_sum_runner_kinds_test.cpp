// The runner kinds of the aggregation (age, weight carried, body weight,
// bracket and horse numbers, blinker and the others): tables of hand-made
// runs and the groups they fall into, the scales' captions, and the kinds
// over the three-day fixture store.
#include "screens/racelist/dlog_sum_runner_kinds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/sjis_literal.h"
#include "foundation/weight_for_age.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "dlog_sum_fixture.h"
#include "dlog_sum_kind_cases.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using Captions = std::set<std::string>;

// The grouping code yields Shift-JIS captions, so the UTF-8 literals are converted before they are
// compared. Being a set, the result ignores the order of groups, and a caption listed twice counts
// once.
Captions RunnerCaptions(std::initializer_list<const char8_t*> texts) {
  Captions c;
  for (const char8_t* t : texts) c.insert(detail::SjisFromU8(t));
  return c;
}

// Rows come from fixture_, which the base suite owns. Build only points an engine at them, so a
// test must not change them for the tests that follow.
class SumRunnerKindsTest : public test::SumFixtureSuite {
 protected:
  // The groups of the kind built over the fixture rows.
  static SumGroups Build(int kind, const std::vector<OS_UD>* prevRuns = nullptr) {
    // A new engine for each call keeps groups of one kind from leaking into the next. It borrows
    // both lists by pointer, so prevRuns has to outlive the call only.
    SumEngine e;
    e.rows = &fixture_;
    e.prevRuns = prevRuns;
    e.prevRunMode = prevRuns != nullptr ? 1 : 0;
    // An ASSERT cannot be used in a function that returns a value, so a failed build is reported
    // here and the groups are still returned. Callers that index high groups therefore check the
    // size first where a short list would be read out of bounds.
    EXPECT_EQ(e.ShowSumKind(kind).what, SumShow::kGroups) << kind;
    return e.groups;
  }
};

// One edit to the standard hand-made run and the exact captions it must then fall under. An empty
// want means that the run joins no group at all. Without prevEdit no previous run is handed over.
struct RunnerCase {
  const char* what;
  int kind;
  size_t groups;
  std::function<void(OS_UD&)> edit;
  Captions want;
  // A previous-run entry (loaded unless the edit says otherwise) for the
  // previous-run kinds and kind 44.
  std::function<void(OS_UD&)> prevEdit = nullptr;
};

// The sets are compared whole, so a group too many fails just as a missing one does. That is how
// the cases for absent values show that 0, 999 or an unloaded entry adds nothing to a scale.
TEST_F(SumRunnerKindsTest, RunsFallIntoTheGroupsOfTheirValues) {
  // Age is the run's year less the first two digits of UXCode: 24 - 22 = 2, and "X0" gives no age.
  // OSFutan is in tenths of a kilogram, and the ratio to body weight goes up to the next half
  // percent: 55.0 / 480 = 11.46 %, so "～11.5%". 48 / 480 = 10.0 % still reads "～11.0%", the lowest
  // step seen here, and 65 / 500 = 13 % lands in the open top group. One run joins one group in
  // each scale of its kind, hence several captions per case.
  const RunnerCase cases[] = {
      {"2-year-old in August", 8, 30,
       [](OS_UD& r) { r.OSUma.UXCode = "22100001"; },
       RunnerCaptions({u8"２歳・7-9月", u8"2～3歳", u8"2～3歳春", u8"２歳"})},
      {"7-year-old in May", 8, 30,
       [](OS_UD& r) { r.OSUma.UXCode = "17100001"; r.OSMonth = "05"; },
       RunnerCaptions({u8"７歳以上", u8"4歳～", u8"5歳～", u8"７歳"})},
      {"3-year-old in March", 8, 30,
       [](OS_UD& r) { r.OSUma.UXCode = "21100001"; r.OSMonth = "03"; },
       RunnerCaptions({u8"３歳・1-3月", u8"2～3歳", u8"2～3歳春", u8"３歳"})},
      {"a key without a birth year", 8, 30, [](OS_UD& r) { r.OSUma.UXCode = "X0100001"; }, {}},
      {"55.0 kg on 480 kg", 13, 53,
       [](OS_UD& r) { r.OSFutan = 550; },
       RunnerCaptions({u8"53.5～55kg", u8"減：無・不明", u8"体重比～11.5%", u8"55kg"})},
      {"49.5 kg and an apprentice", 13, 53,
       [](OS_UD& r) { r.OSFutan = 495; r.OSMinarai = 3; },
       RunnerCaptions({u8"49.5～51kg", u8"減：▲(3K)", u8"体重比～11.0%"})},
      {"48 kg", 13, 53,
       [](OS_UD& r) { r.OSFutan = 480; r.OSMinarai = 4; },
       RunnerCaptions({u8"    ～49kg", u8"体重比～11.0%", u8"～48kg"})},
      {"65 kg", 13, 53,
       [](OS_UD& r) { r.OSFutan = 650; r.OSBataiju = 500; },
       RunnerCaptions({u8"59.5～", u8"減：無・不明", u8"体重比～", u8"64kg～"})},
      {"no weighing (999)", 13, 53,
       [](OS_UD& r) { r.OSBataiju = 999; },
       RunnerCaptions({u8"55.5～57kg", u8"減：無・不明", u8"56kg"})},
      {"no weighing (0)", 13, 53,
       [](OS_UD& r) { r.OSBataiju = 0; },
       RunnerCaptions({u8"55.5～57kg", u8"減：無・不明", u8"56kg"})},
      {"480 kg, 4 kg up", 14, 21,
       [](OS_UD& r) { r.OSZogen = 4; },
       RunnerCaptions({u8" 480～499kg", u8"指300～700kg", u8"  +4～ +9kg", u8"　今回増"})},
      {"399 kg, 20 kg down", 14, 21,
       [](OS_UD& r) { r.OSBataiju = 399; r.OSZogen = -20; },
       RunnerCaptions({u8"    ～399kg", u8"指300～700kg", u8"    ～-20kg", u8"　今回減"})},
      {"a first start", 14, 21,
       [](OS_UD& r) { r.OSBataiju = 540; r.OSZogen = 999; },
       RunnerCaptions({u8" 540～", u8"指300～700kg", u8" 不・初・未"})},
      {"no weighing", 14, 21,
       [](OS_UD& r) { r.OSBataiju = 999; r.OSZogen = 999; },
       RunnerCaptions({u8" 不・初・未"})},
      {"the same weight last time", 145, 21,
       [](OS_UD&) {},
       RunnerCaptions({u8" 500～519kg", u8"指300～700kg", u8"  -3～ +3kg", u8"　同体重"}),
       [](OS_UD& p) { p.OSBataiju = 500; p.OSZogen = 0; }},
      {"no previous run read", 145, 21, [](OS_UD&) {}, {}, [](OS_UD& p) { p.OSStatus = kRunNotLoaded; }},
      {"bracket 8", 15, 8, [](OS_UD& r) { r.OSWakuban = 8; }, RunnerCaptions({u8"８枠"})},
      {"bracket 0", 15, 8, [](OS_UD& r) { r.OSWakuban = 0; }, {}},
      {"bracket 3 last time", 86, 8, [](OS_UD&) {}, RunnerCaptions({u8"３枠"}),
       [](OS_UD& p) { p.OSWakuban = 3; }},
      {"horse 16 of 16", 16, 22,
       [](OS_UD& r) { r.OSUmaban = "16"; },
       RunnerCaptions({u8"16番", u8"偶数", u8"大外"})},
      {"horse 1 of 16", 16, 22, [](OS_UD&) {}, RunnerCaptions({u8"１番", u8"奇数"})},
      {"horse 19 of 19", 16, 22,
       [](OS_UD& r) { r.OSUmaban = "19"; r.OSTorokuTosu = 19; },
       RunnerCaptions({u8"他", u8"奇数", u8"大外"})},
      {"horse 0", 16, 22, [](OS_UD& r) { r.OSUmaban = "00"; }, {}},
      {"horse 8 of 8 last time", 87, 22, [](OS_UD&) {},
       RunnerCaptions({u8" ８番", u8" 偶数", u8" 大外"}),
       [](OS_UD& p) { p.OSUmaban = "08"; p.OSTorokuTosu = 8; }},
      {"horse 0 last time", 87, 22, [](OS_UD&) {}, RunnerCaptions({u8"  他"}),
       [](OS_UD& p) { p.OSUmaban = "00"; }},
      {"blinker on, gelding, (外), marked, rain", 44, 22,
       [](OS_UD& r) { r.OSBlinker = 1; r.OSSexCD = 3; r.OSUmaKigo = 26; r.OSRowFlag = kRowFlagMarked; r.OSTenko = 4; },
       RunnerCaptions({u8"BL使用", u8"セン", u8"牡・セン", u8"  [外]馬", u8"★マーク", u8"雨・小雨"})},
      {"(父)(外)(地) symbol 40, filly, snow", 44, 22,
       [](OS_UD& r) { r.OSSexCD = 2; r.OSUmaKigo = 40; r.OSTenko = 6; },
       RunnerCaptions({u8"BL非・不", u8"牝", u8"  (父)馬", u8"  (外)馬", u8"  (地)馬", u8"非マーク", u8"雪・小雪"})},
      {"blinker on both times", 44, 22,
       [](OS_UD& r) { r.OSBlinker = 1; },
       RunnerCaptions({u8"BL使用", u8"BL使→使", u8"牡", u8"牡・セン", u8" 無・不明", u8"非マーク", u8"晴・曇"}),
       [](OS_UD& p) { p.OSBlinker = 1; }},
      {"blinker off after one", 44, 22,
       [](OS_UD&) {},
       RunnerCaptions({u8"BL非・不", u8"BL使→非不", u8"牡", u8"牡・セン", u8" 無・不明", u8"非マーク", u8"晴・曇"}),
       [](OS_UD& p) { p.OSBlinker = 1; }},
      {"blinker on without a previous run", 44, 22,
       [](OS_UD& r) { r.OSBlinker = 1; },
       RunnerCaptions({u8"BL使用", u8"牡", u8"牡・セン", u8" 無・不明", u8"非マーク", u8"晴・曇"}),
       [](OS_UD& p) { p.OSBlinker = 0; p.OSStatus = kRunRaceMissing; }},
  };
  for (const RunnerCase& c : cases) {
    // Each case starts from a new hand-made run, so edits do not add up from case to case.
    OS_UD row = test::HandRun();
    c.edit(row);
    if (c.prevEdit) {
      OS_UD prev = test::HandRun();
      // The standard run is in August, so July puts this entry before it. The month is set ahead
      // of prevEdit, which may still override it.
      prev.OSMonth = "07";
      c.prevEdit(prev);
      EXPECT_EQ(test::KindCaptionsOf(c.kind, row, c.groups, &prev), c.want) << c.what;
    } else {
      EXPECT_EQ(test::KindCaptionsOf(c.kind, row, c.groups), c.want) << c.what;
    }
  }
}

// The expected offset is built from CalcBareiKinryo itself, so this checks how the difference is
// grouped and not the weight table.
TEST_F(SumRunnerKindsTest, WeightAgainstTheWeightForAge) {
  // A 3-year-old colt in a race of kind 12 over 2000 m in June.
  OS_UD row = test::HandRun();
  // The fields set here must agree with the arguments of the call below: born in 2021, so aged 3
  // in 2024, birthday 0401, run on 240602 over 2000 m, race kind 12. If one is changed alone, the
  // row is measured against another weight than t.
  row.OSUma.UXCode = "21100001";
  row.OSMonth = "06";
  row.OSDay = "02";
  row.OSKyori = 2000;
  row.OSSyubetu = 12;
  row.OSUma.UXBirth = "0401";
  const int t = CalcBareiKinryo(3, 1, 0, "0401", "", "240602", 2000, 0, 12);
  // With t at 0 the negative differences would wrap in the cast to uint16_t below, and the cases
  // would mean nothing.
  ASSERT_GT(t, 0);
  struct Case {
    int diff;  // tenths against the weight for age
    // Half a kilogram over (5) rounds up to "～+1", while whole kilograms keep their own step. 3.1
    // kg over (31) is past the last step and falls into the open group.
    Captions want;
  } const cases[] = {
      {0, RunnerCaptions({u8"齢差0", u8"齢差～ 0"})},     {5, RunnerCaptions({u8"齢差+", u8"齢差～+1"})},
      {-10, RunnerCaptions({u8"齢差-", u8"齢差～-1"})},   {-20, RunnerCaptions({u8"齢差-", u8"齢差～-2"})},
      {-50, RunnerCaptions({u8"齢差-", u8"齢差～-5"})},   {31, RunnerCaptions({u8"齢差+", u8"齢差～"})},
  };
  for (const Case& c : cases) {
    // t is in whole kilograms and OSFutan in tenths, hence the factor 10.
    row.OSFutan = static_cast<uint16_t>(10 * t + c.diff);
    Captions got;
    for (const std::string& caption : test::KindCaptionsOf(13, row, 53)) {
      // Kind 13 also reports the carried weight, the reduction and the body weight ratio, which
      // shift with t. Only captions with the weight-for-age prefix are kept.
      if (caption.starts_with(SJ(u8"齢差"))) got.insert(caption);
    }
    EXPECT_EQ(got, c.want) << c.diff;
  }
}

// Other tests address groups by position, so the order of the scales is pinned here.
TEST_F(SumRunnerKindsTest, ScalesInOrder) {
  // From age 3 to 6 each year takes four quarters, so a quarter sits at 2 + 4 * (age - 3) +
  // quarter from 0: October to December at age 6 is 2 + 12 + 3 = 17. The single ages follow at 17
  // + age, which puts age 8 at 25.
  SumGroups g = Build(8);
  ASSERT_EQ(g.size(), 30u);
  EXPECT_EQ(g[1].key, SJ(u8"２歳・10-12"));
  EXPECT_EQ(g[2].key, SJ(u8"３歳・1-3月"));
  EXPECT_EQ(g[17].key, SJ(u8"６歳・10-12"));
  EXPECT_EQ(g[18].key, SJ(u8"７歳以上"));
  EXPECT_EQ(g[25].key, SJ(u8"８歳"));
  EXPECT_EQ(g[29].key, SJ(u8"5歳～"));
  g = Build(13);
  ASSERT_EQ(g.size(), 53u);
  EXPECT_EQ(g[28].key, SJ(u8"齢差～"));
  EXPECT_EQ(g[36].key, SJ(u8"54.5kg"));
  EXPECT_EQ(g[52].key, SJ(u8"64kg～"));
  // 145 names the previous run in groups 18 and 20.
  std::vector<OS_UD> prev(fixture_.size());
  g = Build(145, &prev);
  ASSERT_EQ(g.size(), 21u);
  EXPECT_EQ(g[18].key, SJ(u8"　前走減"));
  EXPECT_EQ(g[20].key, SJ(u8"　前走増"));
  g = Build(14);
  EXPECT_EQ(g[18].key, SJ(u8"　今回減"));
  // The captions of the previous run start with a space, which sets " １番" here apart from "１番" of
  // kind 16.
  g = Build(87, &prev);
  ASSERT_EQ(g.size(), 22u);
  EXPECT_EQ(g[0].key, SJ(u8" １番"));
  EXPECT_EQ(g[17].key, SJ(u8" 18番"));
  g = Build(16);
  EXPECT_EQ(g[9].key, SJ(u8"10番"));
  EXPECT_EQ(g[18].key, SJ(u8"他"));
  g = Build(15);
  ASSERT_EQ(g.size(), 8u);
  EXPECT_EQ(g[0].key, SJ(u8"１枠"));
}

TEST_F(SumRunnerKindsTest, TheFixtureStore) {
  // 59 of the 60 runs started; every horse was born in 2020.
  const int64_t started = 59;
  SumGroups g = Build(8);
  // The three days may lie on either side of the end of March, so only the sum of the two quarters
  // is fixed.
  EXPECT_EQ(g[6].Runs() + g[7].Runs(), started);  // "４歳・1-3月", "４歳・4-6月"
  EXPECT_EQ(g[21].Runs(), started);               // "４歳"
  EXPECT_EQ(g[28].Runs(), started);               // "4歳～"
  // 56.0 kg on 480 kg: 116.7 tenths of a percent, rounded up.
  g = Build(13);
  EXPECT_EQ(g[4].Runs(), started);
  EXPECT_EQ(g[13].Runs(), started);  // "体重比～12.0%"
  EXPECT_EQ(g[39].Runs(), started);  // "56kg"
  // Horse numbers: 1 to 18 and "他" hold every run that started; the
  // outermost horses of the six races, less the scratched horse 10 of 中山.
  g = Build(16);
  int64_t numbered = 0;
  // These groups do not overlap, so their sum equals the started runs only if each run is counted
  // once. The odd and even groups below split the same runs a second time.
  for (int n = 0; n <= 18; ++n) numbered += g[static_cast<size_t>(n)].Runs();
  EXPECT_EQ(numbered, started);
  EXPECT_EQ(g[19].Runs() + g[20].Runs(), started);
  EXPECT_EQ(g[21].Runs(), 5);
  EXPECT_EQ(g[13].Runs(), 1);  // "14番": 東京 R2 only
  g = Build(15);
  int64_t brackets = 0;
  for (const TDLDosu& b : g) brackets += b.Runs();
  EXPECT_EQ(brackets, started);
  EXPECT_EQ(g[0].Runs(), 12);  // horses 1 and 2 of six races
  // The previous-run kinds without a loaded entry count nothing.
  std::vector<OS_UD> none(fixture_.size());
  for (int kind : {86, 87, 145}) {
    int64_t n = 0;
    for (const TDLDosu& b : Build(kind, &none)) n += b.Runs();
    EXPECT_EQ(n, 0) << kind;
  }
  // Kind 44 with every previous run loaded as the row itself: no blinker,
  // so no blinker change.
  std::vector<OS_UD> same = fixture_;
  g = Build(44, &same);
  EXPECT_EQ(g[1].Runs(), started);
  EXPECT_EQ(g[2].Runs() + g[3].Runs() + g[4].Runs(), 0);
  EXPECT_EQ(g[5].Runs() + g[8].Runs(), started);
}

TEST_F(SumRunnerKindsTest, GroupsOfOneRowAnswerAsTheBuild) {
  std::vector<OS_UD> rows{test::HandRun()};
  rows[0].OSUmaban = "16";
  SumBuildInput in;
  in.rows = &rows;
  in.first = 0;
  in.last = 0;
  // Groups are numbered from 0: horse 16 is in group 15, in 19 as an even number and in 21 as the
  // outermost of 16.
  EXPECT_EQ(RunnerGroupsOfRow(16, in, 0), (std::vector<int>{15, 19, 21}));
  // The range ends at row 0, so row 1 answers with no groups. A kind outside this family, such as
  // 10, does the same.
  EXPECT_TRUE(RunnerGroupsOfRow(16, in, 1).empty());
  EXPECT_TRUE(RunnerGroupsOfRow(10, in, 0).empty());
  // The previous-run kinds need the list.
  EXPECT_TRUE(RunnerGroupsOfRow(86, in, 0).empty());
  for (int kind : {8, 13, 14, 15, 16, 44, 86, 87, 145}) EXPECT_TRUE(IsRunnerSumKind(kind)) << kind;
  EXPECT_FALSE(IsRunnerSumKind(9));
}

}  // namespace
}  // namespace zelq
