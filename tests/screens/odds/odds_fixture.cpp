#include "odds_fixture.h"

#include "app/tvlm.h"
#include "devtools/season_generator.h"

namespace zelq::test {

std::string RegisterOddsSeason() {
  devtools::SeasonOptions options;
  options.small = true;
  options.odds = true;
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, options);
  EXPECT_TRUE(season.problem.empty()) << season.problem;
  std::string firstDay;
  for (const devtools::JvDataFile& f : season.files) {
    devtools::ForEachRecord(f, [&](std::string_view r) { Vlm().DispatchRecord(r); });
    if (f.kind == "RA" && firstDay.empty()) firstDay = f.name.substr(4, 6);
  }
  Vlm().CloseStoreFiles();
  return firstDay;
}

void OddsSeasonTest::SetUp() {
  day_ = RegisterOddsSeason();
  ASSERT_TRUE(menu_.Load(day_)) << day_;
}

void OddsSeasonTest::OpenCardOfRace(int raceNo) {
  const int index = menu_.IndexOfRace(raceNo);
  ASSERT_GE(index, 0) << raceNo;
  card_.parentNode = Vlm().History.AddRoot("card", 0);
  menu_.Open(card_, index);
  ASSERT_GT(card_.runnerCount, 0);
  ASSERT_NE(card_.ownNode, 0);
}

}  // namespace zelq::test
