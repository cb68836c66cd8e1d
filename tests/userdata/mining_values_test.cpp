/*
 * Checks predicted times and match scores read from three sources: runner records in the store, a
 * DM record in a file of its own, and a TM record passed to EntJvTM. Times are written as minute,
 * seconds and hundredths and come back as plain hundredths, so 13456 becomes 6000 + 3456. Each
 * read also gives a rank and a comparison with another runner, and leaves a stamp with the
 * record's date in the shared marks state. StoreRace sets up the runner records, and Key makes the
 * matching runner keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "support/temp_dir.h"
#include "userdata/external_index_defs.h"
#include "userdata/marks_state.h"
#include "userdata/mining_values.h"
#include "userdata_fixture.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// Tokyo, 2024, meeting 3, day 1, race 3, on June 1st.
constexpr const char* kMiningRaceId = "2024060105030103";
constexpr const char* kMiningRace = "05243103";

std::string Built(JvRecordBuilder& b) {
  // EXPECT is used because ASSERT cannot stand in a function that returns a value.
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

std::string Runner(std::string_view id) { return std::string(id) + "02"; }

class MiningTest : public test::UserDataTest {
 protected:
  // Stores the race with runners whose predicted times ("mss hh") and ranks are given.
  void StoreRace(const std::vector<std::pair<int, int>>& predictions) {
    JvRecordBuilder ra("RA");
    ra.Header('7', "20240603").SetRaceId(kMiningRaceId).Set("TorokuTosu",
                                                      static_cast<int>(predictions.size()));
    ASSERT_EQ(vlm().DispatchRecord(Built(ra)), 2);
    // Horse numbers follow the order of the list, starting at 1, so the first pair belongs to
    // Key(1).
    int h = 0;
    for (auto [time, rank] : predictions) {
      ++h;
      JvRecordBuilder se("SE");
      se.Header('7', "20240603")
          .SetRaceId(kMiningRaceId)
          .Set("Umaban", h)
          .Set("KettoNum", "20210001" + std::to_string(10 + h))
          .Set("DMTime", time)
          .Set("DMJyuni", rank);
      ASSERT_GE(vlm().DispatchRecord(Built(se)), 1);
    }
  }
  std::string Key(int h) {
    // Eight characters of race key, two digits and the closing zero fill the buffer exactly, so h
    // has to stay below 100.
    char key[11];
    std::snprintf(key, sizeof key, "%s%02d", kMiningRace, h);
    return key;
  }
};

TEST_F(MiningTest, PredictedTimesOfTheRunnerRecordsFillASlot) {
  StoreRace({{13456, 2}, {13401, 1}, {0, 0}, {13499, 3}});
  int rank = 0;
  int32_t compare = 0;
  EXPECT_EQ(LoadMiningExtIndex(Key(1), 4, 1, &rank, &compare), 6000 + 3456);
  EXPECT_EQ(rank, 2);
  EXPECT_EQ(compare, 6000 + 3401);  // the best runner's time
  EXPECT_EQ(Marks().TimeMiningStamp, "420240603");
  EXPECT_EQ(LoadMiningExtIndex(Key(2), 4, 1, &rank, &compare), 6000 + 3401);
  EXPECT_EQ(compare, 6000 + 3456);  // the second's, for the best
  // Horse 3 is stored with time 0: its value is 0 and not kExtIndexNone, but there is nothing to
  // compare it with.
  EXPECT_EQ(LoadMiningExtIndex(Key(3), 4, 1, &rank, &compare), 0);
  EXPECT_EQ(compare, kExtIndexNone);
  EXPECT_EQ(Marks().ExtIndexSlots[1].raceKey, kMiningRace);
  // A race key one character short, with no horse number, is refused.
  EXPECT_EQ(LoadMiningExtIndex("0524310", 4, 1, &rank, &compare), kExtIndexNone);
}

TEST_F(MiningTest, ARaceWithoutRecordsGivesNoValue) {
  // The outputs start at 9 so that the reset of the rank to 0 can be seen.
  int rank = 9;
  int32_t compare = 9;
  EXPECT_EQ(LoadMiningExtIndex(Key(1), 4, 0, &rank, &compare), kExtIndexNone);
  EXPECT_EQ(rank, 0);
  EXPECT_EQ(Marks().TimeMiningStamp, "");
}

TEST_F(MiningTest, TimesOfOneRunnerAndDifferences) {
  StoreRace({{13456, 2}, {13401, 1}, {0, 0}, {13499, 3}});
  int time = 0, rank = 0, diff = 0;
  GetMiningTime(Key(4), &time, &rank);
  EXPECT_EQ(time, 6000 + 3499);
  EXPECT_EQ(rank, 3);
  EXPECT_EQ(Marks().TimeMiningStamp, "420240603");
  // Horse 5 is not among the four stored, so the time goes to 0 and the stamp left by the read
  // before is cleared.
  GetMiningTime(Key(5), &time, &rank);
  EXPECT_EQ(time, 0);
  EXPECT_EQ(Marks().TimeMiningStamp, "");
  GetMiningTimeDiff(Key(1), 4, &time, &rank, &diff);
  // Horse 1 is measured against the best of the others: 9456 - 9401 = 55.
  EXPECT_EQ(diff, 55);
  GetMiningTimeDiff(Key(2), 4, &time, &rank, &diff);
  EXPECT_EQ(diff, -55);  // ahead of the best of the others
  GetMiningTimeDiff(Key(3), 4, &time, &rank, &diff);
  EXPECT_EQ(time, 0);
  EXPECT_EQ(diff, 0);
}

TEST_F(MiningTest, TimeTypeRecordsOfTheRealTimeFolder) {
  JvRecordBuilder dm("DM");
  dm.Header('3', "20240601").SetRaceId(kMiningRaceId);
  const int times[] = {13456, 13401, 0, 13499};
  for (int a = 0; a < 4; ++a) {
    dm.SetAt("DMUmaban", a, a + 1).SetAt("DMTime", a, times[a]);
  }
  const std::string record = Built(dm);
  // The path is made with horse 02, yet the reads below ask for horses 04 and 03 and still find
  // the record.
  test::WriteAll(SjisToPath(DmTempPath(Runner(kMiningRaceId))), record);
  int time = 0, diff = 0, rank = 0;
  ASSERT_TRUE(GetDmMiningTime(std::string(kMiningRaceId) + "04", &time, &diff, &rank));
  EXPECT_EQ(time, 6000 + 3499);
  // The record was given no ranks, so they follow from the times: 9401, 9456, 9499. Horse 4 is
  // third and 9499 - 9401 = 98 behind the best.
  EXPECT_EQ(rank, 3);
  EXPECT_EQ(diff, 98);
  EXPECT_EQ(Marks().TimeMiningStamp, "320240601");
  ASSERT_TRUE(GetDmMiningTime(std::string(kMiningRaceId) + "03", &time, &diff, &rank));
  // Horse 3 is in the record without a time, which is still a successful read with time and rank
  // 0.
  EXPECT_EQ(time, 0);
  EXPECT_EQ(rank, 0);
  // The day's file of another race, another horse number, a missing file.
  EXPECT_FALSE(GetDmMiningTime("2024060105030203" "01", &time, &diff, &rank));
  EXPECT_FALSE(GetDmMiningTime(std::string(kMiningRaceId) + "19", &time, &diff, &rank));
  std::filesystem::remove(SjisToPath(DmTempPath(Runner(kMiningRaceId))));
  EXPECT_FALSE(GetDmMiningTime(std::string(kMiningRaceId) + "01", &time, &diff, &rank));
  EXPECT_EQ(Marks().TimeMiningStamp, "");
}

TEST_F(MiningTest, MatchTypeScoresAndGaps) {
  JvRecordBuilder tm("TM");
  tm.Header('2', "20240601").SetRaceId(kMiningRaceId);
  const int scores[] = {725, 810, 0, 650};
  for (int a = 0; a < 4; ++a) tm.SetAt("TMUmaban", a, a + 1).SetAt("TMScore", a, scores[a]);
  ASSERT_TRUE(vlm().EntJvTM(Built(tm)));
  int score = 0, gap = 0, rank = 0;
  ASSERT_TRUE(GetTmMiningScore(std::string(kMiningRaceId) + "02", true, &score, &gap, &rank));
  EXPECT_EQ(score, 810);
  EXPECT_EQ(rank, 1);
  EXPECT_EQ(gap, -85);  // the next score minus its own
  EXPECT_EQ(Marks().MatchMiningStamp, "220240601");
  // With false the gap output carries the best score itself, 810; with true it is the difference,
  // 810 - 725 = 85.
  ASSERT_TRUE(GetTmMiningScore(std::string(kMiningRaceId) + "01", false, &score, &gap, &rank));
  EXPECT_EQ(rank, 2);
  EXPECT_EQ(gap, 810);
  ASSERT_TRUE(GetTmMiningScore(std::string(kMiningRaceId) + "01", true, &score, &gap, &rank));
  EXPECT_EQ(gap, 85);
  EXPECT_FALSE(GetTmMiningScore("2024060105030104" "01", true, &score, &gap, &rank));
  // A failed read clears the score left by the call before.
  EXPECT_EQ(score, 0);
}

}  // namespace
}  // namespace zelq
