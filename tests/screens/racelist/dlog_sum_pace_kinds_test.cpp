// The kinds of how the race was run (running style, last-3F rank and PCI,
// PCI3, RPCI, the gap at the 3-furlong point, corner positions): tables of
// hand-made runs and the groups they fall into, the captions that follow
// the PCI range, and the kinds over the three-day fixture store.
#include "screens/racelist/dlog_sum_pace_kinds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/course_flags.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "dlog_sum_fixture.h"
#include "dlog_sum_kind_cases.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using Captions = std::set<std::string>;

Captions PaceCaptions(std::initializer_list<const char8_t*> texts) {
  Captions c;
  for (const char8_t* t : texts) c.insert(detail::SjisFromU8(t));
  return c;
}

class SumPaceKindsTest : public test::SumFixtureSuite {
 protected:
  void SetUp() override {
    Shared().MainWindow.PciRangeLow = 36;
    Shared().MainWindow.PciRangeStep = 8;
    Shared().DeveloperMode = false;
  }
  static SumGroups Build(int kind, const std::vector<OS_UD>* prevRuns = nullptr) {
    SumEngine e;
    e.rows = &fixture_;
    e.prevRuns = prevRuns;
    e.prevRunMode = prevRuns != nullptr ? 1 : 0;
    EXPECT_EQ(e.ShowSumKind(kind).what, SumShow::kGroups) << kind;
    return e.groups;
  }
};

// A run of 18 with no last-3F rank (so never a good last 3F), no PCI and no
// known running style: each case sets what it tests.
OS_UD PaceRun() {
  OS_UD r = test::HandRun();
  r.OSTorokuTosu = r.OSSyussoTosu = 18;
  return r;
}

struct PaceCase {
  const char* what;
  int kind;
  size_t groups;
  std::function<void(OS_UD&)> edit;
  Captions want;
  std::function<void(OS_UD&)> prevEdit = nullptr;  // a loaded previous-run entry
};

