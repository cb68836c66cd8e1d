// The previous-run kinds of the aggregation over the three-day fixture store
// with the previous runs read: tables of one fixture row and its entry,
// edited per case, and the captions of the groups the row falls into; the
// captions as the layoff boundaries, the ranges and the list's mode make
// them; the named kinds' keys; and the groups of a single row against the
// build.
#include "screens/racelist/dlog_sum_prev_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_prev_runs.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "dlog_sum_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using Captions = std::set<std::string>;

// Expected captions are written as UTF-8 literals and converted to Shift_JIS, the encoding the
// group keys are compared in. The result is a set, so neither the order of the texts nor a
// repeated caption matters.
Captions PrevCaptions(std::initializer_list<const char8_t*> texts) {
  Captions c;
  for (const char8_t* t : texts) c.insert(detail::SjisFromU8(t));
  return c;
}

class SumPrevKindsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    env_ = std::make_unique<test::TestVlm>();
    rows_ = test::StoreSumFixtureRows();
    StorePrevRunSource source;
    int mode = 0;
    // The run slots are filled first, then the previous runs are read into prev_. The mode starts
    // at 0 and must come back as 1, the value the tests below pass on as prevRunMode.
    FillRunSlots(rows_, 0, source);
    ReadPrevRuns(rows_, 0, prev_, mode, source, [](int, int) { return false; });
    ASSERT_EQ(mode, 1);
  }
  static void TearDownTestSuite() {
    env_.reset();
    rows_.clear();
    prev_.clear();
  }
  // The row of a race (date "yymmdd", racecourse code, race number) and horse.
  static int RowOf(const char* date, const char* place, const char* race, const char* horse) {
    // A linear search that returns the first row matching all four texts. The comparison is on
    // text, so the codes keep their leading zeros: "01", not "1".
    for (size_t i = 0; i < rows_.size(); ++i) {
      const OS_UD& r = rows_[i];
      if (RunDate6(r) == date && r.OSJyoCD == place && r.OSRaceNum == race && r.OSUmaban == horse) {
        return static_cast<int>(i);
      }
    }
    // A missing row is reported without ending the test, and index 0 is returned so that the
    // caller still has an index to go on with.
    ADD_FAILURE() << date << " " << place << " " << race << " " << horse;
    return 0;
  }
  // 東京 R1 of 2024-06-01, horse 1: its previous run won 東京 R1 of 2024-02-24.
  static int TokyoWinner() { return RowOf("240601", "05", "01", "01"); }

  // The input of a build over one row and its entry.
  struct One {
    // The struct owns both lists and the build input points at them. Edits and appended rows made
    // later are therefore seen by the next build, but a copy of a One would still point at the
    // lists of the original. rows[k] and prev[k] belong together, so both must grow in step.
    std::vector<OS_UD> rows, prev;
    SumBuildInput in;
    One(const OS_UD& row, const OS_UD& entry) : rows{row}, prev{entry} {
      in.rows = &rows;
      in.prevRuns = &prev;
      // Both bounds are inclusive, so 0 to 0 is one row. A test that appends rows has to raise
      // in.last as well, or the new rows lie outside the range.
      in.first = 0;
      in.last = 0;
      in.prevRunMode = 1;
    }
  };
  // Builds one kind and keeps only the captions of groups that counted a run. The number of groups
  // is checked on the full list, empty groups included; a groupCount of 0 skips that check.
  static Captions CaptionsOf(int kind, const SumBuildInput& in, size_t groupCount) {
    SumGroups groups;
    EXPECT_TRUE(BuildSumKindGroups(kind, in, groups)) << kind;
    if (groupCount > 0) EXPECT_EQ(groups.size(), groupCount) << kind;
    Captions c;
    for (const TDLDosu& g : groups) {
      if (g.Runs() > 0) c.insert(g.key);
    }
    return c;
  }

  // Parallel lists: prev_[i] is the previous run of rows_[i]. The tests share them, so a case that
  // needs other values edits copies.
  static std::vector<OS_UD> rows_, prev_;
  static std::unique_ptr<test::TestVlm> env_;
};

std::vector<OS_UD> SumPrevKindsTest::rows_;
std::vector<OS_UD> SumPrevKindsTest::prev_;
std::unique_ptr<test::TestVlm> SumPrevKindsTest::env_;

