// "オッズ・結果読" of the card analysis over stored races of 20 and 18
// runners: the large field goes to the all-types loader and every runner
// finds its own place, down to the last and the abandoned one; the field of
// 18 goes to the ordinary loader.
#include <gtest/gtest.h>

#include "foundation/race_keys.h"
#include "screens/analysis/card_analysis/aden_odds.h"
#include "store/race_row_fixtures.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// n runners: horse h from 3 up finishes (n + 1 - h)th, horse 1 (n - 1)th,
// horse 2 abandons ("中止").
test::RaceSpec LargeField(const char* raceId, int n = 20) {
  test::RaceSpec race;
  race.raceId = raceId;
  for (int h = 1; h <= n; ++h) {
    test::RunnerSpec u;
    u.umaban = h;
    u.waku = (h + 2) / 3;
    u.trainer = 1000 + h;
    u.jockey = 2000 + h;
    u.time = "1350";
    if (h == 2) {
      u.ijyo = 4;
    } else {
      u.order = u.arrival = h == 1 ? n - 1 : n + 1 - h;
    }
    race.runners.push_back(u);
  }
  return race;
}

TADen LargeFieldRunner(const test::RaceSpec& race, int horse) {
  TADen d;
  const std::string id = race.raceId;
  d.Place = id.substr(8, 2);
  d.Kai = id[11];
  d.Nichi = id[13];
  d.RaceNo = id.substr(14, 2);
  d.MonthDay = id.substr(4, 4);
  d.Umaban = static_cast<std::uint8_t>(horse);
  d.Waku = static_cast<std::uint8_t>((horse + 2) / 3);
  d.Entries = static_cast<std::uint8_t>(race.runners.size());
  return d;
}

class CardAnalysisLargeFieldTest : public test::VlmTest {};

TEST_F(CardAnalysisLargeFieldTest, TwentyRunnersReadTheirResultToTheLastPlace) {
  const test::RaceSpec race = LargeField("2024060105030111");
  ASSERT_TRUE(test::StoreRace(race));
  CardAnalysis a;
  a.YearYY = "24";
  for (int h = 1; h <= 20; ++h) a.Runners.push_back(LargeFieldRunner(race, h));
  for (int i = 0; i < 20; ++i) a.Rows.push_back(i);
  ASSERT_TRUE(ReadAdenOddsAndResults(a));
  EXPECT_TRUE(a.OddsLoaded);
  struct Case {
    int horse, order;
  };
  const Case cases[] = {{20, 1}, {11, 10}, {3, 18}, {1, 19}, {2, 98}};
  for (const Case& c : cases) {
    EXPECT_EQ(a.Runners[static_cast<size_t>(c.horse - 1)].Order, c.order) << c.horse;
  }
}

TEST_F(CardAnalysisLargeFieldTest, EighteenRunnersGoToTheOrdinaryLoader) {
  // The ordinary loader keeps to the odds-kind mask, the all-types one
  // reads every kind: with the result masked only the large field reads it.
  struct Case {
    const char* raceId;
    int runners;
    bool result;
  };
  const Case cases[] = {{"2024060105030111", 20, true}, {"2024060105030112", 18, false}};
  for (const Case& c : cases) {
    const test::RaceSpec race = LargeField(c.raceId, c.runners);
    ASSERT_TRUE(test::StoreRace(race));
    TOddsData odds;
    odds.OddsMask = kOddsResult;
    EXPECT_EQ(LoadAdenRaceOdds(LargeFieldRunner(race, 1), RaceIdToRaceKey(c.raceId), odds),
              c.result)
        << c.runners;
    EXPECT_EQ(odds.Chakujun[1] == c.runners, c.result) << c.runners;
    EXPECT_EQ(odds.RunnerCount, c.runners);
  }
}

}  // namespace
}  // namespace zelq
