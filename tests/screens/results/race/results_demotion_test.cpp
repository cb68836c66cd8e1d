// The demotion mark of a runner ("降級") over the stored races of a
// generated season.
#include "screens/results/race/results_demotion.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/horse_ages.h"
#include "foundation/race_keys.h"
#include "screens/results/race/results_screen.h"
#include "support/batched_records.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Feeds a generated season into the store, collects the race key of each RA record, then opens
// those races one by one and asks for the demotion mark of each runner. A marked runner must
// satisfy the rules on race type, class, age and month, so the test checks what a mark implies and
// not which runners ought to carry one. Races that do not open are skipped.
class RunnerDemotionTest : public test::VlmTest {};

TEST_F(RunnerDemotionTest, MarkedRunnersOfASeasonKeepTheAgeSeasonAndClassRules) {
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, false});
  ASSERT_EQ(season.problem, "");
  std::set<std::string> keys;
  test::BatchedRecords batched(env_.vlm());
  for (const devtools::JvDataFile& f : season.files) {
    devtools::ForEachRecord(f, [&](std::string_view r) {
      batched.Dispatch(r);
      // The 16-character race id starts at offset 11 of an RA record; 2024060805020301 becomes the
      // key 05242301: place 05, year 24, meeting 2, day 3, race 01.
      if (f.kind == "RA") keys.insert(RaceIdToRaceKey(r.substr(11, 16)));
    });
  }
  batched.Finish();
  env_.vlm().CloseStoreFiles();
  int marked = 0, fourYearOlds = 0;
  for (const std::string& key : keys) {
    auto s = std::make_unique<ResultsScreen>(nullptr);
    if (!s->OpenRace(key)) continue;
    const S_SD& sd = s->sd();
    for (int h = 1; h <= sd.EntryCount; ++h) {
      if (RunnerDemotionMark(sd, h) == 0) continue;
      ++marked;
      SCOPED_TRACE(key + " horse " + std::to_string(h));
      EXPECT_FALSE(sd.IsJump());
      EXPECT_GE(sd.ClassCode, 20);
      EXPECT_LE(sd.ClassCode, 127);
      const int age = UmaAgeAtYear(sd.Runners[static_cast<size_t>(h - 1)].Horse.UXCode.view(), sd.Year2);
      if (age == 4) {
        ++fourYearOlds;
        EXPECT_GE(sd.MonthText, "06");  // the summer series on
      } else {
        EXPECT_EQ(age, 5);
        EXPECT_LE(sd.MonthText, "03");
      }
    }
  }
  // One season holds no run of the year before: only four-year-olds.
  EXPECT_GT(fourYearOlds, 0);
  // The rules are checked only on marked runners, so without this floor the loop would pass even
  // if nothing were marked.
  EXPECT_GT(marked, 100);
  // Outside the field: none.
  auto s = std::make_unique<ResultsScreen>(nullptr);
  ASSERT_TRUE(s->OpenRace(*keys.begin()));
  EXPECT_EQ(RunnerDemotionMark(s->sd(), 0), 0);
  EXPECT_EQ(RunnerDemotionMark(s->sd(), s->sd().EntryCount + 1), 0);
}

}  // namespace
}  // namespace zelq