TEST_F(SumPaceKindsTest, RunsFallIntoTheGroupsOfTheirValues) {
  const PaceCase cases[] = {
      // Kind 10 with L 36 and W 8: classes up to 36, 44, 52, 60, 68, 76, above.
      {"PCI 44.0", 10, 30, [](OS_UD& r) { r.OSPci = 440; }, PaceCaptions({u8"    ～ 44"})},
      {"PCI 44.1", 10, 30, [](OS_UD& r) { r.OSPci = 441; }, PaceCaptions({u8"    ～ 52"})},
      {"PCI 76.1", 10, 30, [](OS_UD& r) { r.OSPci = 761; }, PaceCaptions({u8"    ～ "})},
      {"PCI 36.0", 10, 30, [](OS_UD& r) { r.OSPci = 360; }, PaceCaptions({u8"PCI ～ 36"})},
      {"a good last 3F: winner, fastest, leading", 10, 30,
       [](OS_UD& r) { r.OSPci = 500; r.OSAgariRank = 1; r.OSTimeSa = -3; r.OSKyakusitu = 0; },
       PaceCaptions({u8"平地・逃げ", u8"3F  １位", u8"指 1～18位", u8"    ～ 52*", u8"    ～ 52"})},
      {"rank 6, held up", 10, 30,
       [](OS_UD& r) { r.OSAgariRank = 6; r.OSNyusen = r.OSKakutei = 9; r.OSTimeSa = 15; r.OSKyakusitu = 3; },
       PaceCaptions({u8"平地・後方", u8"3F ６位～", u8"指 1～18位"})},
      {"rank 0 is no rank", 10, 30, [](OS_UD& r) { r.OSKyakusitu = 4; }, PaceCaptions({u8"平地・ﾏｸﾘ"})},
      {"a jump run only by its style", 10, 30,
       [](OS_UD& r) { r.OSCourseFlags = kCourseJump; r.OSPci = 500; r.OSAgariRank = 1; r.OSKyakusitu = 1; },
       PaceCaptions({u8"障害・先行"})},
      {"a run not started", 10, 30,
       [](OS_UD& r) { r.OSIjyo = 1; r.OSPci = 500; r.OSAgariRank = 1; r.OSKyakusitu = 1; }, {}},
      {"a local race", 10, 30, [](OS_UD& r) { r.OSJyoCD = "30"; r.OSKyakusitu = 1; }, {}},
      {"the previous run's style", 41, 30, [](OS_UD&) {}, PaceCaptions({u8"平地・中団"}),
       [](OS_UD& p) { p.OSKyakusitu = 2; p.OSJyoCD = "30"; }},
      {"a previous run of a local row", 41, 30, [](OS_UD& r) { r.OSJyoCD = "30"; }, {},
       [](OS_UD& p) { p.OSKyakusitu = 2; }},
      {"PCI3 52.35", 80, 8, [](OS_UD& r) { r.OSPci3 = 5235; }, PaceCaptions({u8"    ～60", u8"指50～60"})},
      {"PCI3 60.01", 80, 8, [](OS_UD& r) { r.OSPci3 = 6001; }, PaceCaptions({u8"    ～60"})},
      {"PCI3 of a jump race", 80, 8, [](OS_UD& r) { r.OSPci3 = 5235; r.OSCourseFlags = kCourseJump; }, {}},
      {"the previous PCI3", 96, 8, [](OS_UD& r) { r.OSJyoCD = "30"; }, PaceCaptions({u8"PCI3～36"}),
       [](OS_UD& p) { p.OSPci3 = 3000; }},
      {"the previous PCI3 of a jump race", 96, 8, [](OS_UD&) {}, {},
       [](OS_UD& p) { p.OSPci3 = 3000; p.OSCourseFlags = kCourseJump; }},
      {"RPCI 50.0", 84, 8, [](OS_UD& r) { r.OSRpci = 500; }, PaceCaptions({u8"    ～52", u8"指50～60"})},
      {"the previous RPCI 70.0", 97, 8, [](OS_UD&) {}, PaceCaptions({u8"    ～76"}),
       [](OS_UD& p) { p.OSRpci = 700; }},
      {"a gap of 1.0 s", 88, 55, [](OS_UD& r) { r.OSZenhanSa = 10; },
       PaceCaptions({u8"1.0～1.2", u8"0.7～1.0", u8"1.0～1.9", u8"1.0～", u8"0.0～1.9", u8"1.0"})},
      {"no gap", 88, 55, [](OS_UD& r) { r.OSZenhanSa = 0; },
       PaceCaptions({u8"0.0～0.1", u8"0.0～0.2", u8"0.0～0.4", u8"0.0～0.9", u8"0.0～1.9", u8"0.0"})},
      {"a gap of 4.5 s", 88, 55, [](OS_UD& r) { r.OSZenhanSa = 45; },
       PaceCaptions({u8"3.0～", u8"2.0～", u8"1.0～", u8"4.0～"})},
      {"a gap not computed", 88, 55, [](OS_UD& r) { r.OSZenhanSa = -1; }, {}},
      {"6th of 18 at the fourth corner", 49, 29, [](OS_UD& r) { r.OSCorner4 = 6; },
       PaceCaptions({u8" 7番手以内", u8" 10番手以内", u8" 1/3頭以内", u8" 1/2頭以内", u8" 2/3頭以内", u8" 2～1/3頭内",
                     u8" 2～1/2頭内", u8" 2番手以下", u8" 3番手以下", u8" 4番手以下", u8" 5番手以下", u8"指 1～18番"})},
      {"leading at the third corner", 66, 29, [](OS_UD& r) { r.OSCorner3 = 1; },
       PaceCaptions({u8"３角1番手", u8" 2番手以内", u8" 3番手以内", u8" 4番手以内", u8" 5番手以内", u8" 7番手以内",
                     u8" 10番手以内", u8" 1/3頭以内", u8" 1/2頭以内", u8" 2/3頭以内", u8"指 1～18番"})},
      {"last of 18 at the second corner", 142, 29, [](OS_UD& r) { r.OSCorner2 = 18; },
       PaceCaptions({u8" 2番手以下", u8" 3番手以下", u8" 4番手以下", u8" 5番手以下", u8" 7番手以下", u8" 10番手以下",
                     u8" 13番手以下", u8" 16番手以下", u8" 1/3頭外", u8" 1/2頭外", u8" 2/3頭外", u8"指 1～18番"})},
      {"no first corner: taken at the second", 48, 29, [](OS_UD& r) { r.OSCorner2 = 1; r.OSCorner4 = 5; },
       PaceCaptions({u8"初角1番手", u8" 2番手以内", u8" 3番手以内", u8" 4番手以内", u8" 5番手以内", u8" 7番手以内",
                     u8" 10番手以内", u8" 1/3頭以内", u8" 1/2頭以内", u8" 2/3頭以内", u8"指 1～18番"})},
      {"no position", 48, 29, [](OS_UD&) {}, {}},
      {"a corner of a jump race", 49, 29, [](OS_UD& r) { r.OSCorner4 = 1; r.OSCourseFlags = kCourseJump; }, {}},
      {"2nd of 8 at the previous fourth corner", 51, 29, [](OS_UD&) {},
       PaceCaptions({u8" 2番手以内", u8" 3番手以内", u8" 4番手以内", u8" 5番手以内", u8" 7番手以内", u8" 10番手以内",
                     u8" 1/3頭以内", u8" 1/2頭以内", u8" 2/3頭以内", u8" 2番手", u8" 2～3番手", u8" 2～5番手",
                     u8" 2～1/4頭内", u8" 2～1/3頭内", u8" 2～1/2頭内", u8" 2番手以下", u8"指 1～18番"}),
       [](OS_UD& p) { p.OSCorner4 = 2; p.OSTorokuTosu = p.OSSyussoTosu = 8; p.OSCourseFlags = kCourseJump; }},
  };
  for (const PaceCase& c : cases) {
    OS_UD row = PaceRun();
    c.edit(row);
    if (c.prevEdit) {
      OS_UD prev = PaceRun();
      prev.OSMonth = "07";
      c.prevEdit(prev);
      EXPECT_EQ(test::KindCaptionsOf(c.kind, row, c.groups, &prev), c.want) << c.what;
    } else {
      EXPECT_EQ(test::KindCaptionsOf(c.kind, row, c.groups), c.want) << c.what;
    }
  }
}

