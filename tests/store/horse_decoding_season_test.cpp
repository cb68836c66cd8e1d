// Every horse of a generated season, registered with all its records and
// decoded again from its horse record (or its offspring record), with its
// runs loaded from the stored races.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/record_fields.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "store/horse_rows_part.h"
#include "store/race_rows_part.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class HorseSeasonTest : public test::VlmTest {
 protected:
  void SetUp() override { Store().LoadStxTables(); }
};

TEST_F(HorseSeasonTest, EveryHorseOfAGeneratedSeasonIsDecodedWithItsRuns) {
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
  ASSERT_EQ(season.problem, "");
  TVLM& vlm = env_.vlm();
  std::map<std::string, std::vector<std::string>> runsOf;  // horse key -> runner records
  std::vector<std::string> horses, offspring;
  for (const devtools::JvDataFile& f : season.files) {
    // All records go into the store before the first horse is decoded, because the runs are loaded
    // from the stored races. Runner records are kept aside by horse: offset 32 skips the first two
    // digits of the ten-digit horse number, as offset 13 does in the horse and offspring records.
    devtools::ForEachRecord(f, [&](std::string_view r) {
      vlm.DispatchRecord(r);
      if (f.kind == "SE") runsOf[std::string(FieldView(r, 32, 8))].emplace_back(r);
      if (f.kind == "UM") horses.emplace_back(r);
      if (f.kind == "SK") offspring.emplace_back(r);
    });
  }
  ASSERT_TRUE(vlm.CloseStoreFiles());
  ASSERT_GT(horses.size(), 100u);

  std::set<std::string> decoded;
  int loadedRuns = 0;
  for (const std::string& um : horses) {
    const std::string key(FieldView(um, 13, 8));
    SCOPED_TRACE(key);
    UmaIndexEntry entry;
    ASSERT_GE(vlm.FindHorseByPedigreeNoStr(key, 0, entry), 0);
    std::string stored;
    ASSERT_TRUE(vlm.ReadUmaRecord(entry, stored));
    O_UD horse;
    horse.OUIndex = entry;
    ASSERT_TRUE(Store().DecodeUmaRecord(stored, horse));
    EXPECT_EQ(horse.OUIndex.UXCode, key);
    EXPECT_EQ(horse.OUDecoded, 1);
    const std::vector<std::string>& runs = runsOf[key];
    // One run for each runner record of the horse, and the end entry that closes the list even
    // when there are no runs.
    ASSERT_EQ(horse.OURuns.size(), runs.size() + 1);
    EXPECT_TRUE(IsEndEntry(horse.OURuns.back()));
    // i + 2 keeps the end entry out of the comparison: with three runs the list has four entries
    // and i stops at 1.
    for (size_t i = 0; i + 2 < horse.OURuns.size(); ++i) {
      EXPECT_GE(RunDate6(horse.OURuns[i]), RunDate6(horse.OURuns[i + 1]));
      EXPECT_GE(horse.OURuns[i].OSKankaku, 0);
    }
    // The oldest run has no earlier one to count an interval from.
    if (runs.size() > 0) { EXPECT_EQ(horse.OURuns[runs.size() - 1].OSKankaku, 0); }
    // Decoding leaves the runs unloaded; this call fetches the race data, such as the time checked
    // below.
    Store().LoadUmaRuns(horse);
    for (size_t i = 0; i < runs.size(); ++i) {
      const OS_UD& run = horse.OURuns[i];
      ASSERT_EQ(run.OSStatus, kRunLoaded) << RunRunnerKey(run);
      // The run's own runner record holds the same time.
      const auto it = std::find_if(runs.begin(), runs.end(), [&](const std::string& se) {
        // The date is compared as YYMMDD, so 20240330 in the race id becomes 240330. Within one
        // horse's records, date, racecourse and horse number are enough to pick out the run.
        return FieldView(se, 11, 16).substr(2, 6) == RunDate6(run) + std::string() &&
               FieldView(se, 19, 2) == run.OSJyoCD.view() && FieldView(se, 28, 2) == run.OSUmaban.view();
      });
      ASSERT_NE(it, runs.end());
      EXPECT_EQ(run.OSTime, ParseTimeCode4(FieldView(*it, 338, 4)));
      ++loadedRuns;
    }
    decoded.insert(key);
  }
  // A floor for the count, so that the test cannot pass by loading hardly anything.
  EXPECT_GT(loadedRuns, 1000);

  // Every offspring record decodes as well; without a name the foal is called
  // after its dam.
  int foals = 0;
  for (const std::string& sk : offspring) {
    const std::string key(FieldView(sk, 13, 8));
    O_UD horse;
    ASSERT_TRUE(Store().DecodeSankuRecord(sk, "", horse)) << key;
    EXPECT_EQ(horse.OUIndex.UXPtr, -3);
    EXPECT_EQ(horse.OUIndex.UXCode, key);
    // Without a dam's name there is nothing to build the foal's name from.
    if (!horse.OUMName.empty()) {
      EXPECT_NE(horse.OUIndex.UXName.view().find(SJ(u8"の")), std::string::npos) << key;
    }
    EXPECT_EQ(horse.OURuns.size(), runsOf[key].size() + 1) << key;
    ++foals;
  }
  EXPECT_GT(foals, 100);
  EXPECT_EQ(env_.messenger().texts().size(), 0u);
}

}  // namespace
}  // namespace zelq