// Checks the facts about the fixture that the later cases build on, so that a change in the
// fixture shows up here and not only as a wrong caption.
TEST_F(SumPrevKindsTest, TheFixtureReadsItsPreviousRuns) {
  ASSERT_EQ(prev_.size(), rows_.size());
  const int i = TokyoWinner();
  ASSERT_EQ(prev_[i].OSStatus, kRunLoaded);
  EXPECT_EQ(RunDate6(prev_[i]), "240224");
  EXPECT_EQ(prev_[i].OSNyusen, 1);
  // 大井 R1 horse 2 ran in 中山 R1: first past the post, placed 3rd.
  const int oi = RowOf("240601", "30", "01", "02");
  // This row has an arrival of 1 and a confirmed position of 3. That difference lets the same
  // unedited row tell kind 30 from kind 140 in the table below.
  ASSERT_EQ(prev_[oi].OSStatus, kRunLoaded);
  EXPECT_EQ(prev_[oi].OSNyusen, 1);
  EXPECT_EQ(prev_[oi].OSKakutei, 3);
}

// One line of the table: the edit to make on a row and its previous run, the kind to build, the
// number of groups the kind must have in all, and the exact captions that must hold the run. A
// negative row index selects the 東京 winner.
struct PrevCase {
  const char* what;
  int kind;
  size_t groups;
  std::function<void(OS_UD& row, OS_UD& prev)> edit;
  Captions want;
  int row = -1;  // a fixture row other than the 東京 winner
};

