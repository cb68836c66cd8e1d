// The date rules of a horse over the store's own loaders: horses of a
// registered season read back, rolled back to the day of their latest run.
#include "store/store_horse_rows.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/day_numbers.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "store/horse_rows_part.h"
#include "store/race_rows_part.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// What the horse record's tallies hold of a run: a normal finish at a
// central racecourse up to the record's make date.
bool Counted(const OS_UD& run, const O_UD& horse) {
  const int place = StrToIntZ(run.OSJyoCD.view());
  return (run.OSIjyo < 1 || run.OSIjyo > 3) && place >= 1 && place <= 10 &&
         DateNumYymmdd(RunDate6(run)) <= DateNumYymmdd(horse.OUMakeDate.view());
}

int AllRaces(const O_UD& horse) {
  return std::accumulate(horse.OUDosu.begin(), horse.OUDosu.begin() + 4, 0);
}

class StoreHorseRowsTest : public test::VlmTest {
 protected:
  void SetUp() override {
    Store().LoadStxTables();
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {3, true});
    ASSERT_EQ(season.problem, "");
    for (const devtools::JvDataFile& f : season.files) {
      devtools::ForEachRecord(f, [&](std::string_view r) {
        env_.vlm().DispatchRecord(r);
        if (f.kind == "UM") keys_.emplace_back(FieldView(r, 13, 8));
      });
    }
    ASSERT_TRUE(env_.vlm().CloseStoreFiles());
  }

  // The horse decoded from its stored record, its runs loaded.
  O_UD Decoded(const std::string& key) {
    O_UD horse;
    horse.OUIndex.UXCode = key;
    std::string um;
    EXPECT_GE(Store().FindHorseByPedigreeNo(horse.OUIndex), 0);
    EXPECT_TRUE(Store().ReadUmaRecord(horse.OUIndex, um));
    EXPECT_TRUE(Store().DecodeUmaRecord(um, horse));
    Store().LoadUmaRuns(horse);
    return horse;
  }

  std::vector<std::string> keys_;
};

TEST_F(StoreHorseRowsTest, HorsesAreRolledBackToTheDayOfTheirLatestRun) {
  int horses = 0;
  for (const std::string& key : keys_) {
    const O_UD full = Decoded(key);
    // At least two runs, the latest two more than a day apart.
    if (full.OURuns.size() < 3) continue;
    const OS_UD& latest = full.OURuns[0];
    const std::string date6 = RunDate6(latest);
    if (DateNumYymmdd(date6) - DateNumYymmdd(RunDate6(full.OURuns[1])) < 2) continue;
    SCOPED_TRACE(key + " " + date6);
    ASSERT_EQ(latest.OSStatus, kRunLoaded);

    // Trimming takes the latest run off the record's tallies.
    O_UD trimmed = Decoded(key);
    TrimUmaRunsAfterDate(trimmed, date6, false);
    ASSERT_EQ(trimmed.OURuns.size(), full.OURuns.size() - 1);
    EXPECT_EQ(RunDate6(trimmed.OURuns[0]), RunDate6(full.OURuns[1]));
    if (Counted(latest, full)) {
      EXPECT_EQ(AllRaces(trimmed), AllRaces(full) - 1);
      EXPECT_EQ(trimmed.OUHonsho, std::max(0, full.OUHonsho - latest.OSHonsho * 10));
    }

    // Rebuilding counts the runs before the date, as the store loads them.
    O_UD rebuilt = Decoded(key);
    RebuildUmaRunsToDate(rebuilt, date6, false);
    ASSERT_EQ(rebuilt.OURuns.size(), full.OURuns.size() - 1);
    int counted = 0, prize = 0;
    for (size_t i = 1; i + 1 < full.OURuns.size(); ++i) {
      if (!Counted(full.OURuns[i], full)) continue;
      ++counted;
      prize += full.OURuns[i].OSHonsho;
    }
    EXPECT_EQ(AllRaces(rebuilt), counted);
    EXPECT_EQ(rebuilt.OUHonsho, prize * 10);

    // As of that day: found, read, decoded and rolled back by either routine.
    O_UD asOf;
    asOf.OUIndex.UXCode = key;
    LoadUmaAsOfDate(asOf, RunDate8(latest));
    EXPECT_EQ(asOf.OUDecoded & 1, 1);
    ASSERT_EQ(asOf.OURuns.size(), full.OURuns.size() - 1);
    EXPECT_TRUE(IsEndEntry(asOf.OURuns.back()));
    EXPECT_EQ(RunDate6(asOf.OURuns[0]), RunDate6(full.OURuns[1]));
    if (++horses == 20) break;
  }
  EXPECT_GE(horses, 5);  // the small season has a few horses with two runs
}

TEST_F(StoreHorseRowsTest, ClassDropLookupOfARaceThatIsNotStored) {
  ASSERT_FALSE(keys_.empty());
  EXPECT_FALSE(LoadUmaRaceRecord(keys_[0], "1024990111"));  // race not stored
  EXPECT_FALSE(LoadUmaRaceRecord(keys_[0], "05240101"));    // no horse number
}

}  // namespace
}  // namespace zelq
