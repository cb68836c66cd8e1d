// The keys and titles of the windows the race list opens on its own rows:
// every finisher or a new search over the listed races (with a meeting's
// days standing in for its key), and each horse's previous or next run.
#include "screens/racelist/dlog_list_reopen.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_prev_runs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class ReopenHistories : public PrevRunSource {
 public:
  std::map<std::string, std::string> before, after;  // by horse key
  int LoadRaceRow(OS_UD&, std::string_view) override { return 1; }
  int GetRaceStx(std::string_view) override { return 0; }
  std::string RaceKeysBefore(std::string_view, std::string_view key) override { return before[std::string(key)]; }
  std::string RaceKeysAfter(std::string_view, std::string_view key) override { return after[std::string(key)]; }
};

// Rows of three races: Tokyo race 11 (16 runners) and race 10 (14) of day 6
// and Kyoto race 11 of day 4 (10 runners): 40 rows.
std::vector<OS_UD> ReopenThreeRaces() {
  std::vector<OS_UD> rows;
  auto add = [&rows](const char* raceId, int runners) {
    for (int h = 1; h <= runners; ++h) {
      char id[24];
      std::snprintf(id, sizeof id, "%s%02d", raceId, h);
      OS_UD r = PrevRunEntryFromId(id);
      r.OSStatus = kRunLoaded;
      std::snprintf(id, sizeof id, "2019%04d", h);
      r.OSUma.UXCode = id;
      rows.push_back(r);
    }
  };
  add("2024051205020611", 16);
  add("2024051205020610", 14);
  add("2024051108030411", 10);
  return rows;
}

class ListReopenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { env_ = std::make_unique<test::TestVlm>(); }
  static void TearDownTestSuite() { env_.reset(); }
  static std::unique_ptr<test::TestVlm> env_;
};
std::unique_ptr<test::TestVlm> ListReopenTest::env_;

TEST_F(ListReopenTest, AllChakuKeysByTag) {
  const std::vector<OS_UD> rows = ReopenThreeRaces();
  auto days = [](std::string_view meeting) {
    std::vector<std::string> d;
    for (char c : std::string("1234")) d.push_back(std::string(meeting) + c);
    return d;
  };
  // Tag 0 and 1: one race key per row, the three races.
  const std::vector<std::string> all = AllChakuKeys(rows, 0, 39, 0, days);
  ASSERT_EQ(all.size(), 40u);
  std::vector<std::string> races = all;
  std::sort(races.begin(), races.end());
  races.erase(std::unique(races.begin(), races.end()), races.end());
  EXPECT_EQ(races, (std::vector<std::string>{"05242610", "05242611", "08243411"}));
  EXPECT_EQ(AllChakuKeys(rows, 0, 39, 1, days), all);
  // Tag 2: the runner keys of the range only.
  EXPECT_EQ(AllChakuKeys(rows, 2, 3, 2, days), (std::vector<std::string>{"0524261103", "0524261104"}));
  // Tag 11: the meeting days, sorted, each once.
  EXPECT_EQ(AllChakuKeys(rows, 0, 39, 11, days), (std::vector<std::string>{"052426", "082434"}));
  // Tag 12: every day of each meeting, never the 5-character meeting key.
  EXPECT_EQ(AllChakuKeys(rows, 0, 39, 12, days),
            (std::vector<std::string>{"052421", "052422", "052423", "052424", "082431", "082432", "082433",
                                      "082434"}));
  EXPECT_TRUE(AllChakuKeys(rows, 0, 39, 3, days).empty());
}

TEST_F(ListReopenTest, TitlesFollowTheWindowsTitle) {
  EXPECT_EQ(AllChakuTitle("", 0), SJ(u8"全着順一覧"));
  EXPECT_EQ(AllChakuTitle(SJ(u8"本命"), 1), SJ(u8"本命→全着順内別検索"));
  EXPECT_EQ(AllChakuTitle("", 2), SJ(u8"同データ絞込み検索"));
  EXPECT_EQ(AllChakuTitle("", 11), SJ(u8"同日の同場で別検索"));
  EXPECT_EQ(AllChakuTitle("", 12), SJ(u8"同回開催全日で別検索"));
  EXPECT_EQ(AllChakuTitle(SJ(u8"本命"), 5), "");
  EXPECT_EQ(ZenListTitle("", 0), SJ(u8"前走成績一覧"));
  EXPECT_EQ(ZenListTitle(SJ(u8"本命"), 1), SJ(u8"本命・次走成績一覧"));
}

TEST_F(ListReopenTest, ZenRunKeysListTheCentralOtherRuns) {
  std::vector<OS_UD> rows = ReopenThreeRaces();
  rows.resize(3);
  ReopenHistories source;
  rows[0].OSPrevRaceId = "202404200502011005";                // in its slot
  source.before["20190002"] = "202403094201020301202402030501020304";  // local latest
  source.before["20190003"] = "202403100601020811";
  rows[0].OSNextRaceId = "202406020502121112";
  source.after["20190003"] = std::string("202405120502061103") + "202406300903041006";

  const ZenListKeys prev = ZenRunKeys(rows, 0, 2, 0, source);
  EXPECT_EQ(prev.counted, 3);
  EXPECT_EQ(prev.keys, (std::vector<std::string>{"0524211005", "0624120811"}));
  // The blank slot was filled from the history.
  EXPECT_EQ(rows[2].OSPrevRaceId.view(), "202403100601020811");

  const ZenListKeys next = ZenRunKeys(rows, 0, 2, 1, source);
  EXPECT_EQ(next.keys, (std::vector<std::string>{"05242C1112", "0924341006"}));

  // Marked rows only: without a mark nothing is counted.
  const ZenListKeys marked = ZenRunKeys(rows, 0, 2, 10, source);
  EXPECT_EQ(marked.counted, 0);
  EXPECT_EQ(ZenListEmptyMessage(10, false), SJ(u8"マークされたデータがありません"));
  EXPECT_EQ(ZenListEmptyMessage(10, true), SJ(u8"該当するデータがありません"));
  EXPECT_EQ(ZenListEmptyMessage(0, false), SJ(u8"該当するデータがありません"));
  rows[1].OSRowFlag |= kRowFlagMarked;
  const ZenListKeys one = ZenRunKeys(rows, 0, 2, 10, source);
  EXPECT_EQ(one.counted, 1);
  EXPECT_TRUE(one.keys.empty());  // its previous run was local
}

}  // namespace
}  // namespace zelq
