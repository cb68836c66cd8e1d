// The card's data-mining predictions: the runners' time-type values and
// match scores read again from the race's records, and a past run's values
// read once.
#include "screens/racecard/card/card_mining.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/shared_state.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/store_state.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// Tokyo, 2024, meeting 3, day 1, race 3, on June 1st.
constexpr const char* kMiningRaceId = "2024060105030103";
constexpr const char* kMiningRaceKey = "05243103";

std::string MiningBuilt(JvRecordBuilder& b) {
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

class CardMiningTest : public test::VlmTest {
 protected:
  void SetUp() override {
    card_.raceKey = kMiningRaceKey;
    card_.header.year = "24";
    card_.header.month = "06";
    card_.header.dayOfMonth = "01";
    card_.runnerCount = 4;
    card_.runners.resize(4);
    for (int n = 0; n < 4; ++n) card_.runners[static_cast<size_t>(n)].OUUmaban = static_cast<uint8_t>(n + 1);
  }
  // The race's time-type record with times "mss hh" of horses 1 to 4.
  void WriteDm(const int (&times)[4]) {
    JvRecordBuilder dm("DM");
    dm.Header('3', "20240601").SetRaceId(kMiningRaceId);
    for (int a = 0; a < 4; ++a) dm.SetAt("DMUmaban", a, a + 1).SetAt("DMTime", a, times[a]);
    test::WriteAll(SjisToPath(DmTempPath(std::string(kMiningRaceId) + "01")), MiningBuilt(dm));
  }
  void StoreTm(const int (&scores)[4]) {
    JvRecordBuilder tm("TM");
    tm.Header('2', "20240601").SetRaceId(kMiningRaceId);
    for (int a = 0; a < 4; ++a) tm.SetAt("TMUmaban", a, a + 1).SetAt("TMScore", a, scores[a]);
    ASSERT_TRUE(env_.vlm().EntJvTM(MiningBuilt(tm)));
  }
  // A past run in the race as horse `h`, loaded, with nothing read yet.
  static OS_UD RunOfRace(int h) {
    OS_UD r;
    r.OSJyoCD = "05";
    r.OSYear = "24";
    r.OSKai = '3';
    r.OSNichi = '1';
    r.OSRaceNum = "03";
    r.OSMonth = "06";
    r.OSDay = "01";
    r.OSUmaban = h == 1 ? "01" : h == 2 ? "02" : "04";
    r.OSStatus = kRunLoaded;
    r.OSMiningTime = -1;
    r.OSTmScore = -1;
    return r;
  }
  RaceCard card_;
};

TEST_F(CardMiningTest, TheRunnersPredictionsAreReadAgainFromTheRaceRecord) {
  WriteDm({13456, 13401, 0, 13499});
  Shared().DenmaMain.IndexNo = {0, 0, 0, 0};
  Shared().DenmaMain.WindowFlag.SetOn(kCardIndexSwitch, true);
  int rank = 0;
  CardExtIndexValue(card_, 1, 0, &rank);  // the slot's table read before the download
  RefreshMining(card_, true);
  const struct {
    int row, time, rank;
  } cases[] = {{1, 9456, 2}, {2, 9401, 1}, {3, 0, 0}, {4, 9499, 3}};
  for (const auto& c : cases) {
    const O_UD& r = card_.runners[static_cast<size_t>(c.row - 1)];
    EXPECT_EQ(r.OUMiningTime, c.time) << c.row;
    EXPECT_EQ(r.OUMiningRank, c.rank) << c.row;
    EXPECT_EQ(r.OUIndexValue, c.time > 0 ? c.time : kNoIndexValue) << c.row;
    EXPECT_EQ(card_.indexes.ext[0].values[static_cast<size_t>(c.row)], c.time > 0 ? c.time : kNoIndexValue);
  }
  // Another definition in the first slot keeps the runner's index value.
  Shared().DenmaMain.IndexNo = {1, 0, 0, 0};
  card_.runners[0].OUIndexValue = 77;
  RefreshMiningRow(card_, 1, true);
  EXPECT_EQ(card_.runners[0].OUIndexValue, 77);
  EXPECT_EQ(card_.runners[0].OUMiningTime, 9456);
  // Rows outside the runners are left alone; a missing record clears.
  RefreshMiningRow(card_, 0, false);
  RefreshMiningRow(card_, 5, false);
  std::filesystem::remove(SjisToPath(DmTempPath(std::string(kMiningRaceId) + "01")));
  RefreshMiningRow(card_, 2, false);
  EXPECT_EQ(card_.runners[1].OUMiningTime, 0);
  EXPECT_EQ(card_.runners[1].OUMiningRank, 0);
}

TEST_F(CardMiningTest, TheRunnersMatchScores) {
  StoreTm({725, 810, 0, 650});
  RefreshTmScores(card_);
  const int scores[] = {725, 810, 0, 650};
  const int ranks[] = {2, 1, 0, 3};
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(card_.runners[static_cast<size_t>(n)].OUTmScore, scores[n]) << n;
    EXPECT_EQ(card_.runners[static_cast<size_t>(n)].OUTmRank, ranks[n]) << n;
  }
  RefreshTmScoreRow(card_, 9);  // no such runner: nothing happens
}

TEST_F(CardMiningTest, APastRunsValuesAreReadOnce) {
  WriteDm({13456, 13401, 0, 13499});
  StoreTm({725, 810, 0, 650});
  Store().MainWindow.WindowFlag.SetOn(77, true);  // past runs from the race's mining record
  OS_UD run = RunOfRace(2);
  CurrentPastRunServices().LoadRunMining(O_UD{}, run);
  EXPECT_EQ(run.OSMiningTime, 9401);
  EXPECT_EQ(run.OSMiningRank, 1);
  EXPECT_EQ(run.OSTmScore, 810);
  EXPECT_EQ(run.OSTmRank, 1);
  // Once read, a changed record does not change the run.
  WriteDm({13456, 15000, 0, 13499});
  LoadRunMiningTime(run);
  EXPECT_EQ(run.OSMiningTime, 9401);
  // Runs not loaded, or read already, are not read.
  const struct {
    const char* what;
    uint8_t status;
    int32_t time, rank;
  } cases[] = {
      {"not loaded", kRunNotLoaded, -1, 0},
      {"a value read", kRunLoaded, 9000, 0},
      {"a rank read", kRunLoaded, -1, 5},
  };
  for (const auto& c : cases) {
    OS_UD r = RunOfRace(1);
    r.OSStatus = c.status;
    r.OSMiningTime = c.time;
    r.OSMiningRank = c.rank;
    r.OSTmScore = c.time;
    r.OSTmRank = static_cast<uint8_t>(c.rank);
    LoadRunMiningTime(r);
    LoadRunTmScore(r);
    EXPECT_EQ(r.OSMiningTime, c.time) << c.what;
    EXPECT_EQ(r.OSMiningRank, c.rank) << c.what;
    EXPECT_EQ(r.OSTmScore, c.time) << c.what;
  }
  Store().MainWindow.WindowFlag.SetOn(77, false);
}

}  // namespace
}  // namespace zelq
