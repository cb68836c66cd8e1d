// The WIN5 data list's race searches: which leg races of which days each
// tag hands to the race search, in which order, with which preset.
#include "screens/win5/list/win5_searches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/race_keys.h"

namespace zelq {
namespace win5_searches_test {
namespace {

// Three days, newest first; the middle one runs legs 1 and 5 alone at
// 札幌 (01) and 函館 (02), the others at two courses.
std::vector<TDLW5Data> SearchRows() {
  std::vector<TDLW5Data> rows(3);
  rows[0].Date = "20240526";
  rows[0].LegRace = {"05021009", "08031009", "05021010", "08031010", "05021011"};
  rows[1].Date = "20240519";
  rows[1].LegRace = {"01010809", "08030809", "08030811", "08030810", "02010811"};
  rows[2].Date = "20240512";
  rows[2].LegRace = {"05020709", "08030709", "05020710", "08030710", "05020711"};
  return rows;
}

// The keys of (row, leg) pairs in order.
std::string Keys(const std::vector<TDLW5Data>& rows, std::vector<std::pair<int, int>> legs) {
  std::string k;
  for (const auto& [r, l] : legs) k += RaceIdToRaceKey(rows[r].Date + rows[r].LegRace[l]) + "\r\n";
  return k;
}

TEST(Win5SearchesTest, TagsChooseLegsRowsAndPreset) {
  const std::vector<TDLW5Data> rows = SearchRows();
  std::vector<std::pair<int, int>> every;
  for (int r = 0; r < 3; ++r) {
    for (int l = 0; l < 5; ++l) every.push_back({r, l});
  }
  std::vector<std::pair<int, int>> middle;
  for (int l = 0; l < 5; ++l) middle.push_back({1, l});
  const struct {
    int tag;
    bool multi;
    int first, last;
    std::vector<std::pair<int, int>> legs;
    int preset;
    bool conditions;
  } cases[] = {
      {1, false, 0, 0, every, 1, false},
      {28, true, 1, 1, every, 28, false},  // a selection narrows only from 2000
      {101, false, 0, 0, every, 101, false},
      {1000, false, 0, 0, every, 1000, true},
      {51000, false, 0, 0, {{0, 4}, {1, 4}, {2, 4}}, 1000, true},
      {21000, false, 0, 0, {{0, 1}, {1, 1}, {2, 1}}, 1000, true},
      {2028, true, 2, 0, every, 28, false},  // three rows selected upwards
      {2028, true, 1, 1, middle, 28, false},
      {2001, false, 1, 1, every, 1, false},  // no selection of several cells
      {2101, true, 1, 1, middle, 101, false},
      {3000, true, 1, 1, middle, 1000, true},
  };
  for (const auto& c : cases) {
    const Win5Search s = Win5TagSearch(rows, c.tag, c.multi, c.first, c.last);
    EXPECT_EQ(s.keys, Keys(rows, c.legs)) << c.tag;
    EXPECT_EQ(s.preset, c.preset) << c.tag;
    EXPECT_EQ(s.tallyKind, 0) << c.tag;
    EXPECT_EQ(s.openConditions, c.conditions) << c.tag;
  }
}

TEST(Win5SearchesTest, TheSingleRaceSearchKeepsLegsAloneAtTheirCourse) {
  const std::vector<TDLW5Data> rows = SearchRows();
  const Win5Search s = Win5SingleRaceSearch(rows);
  EXPECT_EQ(s.keys, Keys(rows, {{1, 0}, {1, 4}}));
  EXPECT_TRUE(s.openConditions);
  EXPECT_EQ(s.preset, 0);
}

TEST(Win5SearchesTest, TalliesTakeEveryLegTheOldestDayFirst) {
  const std::vector<TDLW5Data> rows = SearchRows();
  const Win5Search s = Win5TallySearch(rows, 19);
  std::vector<std::pair<int, int>> legs;
  for (int r = 2; r >= 0; --r) {
    for (int l = 0; l < 5; ++l) legs.push_back({r, l});
  }
  EXPECT_EQ(s.keys, Keys(rows, legs));
  EXPECT_EQ(s.preset, 28);
  EXPECT_EQ(s.tallyKind, 19);
  EXPECT_FALSE(s.openConditions);
  EXPECT_EQ(Win5TallySearch({}, 9).keys, "");
}

}  // namespace
}  // namespace win5_searches_test
}  // namespace zelq
