// The race scans of the race list: which of a horse's runs each item takes,
// local runs counting for positions but never listed, the number entered,
// the pair texts and the captions.
#include "screens/racelist/dlog_race_scans.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_prev_runs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

constexpr const char* kScanOwn = "202405120502061103";  // the row's run
constexpr const char* kScanDebut = "202306100501010502";
constexpr const char* kScanLocal = "202311054201030407";  // a local racecourse
constexpr const char* kScanSpring = "202403020601030909";
constexpr const char* kScanSummer = "202407200203010105";
constexpr const char* kScanNextYear = "202504010901040606";

OS_UD ScanRow() {
  OS_UD r = PrevRunEntryFromId(kScanOwn);
  r.OSStatus = kRunLoaded;
  r.OSUma.UXCode = "20190001";
  return r;
}

// Seasons by month: to June spring, July and August summer, then autumn.
int ScanSeasonByMonth(std::string_view id) {
  const int m = StrToIntZ(id.substr(4, 2));
  return m <= 6 ? 1 : m <= 8 ? 2 : 3;
}

// The found runs of the pairs (their first 18 characters).
std::vector<std::string> FoundRuns(const std::vector<std::string>& pairs) {
  std::vector<std::string> runs;
  for (const std::string& p : pairs) runs.push_back(p.substr(0, 18));
  return runs;
}

class RaceScansTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { env_ = std::make_unique<test::TestVlm>(); }
  static void TearDownTestSuite() { env_.reset(); }
  static std::unique_ptr<test::TestVlm> env_;
  // Stored newest first, as a history may come.
  std::vector<std::string> history_ = {kScanNextYear, kScanSummer, kScanOwn, kScanSpring, kScanLocal, kScanDebut};
};
std::unique_ptr<test::TestVlm> RaceScansTest::env_;

TEST_F(RaceScansTest, PositionAndDateItemsTakeTheCentralRunsTheirRuleNames) {
  struct Case {
    int tag, n;
    std::vector<std::string> runs;
  };
  const std::vector<Case> cases = {
      {0, 0, {kScanDebut, kScanSpring}},                  // before the race
      {2, 0, {kScanSpring}},                          // before, same year
      {13, 0, {kScanDebut, kScanSpring}},                 // before, same or previous year
      {3, 2, {kScanSpring}},                          // two runs before: the local one counts
      {3, 3, {kScanDebut, kScanSpring}},
      {5, 1, {kScanSpring}},                          // one place before
      {5, 2, {}},                                 // the local run
      {5, 4, {}},                                 // outside the history
      {5, -2, {}},                                // a number below 1 takes nothing
      {5, 0, {}},
      {14, 71, {kScanSpring}},                        // 2 March is 71 days before
      {14, 70, {}},
      {1, 0, {kScanSummer, kScanNextYear}},               // after the race
      {16, 0, {kScanSummer}},
      {17, 0, {kScanSummer, kScanNextYear}},
      {4, 1, {kScanSummer}},
      {4, 5, {kScanSummer, kScanNextYear}},
      {6, 2, {kScanNextYear}},
      {6, -2, {}},
      {15, 69, {kScanSummer}},                        // 20 July is 69 days after
      {12, 2, {kScanDebut}},                          // the first two runs
      {7, 3, {kScanSpring}},                          // the third run
      {10, 0, {kScanDebut}},
      {11, 0, {kScanNextYear}},
      {8, 0, {kScanDebut, kScanSpring, kScanOwn, kScanSummer, kScanNextYear}},
      {9, 0, {kScanDebut, kScanSpring, kScanSummer, kScanNextYear}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FoundRuns(ScanRowRuns(ScanRow(), history_, c.tag, c.n, false, ScanSeasonByMonth)), c.runs)
        << "tag " << c.tag << " n " << c.n;
  }
}

TEST_F(RaceScansTest, SeasonItemsTakeTheYearAndSeasonOrMonth) {
  const std::vector<std::string> withMay = {kScanNextYear, kScanSummer, kScanOwn, kScanSpring, kScanLocal, kScanDebut,
                                            "202305140502081103"};
  struct Case {
    int tag;
    std::vector<std::string> runs;
  };
  const std::vector<Case> cases = {
      {11, {kScanSpring, kScanOwn}},  {12, {kScanSummer}}, {13, {}},
      {1, {kScanDebut, "202305140502081103"}},     {5, {"202305140502081103"}},
      {21, {kScanNextYear}},      {25, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> expected = c.runs;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FoundRuns(ScanRowRuns(ScanRow(), withMay, c.tag, 0, true, ScanSeasonByMonth)), expected) << "tag " << c.tag;
  }
}

TEST_F(RaceScansTest, PairsCarryTheRowsRunAndTheHistoryEndsAtABrokenEntry) {
  const std::vector<std::string> pairs = ScanRowRuns(ScanRow(), history_, 10, 0, false, ScanSeasonByMonth);
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0], std::string(kScanDebut) + kScanOwn);

  // Two earlier runs, one of them local: three runs before list one.
  EXPECT_EQ(FoundRuns(ScanRowRuns(ScanRow(), {kScanLocal, kScanSpring, kScanOwn}, 3, 3, false, ScanSeasonByMonth)),
            std::vector<std::string>{kScanSpring});
  // The latest run at a local racecourse gives nothing.
  EXPECT_TRUE(ScanRowRuns(ScanRow(), {kScanSpring, kScanOwn, "202406024201030407"}, 11, 0, false, ScanSeasonByMonth).empty());
  // Walking back, an entry that is neither central nor a race id ends the
  // history: the debut before it is not seen.
  std::vector<std::string> broken = history_;
  broken.push_back("20230901  00000000");
  EXPECT_EQ(FoundRuns(ScanRowRuns(ScanRow(), broken, 0, 0, false, ScanSeasonByMonth)), std::vector<std::string>{kScanSpring});
  // A row without a horse key scans nothing.
  OS_UD noHorse = ScanRow();
  noHorse.OSUma.UXCode = "        ";
  EXPECT_TRUE(ScanRowRuns(noHorse, history_, 8, 0, false, ScanSeasonByMonth).empty());
  // The row's race missing from the history: one place before gives nothing.
  EXPECT_TRUE(ScanRowRuns(ScanRow(), {kScanDebut, kScanSpring}, 5, 1, false, ScanSeasonByMonth).empty());
}

TEST_F(RaceScansTest, ListRunsWalkTheRangeAndCaptionsTakeTheNumber) {
  std::vector<OS_UD> rows = {ScanRow(), ScanRow(), ScanRow()};
  rows[2].OSUma.UXCode = "20190002";
  int histories = 0;
  const std::vector<std::string> pairs = ScanListRuns(
      rows, 1, 2, 11, 0, false,
      [&](std::string_view key) {
        ++histories;
        return key == "20190001" ? history_ : std::vector<std::string>{};
      },
      ScanSeasonByMonth);
  EXPECT_EQ(histories, 2);
  EXPECT_EQ(FoundRuns(pairs), std::vector<std::string>{kScanNextYear});

  const ScanItem* item = FindScanBeforeItem(5);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(ScanCaption(*item, 3), SJ(u8"本レースの3走前の1レース"));
  EXPECT_EQ(ScanCaption(*FindScanBeforeItem(0), 3), SJ(u8"本レースより前の全レース"));
  EXPECT_EQ(ScanBeforeItems().size(), 18u);
  EXPECT_EQ(ScanSeasonItems().size(), 11u);
}

}  // namespace
}  // namespace zelq
