/*
 * Generates one season per test process and serves it in two ways: dispatched record by record
 * into the running state, or searched for a single odds record. Both go through the same static
 * season, so an odds record found here belongs to what was registered.
 */
#include "odds_season.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "support/batched_records.h"

namespace zelq::test {
namespace {

const devtools::GeneratedSeason& OddsSeason() {
  static const devtools::GeneratedSeason season = [] {
    devtools::SeasonOptions options;
    options.small = true;
    options.odds = true;
    return devtools::GenerateSeason(2024, options);
  }();
  return season;
}

}  // namespace

std::string RegisterOddsSeason() {
  const devtools::GeneratedSeason& season = OddsSeason();
  EXPECT_TRUE(season.problem.empty()) << season.problem;
  std::string firstDay;
  test::BatchedRecords batched(Vlm());
  for (const devtools::JvDataFile& f : season.files) {
    devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
    if (f.kind == "RA" && firstDay.empty()) firstDay = f.name.substr(4, 6);
  }
  // The batch is finished before the store files close, so nothing is dispatched or written after
  // that.
  batched.Finish();
  Vlm().CloseStoreFiles();
  return firstDay;
}

std::string GeneratedOddsRecord(const std::string& raceId, const std::string& kind) {
  std::string found;
  for (const devtools::JvDataFile& f : OddsSeason().files) {
    if (f.kind != kind) continue;
    devtools::ForEachRecord(f, [&](std::string_view r) {
      // Bytes 11 to 26 hold the race id, so shorter records are skipped; the first match wins.
      if (found.empty() && r.size() > 27 && r.substr(11, 16) == raceId) found = std::string(r);
    });
  }
  return found;
}

}  // namespace zelq::test
