// The keyed walk of the horse frame: a row's hits asked once per key give
// the groups, their order and every figure of the walk that asks each row.
#include "screens/racelist/dlog_sum_horse_frame.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/str_format.h"

namespace zelq {
namespace {

// Rows of five horses in turn over many races, each with its own position,
// odds and prize, so that a figure added out of order would differ.
std::vector<OS_UD> InterleavedRows() {
  std::vector<OS_UD> rows;
  for (int i = 0; i < 60; ++i) {
    OS_UD r;
    r.OSUma.UXCode = StrFormat("%8.8d", 20201000 + (i * 7) % 5);
    r.OSKakutei = static_cast<uint8_t>(i % 9 + 1);
    r.OSNyusen = r.OSKakutei;
    r.OSTorokuTosu = 16;
    r.OSTanOdds = 1.1 + i * 0.37;
    r.OSHonsho = i * 13;
    r.OSNinki = static_cast<uint8_t>(i % 7 + 1);
    r.OSKyori = static_cast<uint16_t>(1200 + 200 * (i % 4));
    r.OSTime = static_cast<uint16_t>(700 + i);
    rows.push_back(r);
  }
  return rows;
}

// The hits of a row by its horse: the last digit names two on-demand
// groups, horse 3 none.
void HitsOfHorse(const OS_UD& row, HorseHits& hits) {
  const char last = row.OSUma.UXCode.view().back();
  if (last == '3') return;
  hits.Key(std::string("group") + last, last - '0');
  hits.Key(last % 2 == 0 ? "even" : "odd");
}

void ExpectSameGroups(const SumGroups& a, const SumGroups& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t g = 0; g < a.size(); ++g) {
    SCOPED_TRACE(a[g].key);
    EXPECT_EQ(a[g].key, b[g].key);
    EXPECT_EQ(a[g].keyNum, b[g].keyNum);
    EXPECT_EQ(a[g].place, b[g].place);
    EXPECT_EQ(a[g].ninki, b[g].ninki);
    EXPECT_EQ(a[g].prize, b[g].prize);
    EXPECT_EQ(a[g].posSum, b[g].posSum);
    EXPECT_EQ(a[g].oddsSum, b[g].oddsSum);
    EXPECT_EQ(a[g].distSum, b[g].distSum);
    EXPECT_EQ(a[g].timeSum, b[g].timeSum);
    // Summed in the same order: the same bits.
    EXPECT_EQ(a[g].invOddsSum, b[g].invOddsSum);
  }
}

TEST(SumHorseFrameTest, TheKeyedWalkAsksEachKeyOnceForTheGroupsOfEveryRow) {
  const std::vector<OS_UD> rows = InterleavedRows();
  SumBuildInput in;
  in.rows = &rows;
  in.first = 0;
  in.last = static_cast<int>(rows.size()) - 1;
  HorseScale scale;
  scale.Add("first", 0);  // a group the scale starts with, empty
  SumGroups plain;
  WalkHorseScale(22, in, scale, false, plain, [&](int i, HorseHits& h) { HitsOfHorse(rows[static_cast<size_t>(i)], h); });
  ASSERT_EQ(plain.size(), 7u);
  EXPECT_EQ(plain[1].key, "group0");
  for (const size_t limit : {size_t{1} << 20, size_t{2}, size_t{0}}) {
    SCOPED_TRACE(limit);
    std::map<std::string, int> asked;
    SumGroups keyed;
    WalkHorseScaleByKey<std::string, std::hash<std::string>>(
        22, in, scale, false, keyed,
        [&](int i, std::string& key) { key = rows[static_cast<size_t>(i)].OSUma.UXCode.str(); },
        [&](int i, const std::string& key, HorseHits& h) {
          ++asked[key];
          HitsOfHorse(rows[static_cast<size_t>(i)], h);
        },
        limit);
    ExpectSameGroups(plain, keyed);
    ASSERT_EQ(asked.size(), 5u);
    // Remembered keys are asked once; beyond the limit every row asks.
    int once = 0;
    for (const auto& [key, n] : asked) once += n == 1;
    EXPECT_EQ(once, limit >= 5 ? 5 : static_cast<int>(limit));
  }
}

}  // namespace
}  // namespace zelq
