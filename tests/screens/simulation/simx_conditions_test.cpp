// The simulation's conditions and race tests: copies of the records, the
// race record against the race conditions, the race marks and the odds of
// the favourite positions.
#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "simx_fixture.h"

namespace zelq {
namespace {

using test::SimxRaceDef;

// The tests fill run_.Race with the wanted conditions and then ask whether a race meets them.
// Passes covers the tests of the race record itself. The mark and favourite tests call their own
// matchers on run_ and feed them from lookups_ or from a stored race.
class SimxConditionsTest : public test::SimxTest {
 protected:
  // The record is built in memory from the definition and handed straight to the matcher, so
  // nothing has to be stored first. The answer depends on what run_.Race holds at the moment of
  // the call.
  bool Passes(const SimxRaceDef& race) { return run_.MatchRaceConditions(test::BuildSimxRa(race)); }
  // A plain race of twelve runners at 1600 metres, which the default conditions accept. A test
  // changes just the field it is about, so a failure points at that field.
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
  // 816 does not fit in a byte, where it would become 48 (816 - 3 x 256), so a narrower field or a
  // lossy copy shows up here.
  bet.RRTensu = 816;
  const TSrSimxBet back = TSrSimxBet(bet);
  EXPECT_EQ(back.RRTensu, 816);
  // The code carries the kind in its hundreds and the style in the two digits below: 798 is style
  // 98 of the trifecta.
  EXPECT_EQ(BetStyleCode(kSimxTrifecta, kSimxAllTrifecta), 798);
  ASSERT_NE(FindSimxStyle(kSimxWide, 4), nullptr);
  EXPECT_EQ(FindSimxStyle(kSimxWide, 4)->options, kSimxOptIncludeAB);
  // The exacta's styles count from 40 and the trio's from 60, so 60 is no exacta style and the
  // lookup answers null.
  EXPECT_EQ(FindSimxStyle(kSimxExacta, 60), nullptr);
  // Styles 80 to 98 inclusive make 19.
  EXPECT_EQ(SimxStyles(kSimxTrifecta).size(), 19u);
}

TEST_F(SimxConditionsTest, TheDefaultsPassEveryFinalRaceOfOneToFiveKilometres) {
  struct Case {
    int distance;
    bool pass;
  };
  // The pairs 999/1000 and 5000/5001 pin both limits as inclusive; 3200 stands for the range
  // between them.
  for (const Case& c : {Case{999, false}, Case{1000, true}, Case{3200, true}, Case{5000, true},
                        Case{5001, false}}) {
    EXPECT_EQ(Passes(Race(c.distance)), c.pass) << c.distance;
  }
}

TEST_F(SimxConditionsTest, EachSetTestsItsOwnFieldOfTheRace) {
  // `set` edits the conditions and `race` edits the race they are tried on. Both are plain
  // function pointers, so the lambdas in the table must not capture anything.
  struct Case {
    const char* what;
    void (*set)(TSrSimxRace&);
    void (*race)(SimxRaceDef&);
    bool pass;
  };
  // Bit n of a set stands for item n. In the first two rows the turf going is 3 and the dirt going
  // 1, so a jump race matches bit 3 and not bit 1. A special set of 6 is bits 1 and 2 together,
  // which lets blank and graded races through, while bit 1 alone refuses the blank grade. In the
  // last two rows the field has twelve runners: a low limit of 13 fails on that count, and
  // TousuKind 1 compares the ten starters with the high limit of 10.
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
    // Conditions are combined, so one left over from the row before could fail this one; both the
    // record and the race start afresh.
    run_.Race = TSrSimxRace{};
    c.set(run_.Race);
    SimxRaceDef r = Race();
    c.race(r);
    EXPECT_EQ(Passes(r), c.pass) << c.what;
  }
}

// Weather, the track choice (turf 10..22, dirt 23..29, jump 51..59, any
// other code passing) and the going of the surface run on, at the edges of
// the dirt codes.
TEST_F(SimxConditionsTest, WeatherAndTrackChoiceTestTheirOwnCodes) {
  // A set of 0 means that condition is not asked for, so most rows test one set by itself.
  struct Case {
    const char* what;
    int tenkoSet, trackSet, babaSet;
    int track, turfGoing, dirtGoing, weather;
    bool pass;
  };
  // The wanted weather 1 << 1 | 1 << 6 accepts codes 1 and 6 and refuses 5. The rows for 22, 29
  // and 30 sit on the borders of the dirt codes. Code 30 belongs to none of the three surfaces, so
  // a jump-only choice lets it pass and its going is read from the turf field. Code 29 reads the
  // dirt field, which is why its two goings differ (turf 1, dirt 2).
  const Case cases[] = {
      {"rain wanted, rain", 1 << 3, 0, 0, 11, 1, 0, 3, true},
      {"rain wanted, fine", 1 << 3, 0, 0, 11, 1, 0, 1, false},
      {"fine or light snow, light snow", 1 << 1 | 1 << 6, 0, 0, 11, 1, 0, 6, true},
      {"fine or light snow, snow", 1 << 1 | 1 << 6, 0, 0, 11, 1, 0, 5, false},
      {"jump only, jump 51", 0, 1 << 2, 0, 51, 1, 0, 1, true},
      {"jump only, jump 59", 0, 1 << 2, 0, 59, 1, 0, 1, true},
      {"jump only, turf", 0, 1 << 2, 0, 11, 1, 0, 1, false},
      {"jump only, dirt", 0, 1 << 2, 0, 24, 0, 1, 1, false},
      {"turf or dirt, jump", 0, 1 << 0 | 1 << 1, 0, 52, 1, 0, 1, false},
      {"turf and jump, jump", 0, 1 << 0 | 1 << 2, 0, 53, 1, 0, 1, true},
      {"jump only, code outside the three", 0, 1 << 2, 0, 30, 1, 0, 1, true},
      {"dirt only, code 29", 0, 1 << 1, 0, 29, 0, 1, 1, true},
      {"turf only, code 29", 0, 1 << 0, 0, 29, 0, 1, 1, false},
      {"dirt only, code 22", 0, 1 << 1, 0, 22, 1, 0, 1, false},
      {"code 29 on its dirt going", 0, 0, 1 << 2, 29, 1, 2, 1, true},
      {"code 29 not on its turf going", 0, 0, 1 << 1, 29, 1, 2, 1, false},
      {"code 30 on its turf going", 0, 0, 1 << 1, 30, 1, 2, 1, true},
  };
  for (const Case& c : cases) {
    run_.Race = TSrSimxRace{};
    // The highest bit in the table is 6, so the largest value, 66, survives the cast to a byte.
    run_.Race.TenkoSet = static_cast<uint8_t>(c.tenkoSet);
    run_.Race.TrackSet = static_cast<uint8_t>(c.trackSet);
    run_.Race.BabaSet = static_cast<uint8_t>(c.babaSet);
    SimxRaceDef r = Race();
    r.track = c.track, r.turfGoing = c.turfGoing, r.dirtGoing = c.dirtGoing, r.weather = c.weather;
    EXPECT_EQ(Passes(r), c.pass) << c.what;
  }
}

TEST_F(SimxConditionsTest, RaceMarksNeedAMarkAndTheSecondHalfOfThePaletteCounts) {
  const std::string key = "05242601";
  // No mark list: every race passes; any mark wanted: a race without marks fails.
  EXPECT_TRUE(run_.MatchRaceMarks(key));
  // The flag asks for some mark whatever it is, so a key without an entry in the lookup has to
  // fail.
  run_.Race.AllRMark1 = true;
  EXPECT_FALSE(run_.MatchRaceMarks(key));
  // The mark sits in the second of the three strings, and that one is enough for the first mark
  // condition.
  lookups_->raceMarks[key] = {"      ", " 1ABCD", "      "};
  EXPECT_TRUE(run_.MatchRaceMarks(key));
  // Palette position 300 lives in the second half, as its bit 44.
  run_.Race = TSrSimxRace{};
  // The palette is kept as two halves of 256 bits: 300 - 256 = 44, hence bit 44 of element 1.
  lookups_->raceMarkIndex[" 1ABCD"] = 300;
  run_.Race.RMark1Set[1].set(44);
  EXPECT_TRUE(run_.MatchRaceMarks(key));
  run_.Race.RMark1Set[1].reset();
  // Bit 44 of the first half is palette position 44, another mark, so a mix-up of the halves would
  // pass here.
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
  // With the default record neither favourite position has a narrowed range, so the race passes.
  EXPECT_TRUE(run_.MatchFavouriteOdds(entries));
  // Five runners fill positions 1 to 5. Position 2 runs at 4.0, held as 40, and meets its range of
  // 40 to 40; position 9 has nobody but is not tested while its range is full.
  run_.Race.ONinki = {2, 9};
  run_.Race.ONinOddsLow[0] = 40;
  run_.Race.ONinOddsHigh[0] = 40;
  EXPECT_TRUE(run_.MatchFavouriteOdds(entries));
  // One step below the full upper limit of 99999 already counts as a set range, and position 9
  // then has no odds to meet it.
  run_.Race.ONinOddsHigh[1] = 99998;
  EXPECT_FALSE(run_.MatchFavouriteOdds(entries));
}

// Two runners of one popularity: the later one takes the next position's
// slot, the first keeps its own.
TEST_F(SimxConditionsTest, ATiedPopularityFilesTheLaterRunnerAtTheNextPosition) {
  test::StoreSimxRace([] {
    SimxRaceDef r;
    r.raceId = "2024051205020601";
    r.runners = test::PlainRunners(5);
    // Horses 1 and 2 both claim popularity 1, at 2.5 and 3.0, and horse 3 keeps popularity 3.
    r.runners[0].ninki = 1, r.runners[0].odds = 25;
    r.runners[1].ninki = 1, r.runners[1].odds = 30;
    return r;
  }());
  const std::string entries = Vlm().GetJraRaceData("05242601", 305);
  struct Case {
    int position;
    int32_t odds;
    bool pass;
  };
  // 40 is what horse 2 would have had without the tie, so its failure at position 2 shows that the
  // tied runner's 30 is used. Position 3 still holds 60, so the shift does not run on down the
  // field.
  for (const Case& c : {Case{1, 25, true}, Case{1, 30, false}, Case{2, 30, true},
                        Case{2, 40, false}, Case{3, 60, true}}) {
    run_.Race = TSrSimxRace{};
    // The second position keeps its full range, so the first one alone decides.
    run_.Race.ONinki = {static_cast<uint8_t>(c.position), 2};
    run_.Race.ONinOddsLow[0] = c.odds;
    run_.Race.ONinOddsHigh[0] = c.odds;
    EXPECT_EQ(run_.MatchFavouriteOdds(entries), c.pass) << c.position << " at " << c.odds;
  }
}

}  // namespace
}  // namespace zelq
