/*
 * Loads the registered day's menu before each test, from which cards are then opened by race
 * number.
 */
#include "odds_fixture.h"

#include "app/tvlm.h"

namespace zelq::test {

void OddsSeasonTest::SetUp() {
  day_ = RegisterOddsSeason();
  ASSERT_TRUE(menu_.Load(day_)) << day_;
}

// A failed assertion returns only from this helper; the calling test runs on.
void OddsSeasonTest::OpenCardOfRace(int raceNo) {
  const int index = menu_.IndexOfRace(raceNo);
  ASSERT_GE(index, 0) << raceNo;
  card_.parentNode = Vlm().History.AddRoot("card", 0);
  menu_.Open(card_, index);
  ASSERT_GT(card_.runnerCount, 0);
  ASSERT_NE(card_.ownNode, 0);
}

}  // namespace zelq::test