// The class cases compare the two OSClass values: 36 | 3 is 39 and 16 | 3 is 19, so a previous run
// at 19 before a race at 39 counts as the lower class, and the reverse as the higher. With both
// classes 0, the popularity case expects the same-class caption.
TEST_F(SumPrevKindsTest, RowsFallIntoTheGroupsOfTheirPreviousRuns) {
  const int oi = RowOf("240601", "30", "01", "02");
  // Weights are in tenths of a kilogram and margins in tenths of a second: 570 before 560 is 1 kg
  // less today, which meets both the ±1 kg group and the 1 to 1.5 kg reduction, and -4 is a win by
  // 0.4 s. Distance limits are inclusive: 2000 m before 1600 m differs by 400 and is within ±400
  // and ±600 but not ±200. 1450 m has no caption of its own and counts only in its band and the
  // difference groups.
  const PrevCase cases[] = {
      // 29 間隔
      {"a first start", 29, 15, [](OS_UD& r, OS_UD&) { r.OSKankaku = -991; r.OSRunsSinceRest = 0; },
       PrevCaptions({u8"初出走他"})},
      {"3 weeks without a read previous run", 29, 15,
       [](OS_UD& r, OS_UD& p) { r.OSKankaku = 3; r.OSRunsSinceRest = 0; p.OSStatus = kRunNotLoaded; },
       PrevCaptions({u8"不明・他", u8"指1-99週"})},
      {"3 weeks, third run after a layoff", 29, 15, [](OS_UD& r, OS_UD&) { r.OSKankaku = 3; r.OSRunsSinceRest = 3; },
       PrevCaptions({u8"  ３週", u8"指1-99週", u8"明け３戦"})},
      {"back to back", 29, 15, [](OS_UD& r, OS_UD&) { r.OSKankaku = 1; r.OSRunsSinceRest = 7; },
       PrevCaptions({u8"  連闘", u8"指1-99週", u8"明け６～"})},
      {"9 weeks", 29, 15, [](OS_UD& r, OS_UD&) { r.OSKankaku = 9; r.OSRunsSinceRest = 0; },
       PrevCaptions({u8" 5～ 9週", u8"指1-99週"})},
      {"30 weeks", 29, 15, [](OS_UD& r, OS_UD&) { r.OSKankaku = 30; r.OSRunsSinceRest = 0; },
       PrevCaptions({u8"半年以上", u8"指1-99週"})},
      {"interval 0", 29, 15, [](OS_UD& r, OS_UD&) { r.OSKankaku = 0; r.OSRunsSinceRest = 0; },
       PrevCaptions({u8"不明・他"})},
      // 30 前走着順(入線), 140 前走着順(確定)
      {"a previous winner of the same class", 30, 48, [](OS_UD&, OS_UD&) {},
       PrevCaptions({u8"前走１着", u8"同級１着", u8"指 前1-28着"})},
      {"a previous 7th of a lower class", 30, 48,
       [](OS_UD& r, OS_UD& p) { p.OSNyusen = 7; r.OSClass = 36 | 3; p.OSClass = 16 | 3; },
       PrevCaptions({u8"前走6～9着", u8"下級6～9着", u8"前走７着", u8"指 前1-28着"})},
      {"a previous 3rd of the same class", 30, 48, [](OS_UD&, OS_UD& p) { p.OSNyusen = 3; },
       PrevCaptions({u8"前走３着", u8"同級３着", u8"同級2～5着", u8"同級2～3着", u8"指 前1-28着"})},
      {"a previous 12th of a higher class", 30, 48,
       [](OS_UD& r, OS_UD& p) { p.OSNyusen = 12; r.OSClass = 16 | 3; p.OSClass = 36 | 3; },
       PrevCaptions({u8"前走10着～", u8"上級10着～", u8"前走12着", u8"指 前1-28着"})},
      {"a previous cancellation", 30, 48,
       [](OS_UD&, OS_UD& p) { p.OSNyusen = 0; p.OSKakutei = 0; p.OSIjyo = 1; }, PrevCaptions({u8"取消除外"})},
      {"a previous fall", 30, 48, [](OS_UD&, OS_UD& p) { p.OSNyusen = 0; p.OSIjyo = 4; },
       PrevCaptions({u8"競走中止"})},
      {"a previous disqualification", 140, 48, [](OS_UD&, OS_UD& p) { p.OSKakutei = 0; p.OSIjyo = 5; },
       PrevCaptions({u8"　失格"})},
      {"no read previous run", 30, 48, [](OS_UD&, OS_UD& p) { p = PrevRunEntryFromId(""); }, {}},
      {"a demotion at its arrival", 30, 48, [](OS_UD&, OS_UD&) {},
       PrevCaptions({u8"前走１着", u8"同級１着", u8"指 前1-28着"}), oi},
      {"a demotion at its confirmed position", 140, 48, [](OS_UD&, OS_UD&) {},
       PrevCaptions({u8"前走３着", u8"同級３着", u8"同級2～5着", u8"同級2～3着", u8"指 前1-28着"}), oi},
      // 31 前走人気
      {"previous popularity inside the range without class ranks", 31, 38,
       [](OS_UD& r, OS_UD& p) { r.OSClass = 0; p.OSClass = 0; p.OSNinki = 3; p.OSNyusen = 3; r.OSNinki = 3; },
       PrevCaptions({u8"前走３人気", u8"指 1-18人", u8"同・同級", u8"今人=前人", u8"前人=前着"})},
      {"previous 2nd favourite, then 1st, of a lower class", 31, 38,
       [](OS_UD& r, OS_UD& p) { r.OSClass = 36 | 3; p.OSClass = 16 | 3; p.OSNinki = 2; p.OSNyusen = 5; r.OSNinki = 1; },
       PrevCaptions({u8"前走２人気", u8"下級２人気", u8"指 1-18人", u8"同・下級", u8"今人<前人", u8"前人<前着"})},
      // 33 前走場所
      {"a previous run at 大井 (44), right-handed", 33, 47, [](OS_UD&, OS_UD& p) { p.OSJyoCD = "44"; },
       PrevCaptions({u8"  地方", u8" 別場所", u8"  大井", u8" 右回り", u8" 右→左"})},
      {"a previous run overseas", 33, 47, [](OS_UD&, OS_UD& p) { p.OSJyoCD = "A0"; p.OSCourseFlags = kCourseNoCode; },
       PrevCaptions({u8"  海外"})},
      {"a previous run at the same racecourse", 33, 47, [](OS_UD&, OS_UD&) {},
       PrevCaptions({u8"  東京", u8" 東開催", u8"中央開催", u8" 同場所", u8" 表開催", u8" 左回り", u8" 左→左"})},
      // 34 前走距離
      {"a previous jump race", 34, 36, [](OS_UD&, OS_UD& p) { p.OSCourseFlags = kCourseJump; p.OSKyori = 3000; },
       PrevCaptions({u8"前走障害"})},
      {"1450 m before 1600 m", 34, 36, [](OS_UD&, OS_UD& p) { p.OSKyori = 1450; },
       PrevCaptions({u8"±200以内", u8"±400以内", u8"±600以内", u8"今回延長", u8"1400m～1600m"})},
      {"2000 m before 1600 m", 34, 36, [](OS_UD&, OS_UD& p) { p.OSKyori = 2000; },
       PrevCaptions({u8"±400以内", u8"±600以内", u8"今回短縮", u8"2000m", u8"1700m～2000m"})},
      {"the same distance", 34, 36, [](OS_UD&, OS_UD&) {},
       PrevCaptions({u8"同距離", u8"±200以内", u8"±400以内", u8"±600以内", u8"1600m", u8"1400m～1600m"})},
      // 38 前走馬場状態
      {"turf, soft, before dirt", 38, 18,
       [](OS_UD& r, OS_UD& p) { p.OSBaba = 3; r.OSCourseFlags = kCourseDirt; },
       PrevCaptions({u8"芝・ 重", u8"芝", u8"芝→ダ"})},
      {"a jump race before a flat race", 38, 18, [](OS_UD&, OS_UD& p) { p.OSCourseFlags = kCourseJump; },
       PrevCaptions({u8"障害", u8"障→平"})},
      // 39 前走斤量
      {"49.2 kg", 39, 25, [](OS_UD&, OS_UD& p) { p.OSFutan = 492; }, {}},
      {"57 kg with ▲ before 56 kg", 39, 25, [](OS_UD&, OS_UD& p) { p.OSFutan = 570; p.OSMinarai = 3; },
       PrevCaptions({u8"55.5～57kg", u8"減：▲(3K)", u8"増減±1kg以内", u8"今回減", u8"今回1～1.5kg減", u8"減：有　→無不"})},
      {"the same weight", 39, 25, [](OS_UD&, OS_UD&) {},
       PrevCaptions({u8"55.5～57kg", u8"減：無・不明", u8"増減無し", u8"増減±1kg以内", u8"減：無不→無不"})},
      // 43 前走着差
      {"a previous winner by 0.4 s", 43, 16, [](OS_UD&, OS_UD& p) { p.OSTimeSa = -4; },
       PrevCaptions({u8"勝0.3～0.5", u8"指 勝0.0～9.9"})},
      {"an unknown margin", 43, 16, [](OS_UD&, OS_UD& p) { p.OSTimeSa = 9999; }, {}},
      {"beaten by 2.5 s", 43, 16, [](OS_UD&, OS_UD& p) { p.OSNyusen = 9; p.OSTimeSa = 25; },
       PrevCaptions({u8"負2.0～2.9", u8"指 負0.0～9.9"})},
  };
  for (const PrevCase& c : cases) {
    const int i = c.row >= 0 ? c.row : TokyoWinner();
    // The edits work on copies, so each case starts from the fixture's values whatever the cases
    // before it changed.
    OS_UD row = rows_[static_cast<size_t>(i)];
    OS_UD prev = prev_[static_cast<size_t>(i)];
    c.edit(row, prev);
    One one(row, prev);
    // The sets must be equal, so a run counted in one group too many fails just as a missing group
    // does. An empty set means the run counts in no group at all.
    EXPECT_EQ(CaptionsOf(c.kind, one.in, c.groups), c.want) << c.what;
  }
}

