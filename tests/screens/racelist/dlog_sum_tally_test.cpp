// A run's tally into a group, the measures and sort keys of a group, and
// the filters and sub-conditions of single rows.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/course_flags.h"
#include "screens/racelist/dlog_sum_filters.h"
#include "screens/racelist/dlog_sum_group.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/dlog_sum_measures.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// A started run in a field of 16 over 1600 m in 96.3 s, the time held in tenths. Position 0 stands
// for a run without a placing, and OSIjyo keeps its default, so such a run still counts as
// started.
OS_UD TallyRun(int kakutei, int ninki = 1, double odds = 5.0) {
  OS_UD r;
  r.OSYear = "24";
  r.OSMonth = "06";
  r.OSDay = "01";
  r.OSKakutei = r.OSNyusen = static_cast<uint8_t>(kakutei);
  r.OSNinki = static_cast<uint8_t>(ninki);
  r.OSTanOdds = odds;
  r.OSTorokuTosu = 16;
  r.OSKyori = 1600;
  r.OSTime = 963;
  return r;
}

// The same group g collects all the runs up to the prize checks, so each expected number includes
// the steps before it. Moving or adding a run changes the later ones.
TEST(SumTally, AddRowToSumCountsStartedRunsOnly) {
  SumTallyOptions opt;
  TDLDosu g;
  OS_UD scratched = TallyRun(0);
  // Both this run and the one with popularity 0 further down have position 0. It is OSIjyo that
  // keeps this one out of the tally.
  scratched.OSIjyo = 2;
  AddRowToSum(g, scratched, opt);
  EXPECT_EQ(g.Runs(), 0);
  EXPECT_EQ(g.distSum, 0);

  // Odds of exactly 0.99 count the run, not the odds.
  AddRowToSum(g, TallyRun(2, 3, 0.99), opt);
  EXPECT_EQ(g.Runs(), 1);
  EXPECT_EQ(g.oddsSum, 0);
  EXPECT_EQ(g.invOddsSum, 0);
  // Popularity 0 adds no popularity count; no position adds the field size.
  AddRowToSum(g, TallyRun(0, 0, 4.0), opt);
  // Popularity 3 goes to index 2. The second run has popularity 0 and leaves both the counts and
  // their sum alone.
  EXPECT_EQ(g.ninki, (Dosu{0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(g.ninkiSum, 3);
  // Second place goes to index 1, and the run without a position to the last slot.
  EXPECT_EQ(g.place, (Dosu{0, 1, 0, 0, 0, 1}));
  EXPECT_EQ(g.posSum, 2 + 16);
  // Odds are summed in tenths, 4.0 as 40, and their inverse in percent, 100 / 4.0 = 25. The run at
  // 0.99 adds to neither.
  EXPECT_EQ(g.oddsSum, 40);
  EXPECT_DOUBLE_EQ(g.invOddsSum, 25.0);
  // The added money in 100 yen, rounded half to even, only when asked.
  OS_UD won = TallyRun(1);
  won.OSHonsho = 1000;
  won.OSFuka = 250;
  AddRowToSum(g, won, opt);
  EXPECT_EQ(g.prize, 1000);
  opt.addFuka = true;
  AddRowToSum(g, won, opt);
  // The first win gave 1000. The second adds 1000 and the added money of 250 / 100 = 2.5, which
  // goes to the even 2; rounding half up would end at 2003.
  EXPECT_EQ(g.prize, 2002);
  // Repeats of a run stay out of the range totals.
  std::vector<OS_UD> rows = {TallyRun(1), TallyRun(3), TallyRun(2)};
  rows[2].OSRepeat = 1;
  // Both bounds are inclusive. The third row would make it three runs and three in the top 3 if
  // its repeat mark were ignored.
  const SumTotals t = RangeTotals(rows, 0, 2, SumTallyOptions{});
  EXPECT_EQ(t.runs, 2);
  EXPECT_EQ(t.wins, 1);
  EXPECT_EQ(t.top3, 2);
}

TEST(SumTally, MeasuresOfAGroupAndBlanksWithoutRuns) {
  TDLDosu g;
  g.place = {3, 2, 1, 0, 0, 4};
  g.payTan = 1500;
  g.payFuku = 2300;
  // The range has 20 runs, 5 wins, 10 runs in the top 3 and no prize money. The group has 3 + 2 +
  // 1 + 4 = 10 runs, so the rates divide by 10 (3 wins are 30 %), while the shares divide by the
  // range: 10 of 20 runs, 3 of 5 wins, 6 of 10 in the top 3.
  const SumTotals t{20, 5, 10, 0};
  EXPECT_DOUBLE_EQ(*SumMeasure(3, g, t), 30.0);
  EXPECT_DOUBLE_EQ(*SumMeasure(4, g, t), 50.0);
  EXPECT_DOUBLE_EQ(*SumMeasure(5, g, t), 60.0);
  EXPECT_DOUBLE_EQ(*SumMeasure(6, g, t), 150);
  EXPECT_DOUBLE_EQ(*SumMeasure(7, g, t), 230);
  EXPECT_DOUBLE_EQ(*SumMeasure(11, g, t), 50.0);
  EXPECT_DOUBLE_EQ(*SumMeasure(12, g, t), 60.0);
  EXPECT_DOUBLE_EQ(*SumMeasure(19, g, t), 60.0);
  EXPECT_DOUBLE_EQ(*SumMeasure(27, g, t), 4);
  // A share of a zero total has no value, so the optional comes back empty rather than dividing by
  // 0.
  EXPECT_FALSE(SumMeasure(9, g, t));  // no prize in the range
  // Ten 1600 m runs of 96.3 s.
  g.distSum = g.timedDist = 16000;
  g.timeSum = 9630;
  g.timedRuns = 10;
  EXPECT_DOUBLE_EQ(*SumMeasure(49, g, t), 1600.0);
  EXPECT_NEAR(*SumMeasure(50, g, t), 96.30, 1e-9);
  // The time per 200 m: 96.3 * 200 / 1600 = 12.0375 s. The speed is 1600 / 96.3 = 16.61 m/s, and
  // the last argument turns it into km/h by the factor 3.6.
  EXPECT_NEAR(*SumMeasure(51, g, t), 12.0375, 1e-9);
  EXPECT_NEAR(*SumMeasure(52, g, t), 16.6147, 1e-4);
  EXPECT_NEAR(*SumMeasure(52, g, t, true), 59.813, 1e-3);
  EXPECT_DOUBLE_EQ(*SumMeasure(53, g, t), 963);

  const TDLDosu none;
  for (int item = 3; item < kSumItemCount; ++item) {
    // Counts, sums and shares of the range's totals show 0.
    if (item == 8 || item == 11 || item == 12 || item == 13 || item == 19 || (item >= 22 && item <= 29) ||
        (item >= 36 && item <= 42)) {
      // An empty optional does not equal 0.0, so this also proves that a value is present.
      EXPECT_EQ(SumMeasure(item, none, t), 0.0) << item;
    } else {
      EXPECT_FALSE(SumMeasure(item, none, t)) << item;
    }
  }
  // A blank measure sorts as a single space, which as a string comes before a padded key such as "
  // 50.00".
  EXPECT_EQ(SumSortKey(6, none, SumKeyContext{}), " ");
}

TEST(SumTally, SortKeysOrderAsTheirItemsRead) {
  TDLDosu a, b;
  a.key = "01001";
  b.key = "01002";
  // One win each, in two runs for a and in four for b, so the keys differ only through the other
  // runs.
  a.place = {1, 0, 0, 0, 0, 1};
  b.place = {1, 0, 0, 0, 0, 3};
  SumKeyContext ctx;
  // Win rate: 50 % above 25 %.
  EXPECT_GT(SumSortKey(3, a, ctx), SumSortKey(3, b, ctx));
  // Keys are compared as text, so numbers are padded to a fixed width. Without the leading space,
  // 50.00 would sort above 100.00.
  EXPECT_EQ(SumSortKey(3, a, ctx).substr(0, 6), " 50.00");
  // Place counts: the larger count of others wins the tie of wins.
  EXPECT_LT(SumSortKey(2, a, ctx), SumSortKey(2, b, ctx));
  // The lower average position reads higher.
  a.posSum = 4;
  b.posSum = 20;
  // The averages are 4 / 2 = 2 for a and 20 / 4 = 5 for b. The key has to turn the order round,
  // because the better average is the smaller one.
  EXPECT_GT(SumSortKey(15, a, ctx), SumSortKey(15, b, ctx));
  ctx.nameKey = "ｱｵｷ";
  // The name leads the key and the place counts follow, so equal names are ordered by their
  // results.
  EXPECT_EQ(SumSortKey(0, a, ctx), "ｱｵｷ" + SumPlaceKey(a));
  EXPECT_EQ(SumPlaceKey(a), "   1-   0-   0-   0-   0-   1/   2");
  EXPECT_TRUE(SumItemAscending(1));
  EXPECT_TRUE(SumItemAscending(34));
  EXPECT_FALSE(SumItemAscending(3));
}

TEST(SumFilters, TrackCopiesBracketsAndTheOtherFilters) {
  OS_UD turf = TallyRun(1), dirt = TallyRun(1), jump = TallyRun(1), noCode = TallyRun(1);
  dirt.OSCourseFlags = kCourseDirt;
  // This run carries the dirt flag too, yet must pass only as a jump: the jump flag takes
  // precedence over the surface.
  jump.OSCourseFlags = kCourseJump | kCourseDirt;
  noCode.OSCourseFlags = kCourseNoCode;
  struct TrackCase {
    int filter;
    bool turf, dirt, jump, noCode;
  } tracks[] = {{0, true, true, true, true}, {1, true, false, false, false},
                {2, false, true, false, false}, {3, false, false, true, true}};
  SumFilterContext ctx{1, 2024, {}};
  for (const TrackCase& c : tracks) {
    SumFilters f;
    f.track = c.filter;
    EXPECT_EQ(RowPassesSumFilter(f, ctx, turf), c.turf) << c.filter;
    EXPECT_EQ(RowPassesSumFilter(f, ctx, dirt), c.dirt) << c.filter;
    EXPECT_EQ(RowPassesSumFilter(f, ctx, jump), c.jump) << c.filter;
    EXPECT_EQ(RowPassesSumFilter(f, ctx, noCode), c.noCode) << c.filter;
    // The filter on the previous run's track is a field of its own, and has to treat a run without
    // a course code as the row filter does.
    f.prevTrack = c.filter;
    EXPECT_EQ(RowPassesPrevTdsFilter(f, noCode), c.noCode) << c.filter;
  }

  // Copy rows count only for the current-owner kind.
  OS_UD copy = TallyRun(1);
  copy.OSRepeat = 1;
  for (int kind : {1, 2, 3, 22, 23}) {
    // The first member of the context is the kind, and 22 is the only one of these five that lets
    // a copy through.
    EXPECT_EQ(RowPassesSumFilter({}, SumFilterContext{kind, 2024, {}}, copy), kind == 22) << kind;
  }

  // Brackets: the inner sub-conditions keep bracket 0.
  struct WakuCase {
    int code;
    bool w0, w1, w2, w4, w5, w8;
  } wakus[] = {{61, false, true, false, false, false, false}, {62, true, true, true, false, false, false},
               {63, true, true, true, true, false, false},    {64, false, false, false, false, true, true},
               {65, false, false, false, false, false, true}, {66, false, false, false, false, false, true}};
  for (const WakuCase& c : wakus) {
    const bool want[] = {c.w0, c.w1, c.w2, c.w4, c.w5, c.w8};
    const int waku[] = {0, 1, 2, 4, 5, 8};
    for (int i = 0; i < 6; ++i) {
      OS_UD r = TallyRun(1);
      r.OSWakuban = static_cast<uint8_t>(waku[i]);
      SumFilters f;
      f.subCond = c.code;
      EXPECT_EQ(RowPassesSumFilter(f, ctx, r), want[i]) << c.code << " bracket " << waku[i];
    }
  }

  // East/west by the trainer's affiliation; 0 passes only "全".
  for (int area = 0; area <= 4; ++area) {
    OS_UD r = TallyRun(1);
    r.OSChok.KCArea = static_cast<uint8_t>(area);
    for (int ew = 0; ew <= 3; ++ew) {
      SumFilters f;
      f.eastWest = ew;
      // Filter 3 takes area 3 and everything above it, so area 4 passes there too.
      const bool want = ew == 0 || (ew == 1 && area == 1) || (ew == 2 && area == 2) || (ew == 3 && area >= 3);
      EXPECT_EQ(RowPassesSumFilter(f, ctx, r), want) << area << " " << ew;
    }
  }

  OS_UD r = TallyRun(1);
  SumFilters f;
  f.noFillyRaces = true;
  // The two values have the same hex digits in swapped places, so the pair shows that the filter
  // looks at where the digit stands.
  r.OSJoken = 0x12;
  EXPECT_FALSE(RowPassesSumFilter(f, ctx, r));
  r.OSJoken = 0x21;
  EXPECT_TRUE(RowPassesSumFilter(f, ctx, r));
  // The filters are cleared between blocks, so each result depends on one filter alone. The row is
  // kept, and its earlier edits stay.
  f = {};
  f.multiOnly = true;
  EXPECT_FALSE(RowPassesSumFilter(f, ctx, r));
  r.OSDoukyu = 1;
  EXPECT_TRUE(RowPassesSumFilter(f, ctx, r));
  f = {};
  f.mark = 1;
  EXPECT_FALSE(RowPassesSumFilter(f, ctx, r));
  r.OSRowFlag = kRowFlagMarked;
  EXPECT_TRUE(RowPassesSumFilter(f, ctx, r));
  f.mark = 2;
  EXPECT_FALSE(RowPassesSumFilter(f, ctx, r));
  f = {};
  f.sex = 1;
  r.OSSexCD = 2;
  EXPECT_FALSE(RowPassesSumFilter(f, ctx, r));
  f.sex = 2;
  EXPECT_TRUE(RowPassesSumFilter(f, ctx, r));
}

// The years read the shared year window.
class SumSubConditions : public test::VlmTest {};

TEST_F(SumSubConditions, PopularityYearsAndDistances) {
  SumFilterContext ctx{1, 2024, {}};
  // The year codes count back from the context's 2024: 11 takes that year and 12 the one before,
  // while 18 still takes 2022 but not 2021. Codes 81 and 82 part at 1300 m, which belongs to 81.
  struct Case {
    int code;
    int ninki;
    const char* year;
    int dist;
    bool pass;
  } cases[] = {
      {1, 1, "24", 1600, true},   {1, 2, "24", 1600, false},  {4, 4, "24", 1600, true},
      {6, 5, "24", 1600, false},  {11, 1, "24", 1600, true},  {12, 1, "24", 1600, false},
      {12, 1, "23", 1600, true},  {18, 1, "22", 1600, true},  {18, 1, "21", 1600, false},
      {81, 1, "24", 1300, true},  {82, 1, "24", 1300, false}, {85, 1, "24", 2500, true},
  };
  for (const Case& c : cases) {
    OS_UD r = TallyRun(1, c.ninki);
    r.OSYear = c.year;
    r.OSKyori = static_cast<uint16_t>(c.dist);
    EXPECT_EQ(SubConditionPasses(c.code, ctx, r), c.pass) << c.code << " " << c.ninki << " " << c.year;
  }
  // The expected text is spelled as Shift-JIS bytes, so it does not depend on the encoding of the
  // source. A code without a caption gives an empty string.
  EXPECT_EQ(SubConditionCaption(62), "\x82\x50\x81\x45\x82\x51\x98\x67");  // １・２枠
  EXPECT_EQ(SubConditionCaption(7), "");
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

TEST(SumKinds, HelpTopicsAndFamilies) {
  // Topics do not follow the order of the kinds (150 has 24126, below 139's 24139), so they cannot
  // be computed from the number. Kind 156 has none and answers 0, just as its caption is empty.
  const std::pair<int, int> topics[] = {{1, 24002}, {2, 24002}, {3, 24003}, {4, 24005},   {72, 24029},
                                        {75, 24041}, {99, 24093}, {100, 24094}, {121, 24121}, {131, 24125},
                                        {139, 24139}, {150, 24126}, {141, 24119}, {155, 24156}, {156, 0}};
  for (const auto& [kind, topic] : topics) EXPECT_EQ(SumHelpTopic(kind), topic) << kind;
  EXPECT_TRUE(IsOpenSumKind(1));
  EXPECT_FALSE(IsOpenSumKind(7));
  EXPECT_TRUE(SumKindNeedsHorseData(155));
  EXPECT_TRUE(SumKindNeedsPrevRuns(145));
  // The neighbours 44 and 45 differ here, so the answer depends on the single kind and not on a
  // range that holds both.
  EXPECT_FALSE(SumKindShowsPrevTrack(45));
  EXPECT_TRUE(SumKindShowsPrevTrack(44));
  EXPECT_TRUE(SumKindDragsName(77));
  EXPECT_EQ(SumKindCaption(155), "\x8e\x59\x92\x6e");  // 産地
  EXPECT_EQ(SumKindCaption(156), "");
}

}  // namespace
}  // namespace zelq
