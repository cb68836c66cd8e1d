// Every race card of a generated meeting day opens through the race-day
// menu without a message, with every runner's horse found in the store.
#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "card_fixture.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

TEST(GeneratedMeetingTest, EveryCardOfTheFirstDayOpensWithoutAMessage) {
  test::TestVlm env;
  const std::string firstDay = test::RegisterGeneratedSeason(2023);
  ASSERT_EQ(firstDay.size(), 6u);

  HeadlessDdenView view;
  TDden menu(view);
  ASSERT_TRUE(menu.LoadRaceDay(firstDay));
  ASSERT_GT(menu.Day.RaceCount, 0);
  DdenRaceDay day(menu);
  int runners = 0;
  for (int i = 0; i < menu.Day.RaceCount; ++i) {
    SCOPED_TRACE(i);
    RaceCard card;
    card.day = &day;
    card.raceIndex = i;
    card.raceRecord = menu.GetRaceLine(i);
    card.ShowRace();
    EXPECT_EQ(card.kind, kCardNormal);
    EXPECT_EQ(card.raceKey, menu.Row(i)->RaceKey);
    ASSERT_GT(card.runnerCount, 0);
    for (const O_UD& r : card.runners) {
      EXPECT_EQ(r.OUIndex.UXCode.size(), 8u);
      EXPECT_EQ(r.OUDecoded & 1, 1) << r.OUIndex.UXCode.str();  // further bits: rolled back
      EXPECT_FALSE(r.OURuns.empty());
      EXPECT_GT(r.OUKisi.KCCode, 0);
    }
    runners += card.runnerCount;
  }
  EXPECT_GT(runners, 100);
  EXPECT_TRUE(env.messenger().texts().empty()) << env.messenger().texts().front();
}

}  // namespace
}  // namespace zelq
