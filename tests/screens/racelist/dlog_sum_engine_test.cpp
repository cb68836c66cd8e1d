// The aggregation engine over the rows of a three-day fixture store: the
// period, the filters, kinds 1 and 2, the minimum race count, sorting,
// captions and the grid positions kept per kind.
#include "screens/racelist/dlog_sum_engine.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "dlog_sum_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class SumEngineTest : public test::SumFixtureSuite {
 protected:
  void SetUp() override {
    ASSERT_EQ(fixture_.size(), 60u);
    e_.rows = &fixture_;
    e_.currentYear = 2024;
    // Readings of the jockeys for the name sort: 01003 first, 01001 last.
    e_.person = [](int, std::string_view code) {
      static const std::map<std::string, std::string> kana = {
          {"01001", "ﾜﾀﾞ"}, {"01002", "ｲﾄｳ"}, {"01003", "ｱｵｷ"}, {"01004", "ｻﾄｳ"}};
      KCRecord r;
      const auto it = kana.find(std::string(code));
      if (it != kana.end()) r.KCKana = it->second;
      return r;
    };
  }
  // Key text -> place counts of the groups on show.
  std::map<std::string, Dosu> Places() const {
    std::map<std::string, Dosu> m;
    for (const TDLDosu& g : e_.groups) m[g.key] = g.place;
    return m;
  }
  std::vector<std::string> Keys() const {
    std::vector<std::string> k;
    for (const TDLDosu& g : e_.groups) k.push_back(g.key);
    return k;
  }
  SumEngine e_;
};

TEST_F(SumEngineTest, KindOneCountsEachJockeysPlacesWithTheirRates) {
  const SumShowResult r = e_.ShowSumKind(1);
  EXPECT_EQ(r.what, SumShow::kGroups);
  // Counted by hand from the fixture: the dead heat gives both horses a
  // win, the demoted horse counts as 3rd, the scratched runner not at all.
  const std::map<std::string, Dosu> want = {
      {"01001", {6, 0, 0, 0, 6, 4}},
      {"01002", {1, 4, 1, 0, 0, 9}},
      {"01003", {0, 1, 5, 0, 0, 8}},
      {"01004", {0, 0, 0, 6, 0, 8}},
  };
  EXPECT_EQ(Places(), want);
  // Sorted by the remembered item 2 (the place counts, most wins first).
  EXPECT_EQ(Keys(), (std::vector<std::string>{"01001", "01002", "01003", "01004"}));
  EXPECT_EQ(e_.totals.runs, 59);
  EXPECT_EQ(e_.totals.wins, 7);
  const TDLDosu& top = e_.groups[0];
  EXPECT_DOUBLE_EQ(*SumMeasure(3, top, e_.totals), 37.5);
  EXPECT_DOUBLE_EQ(*SumMeasure(11, top, e_.totals), 16 * 100.0 / 59);
  EXPECT_DOUBLE_EQ(*SumMeasure(12, top, e_.totals), 6 * 100.0 / 7);
  // Six winners' payouts of 350 over 16 runs, five of them paid (the local race has none).
  EXPECT_DOUBLE_EQ(*SumMeasure(6, top, e_.totals), 5 * 350 / 16);
  EXPECT_DOUBLE_EQ(*SumMeasure(17, top, e_.totals), 350);

  // Arrival order instead of confirmed positions: the demoted horse's
  // jockey gets the win, the winner's jockey a second place.
  e_.tally.sumKakutei = false;
  e_.ShowSumKind(1);
  EXPECT_EQ(Places()["01001"], (Dosu{5, 1, 0, 0, 6, 4}));
  EXPECT_EQ(Places()["01002"], (Dosu{2, 4, 0, 0, 0, 9}));
}

TEST_F(SumEngineTest, KindTwoGroupsByTrainer) {
  e_.ShowSumKind(2);
  ASSERT_EQ(e_.groups.size(), 3u);
  int64_t runs = 0;
  for (const TDLDosu& g : e_.groups) runs += g.Runs();
  EXPECT_EQ(runs, 59);
  EXPECT_GE(FindSumGroup(e_.groups, "00501"), 0);
  EXPECT_EQ(FindSumGroup(e_.groups, "00504"), -1);
}

