// The meeting analysis's tallies over stored meetings: which records count,
// how a runner is counted per person, section and runner class, how a race
// counts in its class tally and the totals, and the values derived from the
// counters.
#include "screens/analysis/meeting/meeting_analysis_tallies.h"

#include <gtest/gtest.h>

#include <string>

#include "../../results/race/results_fixture.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "meeting_analysis_fixture.h"
#include "screens/analysis/meeting/meeting_analysis_class_view.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;
using test::DrnkMeetingKey;
using test::DrnkRaceId;

// Horse n is ridden by jockey 1000 + n unless a test sets KisyuCode, so horse 3 is looked up as
// person 1003. Tests which need an option or a fresh count build their own MeetingAnalysisTallies;
// the others read into `t` and use the helpers here, which look into `t` and would miss what a
// local object has tallied.
class DrnkTallyTest : public test::MeetingAnalysisTest {
 protected:
  // Runs of the jockey of horse n in section `s`.
  int64_t JockeyRuns(int n, int s = 0) {
    const KAKC_RD* p = t.jockeys.Find(1000 + n);
    return p == nullptr ? -1 : RunsOf(p->sections[static_cast<size_t>(s)]);
  }
  // Section 0 takes a run whatever its surface, so the default argument gives the person's full
  // count; pass a drnk_section constant for a narrower one.
  const DosuTally& Jockey(int n, int s = 0) {
    return Find(t.jockeys, 1000 + n).sections[static_cast<size_t>(s)];
  }
};

TEST_F(DrnkTallyTest, PayoutAndRaceKindsDecideWhetherARaceCounts) {
  struct Case {
    const char* what;
    char hrKind;
    char raceKind;
    bool flash;
    bool counted;
  };
  // Race kind 7 with payout kind 2 counts without any option. Payout kind 1 or race kind 6 needs
  // the flash option, payout kinds 0 and 9 drop the race, and race kind 2 stays out even with the
  // option on.
  const Case cases[] = {
      {"final results", '2', '7', false, true},
      {"payout deleted", '0', '7', false, false},
      {"payout cancelled", '9', '7', false, false},
      {"flash payout without the option", '1', '7', false, false},
      {"flash payout with the option", '1', '7', true, true},
      {"flash race without the option", '2', '6', false, false},
      {"flash race with the option", '2', '6', true, true},
      {"entries only", '2', '2', true, false},
  };
  int kaiji = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++kaiji;  // a meeting of its own
    // StoreRace takes the race kind before the payout kind, the reverse of the order in Case. Both
    // are char, so a swap would compile and quietly test other combinations.
    StoreRace(DrnkRaceId(kaiji, 1, 1), 5, {}, {}, {}, c.raceKind, c.hrKind);
    MeetingAnalysisTallies m;
    m.options.flash = c.flash;
    EXPECT_EQ(m.ReadMeeting(DrnkMeetingKey(kaiji)), c.counted);
    EXPECT_EQ(m.races, c.counted ? 1 : 0);
    // A race that is refused must leave no trace: its meeting is not listed and none of its five
    // jockeys is entered.
    EXPECT_EQ(m.meetings.size(), c.counted ? 1u : 0u);
    EXPECT_EQ(m.jockeys.size(), c.counted ? 5u : 0u);
  }
}

TEST_F(DrnkTallyTest, AScratchedOrExcludedRunnerChangesNoCounter) {
  struct Case {
    int code;
    bool counted;
  };
  // Codes 1 to 3 take the runner out of the counters; code 4 leaves it in, because that horse did
  // start.
  const Case cases[] = {{0, true}, {1, false}, {2, false}, {3, false}, {4, true}};
  int kaiji = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ++kaiji;
    StoreRace(DrnkRaceId(kaiji, 1, 1), 5, {}, {}, [&](int n, JvRecordBuilder& b) {
      if (n == 3) b.Set("IJyoCD", c.code);
    });
    MeetingAnalysisTallies m;
    ASSERT_TRUE(m.ReadMeeting(DrnkMeetingKey(kaiji)));
    const KAKC_RD* jockey = m.jockeys.Find(1003);
    ASSERT_NE(jockey, nullptr);  // known, even without a run
    int64_t runs = 0;
    for (const DosuTally& s : jockey->sections) runs += RunsOf(s);
    // One run is added to each section it belongs to, so the sum over the sections is 3 for a
    // single ride. Horse 3 is third in popularity and so stays out of the favourites' section,
    // which would have made it 4.
    EXPECT_EQ(runs, c.counted ? 3 : 0);  // all, turf, ordinary
    EXPECT_EQ(jockey->sections[0].popularitySum, c.counted ? 3 : 0);
    EXPECT_EQ(RunsOf(m.runnerClasses[0]), c.counted ? 5 : 4);
    // Trainers follow the same pattern as jockeys, 500 plus the horse number, so 503 trains the
    // horse whose code is varied.
    EXPECT_EQ(RunsOf(m.trainers.Find(503)->sections[0]), c.counted ? 1 : 0);
  }
}