TEST_F(SumPaceKindsTest, GroupNumbersOfTheEdgeCases) {
  std::vector<OS_UD> rows{PaceRun()};
  SumBuildInput in;
  in.rows = &rows;
  in.first = in.last = 0;
  OS_UD& r = rows[0];
  r.OSPci = 440;
  EXPECT_EQ(PaceGroupsOfRow(10, in, 0), std::vector<int>{19});
  r.OSPci = 441;
  EXPECT_EQ(PaceGroupsOfRow(10, in, 0), std::vector<int>{20});
  r.OSPci = 761;
  EXPECT_EQ(PaceGroupsOfRow(10, in, 0), std::vector<int>{24});
  // PCI3 52.35 is 523.5 tenths, rounded to the even 524: class 3 (up to 60);
  // the range 50-60 takes 5000 to 6000.
  r.OSPci3 = 5235;
  EXPECT_EQ(PaceGroupsOfRow(80, in, 0), (std::vector<int>{3, 7}));
  in.ranges.pci3 = {53, 60};
  EXPECT_EQ(PaceGroupsOfRow(80, in, 0), std::vector<int>{3});
  // 520.5 tenths rounds to 520: class 2 (up to 52).
  r.OSPci3 = 5205;
  EXPECT_EQ(PaceGroupsOfRow(80, in, 0), std::vector<int>{2});
  // Corner kinds and their numbers.
  const int corners[][2] = {{48, 0}, {142, 2}, {66, 3}, {49, 4}, {50, 0}, {143, 2}, {67, 3}, {51, 4}, {10, -1}};
  for (const auto& c : corners) EXPECT_EQ(CornerOfSumKind(c[0]), c[1]) << c[0];
}

TEST_F(SumPaceKindsTest, ValueRangeClassOfTheThresholds) {
  const PciRange r{36, 8};
  struct Case {
    int v, cls;
  } const cases[] = {{0, -1}, {-5, -1}, {-200, -1}, {1, 0}, {360, 0}, {361, 1}, {440, 1}, {441, 2},
                     {760, 5}, {761, 6}, {999, 6}};
  for (const Case& c : cases) EXPECT_EQ(ValueRangeClass(r, c.v), c.cls) << c.v;
  EXPECT_EQ(ValueRangeClass({40, 5}, 401), 1);
}

// The kinds a new PCI range reclasses: the running styles and the PCI
// kinds with their previous-run twins, not the other pace kinds.
TEST_F(SumPaceKindsTest, TheKindsThatClassByThePciRange) {
  const std::pair<int, bool> cases[] = {{10, true},  {41, true},  {80, true},  {84, true},  {96, true},
                                        {97, true},  {88, false}, {48, false}, {51, false}, {1, false},
                                        {0, false},  {-1, false}, {255, false}};
  for (const auto& [kind, classes] : cases) EXPECT_EQ(ClassesByPciRange(kind), classes) << kind;
}