TEST_F(SumEngineTest, TrackAndSexFiltersAndTheMinimumRaceCount) {
  e_.filters.track = 1;  // 芝: the three turf races
  e_.ShowSumKind(1);
  EXPECT_EQ(Places()["01001"], (Dosu{3, 0, 0, 0, 3, 3}));
  EXPECT_EQ(Places()["01002"], (Dosu{1, 2, 0, 0, 0, 6}));
  // The totals do not follow the filters.
  EXPECT_EQ(e_.totals.runs, 59);

  // 牝: horses 3, 6, 9 and 12 of each race; jockey 01004 rides only two of them.
  e_.filters.track = 0;
  e_.filters.sex = 2;
  e_.ShowSumKind(1);
  EXPECT_EQ(e_.groups.size(), 4u);
  EXPECT_EQ(Places()["01004"], (Dosu{0, 0, 0, 0, 0, 2}));
  EXPECT_EQ(SumDosu(Places()["01001"]), 3);
  ASSERT_TRUE(e_.SetRaceCount(" 3 "));
  EXPECT_EQ(e_.raceCountText, "3");
  e_.ShowSumKind(1);
  EXPECT_EQ(Keys().size(), 3u);
  EXPECT_EQ(FindSumGroup(e_.groups, "01004"), -1);
  EXPECT_GE(FindSumGroup(e_.groups, "01001"), 0);
  // Zero and text are refused and keep the count.
  EXPECT_FALSE(e_.SetRaceCount("0"));
  EXPECT_FALSE(e_.SetRaceCount("abc"));
  EXPECT_EQ(e_.raceCountText, "3");
}

TEST_F(SumEngineTest, ThePeriodSwapsReversedDatesAndRefusesABadEnd) {
  SumPeriod p{1, "240601", "240301"};
  int first = -1, last = -1;
  ASSERT_TRUE(SetSumRange(fixture_, p, first, last));
  EXPECT_EQ(p.start, "240301");
  EXPECT_EQ(p.end, "240601");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 51);  // every row but the eight of 24 February
  EXPECT_EQ(RunDate6(fixture_[last]), "240301");
  EXPECT_TRUE(InSumPeriod(p, "240301"));
  EXPECT_FALSE(InSumPeriod(p, "240224"));

  // An end that is not a date gives an empty range; nothing is swapped.
  SumPeriod bad{1, "240601", "241301"};
  EXPECT_FALSE(SetSumRange(fixture_, bad, first, last));
  EXPECT_LT(last, first);
  EXPECT_EQ(bad.start, "240601");
  EXPECT_EQ(bad.end, "241301");
  EXPECT_FALSE(InSumPeriod(bad, "240601"));

  // A start that is not a date sets no lower bound.
  SumPeriod open{1, "", "240301"};
  ASSERT_TRUE(SetSumRange(fixture_, open, first, last));
  EXPECT_EQ(RunDate6(fixture_[first]), "240301");
  EXPECT_EQ(last, 59);

  // No row inside the period.
  SumPeriod none{1, "240401", "240501"};
  EXPECT_FALSE(SetSumRange(fixture_, none, first, last));

  // The engine builds nothing from an empty range.
  e_.period = bad;
  EXPECT_EQ(e_.ShowSumKind(1).what, SumShow::kGroups);
  EXPECT_TRUE(e_.groups.empty());
  e_.period = {1, "240224", "240224"};
  e_.ShowSumKind(1);
  EXPECT_EQ(Places()["01001"], (Dosu{1, 0, 0, 0, 1, 0}));
}

TEST_F(SumEngineTest, SortingByTitlesAndTheSortLabel) {
  e_.ShowSumKind(1);
  // Top-three rate: 6/14, 6/15, 6/16, 0/14.
  ASSERT_TRUE(e_.TitleClick(5));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"01003", "01002", "01001", "01004"}));
  EXPECT_EQ(e_.sortLabel, SJ(u8"ソート：複勝率順"));
  // A second click on the sorted title does not sort again.
  std::reverse(e_.groups.begin(), e_.groups.end());
  EXPECT_FALSE(e_.TitleClick(5));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"01004", "01001", "01002", "01003"}));
  // Item 3 names its label after the win rate.
  ASSERT_TRUE(e_.TitleClick(3));
  EXPECT_EQ(e_.sortLabel, SJ(u8"ソート：勝率順"));
  EXPECT_EQ(e_.groups[0].key, "01001");
  // The group name sorts ascending by the reading.
  ASSERT_TRUE(e_.TitleClick(1));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"01003", "01002", "01004", "01001"}));
  EXPECT_EQ(e_.sortLabel, SJ(u8"ソート：集計区分順"));
  // The remembered item sorts the next build.
  e_.ShowSumKind(2);
  e_.ShowSumKind(1);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"01003", "01002", "01004", "01001"}));
}