// The first boundary S1 ends group 4 at S1 - 1 and starts group 5, which runs to S2 - 1; group 6
// starts at S2. With 8 and 26 the captions are 5 to 7 and 8 to 25 weeks. An S2 of 26 is worded as
// half a year or more, while 30 is spelled out in weeks.
TEST_F(SumPrevKindsTest, IntervalCaptionsFollowTheLayoffBoundaries) {
  const int i = TokyoWinner();
  One one(rows_[static_cast<size_t>(i)], prev_[static_cast<size_t>(i)]);
  struct Case {
    int s1, s2;
    SumRange range;
    const char8_t *g4, *g5, *g6, *g14;
  } const cases[] = {
      {10, 26, {1, 99}, u8" 5～ 9週", u8"10～25週", u8"半年以上", u8"指1-99週"},
      {8, 26, {1, 9}, u8" 5～ 7週", u8" 8～25週", u8"半年以上", u8"指 1-9週"},
      {10, 30, {10, 99}, u8" 5～ 9週", u8"10～29週", u8"30週以上", u8"10-99週"},
  };
  for (const Case& c : cases) {
    // Only the settings change between cases. The row stays the same, because the captions of
    // empty groups are checked too.
    one.in.layoffWeeks = c.s1;
    one.in.longLayoffWeeks = c.s2;
    one.in.ranges.interval = c.range;
    SumGroups g;
    SumInterval(one.in, g);
    // A fatal check, since the lines after it index up to group 14.
    ASSERT_EQ(g.size(), 15u);
    EXPECT_EQ(g[4].key, detail::SjisFromU8(c.g4)) << c.s1;
    EXPECT_EQ(g[5].key, detail::SjisFromU8(c.g5)) << c.s1;
    EXPECT_EQ(g[6].key, detail::SjisFromU8(c.g6)) << c.s2;
    EXPECT_EQ(g[14].key, detail::SjisFromU8(c.g14)) << c.range.low;
  }
  // With S1 = 8 seven weeks is "5～7", eight the next group.
  one.in.layoffWeeks = 8;
  // The last case of the loop left the range at 10 to 99, so it is set back. S2 is still 30 from
  // that case, which keeps eight weeks below the long layoff.
  one.in.ranges.interval = {1, 99};
  // The input points at one.rows, so this edit reaches the next build without setting up the input
  // again.
  one.rows[0].OSKankaku = 8;
  SumGroups g;
  SumInterval(one.in, g);
  EXPECT_EQ(g[5].Runs(), 1);
  EXPECT_EQ(g[4].Runs(), 0);
}