TEST_F(SumPaceKindsTest, CaptionsFollowThePciRangeAndTheRanges) {
  SumGroups g = Build(10);
  ASSERT_EQ(g.size(), 30u);
  EXPECT_EQ(g[10].key, SJ(u8"指 1～18位"));
  EXPECT_EQ(g[11].key, SJ(u8"PCI ～ 36*"));
  EXPECT_EQ(g[16].key, SJ(u8"    ～ 76*"));
  EXPECT_EQ(g[17].key, SJ(u8"    ～   *"));
  EXPECT_EQ(g[18].key, SJ(u8"PCI ～ 36"));
  EXPECT_EQ(g[24].key, SJ(u8"    ～ "));
  EXPECT_EQ(g[29].key, SJ(u8"障害・ﾏｸﾘ"));
  // Another range, and the developer's group of unknown styles.
  Shared().MainWindow.PciRangeLow = 40;
  Shared().MainWindow.PciRangeStep = 5;
  Shared().DeveloperMode = true;
  g = Build(10);
  ASSERT_EQ(g.size(), 31u);
  EXPECT_EQ(g[11].key, SJ(u8"PCI ～ 40*"));
  EXPECT_EQ(g[12].key, SJ(u8"    ～ 45*"));
  EXPECT_EQ(g[30].key, SJ(u8"平障・不明"));
  std::vector<OS_UD> prev(fixture_.size());
  EXPECT_EQ(Build(41, &prev).size(), 30u);
  g = Build(84);
  ASSERT_EQ(g.size(), 8u);
  EXPECT_EQ(g[0].key, SJ(u8"RPCI～40"));
  EXPECT_EQ(g[6].key, SJ(u8"    ～  "));
  EXPECT_EQ(g[7].key, SJ(u8"指50～60"));
  Shared().MainWindow.PciRangeLow = 99;  // out of its bounds: the default
  g = Build(96, &prev);
  EXPECT_EQ(g[0].key, SJ(u8"PCI3～36"));
  // Corner captions by corner, with their ranges.
  SumEngine e;
  e.rows = &fixture_;
  e.ranges.corner2 = {2, 5};
  e.prevRuns = &prev;
  e.prevRunMode = 1;
  const std::pair<int, const char8_t*> corners[] = {{48, u8"初角1番手"}, {142, u8"２角1番手"}, {66, u8"３角1番手"},
                                                    {49, u8"４角1番手"}, {143, u8"２角1番手"}, {51, u8"４角1番手"}};
  for (const auto& [kind, caption] : corners) {
    e.ShowSumKind(kind);
    ASSERT_EQ(e.groups.size(), 29u) << kind;
    EXPECT_EQ(e.groups[0].key, detail::SjisFromU8(caption)) << kind;
    EXPECT_EQ(e.groups[28].key, kind == 142 || kind == 143 ? SJ(u8"指 2～5番") : SJ(u8"指 1～18番")) << kind;
  }
  g = Build(88);
  ASSERT_EQ(g.size(), 55u);
  EXPECT_EQ(g[23].key, SJ(u8"4.0～"));
  EXPECT_EQ(g[24].key, "0.0");
  EXPECT_EQ(g[54].key, "3.0");
}

TEST_F(SumPaceKindsTest, TheFixtureStore) {
  // Central flat runs that started: 東京 three races (8, 12, 14) and 中山 R1
  // (9 of 10); the jump race 中山 R2 (8) and the local race (8) aside.
  const int64_t centralFlat = 8 + 12 + 14 + 9;
  SumGroups g = Build(10);
  int64_t classed = 0;
  for (int c = 18; c <= 24; ++c) classed += g[static_cast<size_t>(c)].Runs();
  EXPECT_EQ(classed, centralFlat);
  int64_t good = 0;
  for (int c = 11; c <= 17; ++c) good += g[static_cast<size_t>(c)].Runs();
  EXPECT_GT(good, 0);
  EXPECT_LT(good, centralFlat);
  // Last-3F ranks: one per horse of a race, so ranks 1-3 three per race.
  EXPECT_EQ(g[5].Runs(), 4);
  EXPECT_EQ(g[10].Runs(), centralFlat);
  // Each horse's last 3F is n tenths slower with a time n tenths slower:
  // every started central flat run passed the 3-furlong point with the best.
  g = Build(88);
  EXPECT_EQ(g[24].Runs(), centralFlat);  // "0.0"
  EXPECT_EQ(g[1].Runs(), 0);
}

}  // namespace
}  // namespace zelq
