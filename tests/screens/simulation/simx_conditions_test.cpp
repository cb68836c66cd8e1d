// The simulation's conditions and race tests: copies of the records, the
// race record against the race conditions, the race marks and the odds of
// the favourite positions.
#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "simx_fixture.h"

namespace zelq {
namespace {

using test::SimxRaceDef;

class SimxConditionsTest : public test::SimxTest {
 protected:
  bool Passes(const SimxRaceDef& race) { return run_.MatchRaceConditions(test::BuildSimxRa(race)); }
  static SimxRaceDef Race(int distance = 1600) {
    SimxRaceDef r;
    r.raceId = "2024051205020601";
    r.distance = distance;
    r.runners = test::PlainRunners(12);
    return r;
  }
};

TEST_F(SimxConditionsTest, ACopyOwnsItsCourseGroupAndKeepsTheWholeTicketLimit) {
  TSrSimxRace race;
  race.CourseGroup = "G001";
  TSrSimxRace copy = race;
  copy.CourseGroup = "G002";
  EXPECT_EQ(race.CourseGroup, "G001");
  TSrSimxBet bet;
  bet.RRTensu = 816;
  const TSrSimxBet back = TSrSimxBet(bet);
  EXPECT_EQ(back.RRTensu, 816);
  EXPECT_EQ(BetStyleCode(kSimxTrifecta, kSimxAllTrifecta), 798);
  ASSERT_NE(FindSimxStyle(kSimxWide, 4), nullptr);
  EXPECT_EQ(FindSimxStyle(kSimxWide, 4)->options, kSimxOptIncludeAB);
  EXPECT_EQ(FindSimxStyle(kSimxExacta, 60), nullptr);
  EXPECT_EQ(SimxStyles(kSimxTrifecta).size(), 19u);
}

TEST_F(SimxConditionsTest, TheDefaultsPassEveryFinalRaceOfOneToFiveKilometres) {
  struct Case {
    int distance;
    bool pass;
  };
  for (const Case& c : {Case{999, false}, Case{1000, true}, Case{3200, true}, Case{5000, true},
                        Case{5001, false}}) {
    EXPECT_EQ(Passes(Race(c.distance)), c.pass) << c.distance;
  }
}

TEST_F(SimxConditionsTest, EachSetTestsItsOwnFieldOfTheRace) {
  struct Case {
    const char* what;
    void (*set)(TSrSimxRace&);
    void (*race)(SimxRaceDef&);
    bool pass;
  };
  const Case cases[] = {
      // A jump race is run on its turf going.
      {"jump on turf going", [](TSrSimxRace& c) { c.BabaSet = 1 << 3; },
       [](SimxRaceDef& r) { r.track = 51, r.turfGoing = 3, r.dirtGoing = 1; }, true},
      {"jump on dirt going", [](TSrSimxRace& c) { c.BabaSet = 1 << 1; },
       [](SimxRaceDef& r) { r.track = 51, r.turfGoing = 3, r.dirtGoing = 1; }, false},
      {"dirt on dirt going", [](TSrSimxRace& c) { c.BabaSet = 1 << 2; },
       [](SimxRaceDef& r) { r.track = 24, r.turfGoing = 1, r.dirtGoing = 2; }, true},
      {"kind 11", [](TSrSimxRace& c) { c.ShubetsuSet = 1 << 1; },
       [](SimxRaceDef& r) { r.syubetu = 11; }, true},
      {"kind 12", [](TSrSimxRace& c) { c.ShubetsuSet = 1 << 1; },
       [](SimxRaceDef& r) { r.syubetu = 12; }, false},
      {"Arab kind 21", [](TSrSimxRace& c) { c.ShubetsuSet = 1 << 1; },
       [](SimxRaceDef& r) { r.syubetu = 21; }, false},
      {"G1 in every graded race", [](TSrSimxRace& c) { c.ClassSet = 1 << 11; },
       [](SimxRaceDef& r) { r.grade = 'A', r.jyoken = 999; }, true},
      {"non-graded stakes in every graded race", [](TSrSimxRace& c) { c.ClassSet = 1 << 11; },
       [](SimxRaceDef& r) { r.grade = 'D', r.jyoken = 999; }, true},
      {"open special without grade", [](TSrSimxRace& c) { c.ClassSet = 1 << 11; },
       [](SimxRaceDef& r) { r.grade = 'E', r.jyoken = 999; }, false},
      {"both special items, blank grade", [](TSrSimxRace& c) { c.SpecialSet = 6; },
       [](SimxRaceDef&) {}, true},
      {"both special items, graded", [](TSrSimxRace& c) { c.SpecialSet = 6; },
       [](SimxRaceDef& r) { r.grade = 'C'; }, true},
      {"special only, blank grade", [](TSrSimxRace& c) { c.SpecialSet = 2; }, [](SimxRaceDef&) {},
       false},
      {"turf only, dirt race", [](TSrSimxRace& c) { c.TrackSet = 1; },
       [](SimxRaceDef& r) { r.track = 23; }, false},
      {"registered runners", [](TSrSimxRace& c) { c.TousuLow = 13; }, [](SimxRaceDef&) {}, false},
      {"starters", [](TSrSimxRace& c) { c.TousuKind = 1, c.TousuHigh = 10; },
       [](SimxRaceDef& r) { r.starters = 10; }, true},
  };
  for (const Case& c : cases) {
    run_.Race = TSrSimxRace{};
    c.set(run_.Race);
    SimxRaceDef r = Race();
    c.race(r);
    EXPECT_EQ(Passes(r), c.pass) << c.what;
  }
}

TEST_F(SimxConditionsTest, RaceMarksNeedAMarkAndTheSecondHalfOfThePaletteCounts) {
  const std::string key = "05242601";
  // No mark list: every race passes; any mark wanted: a race without marks fails.
  EXPECT_TRUE(run_.MatchRaceMarks(key));
  run_.Race.AllRMark1 = true;
  EXPECT_FALSE(run_.MatchRaceMarks(key));
  lookups_->raceMarks[key] = {"      ", " 1ABCD", "      "};
  EXPECT_TRUE(run_.MatchRaceMarks(key));
  // Palette position 300 lives in the second half, as its bit 44.
  run_.Race = TSrSimxRace{};
  lookups_->raceMarkIndex[" 1ABCD"] = 300;
  run_.Race.RMark1Set[1].set(44);
  EXPECT_TRUE(run_.MatchRaceMarks(key));
  run_.Race.RMark1Set[1].reset();
  run_.Race.RMark1Set[0].set(44);
  EXPECT_FALSE(run_.MatchRaceMarks(key));
}

TEST_F(SimxConditionsTest, AFavouritePositionWithoutARunnerFailsOnceItsRangeIsSet) {
  test::StoreSimxRace([] {
    SimxRaceDef r;
    r.raceId = "2024051205020601";
    r.runners = test::PlainRunners(5);
    return r;
  }());
  const std::string entries = Vlm().GetJraRaceData("05242601", 305);
  EXPECT_TRUE(run_.MatchFavouriteOdds(entries));
  run_.Race.ONinki = {2, 9};
  run_.Race.ONinOddsLow[0] = 40;
  run_.Race.ONinOddsHigh[0] = 40;
  EXPECT_TRUE(run_.MatchFavouriteOdds(entries));
  run_.Race.ONinOddsHigh[1] = 99998;
  EXPECT_FALSE(run_.MatchFavouriteOdds(entries));
}

}  // namespace
}  // namespace zelq