TEST_F(SumPrevKindsTest, CaptionsFollowTheListsMode) {
  const int i = TokyoWinner();
  One one(rows_[static_cast<size_t>(i)], prev_[static_cast<size_t>(i)]);
  // In mode 2 the captions speak of the next run (次走, 次人, 次着) instead of the previous one. The
  // range caption in group 7 is the exception and keeps its 前.
  one.in.prevRunMode = 2;
  SumGroups g;
  SumPrevChaku(false, one.in, g);
  ASSERT_EQ(g.size(), 48u);
  EXPECT_EQ(g[0].key, SJ(u8"次走１着"));
  EXPECT_EQ(g[7].key, SJ(u8"指 前1-28着"));
  EXPECT_EQ(g[8].key, SJ(u8"同級１着"));
  EXPECT_EQ(g[32].key, SJ(u8"次走６着"));
  // The list is emptied before it is reused, so the size checked next is that of a single build.
  g.clear();
  SumPrevNinki(one.in, g);
  ASSERT_EQ(g.size(), 38u);
  EXPECT_EQ(g[28].key, SJ(u8"今人>次人"));
  EXPECT_EQ(g[31].key, SJ(u8"次人>次着"));
  EXPECT_EQ(g[34].key, SJ(u8"指 1-18人"));
  // Interval lists name the starting race.
  one.in.prevRunMode = 1;
  // List mode 6 changes the wording of the finishing position groups to the starting race,
  // although prevRunMode is back at 1. It stays set for the builds that follow, which is what
  // shows that their captions do not depend on it.
  one.in.listMode = 6;
  g.clear();
  SumPrevChaku(true, one.in, g);
  EXPECT_EQ(g[0].key, SJ(u8"起Ｒ１着"));
  EXPECT_EQ(g[7].key, SJ(u8"指 前1-28着"));
  // The other kinds keep their captions.
  g.clear();
  SumPrevPlace(one.in, g);
  ASSERT_EQ(g.size(), 47u);
  EXPECT_EQ(g[0].key, SJ(u8"  札幌"));
  EXPECT_EQ(g[46].key, SJ(u8"他・地方"));
  g.clear();
  SumPrevMargin(one.in, g);
  ASSERT_EQ(g.size(), 16u);
  EXPECT_EQ(g[14].key, SJ(u8"指 勝0.0～9.9"));
  g.clear();
  SumPrevClass(one.in, g);
  EXPECT_EQ(g.size(), 25u);
}

