// The external index and work-data kinds over the three-day fixture store,
// with index values and work texts set by hand.
#include "screens/racelist/dlog_sum_loaded_kinds.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_sum_fixed_frame.h"
#include "screens/racelist/dlog_sum_group.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/dlog_sum_loaded.h"
#include "store/os_ud.h"
#include "dlog_sum_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

std::string LU(const char8_t* t) { return detail::SjisFromU8(t); }

// Each test starts from rows without an index and sets only the values it needs. The build reads
// rows_, data_ and work_ through pointers and a callback, so changes made between two builds take
// effect at the next one.
class SumLoadedKindsTest : public test::SumFixtureSuite {
 protected:
  void SetUp() override {
    rows_.clear();
    // The central races only, without their index.
    for (const OS_UD& r : fixture_) {
      if (!SumCentralRace(r) || RunDidNotStart(r)) continue;
      rows_.push_back(r);
      // -999999 stands for a missing value or gap; 0 is a real value, as the range cases show.
      rows_.back().OSIndexValue = -999999;
      rows_.back().OSIndexGap = -999999;
      rows_.back().OSIndexRank = 0;
    }
    ASSERT_GE(rows_.size(), 6u);
    data_.indexKind = 1;
    data_.workLoaded = {true, true};
    // Looks the text up at the time of the call, so a test can fill work_ afterwards. A row
    // without an entry reads as an empty text.
    data_.workText = [this](int list, int index) {
      auto it = work_[list].find(index);
      return it == work_[list].end() ? std::string() : it->second;
    };
  }

  // A last of -2 means up to the last row; any other number is passed on as it is.
  SumGroups Build(int kind, int first = 0, int last = -2) {
    SumBuildInput in;
    in.rows = &rows_;
    in.first = first;
    in.last = last == -2 ? static_cast<int>(rows_.size()) - 1 : last;
    in.loaded = &data_;
    in.message = &message_;
    // Cleared first, so a message found after the call comes from this build.
    message_.clear();
    SumGroups g;
    EXPECT_TRUE(BuildSumKindGroups(kind, in, g));
    return g;
  }
  // The group numbers row i counts in.
  std::vector<int> GroupsOf(int kind, int i) {
    // The range holds row i alone, so a group with any runs has them from that row.
    SumGroups g = Build(kind, i, i);
    std::vector<int> at;
    for (size_t k = 0; k < g.size(); ++k) {
      if (g[k].Runs() > 0) at.push_back(static_cast<int>(k));
    }
    return at;
  }
  std::vector<std::string> Keys(const SumGroups& g) {
    std::vector<std::string> k;
    for (const TDLDosu& d : g) k.push_back(d.key);
    return k;
  }

  std::vector<OS_UD> rows_;
  SumLoadedData data_;
  // Texts by row number: [0] is the first work list, [1] the second.
  std::map<int, std::string> work_[2];
  std::string message_;
};

// Order 0 sorts downwards and order 1 upwards. The untouched rows supply the missing group, which
// stays last either way.
TEST_F(SumLoadedKindsTest, IndexValueSortsByTheOrderWithTheMissingGroupLast) {
  rows_[0].OSIndexValue = 50;
  rows_[1].OSIndexValue = 70;
  rows_[2].OSIndexValue = 60;
  struct Case {
    int order;
    std::vector<std::string> keys;
  } cases[] = {
      {0, {"     70", "     60", "     50", LU(u8"  (無し)")}},
      {1, {"     50", "     60", "     70", LU(u8"  (無し)")}},
  };
  for (const Case& c : cases) {
    data_.indexOrder = c.order;
    EXPECT_EQ(Keys(Build(62)), c.keys) << c.order;
  }
}

// The difference is the gap field less the value: 60 - 50 = 10 and 50 - 70 = -20.
TEST_F(SumLoadedKindsTest, IndexDifferenceShowsTheMissingGroupFirst) {
  rows_[0].OSIndexValue = 50;
  rows_[0].OSIndexGap = 60;
  rows_[1].OSIndexValue = 70;
  rows_[1].OSIndexGap = 50;
  data_.indexOrder = 0;
  EXPECT_EQ(Keys(Build(64)), (std::vector<std::string>{LU(u8"(無し)"), "   10", "  -20"}));
}

// The rows need no index values here: indexKind 0 alone stops the build and sets the message.
TEST_F(SumLoadedKindsTest, WithoutAnIndexTheIndexKindsBuildNothing) {
  data_.indexKind = 0;
  for (int kind : {62, 63, 64, 65}) {
    EXPECT_TRUE(Build(kind).empty()) << kind;
    EXPECT_EQ(message_, LU(u8"外部指数ファイルが読み込まれていません")) << kind;
  }
}