TEST_F(DrnkTallyTest, ARunnerWithoutAPositionCountsSixthWithTheStartersAsItsOrder) {
  StoreRace(
      DrnkRaceId(1, 1, 1), 8, [](JvRecordBuilder& b) { b.Set("SyussoTosu", 7); }, {},
      [](int n, JvRecordBuilder& b) {
        // Code 4 keeps the horse as a runner while both of its positions are 0, so there is no
        // order to add. SyussoTosu is 7 against eight stored runners, which shows that the order
        // comes from that field and not from the number of runner records.
        if (n == 2) b.Set("NyusenJyuni", 0).Set("KakuteiJyuni", 0).Set("IJyoCD", 4);
      });
  ASSERT_TRUE(t.ReadMeeting(DrnkMeetingKey(1)));
  const DosuTally& d = Jockey(2);
  // The last of the six slots holds sixth place and everything behind it, which is where a runner
  // without a position goes.
  EXPECT_EQ(d.places, (Dosu{0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(d.orderSum, 7);
  EXPECT_EQ(d.popularitySum, 2);
  EXPECT_EQ(d.placePay, 0);
}

TEST_F(DrnkTallyTest, TwoHorsesDeadHeatingForFirstEachReceiveTheirOwnWinPayout) {
  StoreRace(
      DrnkRaceId(1, 1, 1), 5, {},
      [](JvRecordBuilder& b) {
        // Index 0 of the payout arrays keeps the fixture's entries for horse 1, a win of 350 and a
        // place of 150. The second winner is added at index 1, so the tally has to look for the
        // horse number across the entries instead of taking the first one.
        b.SetAt("PayTansyoKumi", 1, 2).SetAt("PayTansyoPay", 1, 420);
        b.SetAt("PayFukusyoKumi", 1, 2).SetAt("PayFukusyoPay", 1, 160);
        b.SetAt("PayFukusyoKumi", 2, 3).SetAt("PayFukusyoPay", 2, 300);
      },
      [](int n, JvRecordBuilder& b) {
        if (n == 2) b.Set("KakuteiJyuni", 1);
      });
  ASSERT_TRUE(t.ReadMeeting(DrnkMeetingKey(1)));
  EXPECT_EQ(Jockey(1).winPay, 350);
  EXPECT_EQ(Jockey(2).winPay, 420);
  EXPECT_EQ(Jockey(1).placePay, 150);
  EXPECT_EQ(Jockey(2).placePay, 160);
  EXPECT_EQ(Jockey(3).placePay, 300);
  EXPECT_EQ(Jockey(2).places[0], 1);
  // Both winners add their own payout to the block of all runners: 350 + 420 = 770.
  EXPECT_EQ(t.runnerClasses[0].winPay, 770);
}

TEST_F(DrnkTallyTest, ByArrivalADemotedHorseCountsWhereItArrivedButIsPaidByItsFinalPosition) {
  // Horse 1 arrived first and was placed second; horse 2 was given the win.
  // Horse 5 arrived fifth and was placed sixth.
  auto se = [](int n, JvRecordBuilder& b) {
    // Honsyokin is in hundreds of yen and the tally divides it by 100, so 400000 becomes a prize
    // of 4000 and 1000000 becomes 10000.
    if (n == 1) b.Set("KakuteiJyuni", 2).Set("Honsyokin", 400000);
    if (n == 2) b.Set("KakuteiJyuni", 1).Set("Honsyokin", 1000000);
    if (n == 5) b.Set("KakuteiJyuni", 6).Set("Honsyokin", 100000);
    if (n == 6) b.Set("KakuteiJyuni", 5);
  };
  auto hr = [](JvRecordBuilder& b) {
    // Entry 0 is overwritten, so the win payout now names horse 2 and horse 1 has a place payout
    // alone.
    b.SetAt("PayTansyoKumi", 0, 2).SetAt("PayTansyoPay", 0, 500);
    b.SetAt("PayFukusyoKumi", 0, 2).SetAt("PayFukusyoPay", 0, 180);
    b.SetAt("PayFukusyoKumi", 1, 1).SetAt("PayFukusyoPay", 1, 130);
  };
  struct Case {
    bool byArrival;
    Dosu horse1, horse5;
  };
  const Case cases[] = {
      {false, {0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1}},
      {true, {1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0}},
  };
  int kaiji = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.byArrival);
    ++kaiji;
    StoreRace(DrnkRaceId(kaiji, 1, 1), 8, {}, hr, se);
    MeetingAnalysisTallies m;
    m.options.byArrival = c.byArrival;
    ASSERT_TRUE(m.ReadMeeting(DrnkMeetingKey(kaiji)));
    const DosuTally& one = Find(m.jockeys, 1001).sections[0];
    EXPECT_EQ(one.places, c.horse1);
    // Horse 1 gets no win payout even when it counts as first by arrival: the basis moves the
    // place counter, never the money.
    EXPECT_EQ(one.winPay, 0);
    EXPECT_EQ(one.placePay, 130);
    EXPECT_EQ(one.prize, 4000);
    const DosuTally& two = Find(m.jockeys, 1002).sections[0];
    EXPECT_EQ(two.winPay, 500);
    EXPECT_EQ(two.prize, 10000);
    const DosuTally& five = Find(m.jockeys, 1005).sections[0];
    EXPECT_EQ(five.places, c.horse5);
    // The record of horse 5 carries 100000, yet its prize stays 0 under both bases, since its
    // final position is sixth. Counting by arrival must not bring that money back.
    EXPECT_EQ(five.prize, 0);
    // The changes only swap horses 1 with 2 and 5 with 6, so each of the first five positions is
    // filled once by either basis and the other three of the eight runners share the last slot.
    EXPECT_EQ(m.runnerClasses[0].places, (Dosu{1, 1, 1, 1, 1, 3}));
    // The class tally's first two: horses 1 and 2 by either basis.
    EXPECT_EQ(m.totalAll.c[drnk_class::kPopularity], 1);
    EXPECT_EQ(m.totalAll.c[drnk_class::kPopularity + 1], 1);
  }
}

TEST_F(DrnkTallyTest, TheAddedPrizeCountsForTheFirstThreeOnlyWithItsOption) {
  StoreRace(DrnkRaceId(1, 1, 1), 5, {}, {}, [](int n, JvRecordBuilder& b) {
    // The added prizes of horses 1 to 3 are 350, 450 and 550, so each falls on a half after the
    // division by 100; 450 tells rounding to even (4) from rounding up (5). Horse 4 has 9999,
    // which would add about 100 and be plain to see if the limit to the first three were lost.
    b.Set("Honsyokin", 150000 * n).Set("Fukasyokin", n == 4 ? 9999 : 250 + 100 * n);
  });
  for (const bool added : {false, true}) {
    SCOPED_TRACE(added);
    MeetingAnalysisTallies m;
    m.options.addedPrize = added;
    ASSERT_TRUE(m.ReadMeeting(DrnkMeetingKey(1)));
    // 350 / 100 rounds to 4 (half to even: 3.5 -> 4), 450 to 4, 550 to 6.
    EXPECT_EQ(Find(m.jockeys, 1001).sections[0].prize, 1500 + (added ? 4 : 0));
    EXPECT_EQ(Find(m.jockeys, 1002).sections[0].prize, 3000 + (added ? 4 : 0));
    EXPECT_EQ(Find(m.jockeys, 1003).sections[0].prize, 4500 + (added ? 6 : 0));
    EXPECT_EQ(Find(m.jockeys, 1004).sections[0].prize, 6000);
    EXPECT_EQ(Find(m.jockeys, 1005).sections[0].prize, 7500);
  }
}

TEST_F(DrnkTallyTest, PopularityZeroAddsPlacesAndMoneyOnlyButStillCountsAsARun) {
  StoreRace(DrnkRaceId(1, 1, 1), 5, {}, {}, [](int n, JvRecordBuilder& b) {
    if (n == 1) b.Set("Ninki", 0).Set("Odds", 0).Set("Honsyokin", 200000);
  });
  ASSERT_TRUE(t.ReadMeeting(DrnkMeetingKey(1)));
  const DosuTally& d = Jockey(1);
  EXPECT_EQ(d.places, (Dosu{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(d.winPay, 350);
  EXPECT_EQ(d.placePay, 150);
  EXPECT_EQ(d.prize, 2000);
  EXPECT_EQ(d.orderSum, 0);
  EXPECT_EQ(d.popularitySum, 0);
  EXPECT_EQ(d.fav3, 0);
  EXPECT_EQ(d.fav5, 0);
  EXPECT_EQ(d.reliability, 0);
  EXPECT_EQ(d.expectedWins, 0);
  // The run counts in the denominator although its order was not added, so the average is a
  // present 0.0 and not an empty value. An empty optional would not compare equal here.
  EXPECT_EQ(AverageOrder(d), 0.0);
  EXPECT_EQ(WinReturn(d), 350);
  // Reliability divides by the runs among the top five favourites and the fair return by the
  // expected wins. Both are 0 here, so the two results are empty, while the win return above
  // divides by runs and has a value.
  EXPECT_FALSE(Reliability(d).has_value());
  EXPECT_FALSE(FairWinReturn(d).has_value());
  EXPECT_EQ(RunsOf(Jockey(1, drnk_section::kFavourite)), 0);
}

TEST_F(DrnkTallyTest, TheSectionsOfARaceFollowItsTrackGradeAndType) {
  using namespace drnk_section;
  struct Case {
    const char* what;
    int track;
    const char* grade;
    int type;
    std::vector<int> sections;  // of the winner (popularity 1)
    int turfTotal, dirtTotal;
  };
  // A blank grade makes the race ordinary; C, L and E make it special, and of these C alone adds
  // the graded section. Types 12 and 22 both land in the three-year-olds' section, and type 13 in
  // neither age section.
  const Case cases[] = {
      {"turf, ordinary, 3-year-olds and up",
       11,
       " ",
       13,
       {kAll, kTurf, kOrdinary, kFavourite},
       1,
       0},
      {"dirt, graded, 2-year-olds",
       23,
       "C",
       11,
       {kAll, kDirt, kSpecial, kGraded, kFavourite, kTwoYearOld},
       0,
       1},
      {"track 27, listed, 3-year-olds",
       27,
       "L",
       12,
       {kAll, kDirt, kSpecial, kFavourite, kThreeYearOld},
       0,
       1},
      {"track 29, special, 3-year-old fillies",
       29,
       "E",
       22,
       {kAll, kDirt, kSpecial, kFavourite, kThreeYearOld},
       0,
       1},
  };
  int kaiji = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++kaiji;
    StoreRace(DrnkRaceId(kaiji, 1, 1), 5, [&](JvRecordBuilder& b) {
      b.Set("TrackCD", c.track).Set("GradeCD", c.grade).Set("SyubetuCD", c.type);
    });
    MeetingAnalysisTallies m;
    ASSERT_TRUE(m.ReadMeeting(DrnkMeetingKey(kaiji)));
    const KAKC_RD& winner = Find(m.jockeys, 1001);
    for (int s = 0; s < kDrnkSections; ++s) {
      // Sections the race does not belong to are checked for 0 as well, so a run that leaks into
      // an extra section fails the test.
      const bool in = std::find(c.sections.begin(), c.sections.end(), s) != c.sections.end();
      EXPECT_EQ(RunsOf(winner.sections[static_cast<size_t>(s)]), in ? 1 : 0) << "section " << s;
    }
    EXPECT_EQ(m.totalAll.races, 1);
    EXPECT_EQ(m.totalTurf.races, c.turfTotal);
    EXPECT_EQ(m.totalDirt.races, c.dirtTotal);
  }
  // Track 27 is dirt for the persons and the totals, but its class key
  // carries the turf surface.
  MeetingAnalysisTallies m;
  // Meeting 3 is the third row of the table above, the one with track 27. Moving or inserting rows
  // before it changes which race is read here.
  ASSERT_TRUE(m.ReadMeeting(DrnkMeetingKey(3)));
  ASSERT_EQ(m.classes.size(), 1u);
  EXPECT_EQ(m.classes[0].key, "050160011");
}

TEST_F(DrnkTallyTest, ASteeplechaseCountsForPersonsAndRunnerClassesButInNoClassTally) {
  StoreRace(DrnkRaceId(1, 1, 1), 5, [](JvRecordBuilder& b) {
    b.Set("TrackCD", 51).Set("SyubetuCD", 18).Set("Kyori", 3000).SetAt("JyokenCD", 4, 999);
  });
  ASSERT_TRUE(t.ReadMeeting(DrnkMeetingKey(1)));
  EXPECT_EQ(t.races, 1);
  EXPECT_EQ(RunsOf(Jockey(1)), 1);
  EXPECT_EQ(RunsOf(Jockey(1, drnk_section::kTurf)), 0);
  EXPECT_EQ(RunsOf(Jockey(1, drnk_section::kDirt)), 0);
  EXPECT_EQ(RunsOf(t.runnerClasses[0]), 5);
  EXPECT_TRUE(t.classes.empty());
  // The races of the tallies and the races of the class totals are separate counts: this meeting
  // has 1 of the former and 0 of the latter. Shares of a class must therefore be taken over the
  // class's own count.
  EXPECT_EQ(t.totalAll.races, 0);
  EXPECT_EQ(t.totalTurf.races + t.totalDirt.races, 0);
}

TEST_F(DrnkTallyTest, TheClassKeyOfARace) {
  struct Case {
    int track;
    int distance;
    int type;
    int condition;
    const char* key;
  };
  // The key is the course in two digits, the surface (0 turf, 1 dirt), the distance in four
  // digits, an age digit and a condition digit. Types 11, 12 and 13 or 14 give ages 0, 1 and 2;
  // conditions 701, 703, 5, 10, 16 and 999 give 0 to 5. Track 29 over 2100 m with type 13 and
  // condition 703 is thus 05, 1, 2100, 2, 1. A race that fits no class has an empty key.
  const Case cases[] = {
      {11, 1600, 12, 5, "050160012"},    // 東京 turf 1600 m, 3-year-olds, 1勝クラス
      {24, 1400, 11, 701, "051140000"},  // dirt, 2-year-olds, 新馬
      {29, 2100, 13, 703, "051210021"},  // dirt, 3-year-olds and up, 未勝利
      {17, 2400, 14, 999, "050240025"},  // turf, 4-year-olds and up, open
      {27, 1200, 13, 10, "050120023"},   // track 27: surface 0
      {11, 1800, 13, 16, "050180024"},  {11, 1800, 13, 7, ""},  // no class of the table
      {11, 1800, 18, 999, ""},                                  // another age code
      {54, 3000, 13, 999, ""},                                  // a steeplechase track
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    JvRecordBuilder ra = test::ResultRa(DrnkRaceId(1, 1, 1), '7', 5, c.distance);
    ra.Set("TrackCD", c.track).Set("SyubetuCD", c.type).SetAt("JyokenCD", 4, c.condition);
    // The key is worked out from the record alone, so nothing is stored and the same race id can
    // serve every case.
    EXPECT_EQ(MeetingAnalysisTallies::ClassKeyOfRace(test::Body(ra)), c.key);
  }
}

TEST_F(DrnkTallyTest, PayoutBands) {
  using namespace drnk_band;
  struct Case {
    int table;
    int payout;
    int band;
  };
  // There are six bands, and a payout equal to a lower bound belongs to the band it opens: a win
  // of 490 is in band 0 and one of 500 in band 1. The bounds depend on the bet type, as 10000 is
  // already the top band for a win while 9990 is still the lowest for a trifecta.
  const Case cases[] = {
      {kWin, 0, 0},         {kWin, 490, 0},         {kWin, 500, 1},          {kWin, 9990, 4},
      {kWin, 10000, 5},     {kTrio, 999, 0},        {kTrio, 1000, 1},        {kTrio, 100000, 5},
      {kTrifecta, 9990, 0}, {kTrifecta, 999990, 4}, {kTrifecta, 1000000, 5}, {kBracket, 2000, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PayoutBand(c.table, c.payout), c.band) << c.table << " " << c.payout;
}

TEST_F(DrnkTallyTest, TheClassTallyCountsEveryBetTypeInItsBands) {
  using namespace drnk_class;
  // Race 1: quinella sold, three wide payouts, a trifecta of 999,990.
  StoreRace(DrnkRaceId(1, 1, 1), 8, {}, [](JvRecordBuilder& b) {
    b.SetAt("PayTansyoPay", 0, 500);
    b.SetAt("PayWakurenKumi", 0, 12).SetAt("PayWakurenPay", 0, 700);
    b.SetAt("PayUmarenKumi", 0, 102).SetAt("PayUmarenPay", 0, 2300);
    for (int i = 0; i < 3; ++i)
      b.SetAt("PayWideKumi", i, 102 + i).SetAt("PayWidePay", i, 400 + 300 * i);
    b.SetAt("PayUmatanKumi", 0, 102).SetAt("PayUmatanPay", 0, 4100);
    b.SetAt("PaySanrenpukuKumi", 0, 10203).SetAt("PaySanrenpukuPay", 0, 5000);
    b.SetAt("PaySanrentanKumi", 0, 10203).SetAt("PaySanrentanPay", 0, 999990);
  });
  // Race 2: no quinella payout, its bracket quinella of 1,230 counts
  // instead; a trifecta of 1,000,000.
  StoreRace(DrnkRaceId(1, 1, 2), 8, {}, [](JvRecordBuilder& b) {
    b.SetAt("PayWakurenKumi", 0, 12).SetAt("PayWakurenPay", 0, 1230);
    b.SetAt("PayWakurenKumi", 1, 13).SetAt("PayWakurenPay", 1, 15000);
    b.SetAt("PaySanrentanKumi", 0, 10203).SetAt("PaySanrentanPay", 0, 1000000);
  });
  // Race 3: neither quinella: the lowest band.
  StoreRace(DrnkRaceId(1, 1, 3), 8);
  ASSERT_TRUE(t.ReadMeeting(DrnkMeetingKey(1)));
  ASSERT_EQ(t.classes.size(), 1u);
  const KaisaiClassTally& k = t.classes[0];
  EXPECT_EQ(k.races, 3);
  EXPECT_EQ(k.winSum, 500 + 350 + 350);
  EXPECT_EQ(k.c[kWinBands + 0], 2);
  EXPECT_EQ(k.c[kWinBands + 1], 1);
  // The 15000 of race 2 is not part of this sum. In the bands, race 1 with 2300 is in band 3, race
  // 2 with 1230 in band 2 and race 3, without either bet, in band 0, so the three bands add up to
  // the three races.
  EXPECT_EQ(k.c[kQuinellaSum], 2300 + 1230);
  EXPECT_EQ(k.c[kQuinellaBands + 0], 1);
  EXPECT_EQ(k.c[kQuinellaBands + 2], 1);
  EXPECT_EQ(k.c[kQuinellaBands + 3], 1);
  // Bracket quinella: three payouts in two races.
  EXPECT_EQ(k.c[kBracketSum], 700 + 1230 + 15000);
  // From kBracketSum on, a bet type's block holds the sum of its payouts, its six bands at +1 to
  // +6, the races that paid it at +7 and the number of payouts at +8. Here 700, 1230 and 15000
  // fall in bands 1, 2 and 5. The wide, exacta, trio and trifecta blocks are read by the same
  // offsets.
  EXPECT_EQ(k.c[kBracketSum + 1 + 1], 1);
  EXPECT_EQ(k.c[kBracketSum + 1 + 2], 1);
  EXPECT_EQ(k.c[kBracketSum + 1 + 5], 1);
  EXPECT_EQ(k.c[kBracketSum + 7], 2);
  EXPECT_EQ(k.c[kBracketSum + 8], 3);
  // Wide: one race, three payouts.
  EXPECT_EQ(k.c[kWideSum], 400 + 700 + 1000);
  EXPECT_EQ(k.c[kWideSum + 1 + 0], 1);
  EXPECT_EQ(k.c[kWideSum + 1 + 1], 1);
  EXPECT_EQ(k.c[kWideSum + 1 + 2], 1);
  EXPECT_EQ(k.c[kWideSum + 7], 1);
  EXPECT_EQ(k.c[kWideSum + 8], 3);
  EXPECT_EQ(k.c[kExactaSum + 1 + 3], 1);
  EXPECT_EQ(k.c[kTrioSum + 1 + 2], 1);  // 5,000: from 5,000 to below 10,000
  EXPECT_EQ(k.c[kTrifectaSum + 1 + 4], 1);
  EXPECT_EQ(k.c[kTrifectaSum + 1 + 5], 1);
  EXPECT_EQ(k.c[kTrifectaSum + 7], 2);
  // The first two of each race: popularity 1 and 2, frames 1 and 1.
  EXPECT_EQ(k.c[kPopularity + 0], 3);
  EXPECT_EQ(k.c[kPopularity + 1], 3);
  // Both of the first two horses come from frame 1, so each race adds 2: three races make 6.
  EXPECT_EQ(k.c[kFrame + 0], 6);
  // The totals hold the same race counts.
  EXPECT_EQ(t.totalAll.c, k.c);
  EXPECT_EQ(t.totalTurf.c, k.c);
  EXPECT_EQ(t.totalDirt.races, 0);
}

// Thirty years of one class (about 3,000 races) each paying a record
// trifecta of 29,983,020 yen: the sum is 89,949,060,000 yen, and the
// average stays the race's payout. A horse winning 1,100 times at
// 2,000,000 yen keeps 2,000,000 as its win return per run.
TEST_F(DrnkTallyTest, SumsOverManySeasonsDoNotWrap) {
  using namespace drnk_class;
  StoreRace(DrnkRaceId(1, 1, 1), 8, {}, [](JvRecordBuilder& b) {
    b.SetAt("PaySanrentanKumi", 0, 10203).SetAt("PaySanrentanPay", 0, 29983020);
  });
  ASSERT_TRUE(t.ReadMeeting(DrnkMeetingKey(1)));
  ASSERT_EQ(t.classes.size(), 1u);
  KaisaiClassTally years;
  for (int n = 0; n < 3000; ++n) AddClassTally(years, t.classes[0]);
  EXPECT_EQ(years.races, 3000);
  // 3000 x 29,983,020. A 32-bit sum would have wrapped long before, within the first hundred
  // races.
  EXPECT_EQ(years.c[kTrifectaSum], 89'949'060'000LL);
  EXPECT_EQ(*ClassAveragePayout(years, drnk_band::kTrifecta), 29983020);
  DrnkClassView view;
  view.betTag = drnk_bet::kTrifecta;
  EXPECT_EQ(ClassCellText(view, years, 9, false).text, std::string("29983020") + SJ(u8"円"));

  DosuTally horse;
  // The third argument is the prize and the seventh the win payout, as the sums show: 1100 x
  // 50,000 = 55,000,000 and 1100 x 2,000,000 = 2,200,000,000. The latter is just above the largest
  // signed 32-bit number, 2,147,483,647.
  for (int n = 0; n < 1100; ++n) AddDosuTally(horse, 1, 50000, 10, 1, 0, 2'000'000, 8);
  EXPECT_EQ(horse.winPay, 2'200'000'000LL);
  EXPECT_EQ(horse.prize, 55'000'000LL);
  EXPECT_EQ(*WinReturn(horse), 2'000'000);
}

TEST_F(DrnkTallyTest, ClassTallyValuesOfOneBetType) {
  using namespace drnk_class;
  // Twelve races; three of them pay a win of 2,000 or more; four pay wide
  // payouts (three each but one, which pays one); none pays a trio.
  for (int r = 1; r <= 12; ++r) {
    // Six races a day over two days: r = 6 is day 1, race 6 and r = 7 is day 2, race 1.
    StoreRace(DrnkRaceId(1, 1 + (r - 1) / 6, 1 + (r - 1) % 6), 6, {}, [r](JvRecordBuilder& b) {
      if (r <= 3) b.SetAt("PayTansyoPay", 0, 2340);
      if (r >= 9) {
        // Races 9, 10 and 11 pay three wides each and race 12 pays one, ten payouts in four races.
        // The uneven number keeps the payout count from being a plain multiple of the race count.
        const int payouts = r == 12 ? 1 : 3;
        for (int i = 0; i < payouts; ++i)
          b.SetAt("PayWideKumi", i, 102 + i).SetAt("PayWidePay", i, 300);
      }
    });
  }
  ASSERT_TRUE(t.ReadMeeting(DrnkMeetingKey(1)));
  const KaisaiClassTally& k = t.totalAll;
  ASSERT_EQ(k.races, 12);
  EXPECT_EQ(ClassBetDenominator(k, drnk_band::kWin), 12);
  EXPECT_EQ(ClassBandCount(k, drnk_band::kWin, 3), 3);
  EXPECT_EQ(*ClassBandShare(k, drnk_band::kWin, 3), 0.25);
  EXPECT_EQ(*ClassBandShare(k, drnk_band::kWin, 0), 0.75);
  // (7020 + 3150) / 12 is 847.5; the average is whole yen and drops the fraction, giving 847.
  EXPECT_EQ(*ClassAveragePayout(k, drnk_band::kWin), (3 * 2340 + 9 * 350) / 12);
  // Wide: shares over the ten payouts, four races with a payout.
  EXPECT_EQ(ClassBetDenominator(k, drnk_band::kWide), 10);
  EXPECT_EQ(ClassBetRaces(k, drnk_band::kWide), 4);
  EXPECT_EQ(*ClassBandShare(k, drnk_band::kWide, 0), 1.0);
  EXPECT_EQ(*ClassAveragePayout(k, drnk_band::kWide), 300);
  // No race here stores a quinella payout, yet all twelve count, because a race without one goes
  // to the lowest quinella band. The trio has no such rule, so without payouts its denominator is
  // 0 and its values are empty.
  EXPECT_EQ(ClassBetRaces(k, drnk_band::kQuinella), 12);
  EXPECT_FALSE(ClassBandShare(k, drnk_band::kTrio, 0).has_value());
  EXPECT_FALSE(ClassAveragePayout(k, drnk_band::kTrio).has_value());
  // The first two: popularity 1 in every race; frame 1 holds both of them
  // (horses 1 and 2) in every race: 24 / 12 / 2.
  EXPECT_EQ(*ClassFirstTwoShare(k, kPopularity), 1.0);
  EXPECT_EQ(*ClassFirstTwoShare(k, kFrame), 1.0);
  EXPECT_EQ(*ClassFirstTwoShare(k, kFrame + 1), 0.0);
  EXPECT_FALSE(ClassFirstTwoShare(KaisaiClassTally{}, kPopularity).has_value());
}

TEST_F(DrnkTallyTest, RunnerClassesBySexAffiliationAgeAndWeights) {
  // Horse 1 a filly carrying 55.0 kg of 486 kg; horse 2 a colt carrying
  // 55.0 kg without a body weight; horse 3 an invited horse of 540 kg
  // carrying 49.0 kg; horse 4 born 2016 (8 in the old counting in 2024).
  StoreRace(DrnkRaceId(1, 1, 1), 4, {}, {}, [](int n, JvRecordBuilder& b) {
    // Futan is in tenths of a kilogram: 550 is 55.0 kg and 490 is 49.0 kg.
    b.Set("TozaiCD", n == 3 ? 3 : 1).Set("Futan", n == 3 ? 490 : 550);
    if (n == 1) b.Set("SexCD", 2).Set("BaTaijyu", 486);
    if (n == 2) b.Set("BaTaijyu", 0);
    if (n == 3) b.Set("BaTaijyu", 540);
    if (n == 4) b.Set("KettoNum", 2016100004LL).Set("BaTaijyu", 399);
  });
  ASSERT_TRUE(t.ReadMeeting(DrnkMeetingKey(1)));
  const RunnerClassTally& r = t.runnerClasses;
  // The blocks are plain indices in this order: 0 all runners, 1 and 2 the sexes, from 3 the
  // affiliations, from 6 the ages, from 12 the carried weights, from 19 the carried weights again
  // with the sex allowed for, and from 26 the body weights. A runner adds to one block of several
  // groups, so the counts of different groups overlap.
  auto runs = [&](int block) { return RunsOf(r[static_cast<size_t>(block)]); };
  EXPECT_EQ(runs(0), 4);
  EXPECT_EQ(runs(1), 3);
  EXPECT_EQ(runs(2), 1);
  EXPECT_EQ(r[2].places[0], 1);
  EXPECT_EQ(r[2].winPay, 350);
  EXPECT_EQ(runs(3), 3);
  EXPECT_EQ(runs(5), 1);
  // The foaling year is the head of KettoNum: 2024 - 2021 + 1 = 4, and the ages start at 3 in
  // block 6, so age 4 is block 7.
  EXPECT_EQ(runs(6 + 1), 3);  // born 2021: 4 in the old counting
  EXPECT_EQ(runs(11), 1);     // 8 and more
  EXPECT_EQ(runs(12), 1);     // up to 49.0
  EXPECT_EQ(runs(15), 3);     // 53.5-55.0, the filly too
  EXPECT_EQ(runs(19), 1);
  // This group repeats the weight bands seven blocks further on, so 55.0 kg moves from block 15 to
  // 22. Horses 2 and 4 stay there, and the filly with the same weight goes to 23.
  EXPECT_EQ(runs(22), 2);      // the colts of 55.0
  EXPECT_EQ(runs(23), 1);      // the filly one band up
  EXPECT_EQ(runs(26), 2);      // below 400 and no body weight
  EXPECT_EQ(runs(26 + 5), 1);  // 480-499
  EXPECT_EQ(runs(34), 1);      // 540 and more
  // A fillies' race says nothing about the sexes.
  StoreRace(DrnkRaceId(2, 1, 1), 4, [](JvRecordBuilder& b) { b.Set("KigoCD", "020"); });
  MeetingAnalysisTallies m;
  ASSERT_TRUE(m.ReadMeeting(DrnkMeetingKey(2)));
  // The runners still count in the block of all runners; just the two sex blocks skip such a race.
  EXPECT_EQ(RunsOf(m.runnerClasses[0]), 4);
  EXPECT_EQ(RunsOf(m.runnerClasses[1]) + RunsOf(m.runnerClasses[2]), 0);
}

TEST_F(DrnkTallyTest, DerivedValuesOfTheCounters) {
  // Jockey 1001 wins races 1 and 2 at odds 3.5 and 5.0 and runs third in
  // race 3 as third favourite: the fair win return is 2 x 10000 / (1000 / 35
  // + 1000 / 50) = 411.8. Its reliability: 2 + 2 + 2 over three top-5
  // favourites.
  StoreRace(DrnkRaceId(1, 1, 1), 5, {}, {}, [](int n, JvRecordBuilder& b) {
    if (n == 1) b.Set("Odds", 35);
  });
  StoreRace(DrnkRaceId(1, 1, 2), 5, {}, {}, [](int n, JvRecordBuilder& b) {
    if (n == 1) b.Set("Odds", 50);
  });
  StoreRace(DrnkRaceId(1, 1, 3), 5, {}, {}, [](int n, JvRecordBuilder& b) {
    // The two jockeys are swapped, so each still has one ride in the race and 1001 keeps three
    // rides in the meeting. With odds of 0 the third ride adds nothing to the expected wins, which
    // leaves the two terms of the fair return given above.
    if (n == 1) b.Set("KisyuCode", 1003);
    if (n == 3) b.Set("KisyuCode", 1001).Set("Odds", 0);
  });
  ASSERT_TRUE(t.ReadMeeting(DrnkMeetingKey(1)));
  const DosuTally& d = Jockey(1);
  EXPECT_EQ(RunsOf(d), 3);
  ASSERT_TRUE(FairWinReturn(d).has_value());
  EXPECT_NEAR(*FairWinReturn(d), 411.76, 0.005);
  // A ride among the top five favourites can earn 2 points, so the value is points over twice
  // those rides: 6 / (2 x 3).
  EXPECT_EQ(*Reliability(d), 100.0);
  EXPECT_NEAR(*DrnkRate(d, 1), 66.667, 0.001);
  EXPECT_EQ(*DrnkRate(d, 3), 100.0);
  // Returns are whole yen: two wins at 350 over three rides give 233, not 233.3.
  EXPECT_EQ(*WinReturn(d), 700 / 3);
  EXPECT_EQ(*PlaceReturn(d), 300 / 3);
  EXPECT_NEAR(*AverageOrder(d), 5.0 / 3, 1e-9);
  EXPECT_NEAR(*AveragePopularity(d), 5.0 / 3, 1e-9);
  EXPECT_EQ(*Fav3Rate(d), 100.0);
  // Jockey 5 is fifth in all three races, which counts as fourth or worse but not as sixth or
  // worse.
  EXPECT_EQ(FourthOrWorse(Jockey(5)), 3);
  EXPECT_EQ(SixthOrWorse(Jockey(5)), 0);
  // Reliability points 3 over three top-5 favourites: 50.0.
  DosuTally r;
  // A horse that finishes at its popularity or better earns 2 points, one place behind it 1 point,
  // and further back none. The sixth favourite's win below earns nothing and stays out of fav5
  // too, so the result is 3 / (2 x 3) = 50.0.
  AddDosuTally(r, 1, 0, 20, 1, 0, 0, 10);  // 2 points
  AddDosuTally(r, 4, 0, 50, 3, 0, 0, 10);  // popularity + 1: 1 point
  AddDosuTally(r, 9, 0, 80, 5, 0, 0, 10);  // none
  AddDosuTally(r, 1, 0, 99, 6, 0, 0, 10);  // not a top-5 favourite
  EXPECT_EQ(r.reliability, 3);
  EXPECT_EQ(r.fav5, 3);
  EXPECT_EQ(*Reliability(r), 50.0);
  // Nothing counted: every value is empty.
  const DosuTally none;
  EXPECT_FALSE(DrnkRate(none, 1).has_value());
  EXPECT_FALSE(WinReturn(none).has_value());
  EXPECT_FALSE(AverageOrder(none).has_value());
  EXPECT_FALSE(PrizePerRun(none).has_value());
  EXPECT_FALSE(Fav3Rate(none).has_value());
}

TEST_F(DrnkTallyTest, GroupingByCourseAddsEveryCounterOfItsConditions) {
  StoreRace(DrnkRaceId(1, 1, 1), 6, {}, [](JvRecordBuilder& b) {
    b.SetAt("PayUmarenKumi", 0, 102).SetAt("PayUmarenPay", 0, 900);
  });
  StoreRace(
      DrnkRaceId(1, 1, 2), 6, [](JvRecordBuilder& b) { b.SetAt("JyokenCD", 4, 5); },
      [](JvRecordBuilder& b) { b.SetAt("PayTansyoPay", 0, 2500); });
  // The three classes are 1600 m in two conditions and 2000 m in the first of these, so each way
  // of grouping joins a different pair.
  StoreRace(DrnkRaceId(1, 1, 3), 6, [](JvRecordBuilder& b) { b.Set("Kyori", 2000); });
  ASSERT_TRUE(t.ReadMeeting(DrnkMeetingKey(1)));
  ASSERT_EQ(t.classes.size(), 3u);
  t.GroupByCourse();
  ASSERT_EQ(t.grouped.size(), 2u);
  const KaisaiClassTally& mile = t.grouped[0];
  // A group carries the key of its first member, so it can be traced back to a class, not to the
  // course as such.
  EXPECT_EQ(mile.key, t.classes[0].key);
  EXPECT_EQ(mile.races, 2);
  EXPECT_EQ(mile.winSum, 350 + 2500);
  for (int i = 0; i < kClassCounters; ++i) {
    EXPECT_EQ(mile.c[i], t.classes[0].c[i] + t.classes[1].c[i]) << "counter " << i;
  }
  // Grouping starts again from the classes and replaces the earlier groups; the size would be 4 if
  // they were added. The classes themselves stay as they were read.
  t.GroupByCondition();
  ASSERT_EQ(t.grouped.size(), 2u);
  EXPECT_EQ(t.grouped[0].key, t.classes[0].key);
  EXPECT_EQ(t.grouped[0].races, 2);  // 1600 m and 2000 m of 未勝利
  EXPECT_EQ(t.grouped[1].key, t.classes[1].key);
}

TEST_F(DrnkTallyTest, ReadingAMeetingTwiceAddsItTwice) {
  StoreRace(DrnkRaceId(1, 1, 1), 5);
  StoreRace(DrnkRaceId(1, 2, 1), 5);
  ASSERT_TRUE(t.ReadMeeting(DrnkMeetingKey(1)));
  // This key names day 2, but the reader takes the whole meeting whichever day is given. Both
  // calls therefore read the same two races, which makes 4, and list the same meeting, year 24,
  // course 05, meeting 1.
  ASSERT_TRUE(t.ReadMeeting(DrnkMeetingKey(1, 2)));
  EXPECT_EQ(t.races, 4);
  EXPECT_EQ(RunsOf(Jockey(1)), 4);
  EXPECT_EQ(t.classes[0].races, 4);
  EXPECT_EQ(t.meetings, (std::vector<std::string>{"24051", "24051"}));
  t.ClearTallies();
  EXPECT_EQ(t.races, 0);
  EXPECT_TRUE(t.jockeys.empty());
  EXPECT_TRUE(t.classes.empty());
  EXPECT_TRUE(t.meetings.empty());
  EXPECT_EQ(RunsOf(t.runnerClasses[0]), 0);
  EXPECT_EQ(t.totalAll.races, 0);
  // After a clear the lists find nothing of before.
  EXPECT_EQ(t.jockeys.Find(1001), nullptr);
  ASSERT_TRUE(t.ReadMeeting(DrnkMeetingKey(1)));
  EXPECT_EQ(t.classes.size(), 1u);
  // One reading covers the two races of the meeting; anything above 2 would be left over from
  // before the clear.
  EXPECT_EQ(RunsOf(Jockey(1)), 2);
}

TEST_F(DrnkTallyTest, BadMeetingKeysAndMissingFilesReadNothing) {
  StoreRace(DrnkRaceId(1, 1, 1), 5);
  // A key is course, year, meeting and day. The empty one and 0524 are too short, 00, 11 and XX
  // are no course, and 052421 is well formed but names a meeting that has no stored race.
  for (const char* key : {"", "0524", "002411", "112411", "XX2411", "052421"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(t.ReadMeeting(key));
  }
  EXPECT_EQ(t.races, 0);
  EXPECT_TRUE(t.meetings.empty());
}

TEST_F(DrnkTallyTest, ABrokenRunnerCountReadsNoFurtherThanTheRunnersThatAreThere) {
  // Race 1 says 16 runners but has 5; race 2 follows in the file, so race
  // 1's runner slot holds blank units after its fifth runner. Race 3, the
  // last, says 40.
  StoreRace(DrnkRaceId(1, 1, 1), 5);
  StoreRace(DrnkRaceId(1, 1, 2), 5);
  StoreRace(DrnkRaceId(1, 1, 3), 5);
  for (const auto& [race, count] : {std::pair{1, 16}, std::pair{3, 40}}) {
    JvRecordBuilder ra = test::ResultRa(DrnkRaceId(1, 1, race), '7', 5);
    ra.Header('7', "20240611").Set("TorokuTosu", count);
    // Just the race record is stored again, so the count in it no longer agrees with the five
    // runner records already in the file.
    ASSERT_EQ(Vlm().EntJvRA(test::Body(ra)), 1);
  }
  ASSERT_TRUE(t.ReadMeeting(DrnkMeetingKey(1)));
  EXPECT_EQ(t.races, 2);  // race 3 has no runner records of 40
  EXPECT_EQ(t.jockeys.size(), 5u);
  // Blank runner units would read as jockey code 0, so a person with that code would mean that the
  // loop ran past the fifth runner.
  EXPECT_EQ(t.jockeys.Find(0), nullptr);
  EXPECT_EQ(RunsOf(t.runnerClasses[0]), 10);
  EXPECT_EQ(RunsOf(Jockey(1)), 2);
}

TEST_F(DrnkTallyTest, TheRaceAndDayReadersTallyWhatTheMeetingReaderWould) {
  StoreRace(DrnkRaceId(1, 1, 1), 5);
  StoreRace(DrnkRaceId(1, 1, 2), 7);
  StoreRace(DrnkRaceId(1, 2, 1), 6);
  MeetingAnalysisTallies byRace;
  EXPECT_TRUE(byRace.ReadRace("05241101"));
  EXPECT_TRUE(byRace.ReadRace("05241102"));
  // Race 3 of the day was never stored and the next key is one digit short; neither may appear
  // among the tallied race keys.
  EXPECT_FALSE(byRace.ReadRace("05241103"));
  EXPECT_FALSE(byRace.ReadRace("0524110"));
  EXPECT_EQ(byRace.talliedRaceKeys, (std::vector<std::string>{"05241101", "05241102"}));
  EXPECT_EQ(byRace.races, 2);
  MeetingAnalysisTallies byDay;
  // ReadDay takes a full race id but reads every race of that day: two here, with the race of day
  // 2 left out. The refused ids are one that is too short and one with course 11.
  EXPECT_TRUE(byDay.ReadDay(DrnkRaceId(1, 1, 1)));
  EXPECT_FALSE(byDay.ReadDay("2024060105"));
  EXPECT_FALSE(byDay.ReadDay("20240601110101"));
  EXPECT_EQ(byDay.races, 2);
  EXPECT_EQ(byDay.meetings, (std::vector<std::string>{"24051"}));
  // Race 2 has seven runners, so the loop also reaches jockeys 1006 and 1007, who ride in that
  // race alone.
  for (int n = 1; n <= 7; ++n) {
    EXPECT_EQ(Find(byDay.jockeys, 1000 + n).sections[0].places,
              Find(byRace.jockeys, 1000 + n).sections[0].places);
  }
  EXPECT_EQ(byDay.runnerClasses[0].places, byRace.runnerClasses[0].places);
  // A race with a runner of its own beyond horse 18.
  StoreRace(DrnkRaceId(2, 1, 1), 20);
  MeetingAnalysisTallies wide;
  ASSERT_TRUE(wide.ReadMeeting(DrnkMeetingKey(2)));
  EXPECT_EQ(RunsOf(wide.runnerClasses[0]), 20);
  EXPECT_EQ(RunsOf(Find(wide.jockeys, 1020).sections[0]), 1);
}

TEST_F(DrnkTallyTest, SiresAreTalliedByBreedingNumberUnlessInHighSpeedMode) {
  StoreHorse("2021100001", 10000001);
  StoreHorse("2021100002", 10000001);
  StoreHorse("2021100003", 10000002);
  StoreRace(DrnkRaceId(1, 1, 1), 5);
  for (const bool fast : {false, true}) {
    SCOPED_TRACE(fast);
    MeetingAnalysisTallies m;
    m.options.highSpeed = fast;
    ASSERT_TRUE(m.ReadMeeting(DrnkMeetingKey(1)));
    if (fast) {
      EXPECT_TRUE(m.sires.empty());
      // The checks below index into the sires, which are empty in this mode, so the loop has to
      // move on here.
      continue;
    }
    ASSERT_EQ(m.sires.size(), 2u);  // horses 4 and 5 have no horse record
    EXPECT_EQ(m.sires[0].keyCode, 10000001);
    // Horses 1 and 2 share a sire, so its one entry holds a first and a second place. Sires are
    // listed in the order in which their first runner is met.
    EXPECT_EQ(m.sires[0].sections[0].places, (Dosu{1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(m.sires[1].keyCode, 10000002);
    // Horses without a horse record are missing from the sires but still count as runners.
    EXPECT_EQ(RunsOf(m.runnerClasses[0]), 5);
  }
}

}  // namespace
}  // namespace zelq