// Kinds 68 and 52 find a group again by the fields of its key: the rows of
// one previous race, or of one pair of jockeys, share their group; a jockey
// out of the table keys by his name, so the same code makes another group.
TEST_F(SumPrevKindsTest, RowsOfOneKeyShareTheirGroup) {
  const int i = TokyoWinner();
  const OS_UD& base = rows_[static_cast<size_t>(i)];
  const OS_UD& entry = prev_[static_cast<size_t>(i)];
  One one(base, entry);
  // Only the race number differs from the entry, so a second group can come from nothing but the
  // race.
  OS_UD second = entry;
  second.OSRaceNum = "02";
  const OS_UD& other = second;
  // With the pair One already holds, the previous runs are race 1, race 1, race 2, race 1 at
  // indexes 0 to 3. That gives three runs for the first group and one for the second.
  for (const OS_UD* e : {&entry, &other, &entry}) {
    one.rows.push_back(base);
    one.prev.push_back(*e);
  }
  one.in.last = 3;
  SumGroups g;
  SumPrevRace(one.in, g);
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].Runs(), 3);
  // keyNum holds the index of the first row that made the group: 0 here, and 2 for the group of
  // race 2.
  EXPECT_EQ(g[0].keyNum, 0);
  EXPECT_EQ(g[1].key, "[240224" + SJ(u8"東京") + " 2R] " + entry.OSRaceName.str());
  // key2 begins with the date and the racecourse code and ends with the race number, here 02. The
  // caption pads the same number to two places with a blank.
  EXPECT_EQ(g[1].key2, "2024022405010102");
  EXPECT_EQ(g[1].Runs(), 1);
  EXPECT_EQ(g[1].keyNum, 2);
  // Record number 0 puts every jockey in the table, and -1 below takes the previous jockey of row
  // 3 out of it. Rows 0 to 2 then share one pair, and row 3 makes a group of its own.
  for (OS_UD& r : one.rows) r.OSKisi.KCRecNo = 0;
  for (OS_UD& p : one.prev) p.OSKisi.KCRecNo = 0;
  one.prev[3].OSKisi.KCRecNo = -1;
  std::string name = one.prev[3].OSKisi.KCName.str();
  // Each half of the pair key is eight bytes wide, so a shorter name is filled with blanks before
  // the code of the present jockey is joined to it.
  if (name.size() < 8) name.resize(8, ' ');
  g.clear();
  SumJockeyChange(one.in, g);
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].key, "0000100100001001");
  EXPECT_EQ(g[0].Runs(), 3);
  EXPECT_EQ(g[1].key, name + "00001001");
  EXPECT_EQ(g[1].Runs(), 1);
}