// Item 2 orders the texts of the place counts at width 4, then the keys
// without case, descending and stable: a count wider than four digits
// orders as its text, not as its number.
TEST(SumEnginePlaceSort, PlaceCountsThenKeysAsTheirTexts) {
  const auto group = [](std::string key, Dosu place) {
    TDLDosu g;
    g.key = std::move(key);
    g.place = place;
    return g;
  };
  struct Case {
    const char* name;
    std::vector<TDLDosu> groups;
    std::vector<std::string> order;
  };
  const std::vector<Case> cases = {
      {"counts, then the key folded, equal keys in their order",
       {group("abc", {1, 0, 0, 0, 0, 3}), group("ABD", {1, 0, 0, 0, 0, 3}), group("x", {2, 0, 0, 0, 0, 0}),
        group("Abc", {1, 0, 0, 0, 0, 3}), group("y", {1, 0, 0, 0, 0, 4}), group("z", {0, 9, 0, 0, 0, 0})},
       {"x", "y", "ABD", "abc", "Abc", "z"}},
      {"a wider count orders as its text",
       {group("small", {0, 0, 0, 0, 0, 9999}), group("wide", {0, 0, 0, 0, 0, 10000}),
        group("wins", {12, 0, 0, 0, 0, 0})},
       {"wins", "small", "wide"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SumEngine e;
    e.groups = c.groups;
    e.sortItem = 1;
    ASSERT_TRUE(e.SortSumGroups(2));
    std::vector<std::string> keys;
    for (const TDLDosu& g : e.groups) keys.push_back(g.key);
    EXPECT_EQ(keys, c.order);
    EXPECT_EQ(e.sortLabel, SJ(u8"ソート：着別度数順"));
  }
}

TEST_F(SumEngineTest, KindsNotReadyOrNotBuiltSaySo) {
  EXPECT_EQ(e_.ShowSumKind(22).what, SumShow::kNeedsHorseData);
  EXPECT_EQ(e_.ShowSumKind(30).what, SumShow::kNeedsPrevRuns);
  // A kind without its loaded data leaves its panel message.
  const SumShowResult index = e_.ShowSumKind(62);
  EXPECT_EQ(index.what, SumShow::kMessage);
  EXPECT_EQ(index.message, SJ(u8"外部指数ファイルが読み込まれていません"));
  EXPECT_TRUE(e_.groups.empty());
  // Every kind of the menus has its grouping.
  for (int kind = 1; kind < kSumKindCount; ++kind) EXPECT_TRUE(SumKindBuilt(kind)) << kind;
  EXPECT_EQ(e_.ShowSumKind(0).what, SumShow::kList);
  // An empty list changes nothing.
  std::vector<OS_UD> none;
  SumEngine empty;
  empty.rows = &none;
  EXPECT_EQ(empty.ShowSumKind(1).what, SumShow::kNoRows);
  EXPECT_EQ(empty.kind, 0);
}

TEST_F(SumEngineTest, EachKindKeepsItsGridPosition) {
  e_.ShowSumKind(1);
  // Leaving kind 1 at top row 2, row 3 for kind 2, then back.
  SumShowResult r = e_.ShowSumKind(2, 2, 3);
  EXPECT_EQ(r.top, 1);
  EXPECT_EQ(r.row, 1);
  r = e_.ShowSumKind(1, 1, 2);
  EXPECT_EQ(r.top, 2);
  EXPECT_EQ(r.row, 3);
  // Through the list and back.
  e_.ShowSumKind(0, 1, 4);
  r = e_.ShowSumKind(1);
  EXPECT_EQ(r.row, 4);
  // Showing the same kind again restores nothing.
  r = e_.ShowSumKind(1, 1, 1);
  EXPECT_FALSE(r.kindChanged);
  EXPECT_EQ(r.row, 0);
  // A stored row beyond the groups falls back to row 1.
  e_.ShowSumKind(2, 1, 3);  // kind 2 has three groups
  e_.filters.track = 3;
  e_.ShowSumKind(1);
  e_.filters.track = 0;
  e_.ShowSumKind(2, 1, 1);
  e_.filters.sex = 2;
  e_.SetRaceCount("5");
  r = e_.ShowSumKind(1, 1, 1);
  EXPECT_EQ(e_.groups.size(), 2u);
  e_.curRows[1] = 4;
  r = e_.ShowSumKind(2, 1, 1);
  r = e_.ShowSumKind(1);
  EXPECT_EQ(r.row, 1);
}

TEST_F(SumEngineTest, DoubleClickOpensTheJockeyOrTrainer) {
  e_.ShowSumKind(1);
  SumDrill d = e_.DblClickTarget(0, 1);
  EXPECT_EQ(d.what, SumDrill::kJockey);
  EXPECT_EQ(d.key, "01001");
  EXPECT_EQ(e_.DblClickTarget(9, 1).what, SumDrill::kNone);
  e_.ShowSumKind(2);
  EXPECT_EQ(e_.DblClickTarget(0, 5).what, SumDrill::kTrainer);
}

TEST_F(SumEngineTest, ItemCaptionsInTheirStyles) {
  EXPECT_EQ(e_.ItemCaption(0, 0), SJ(u8"戦歴"));
  EXPECT_EQ(e_.ItemCaption(0, 156), "");
  EXPECT_EQ(e_.ItemCaption(1, -1), "");
  std::string& slot1 = Shared().OddsFile.JikeiCond[1];
  const std::string kept = slot1;
  slot1 = "0400000100010010090001000012300";  // 9:00
  EXPECT_EQ(e_.ItemCaption(1, 120), SJ(u8"[指1]9:00"));
  EXPECT_EQ(e_.ItemCaption(3, 124), SJ(u8"指時１・人気[9:00]"));
  EXPECT_EQ(e_.ItemCaption(1, 124), SJ(u8"[1]9:00"));
  slot1 = "09";  // no timing text
  EXPECT_EQ(e_.ItemCaption(1, 120), SJ(u8"指時１・オッズ"));
  slot1 = kept;
  // Relabelled for next runs and for the interval list.
  e_.prevRunMode = 2;
  EXPECT_EQ(e_.ItemCaption(2, 36), SJ(u8"次走騎手"));
  EXPECT_EQ(e_.ItemCaption(0, 36), SJ(u8"前走騎手"));
  e_.prevRunMode = 1;
  e_.listMode = 6;
  EXPECT_EQ(e_.ItemCaption(2, 40), SJ(u8"起印1"));
  // Popularity trends.
  e_.ninkiTrend = 2;
  std::string t;
  e_.NinkiTrendLabel(1, t);
  EXPECT_EQ(t, SJ(u8"指時3→確定"));
  e_.ninkiTrend = 14;
  t.clear();
  e_.NinkiTrendLabel(1, t);
  EXPECT_EQ(t, SJ(u8"指時2→指時4"));
  e_.ninkiTrend = 5;
  t.clear();
  e_.NinkiTrendLabel(3, t);
  EXPECT_EQ(t, SJ(u8"[指時3→指時1]"));
  e_.listMode = 0;
  EXPECT_EQ(e_.ItemCaption(1, 138), SJ(u8"指時3→指時1"));
  EXPECT_EQ(e_.ItemCaption(3, 138), SJ(u8"人気推移[指時3→指時1]"));
}

TEST_F(SumEngineTest, HeaderLines) {
  struct Case {
    SumFilters f;
    const char8_t* line;
  } cases[] = {
      {{}, u8""},
      {{.sex = 2, .eastWest = 1, .foreignOnly = true}, u8"限定条件：牝馬の外国産馬(関東馬)のみ"},
      {{.multiOnly = true}, u8"限定条件：多頭出しのみ(同一厩舎の多頭出しのみ)"},
      {{.track = 2, .sex = 1}, u8"限定条件：ダートのみ     牡・セン馬のみ"},
      {{.eastWest = 3, .multiOnly = true}, u8"限定条件：招待馬等・多頭出しのみ(同一厩舎の多頭出しのみ)"},
      {{.foreignOnly = true, .noFillyRaces = true}, u8"限定条件：外国産馬のみ(牝馬限定戦を除く)"},
      {{.track = 3, .subCond = 62}, u8"限定条件：障害のみ [簡易絞り込み:１・２枠 のみ]"},
  };
  for (const Case& c : cases) {
    e_.filters = c.f;
    EXPECT_EQ(e_.SumHeaderLine(1), detail::SjisFromU8(c.line)) << reinterpret_cast<const char*>(c.line);
  }
  e_.filters = {};
  e_.period = {1, "240301", "240601"};
  EXPECT_EQ(e_.SumHeaderLine(0), SJ(u8"集計期間：2024. 3. 1 ～ 2024. 6. 1"));
  // Line 2 only with the previous-run track buttons, line 3 only for open kinds.
  e_.filters.prevTrack = 1;
  e_.ShowSumKind(1);
  EXPECT_EQ(e_.SumHeaderLine(2), "");
  e_.kind = 30;
  EXPECT_EQ(e_.SumHeaderLine(2), SJ(u8"前走限定：芝のみ"));
  e_.prevRunMode = 2;
  EXPECT_EQ(e_.SumHeaderLine(2), SJ(u8"次走限定：芝のみ"));
  EXPECT_EQ(e_.SumHeaderLine(3), "");
  e_.kind = 1;
  e_.sortLabel = SJ(u8"ソート：勝率順");
  EXPECT_EQ(e_.SumHeaderLine(3), SJ(u8"ソート：勝率順"));
  e_.SetRaceCount("3");
  EXPECT_EQ(e_.SumHeaderLine(3), SJ(u8"ソート：勝率順　　　レース機会数 : 3 回以上"));
}

}  // namespace
}  // namespace zelq