TEST_F(SumLoadedKindsTest, IndexRankGroups) {
  std::vector<int> from31;
  for (int g = 31; g <= 40; ++g) from31.push_back(g);
  struct Case {
    int rank;
    std::vector<int> groups;
  } cases[] = {
      {19, {18, 30}},
      {20, {30}},
      {0, {18}},
      {1, {0, 19, 20, 21}},
      {29, {18}},
  };
  ASSERT_EQ(Build(63).size(), 41u);
  for (const Case& c : cases) {
    rows_[0].OSIndexRank = static_cast<uint8_t>(c.rank);
    std::vector<int> want = c.groups;
    const int ge[] = {1, 2, 3, 4, 5, 6, 7, 10, 11, 14};
    for (int k = 0; k < 10; ++k) {
      // Groups 31 to 40 take ranks from ge[k] up to 28. Rank 1 adds only 31, rank 19 adds all ten,
      // and ranks 0 and 29 add none, which leaves them in group 18 alone.
      if (c.rank >= ge[k] && c.rank <= 28) want.push_back(31 + k);
    }
    EXPECT_EQ(GroupsOf(63, 0), want) << c.rank;
  }
  EXPECT_EQ(Keys(Build(63))[18], LU(u8"無・他"));
  EXPECT_EQ(Keys(Build(63))[0], LU(u8" １位"));
}

// The value groups are laid out around the base: with base 110 and width 5, group 6 starts at 110
// and group 4 covers 100 to 104. The free range starts at 500, out of reach of the cases, so group
// 38 stays empty until the end.
TEST_F(SumLoadedKindsTest, IndexRangeGroups) {
  data_.base = 110;
  data_.width = 5;
  data_.diffWidth = 5;
  data_.freeLo = 500;
  data_.freeHi = 600;
  const SumGroups all = Build(65);
  ASSERT_EQ(all.size(), 39u);
  EXPECT_EQ(all[4].key, LU(u8"  100～  104"));
  EXPECT_EQ(all[13].key, LU(u8"  100～  109"));
  EXPECT_EQ(all[30].key, LU(u8"差   0"));
  struct Case {
    int32_t v, w;
    std::vector<int> groups;
  } cases[] = {
      // value 100, race top 100: the value groups and difference 0.
      {100, 100, {4, 13, 17, 20, 21, 22, 30}},
      {0, 0, {0, 1, 19, 20, 21, 30}},
      // difference 3 and -21.
      {110, 113, {6, 14, 18, 21, 22, 23, 31}},
      {110, 89, {6, 14, 18, 21, 22, 23, 25}},
      {100, -999999, {}},
      {-999999, 100, {}},
  };
  for (const Case& c : cases) {
    rows_[0].OSIndexValue = c.v;
    // The gap field holds the race top, and the difference is top less value: 113 - 110 = 3 falls
    // in group 31, 89 - 110 = -21 in group 25. If either field is missing, the row is in no group
    // at all.
    rows_[0].OSIndexGap = c.w;
    EXPECT_EQ(GroupsOf(65, 0), c.groups) << c.v << " " << c.w;
  }
  data_.freeLo = 0;
  data_.freeHi = 100;
  rows_[0].OSIndexValue = 100;
  rows_[0].OSIndexGap = 100;
  // The upper bound of the free range is inclusive: 100 is counted in 0 to 100.
  EXPECT_EQ(GroupsOf(65, 0).back(), 38);
}

// 50 lies below the range, and 70 lies inside it but belongs to a repeated row, so only 90 is
// left. The rows without an index fail the range too, so no missing group appears.
TEST_F(SumLoadedKindsTest, IndexRangeFiltersAndRepeatedRows) {
  rows_[0].OSIndexValue = 50;
  rows_[1].OSIndexValue = 70;
  rows_[1].OSRepeat = 1;
  rows_[2].OSIndexValue = 90;
  data_.indexRanges.byValue = true;
  data_.indexRanges.valueLo = 60;
  data_.indexRanges.valueHi = 100;
  EXPECT_EQ(Keys(Build(62)), (std::vector<std::string>{"     90"}));
}

TEST_F(SumLoadedKindsTest, WorkTextsKeepOrTrimTheirBlanks) {
  work_[0] = {{0, "A"}, {1, " A"}};
  data_.trimWork = false;
  // A set, because the order of the groups is not under test here.
  std::set<std::string> keys;
  for (const std::string& k : Keys(Build(90))) keys.insert(k);
  EXPECT_EQ(keys, (std::set<std::string>{"A", " A", LU(u8"(無し)")}));
  data_.trimWork = true;
  keys.clear();
  for (const std::string& k : Keys(Build(90))) keys.insert(k);
  // With trimming, " A" joins the group of "A".
  EXPECT_EQ(keys, (std::set<std::string>{"A", LU(u8"(無し)")}));
}