TEST_F(SumPrevKindsTest, NamedKindsKeyTheirGroups) {
  const int i = TokyoWinner();
  const OS_UD& base = rows_[static_cast<size_t>(i)];
  const OS_UD& entry = prev_[static_cast<size_t>(i)];
  const std::string name = entry.OSRaceName.str();
  {
    // 35 and 68: the race name and the race; an unread run "(不明・他)".
    One one(base, entry);
    // The second row has an entry made from an empty id, so it has no previous run that was read
    // and must fall into the group for unknown ones, with keyNum -1 and no key2.
    one.rows.push_back(base);
    one.prev.push_back(PrevRunEntryFromId(""));
    one.in.last = 1;
    SumGroups g;
    SumPrevRace(one.in, g);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].key, "[240224" + SJ(u8"東京") + " 1R] " + name);
    EXPECT_EQ(g[0].key2, "2024022405010101");
    EXPECT_EQ(g[0].keyNum, 0);
    EXPECT_EQ(g[1].key, SJ(u8"(不明・他)"));
    EXPECT_EQ(g[1].keyNum, -1);
    EXPECT_EQ(g[1].key2, "");
    g.clear();
    SumPrevRaceName(one.in, g);
    ASSERT_EQ(g.size(), 2u);
    // Only the shape of the race name key is checked: 16 bytes, ending in four zeros.
    EXPECT_EQ(g[0].key.size(), 16u);
    EXPECT_TRUE(g[0].key.ends_with("0000")) << g[0].key;
    EXPECT_EQ(g[1].key, SJ(u8"(不明・他)"));
  }
  {
    // 36: the same jockey as before; 52 the pair of jockeys (both in the
    // jockey table).
    One one(base, entry);
    // The same record number on both sides makes this the same jockey and one who is in the table,
    // so his code serves as the key.
    one.rows[0].OSKisi.KCRecNo = 0;
    one.prev[0].OSKisi.KCRecNo = 0;
    SumGroups g;
    SumPrevJockey(one.in, g);
    // Six fixed groups come first and the groups by jockey follow, so index 6 is the first jockey.
    // Kind 36 keys him by a five-digit code, while kind 52 uses eight digits for each jockey of
    // the pair.
    ASSERT_EQ(g.size(), 7u);
    EXPECT_EQ(g[0].key, SJ(u8"◆同騎手"));
    EXPECT_EQ(g[0].Runs(), 1);
    EXPECT_EQ(g[1].Runs(), 0);
    EXPECT_EQ(g[6].key, "01001");
    EXPECT_EQ(g[6].Runs(), 1);
    g.clear();
    SumJockeyChange(one.in, g);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].key, "0000100100001001");
  }
  {
    // 36: a local jockey before a central one; his name without a code.
    One one(base, entry);
    // A fresh record replaces the previous jockey, and only the name and area are filled in. The
    // run must then count as a change of jockey in group 1 and as local to central in group 3.
    one.prev[0].OSKisi = InitKCRecord(0);
    one.prev[0].OSKisi.KCName = SJ(u8"地方騎手");
    one.prev[0].OSKisi.KCArea = 3;
    one.rows[0].OSKisi.KCArea = 1;
    one.rows[0].OSKisi.KCRecNo = 0;
    SumGroups g;
    SumPrevJockey(one.in, g);
    ASSERT_EQ(g.size(), 7u);
    EXPECT_EQ(g[1].Runs(), 1);
    EXPECT_EQ(g[3].Runs(), 1);
    EXPECT_EQ(g[6].key, SJ(u8"地方騎手"));
    g.clear();
    SumJockeyChange(one.in, g);
    // Four Shift_JIS characters are already eight bytes, so this name needs no padding.
    EXPECT_EQ(g[0].key, SJ(u8"地方騎手") + "00001001");
  }
  {
    // 53: a change from check flag 0 to 5 in the sixth group.
    TVLM& v = Vlm();
    v.CreateCheckFlagFiles();
    // Only jockey 1002 gets a flag. He is made the present jockey, while the previous one keeps
    // flag 0.
    v.SetKisiCheckFlag(1002, 5);
    One one(base, entry);
    one.rows[0].OSKisi = v.GetKisiByCodeStr("01002");
    SumGroups g;
    SumJockeyChangeFlags(one.in, g);
    // Flags 0 to 12 on both sides give 13 × 13 = 169 fixed groups, at index previous × 13 +
    // present. A change from 0 to 5 is index 5 with key "0005", index 12 is "0012", and index 13
    // starts the next previous flag with "0100".
    ASSERT_EQ(g.size(), 169u);
    EXPECT_EQ(g[5].key, "0005");
    EXPECT_EQ(g[5].Runs(), 1);
    EXPECT_EQ(g[12].key, "0012");
    EXPECT_EQ(g[13].key, "0100");
    // The same jockey both times is no change; a flag above 12 its own group.
    v.SetKisiCheckFlag(1002, 20);
    // The row still holds the record fetched while the flag was 5. The key "0020" shows that the
    // flag in force at the time of the build counts. Its group is added after the fixed ones, at
    // index 169.
    g.clear();
    SumJockeyChangeFlags(one.in, g);
    ASSERT_EQ(g.size(), 170u);
    EXPECT_EQ(g[169].key, "0020");
    // With the fixture's jockey back on the row, both sides are the same man, so no group may
    // count a run.
    one.rows[0].OSKisi = base.OSKisi;
    g.clear();
    SumJockeyChangeFlags(one.in, g);
    int64_t runs = 0;
    for (const TDLDosu& x : g) runs += x.Runs();
    EXPECT_EQ(runs, 0);
    // The flag is set back because the environment is shared by the whole suite, and a later test
    // builds kind 53 again.
    v.SetKisiCheckFlag(1002, 0);
  }
  {
    // 37: the same course, and the key of a jump course.
    One one(base, entry);
    SumGroups g;
    SumPrevCourse(one.in, g);
    // Group 0 is the fixed group for an unchanged course and stays even with no runs; the group of
    // the course itself follows it.
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].key, SJ(u8"◆同コース"));
    EXPECT_EQ(g[0].Runs(), 1);
    EXPECT_EQ(g[1].key, SJ(u8"東京・芝1600"));
    one.prev[0].OSCourseFlags = kCourseJump;
    one.prev[0].OSKyori = 3000;
    g.clear();
    SumPrevCourse(one.in, g);
    EXPECT_EQ(g[0].Runs(), 0);
    EXPECT_EQ(g[1].key, SJ(u8"東京・障3000"));
    // The distance of 3000 m remains from the edit before, so changing the racecourse and the
    // flags gives 京都 turf 3000 m with the mark for the outer loop.
    one.prev[0].OSJyoCD = "08";
    one.prev[0].OSCourseFlags = kCourseOuter;
    g.clear();
    SumPrevCourse(one.in, g);
    EXPECT_EQ(g[1].key, SJ(u8"京都・芝3000外"));
  }
}

// A minimum count of 3 removes smaller groups, except the fixed ◆ groups of kind 36, which must
// all remain however few runs they have. The two sorts are therefore told apart by the first
// character of the key.
TEST_F(SumPrevKindsTest, TheMinimumRaceCountKeepsTheDiamondGroups) {
  SumEngine e;
  e.rows = &rows_;
  e.prevRuns = &prev_;
  e.prevRunMode = 1;
  ASSERT_TRUE(e.SetRaceCount("3"));
  ASSERT_EQ(e.ShowSumKind(36).what, SumShow::kGroups);
  ASSERT_GE(e.groups.size(), 6u);
  std::set<std::string> diamonds;
  for (const TDLDosu& g : e.groups) {
    if (g.key.starts_with(SJ(u8"◆"))) {
      diamonds.insert(g.key);
    } else {
      EXPECT_GE(g.Runs(), 3) << g.key;
    }
  }
  EXPECT_EQ(diamonds, PrevCaptions({u8"◆同騎手", u8"◆乗替り", u8"◆中→地", u8"◆地→中", u8"◆中→外", u8"◆外→中"}));
  // Kind 53 drops its fixed groups below the count too.
  ASSERT_EQ(e.ShowSumKind(53).what, SumShow::kGroups);
  for (const TDLDosu& g : e.groups) EXPECT_GE(g.Runs(), 3) << g.key;
  // Without the previous runs read, the kinds ask for them.
  SumEngine none;
  // prevRuns is left unset here, and every kind in the list must answer with a request for the
  // previous runs instead of groups.
  none.rows = &rows_;
  for (int kind : {29, 30, 140, 31, 32, 33, 34, 35, 36, 37, 38, 39, 43, 52, 53, 68}) {
    EXPECT_EQ(none.ShowSumKind(kind).what, SumShow::kNeedsPrevRuns) << kind;
  }
}

// Compares two ways to the same answer: the groups built over the whole list, and the groups named
// for one row at a time. A change to how a kind sorts its rows has to keep both in agreement.
TEST_F(SumPrevKindsTest, TheGroupsOfARowAreTheBuildsGroups) {
  SumBuildInput in;
  in.rows = &rows_;
  in.prevRuns = &prev_;
  in.first = 0;
  // The last index is inclusive, hence the size less one.
  in.last = static_cast<int>(rows_.size()) - 1;
  in.prevRunMode = 1;
  for (int kind : {29, 30, 140, 31, 32, 33, 34, 35, 36, 37, 38, 39, 43, 52, 53, 68}) {
    ASSERT_TRUE(IsPrevRunSumKind(kind)) << kind;
    SumGroups groups;
    ASSERT_TRUE(BuildSumKindGroups(kind, in, groups)) << kind;
    // Each group's runs are the started rows the single-row answer names.
    std::vector<int64_t> runs(groups.size(), 0);
    for (int i = 0; i <= in.last; ++i) {
      // Rows that did not start are left out of the tally by hand, to match what the build counts
      // as runs.
      if (RunDidNotStart(rows_[static_cast<size_t>(i)])) continue;
      for (int g : PrevRunGroupsOfRow(kind, in, i)) {
        // The index is checked before it is used to write into runs.
        ASSERT_LT(g, static_cast<int>(groups.size())) << kind;
        // One row can add to several groups, so the tallies together may exceed the number of
        // rows.
        ++runs[static_cast<size_t>(g)];
      }
    }
    // Groups named by no row are compared as well, and must have no runs in the build.
    for (size_t g = 0; g < groups.size(); ++g) EXPECT_EQ(runs[g], groups[g].Runs()) << kind << " " << g;
  }
  // The named kinds' keys of a row.
  const int i = TokyoWinner();
  // The fixture's jockeys are not in the jockey table: their short names.
  EXPECT_EQ(PrevRunRowKeys(36, in, i), (std::vector<std::string>{SJ(u8"◆同騎手"), prev_[i].OSKisi.KCName.str()}));
  EXPECT_EQ(PrevRunRowKeys(37, in, i), (std::vector<std::string>{SJ(u8"◆同コース"), SJ(u8"東京・芝1600")}));
  // Kind 30 has fixed captions and gives no keys for a row. Kind 1 is not a previous-run kind, so
  // it names no groups.
  EXPECT_TRUE(PrevRunRowKeys(30, in, i).empty());
  EXPECT_TRUE(PrevRunGroupsOfRow(1, in, i).empty());
}

}  // namespace
}  // namespace zelq