// One trailing 位 and blanks around the number are accepted; a second 位, 0 or a number above 28
// puts the row in no group. Rank 20 does fall in group 18 here, unlike in kind 63, because that
// group is captioned as 19 and below.
TEST_F(SumLoadedKindsTest, WorkTextsReadAsRanks) {
  struct Case {
    const char8_t* text;
    std::vector<int> groups;
  } cases[] = {
      {u8"3位", {2, 20, 21, 22, 23, 31, 32, 33}},
      {u8"3", {2, 20, 21, 22, 23, 31, 32, 33}},
      {u8" 3 ", {2, 20, 21, 22, 23, 31, 32, 33}},
      {u8"3位位", {}},
      {u8"0", {}},
      {u8"29", {}},
      {u8"20", {18, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}},
  };
  for (const Case& c : cases) {
    work_[1] = {{0, LU(c.text)}};
    EXPECT_EQ(GroupsOf(95, 0), c.groups) << LU(c.text);
  }
  EXPECT_EQ(Keys(Build(95))[18], LU(u8"19位～"));
}

TEST_F(SumLoadedKindsTest, WorkPairsAndMissingWorkData) {
  work_[0] = {{0, "A"}};
  work_[1] = {{0, "B"}};
  EXPECT_EQ(Keys(Build(118, 0, 0)), (std::vector<std::string>{"[A]x[B]"}));
  // 141 puts the second list's text first, the reverse of 118. Row 1 has no text in either list,
  // so both halves of its caption are the missing mark.
  EXPECT_EQ(Keys(Build(141, 0, 1)), (std::vector<std::string>{"[B]x[A]", LU(u8"(無し)x(無し)")}));
  data_.workLoaded = {true, false};
  EXPECT_TRUE(Build(91).empty());
  // Kind 91 writes the list's digit in half width, kind 118 in full width, so the two messages
  // must be compared separately.
  EXPECT_EQ(message_, LU(u8"「ワーク2」にデータを読み込んで下さい(編集メニュー内等)"));
  EXPECT_TRUE(Build(118).empty());
  EXPECT_EQ(message_, LU(u8"「ワーク２」にデータを読み込んで下さい(編集メニュー内等)"));
  data_.workLoaded = {false, false};
  EXPECT_TRUE(Build(141).empty());
  EXPECT_EQ(message_, LU(u8"「ワーク１」及び「ワーク２」にデータを読み込んで下さい(編集メニュー内等)"));
}

// The drill-down's per-row answer is the build's, row by row.
TEST_F(SumLoadedKindsTest, RowGroupsAnswerAsTheBuild) {
  for (size_t i = 0; i < rows_.size(); ++i) {
    // The differences run 10, 6, 2, -2 and so on, which covers both signs, and the ranks start at
    // 0, the row without a rank.
    rows_[i].OSIndexValue = static_cast<int32_t>(90 + 5 * i);
    rows_[i].OSIndexGap = static_cast<int32_t>(100 + i);
    rows_[i].OSIndexRank = static_cast<uint8_t>(i % 22);
    work_[0][static_cast<int>(i)] = std::to_string(i % 5);
    work_[1][static_cast<int>(i)] = i % 2 ? "x" : "";
  }
  for (int kind : {62, 63, 64, 65, 90, 91, 94, 95, 118, 141}) {
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
      SumBuildInput in;
      in.rows = &rows_;
      in.loaded = &data_;
      const SumRowGroups g = LoadedGroupsOfRow(kind, in, i);
      const SumGroups own = Build(kind, i, i);
      // Captions are compared rather than group numbers. The build over row i alone gives the
      // expected set, and groups without runs are left out of it.
      std::set<std::string> built, asked(g.keys.begin(), g.keys.end());
      for (const TDLDosu& d : own) {
        if (d.Runs() > 0) built.insert(d.key);
      }
      EXPECT_EQ(asked, built) << kind << " row " << i;
    }
  }
}

TEST_F(SumLoadedKindsTest, ValueAndWorkRankKindsDriveTheProgressBar) {
  for (size_t i = 0; i < rows_.size(); ++i) {
    rows_[i].OSIndexValue = static_cast<int32_t>(100 + i);
    rows_[i].OSIndexGap = 120;
    rows_[i].OSIndexRank = static_cast<uint8_t>(i + 1);
    work_[0][static_cast<int>(i)] = std::to_string(i + 1);
    work_[1][static_cast<int>(i)] = std::to_string(i + 1);
  }
  const int last = static_cast<int>(rows_.size()) - 1;
  // The progress runs over the range's rows, first to last.
  for (int kind : {62, 64, 94, 95}) {
    Build(kind, 1, last - 1);
    // The total is the number of the last row, not a count of rows: a build over 1 to last - 1
    // gives last - 1.
    EXPECT_EQ(env_->progress().total(), last - 1) << kind;
    EXPECT_EQ(env_->progress().start(), 1) << kind;
  }
  // The rank and range kinds are quick and leave the bar alone.
  Build(62, 0, last);
  for (int kind : {63, 65}) {
    // A build that touched the bar would leave a total of 2. With at least six rows last is 5 or
    // more, so the two cannot be confused.
    Build(kind, 1, 2);
    EXPECT_EQ(env_->progress().total(), last) << kind;
  }
}

}  // namespace
}  // namespace zelq
