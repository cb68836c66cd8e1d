// A runner as it stood on the race day: rating, rest interval, roll-back
// modes and the corrected-time bar's filter, over fixture runs.
#include "screens/racecard/card/card_runner_history.h"

#include <gtest/gtest.h>

#include <map>

#include "app/tvlm.h"
#include "card_fixture.h"
#include "devtools/season_generator.h"
#include "foundation/form_broadcast.h"
#include "foundation/refresh_codes.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "support/batched_records.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// A horse record that decodes into the given horse; runs are loaded as they
// are (a run not loaded becomes "race missing").
class FixtureRows : public RunnerHistorySource {
 public:
  // What DecodeUmaRecord hands out; a test fills in its runs and marks before loading.
  O_UD horse;
  bool found = true;
  std::string sk;
  bool skDecoded = false;
  // The transparent comparison lets find take a string_view without building a string.
  std::map<std::string, std::string, std::less<>> kaisai;
  int loads = 0;

  // Only runs waiting to be read are touched; the others return 0 and keep their state. A first
  // read that fails leaves the run "race missing", while a failed reload gets its own status, so a
  // run that was once shown can still be told apart.
  int LoadRaceRow(OS_UD& run, std::string_view) override {
    if (run.OSStatus != kRunNotLoaded && run.OSStatus != kRunReload) return 0;
    ++loads;
    run.OSStatus = run.OSStatus == kRunReload ? kRunReloadFailed : kRunRaceMissing;
    return 1;
  }
  int FindHorseByPedigreeNo(UmaIndexEntry&) override { return found ? 0 : -1; }
  // The text is a mere token: DecodeUmaRecord ignores it and copies the horse member.
  bool ReadUmaRecord(const UmaIndexEntry&, std::string& text) override {
    text = "UM";
    return true;
  }
  bool DecodeUmaRecord(std::string_view, O_UD& h) override {
    // The index entry and the carried weight belong to today's runner row and not to the horse
    // record, so they are saved before the copy overwrites the whole row and put back after it.
    const UmaIndexEntry index = h.OUIndex;
    const uint16_t futan = h.OUFutan;
    h = horse;
    h.OUIndex = index;
    h.OUFutan = futan;
    return true;
  }
  void InitUmaRaceRow(O_UD&) override {}
  std::string FindSankuRecord(std::string_view) override { return sk; }
  bool DecodeSankuRecord(std::string_view, std::string_view, O_UD&) override {
    // Lets a test see that the offspring record was the one decoded.
    skDecoded = true;
    return true;
  }
  std::string GetKaisaiDate(std::string_view key) override {
    auto it = kaisai.find(key);
    return it == kaisai.end() ? std::string() : it->second;
  }
};

class RunnerHistoryTest : public ::testing::Test {
 protected:
  test::TestVlm env_;
};

// Cuts a yymmdd date into its parts: "230520" gives 23, 05 and 20. Meeting, day, race and horse
// number are the same for all runs made here, so two runs with the same place and date belong to
// the same race.
OS_UD PastRun(std::string_view place, std::string_view date6, uint8_t status = kRunLoaded) {
  OS_UD r;
  r.OSJyoCD = place;
  r.OSYear = date6.substr(0, 2);
  r.OSMonth = date6.substr(2, 2);
  r.OSDay = date6.substr(4, 2);
  r.OSKai = '3';
  r.OSNichi = '4';
  r.OSRaceNum = "11";
  r.OSUmaban = "05";
  r.OSStatus = status;
  return r;
}

// Today: a 1600 m turf race of the 500万下 class at Tokyo on 2023-06-10, 14
// runners.
Denma Header() {
  Denma h;
  h.year = "23";
  h.month = "06";
  h.dayOfMonth = "10";
  h.place = 5;
  h.classCode = 23;
  h.distance = 1600;
  h.runnerCount = 14;
  // Place 05, year 23, meeting 3, day 4 and two characters for the race. The rest-interval test
  // looks up a run of the same key in the calendar.
  h.raceKey = "0523340B";
  return h;
}

// The colt of the rating example: won by 0.3 s as favourite in a field of
// 16, 2nd at the 4th corner, 480 kg, 3 firsts and seconds in 8 runs, 56.0 kg
// over the same distance in the same class.
OS_UD RatedRun() {
  OS_UD r = PastRun("05", "230520");
  r.OSNyusen = 1;
  r.OSSyussoTosu = 16;
  r.OSNinki = 1;
  r.OSCorner3 = 3;
  r.OSCorner4 = 2;
  r.OSBataiju = 480;
  r.OSTimeSa = -3;  // the store keeps a winner's lead as its time minus the second's
  r.OSKyori = 1600;
  r.OSFutan = 560;
  r.OSClass = 23;
  return r;
}

O_UD RatedColt() {
  O_UD h;
  h.OUIndex.UXCode = "20100001";
  h.OUSex = 1;
  h.OUFutan = 560;
  // Firsts, seconds, thirds and the rest: 2 + 1 + 1 + 4 makes the 8 runs, of which 3 are firsts
  // and seconds.
  h.OUDosu = {2, 1, 1, 4};
  // A run list closes with an end entry, so even a horse without runs has one element.
  h.OURuns = {RatedRun(), MakeEndEntry()};
  return h;
}

TEST_F(RunnerHistoryTest, RatingOfTheExampleColtIs129WithoutMark) {
  O_UD h = RatedColt();
  FixtureRows rows;
  CalcLastRunRating(Header(), h, rows);
  EXPECT_EQ(h.OUEntryValue, 129);
  EXPECT_EQ(h.OUEntryMark, ' ');
}

// Each case alters one thing in the colt or in today's race and gives the rating that must follow
// from 129. The search walks the runs from the newest until it finds a usable one, and a value of
// 0 stands for no rating.
TEST_F(RunnerHistoryTest, RatingCases) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*change)(O_UD&, Denma&);
    int value;
    char mark;
  };
  const Case cases[] = {
      {"five local runs: none",
       [](O_UD& h, Denma&) {
         h.OURuns.clear();
         // The rated run stands sixth, behind five runs at local place 30. The search has given up
         // by then, although that run alone would give 129.
         for (int i = 0; i < 5; ++i) h.OURuns.push_back(PastRun("30", "230501"));
         h.OURuns.push_back(RatedRun());
         h.OURuns.push_back(MakeEndEntry());
       },
       0, ' '},
      {"an overseas run first is passed over",
       [](O_UD& h, Denma&) { h.OURuns.insert(h.OURuns.begin(), PastRun("A0", "230601")); }, 129, ' '},
      {"an abnormal central run is passed over",
       [](O_UD& h, Denma&) {
         // Apart from the abnormal flag this is the rated run itself. As two runs now qualify by
         // place, the result of 129 must come from the second.
         OS_UD r = RatedRun();
         r.OSIjyo = 1;
         h.OURuns.insert(h.OURuns.begin(), r);
       },
       129, ' '},
      {"a central run whose race is missing ends the search",
       [](O_UD& h, Denma&) { h.OURuns.insert(h.OURuns.begin(), PastRun("05", "230601", kRunNotLoaded)); },
       0, ' '},
      {"no body weight: none", [](O_UD& h, Denma&) { h.OURuns[0].OSBataiju = 0; }, 0, ' '},
      {"no popularity: none", [](O_UD& h, Denma&) { h.OURuns[0].OSNinki = 0; }, 0, ' '},
      {"a filly gets one less", [](O_UD& h, Denma&) { h.OUSex = 2; }, 128, ' '},
      // 129 + 20 - 0
      {"today's class lower: +",
       [](O_UD& h, Denma&) { h.OURuns[0].OSClass = 43; }, 149, '+'},
      // 129 - 20 + 2/4 + 3/2
      {"today's class higher: >",
       [](O_UD&, Denma& d) { d.classCode = 43; }, 110, '>'},
      // open classes: 129 - (163 - 131) / 4
      {"open classes differ by a quarter",
       [](O_UD& h, Denma& d) {
         // From 131 to 163 is 32, a quarter of which is 8: 129 - 8 = 121. A difference between
         // open classes sets no mark.
         d.classCode = 163;
         h.OURuns[0].OSClass = 131;
       },
       121, ' '},
      // second place, 0.4 behind: 108-1=107, +8-0+2=117, c4 2 (not behind
      // p): +4=121, -5+3=119, +1=120, +2=122, +5-4=123, +3=126
      {"a second place 0.4 behind",
       [](O_UD& h, Denma&) {
         h.OURuns[0].OSNyusen = 2;
         h.OURuns[0].OSTimeSa = 4;
       },
       126, ' '},
      {"a winner without a known lead still has a rating",
       [](O_UD& h, Denma&) { h.OURuns[0].OSTimeSa = 9999; }, 1, ' '},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Horse and header are built anew for each case, so no change carries over to the next one.
    O_UD h = RatedColt();
    Denma d = Header();
    c.change(h, d);
    FixtureRows rows;
    CalcLastRunRating(d, h, rows);
    EXPECT_EQ(h.OUEntryValue, c.value);
    EXPECT_EQ(h.OUEntryMark, c.mark);
  }
}

TEST_F(RunnerHistoryTest, RestIntervalAndRunsSinceRest) {
  Shared().MainWindow.WindowFlag.SetSlice(111, "10");
  O_UD h;
  h.OUIndex.UXCode = "20100001";
  // Today 2023-06-10. Runs: 05-20 (3 weeks), 04-29 (3), 04-01 (4), then a
  // rest of 12 weeks back to 2023-01-07.
  h.OURuns = {PastRun("05", "230520"), PastRun("05", "230429"), PastRun("05", "230401"),
              PastRun("05", "230107"), MakeEndEntry()};
  FixtureRows rows;
  // 21 days back to 05-20 are 3 weeks. The walk goes on through gaps of 3 and 4 weeks and stops at
  // the 84 days between 04-01 and 01-07; the three runs on this side and today's race make 4.
  CalcRestInterval(Header(), h, rows);
  EXPECT_EQ(h.OUKankakuDays, 21);
  EXPECT_EQ(h.OUKankaku, 3);
  EXPECT_EQ(h.OURunsSinceRest, 4);  // today's race is the 4th after the rest

  // A run not loaded takes its meeting day from the calendar.
  h.OURuns[0].OSStatus = kRunNotLoaded;
  // With a blank month the run has no date of its own, so the interval can only come from the
  // calendar.
  h.OURuns[0].OSMonth = "  ";
  // The key is the run's place 05, year 23, meeting 3, day 4 and the race characters "0B" set on
  // the next line. The calendar answers 05-27, 14 days before today.
  rows.kaisai["0523340B"] = "230527";
  h.OURuns[0].OSRaceNum = "0B";
  CalcRestInterval(Header(), h, rows);
  EXPECT_EQ(h.OUKankakuDays, 14);
  EXPECT_EQ(h.OUKankaku, 2);
  EXPECT_EQ(h.OURunsSinceRest, 0);  // the walk stops at the run without a valid date

  // No earlier run: nothing.
  h.OURuns = {MakeEndEntry()};
  // The row still holds an interval of 2 from the call before, so this also checks that old
  // results are cleared.
  CalcRestInterval(Header(), h, rows);
  EXPECT_EQ(h.OUKankaku, 0);
  EXPECT_EQ(h.OURunsSinceRest, 0);
}

TEST_F(RunnerHistoryTest, HorseWithoutAnyRecordKeepsItsRowMarkedX) {
  FixtureRows rows;
  rows.found = false;
  O_UD h;
  h.OUIndex.UXCode = "20100001";
  // The horse is not found and there is no offspring record either, so the row keeps its code,
  // gets the mark and an empty run list. The result is 3, the same as for a horse without runs on
  // or after the date.
  EXPECT_EQ(LoadRunnerHistory(Header(), false, h, rows), 3);
  EXPECT_EQ(h.OUIndex.UXMark, 'x');
  ASSERT_EQ(h.OURuns.size(), 1u);
  EXPECT_TRUE(IsEndEntry(h.OURuns[0]));
  EXPECT_EQ(h.OUEntryValue, 0);

  // With an offspring record it is decoded from that record.
  rows.sk = "SK7";
  // A new row, as the first one already carries the 'x' that must be absent here.
  O_UD g;
  g.OUIndex.UXCode = "20100001";
  LoadUmaRecord(Header(), g, rows);
  EXPECT_TRUE(rows.skDecoded);
  EXPECT_NE(g.OUIndex.UXMark, 'x');
}

// The result depends on the age, on whether runs on or after today outnumber the earlier ones, and
// on which side the overseas runs lie. Mode 1 rebuilds the horse as of the day, mode 4 trims the
// later runs, and mode 3 finds nothing later.
TEST_F(RunnerHistoryTest, RollBackModes) {
  struct Case {
    const char* what;
    const char* key;
    std::vector<OS_UD> runs;
    int mode;
  };
  // Today is 2023-06-10, and the first two digits of a horse's code are its year of birth: 21 is a
  // two-year-old, 18 a five-year-old. Places starting with "A" are overseas.
  const Case cases[] = {
      // Born 2021: two years old in 2023, always rebuilt.
      {"a two-year-old", "21100001", {PastRun("05", "230520"), PastRun("05", "230701")}, 1},
      {"an older horse with an overseas run after the date and none before", "18100001",
       {PastRun("A0", "231001"), PastRun("05", "230520"), PastRun("05", "230401"), PastRun("05", "230301"),
        PastRun("05", "230201"), PastRun("05", "230101")},
       2},
      {"an older horse with most runs after the date, none overseas", "18100001",
       {PastRun("05", "231001"), PastRun("05", "230901"), PastRun("05", "230801"), PastRun("05", "230520")},
       1},
      {"an older horse with most runs after, overseas only before", "18100001",
       {PastRun("05", "231001"), PastRun("05", "230901"), PastRun("05", "230801"), PastRun("A0", "230520")},
       4},
      {"an older horse with overseas runs on both sides, few after", "18100001",
       {PastRun("A0", "231001"), PastRun("05", "230520"), PastRun("A0", "230401"), PastRun("05", "230301"),
        PastRun("05", "230201")},
       4},
      {"an older horse with no run on or after the date", "18100001",
       {PastRun("05", "230520"), PastRun("05", "230401")}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureRows rows;
    rows.horse.OURuns = c.runs;
    // Appended here so that the table lists real runs only.
    rows.horse.OURuns.push_back(MakeEndEntry());
    O_UD h;
    h.OUIndex.UXCode = c.key;
    EXPECT_EQ(LoadRunnerHistory(Header(), false, h, rows), c.mode);
    // Whichever mode was chosen, no run from the race day or later may be left. The end entry is
    // skipped because it has no date.
    for (const OS_UD& r : h.OURuns) {
      if (!IsEndEntry(r)) {
        EXPECT_LT(RunDate8(r), "20230609");
      }
    }
  }
}

// An older horse with an overseas run only after the date gets mode 2 in the table above; for a
// two-year-old the age decides first.
TEST_F(RunnerHistoryTest, TwoYearOldWithAnOverseasRunAfterTheDateIsStillRebuilt) {
  FixtureRows rows;
  rows.horse.OURuns = {PastRun("A0", "231001"), PastRun("05", "230520"), MakeEndEntry()};
  O_UD h;
  h.OUIndex.UXCode = "21100001";
  EXPECT_EQ(LoadRunnerHistory(Header(), false, h, rows), 1);
}

TEST_F(RunnerHistoryTest, OverseasRunAfterTheDateAndNoneBeforeIsTrimmedForSymbolHorses) {
  FixtureRows rows;
  rows.horse.OURuns = {PastRun("A0", "231001"), PastRun("05", "230520"), MakeEndEntry()};
  // The horse symbol is what turns mode 2 into mode 4 here; the runs have the same shape as the
  // table's case for mode 2, one overseas run after the date and none before.
  rows.horse.OUUmaKigo = 21;
  O_UD h;
  h.OUIndex.UXCode = "18100001";
  EXPECT_EQ(LoadRunnerHistory(Header(), false, h, rows), 4);
  ASSERT_GE(h.OURuns.size(), 2u);
  // The overseas run of 10-01 is gone and the run of 05-20 has moved to the front.
  EXPECT_EQ(RunDate6(h.OURuns[0]), "230520");
}

TEST_F(RunnerHistoryTest, NoReproductionKeepsTheLaterRuns) {
  FixtureRows rows;
  rows.horse.OURuns = {PastRun("05", "231001"), PastRun("05", "230520"), MakeEndEntry()};
  O_UD h;
  h.OUIndex.UXCode = "18100001";
  // The second argument switches the reproduction off. The horse record is still decoded, but the
  // runs stay as stored and -1 says that no mode was chosen.
  EXPECT_EQ(LoadRunnerHistory(Header(), true, h, rows), -1);
  EXPECT_EQ(RunDate6(h.OURuns[0]), "231001");
}

TEST_F(RunnerHistoryTest, FilterCases) {
  const Denma today = Header();  // Tokyo turf 1600, 500万下
  // The fixed values sit next to the limits under test: 3rd by arrival but 2nd by confirmed order,
  // 0.6 behind, and 4th in the last 3F. Course flags are 0 for turf, 1 for dirt and 2 for jumps.
  auto run = [](std::string_view place, int metres, uint8_t flags) {
    OS_UD r = PastRun(place, "230501");
    r.OSKyori = static_cast<uint16_t>(metres);
    r.OSCourseFlags = flags;
    r.OSClass = 23;
    r.OSNyusen = 3;
    r.OSKakutei = 2;
    r.OSTimeSa = 6;
    r.OSKyakusitu = 1;
    r.OSAgariRank = 4;
    return r;
  };
  struct Case {
    const char* what;
    void (*set)(PastRunFilter&);
    OS_UD r;
    bool passes;
  };
  // Range item 12 stands for 900 m either way, both ends included: around 1600 the runs at 700 and
  // 2500 pass and 2520 doesn't. With no range given the distance must match exactly. For the
  // margin, 0.6 passes item 25 (within 0.7) and fails item 24 (within 0.5).
  const Case cases[] = {
      {"no condition", [](PastRunFilter&) {}, run("30", 1200, 1), true},
      {"±900 within", [](PastRunFilter& f) { f.distanceOn = true; f.distance = 1600; f.range = 12; },
       run("05", 2500, 0), true},
      {"±900 beyond", [](PastRunFilter& f) { f.distanceOn = true; f.distance = 1600; f.range = 12; },
       run("05", 2520, 0), false},
      {"±900 below", [](PastRunFilter& f) { f.distanceOn = true; f.distance = 1600; f.range = 12; },
       run("05", 700, 0), true},
      {"distance only", [](PastRunFilter& f) { f.distanceOn = true; f.distance = 1600; },
       run("05", 1800, 0), false},
      {"same place", [](PastRunFilter& f) { f.place = 1; }, run("06", 1600, 0), false},
      {"central four", [](PastRunFilter& f) { f.place = 2; }, run("08", 1600, 0), true},
      {"local courses", [](PastRunFilter& f) { f.place = 3; }, run("08", 1600, 0), false},
      {"local and overseas", [](PastRunFilter& f) { f.place = 4; }, run("A0", 1600, 0), true},
      {"single course 小倉", [](PastRunFilter& f) { f.place = 20; }, run("10", 1600, 0), true},
      {"turf only drops dirt", [](PastRunFilter& f) { f.surface = PastRunFilter::kTurf; },
       run("05", 1600, 1), false},
      {"automatic keeps today's turf", [](PastRunFilter& f) { f.surface = PastRunFilter::kAuto; },
       run("05", 1600, 0), true},
      {"automatic drops jumps on a flat day", [](PastRunFilter& f) { f.surface = PastRunFilter::kAuto; },
       run("05", 1600, 2), false},
      {"front runners only", [](PastRunFilter& f) { f.style = PastRunFilter::kNige; },
       run("05", 1600, 0), false},
      {"前 runners keep 先行", [](PastRunFilter& f) { f.style = PastRunFilter::kNigeSenko; },
       run("05", 1600, 0), true},
      {"3F top three", [](PastRunFilter& f) { f.last3FTop = true; }, run("05", 1600, 0), false},
      {"same class", [](PastRunFilter& f) { f.classItem = 2; }, run("05", 1600, 0), true},
      {"class above", [](PastRunFilter& f) { f.classItem = 1; }, run("05", 1600, 0), false},
      {"within 3rd by arrival", [](PastRunFilter& f) { f.finish = 3; }, run("05", 1600, 0), true},
      {"within 2nd by arrival", [](PastRunFilter& f) { f.finish = 2; }, run("05", 1600, 0), false},
      {"within 2nd by confirmed order",
       [](PastRunFilter& f) { f.finish = 2; f.confirmedOrder = true; }, run("05", 1600, 0), true},
      {"4th or worse", [](PastRunFilter& f) { f.finish = 13; }, run("05", 1600, 0), false},
      {"within 0.7", [](PastRunFilter& f) { f.finish = 25; }, run("05", 1600, 0), true},
      {"within 0.5", [](PastRunFilter& f) { f.finish = 24; }, run("05", 1600, 0), false},
      {"0.6 and more behind", [](PastRunFilter& f) { f.finish = 27; }, run("05", 1600, 0), true},
      {"2.0 and more behind", [](PastRunFilter& f) { f.finish = 30; }, run("05", 1600, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a default filter, which the first case shows to let everything
    // through, so only the condition it sets can reject the run.
    PastRunFilter f;
    c.set(f);
    EXPECT_EQ(PastRunPassesFilter(f, today, c.r), c.passes);
  }
}

TEST_F(RunnerHistoryTest, ChangedStandardTimesSendTheRunsOfThatRaceBack) {
  RaceCard card;
  O_UD a, b;
  a.OURuns = {PastRun("05", "230520"), PastRun("06", "230401"), MakeEndEntry()};
  b.OURuns = {PastRun("05", "230520"), PastRun("05", "230301", kRunRaceMissing), MakeEndEntry()};
  // The runs have to be in the card's own rows, because the broadcast below reaches the card and
  // not the local a and b.
  card.runners = {a, b};
  // The first runs of both horses share place and date and so this key; one change must therefore
  // reach two rows.
  const std::string key = RunRaceKey(card.runners[0].OURuns[0]);
  // A key that fits no run changes nothing and counts 0.
  EXPECT_EQ(ForgetRunTimes(card.runners, "0899999"), 0);
  // Set before the broadcast: the message carries only its code, and the card reads the race from
  // the shared state.
  Shared().ChangedTimeRaceKey = key;
  BroadcastFormMessage(kRefreshStandardTime);
  EXPECT_EQ(card.runners[0].OURuns[0].OSStatus, kRunReload);
  EXPECT_EQ(card.runners[1].OURuns[0].OSStatus, kRunReload);
  EXPECT_EQ(card.runners[0].OURuns[1].OSStatus, kRunLoaded);       // another race
  EXPECT_EQ(card.runners[1].OURuns[1].OSStatus, kRunRaceMissing);  // not shown
  EXPECT_EQ(card.runners[0].OURuns[2].OSStatus, kRunEnd);
  // No race named: every shown run, those still waiting to be read too; a
  // run the store lacks is asked for again rather than dropped as missing.
  card.runners[0].OURuns[0].OSStatus = kRunLoaded;
  card.runners[0].OURuns[1].OSStatus = kRunReloadFailed;
  // Three runs are counted: the loaded one and the failed reload of the first horse, and the
  // second horse's first run, which is still waiting from the broadcast. Its missing run and the
  // end entries are left out.
  EXPECT_EQ(ForgetRunTimes(card.runners, ""), 3);
  EXPECT_EQ(card.runners[0].OURuns[1].OSStatus, kRunReload);
}

// A card of a generated race early in the season shows every runner as on
// that day; without reproduction it shows the horse as stored now.
TEST(RunnerHistoryStoreTest, OldCardShowsTheTalliesOfItsDay) {
  test::TestVlm env;
  const devtools::GeneratedSeason season =
      devtools::GenerateSeason(2023, devtools::SeasonOptions{.small = true});
  ASSERT_TRUE(season.problem.empty()) << season.problem;
  std::vector<std::string> days;
  test::BatchedRecords batched(Vlm());
  for (const devtools::JvDataFile& f : season.files) {
    devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
    // One RA file stands for one race day; characters 4 to 9 of its name are the date as yymmdd,
    // the form LoadRaceDay takes.
    if (f.kind == "RA") days.push_back(f.name.substr(4, 6));
  }
  // The batch must be finished and the store files closed before the menu reads the season back.
  batched.Finish();
  Vlm().CloseStoreFiles();
  ASSERT_GE(days.size(), 2u);

  HeadlessDdenView view;
  TDden menu(view);
  // A day from the middle of the season, so that horses have runs both before and after it.
  ASSERT_TRUE(menu.LoadRaceDay(days[days.size() / 2]));
  DdenRaceDay day(menu);
  int laterRuns = 0, checked = 0;
  for (int i = 0; i < menu.Day.RaceCount; ++i) {
    RaceCard then, now;
    // Both cards show the same race and differ only in noReproduction, which has to be set before
    // ShowRace loads the runners.
    for (RaceCard* card : {&then, &now}) {
      card->day = &day;
      card->raceIndex = i;
      card->raceRecord = menu.GetRaceLine(i);
      card->noReproduction = card == &now;
      card->ShowRace();
    }
    // Eight-digit dates compare correctly as strings, so no conversion is needed below.
    const std::string d8 = "20" + then.header.Date6();
    ASSERT_EQ(then.runnerCount, now.runnerCount);
    for (size_t n = 0; n < then.runners.size(); ++n) {
      const O_UD& a = then.runners[n];
      const O_UD& b = now.runners[n];
      // Counted on the card without reproduction, which has the full run list. A run on the race
      // day itself counts as later, since the result wasn't known when the card was made.
      int before = 0, after = 0;
      for (const OS_UD& r : b.OURuns) {
        if (IsEndEntry(r)) continue;
        (RunDate8(r) >= d8 ? after : before) += 1;
      }
      for (const OS_UD& r : a.OURuns) {
        if (!IsEndEntry(r)) {
          EXPECT_LT(RunDate8(r), d8);
        }
      }
      int sumThen = 0, sumNow = 0;
      for (int k = 0; k < 4; ++k) {
        sumThen += a.OUDosu[static_cast<size_t>(k)];
        sumNow += b.OUDosu[static_cast<size_t>(k)];
      }
      // The reproduced card must keep exactly the earlier runs: none lost and, with the date check
      // above, none too late.
      EXPECT_EQ(RunCount(a), static_cast<size_t>(before));
      EXPECT_LE(sumThen, sumNow);
      if (after > 0) {
        ++laterRuns;
        // With later runs taken away the tallies must really shrink; a total left as it stands
        // today would pass the weaker check before this one.
        EXPECT_LT(sumThen, sumNow) << a.OUIndex.UXCode.str();
      }
      ++checked;
    }
  }
  // Guards against passing without having tested anything: enough runners were compared, and at
  // least one had runs to take back.
  EXPECT_GT(checked, 20);
  EXPECT_GT(laterRuns, 0);
}

// The rating example from records registered through the store: the colt
// won at Tokyo on 2023-05-20 by 0.3 s (its stored time difference is -3) and
// is entered there again on 2023-06-10.
TEST(RunnerHistoryStoreTest, RatingOfTheExampleColtFromStoredRecords) {
  test::TestVlm env;
  using devtools::JvRecordBuilder;
  // Ten digits with the full year of birth; the card's code leaves out the first two, giving
  // "19100001".
  constexpr std::string_view kColt = "2019100001";
  auto ra = [](std::string_view id, char kind, int runners) {
    JvRecordBuilder b("RA");
    b.Header(kind, "20230608").SetRaceId(id).Set("Hondai", SJ(u8"ゼルク特別")).Set("SyubetuCD", 13)
        .SetAt("JyokenCD", 4, 5).Set("Kyori", 1600).Set("TrackCD", 11).Set("HassoTime", 1540)
        .Set("TorokuTosu", runners).Set("SyussoTosu", runners).Set("NyusenTosu", runners);
    EXPECT_TRUE(b.ok()) << b.error();
    return b.Take();
  };
  // Finishing order, popularity and corner positions all follow the horse number, and each horse
  // comes in 0.3 s after the one before: horse 3 has time 1342 and difference "+006". The builder
  // is returned unfinished so that the callers can overwrite fields before taking the record.
  auto se = [&](std::string_view id, char kind, int n, std::string_view key) {
    JvRecordBuilder b("SE");
    b.Header(kind, "20230608").SetRaceId(id).Set("Wakuban", (n + 1) / 2).Set("Umaban", n)
        .Set("KettoNum", key).Set("Bamei", SJ(u8"ゼルクアロー") + std::to_string(n)).Set("SexCD", 1)
        .Set("Futan", 560).Set("BaTaijyu", 470).Set("NyusenJyuni", n).Set("KakuteiJyuni", n)
        .Set("Ninki", n).Set("Time", 1336 + 3 * (n - 1)).Set("Jyuni3c", n).Set("Jyuni4c", n)
        .Set("TimeDiff", StrFormat("+%3.3d", 3 * (n - 1)));
    return b;
  };
  constexpr std::string_view kPast = "2023052005020911", kToday = "2023061005030311";
  // The past race with its results, today's race as its card (kind 2).
  std::vector<std::string> records = {ra(kPast, '7', 16), ra(kToday, '2', 14)};
  for (int n = 1; n <= 16; ++n) {
    // The others are numbered n + 10, so horse 2 is 2019100012 and none collides with the colt's
    // 2019100001. Today's race uses the same numbers, so the same horses meet again.
    JvRecordBuilder b = se(kPast, '7', n, n == 1 ? kColt : StrFormat("20191000%2.2d", n + 10));
    // The colt: the favourite, 3rd and 2nd at the last corners, 480 kg,
    // 0.3 s ahead of the second.
    if (n == 1) b.Set("Jyuni3c", 3).Set("Jyuni4c", 2).Set("BaTaijyu", 480).Set("TimeDiff", "-003");
    // Horse 2 leads at both corners, as positions 3 and 2 now belong to the colt.
    if (n == 2) b.Set("Jyuni3c", 1).Set("Jyuni4c", 1);
    records.push_back(b.Take());
  }
  for (int n = 1; n <= 14; ++n) {
    JvRecordBuilder b = se(kToday, '2', n, n == 1 ? kColt : StrFormat("20191000%2.2d", n + 10));
    // Today's race has not been run: finish, time and difference are emptied, or the card would
    // hold a result before the race.
    b.Set("NyusenJyuni", 0).Set("KakuteiJyuni", 0).Set("Time", 0).Set("TimeDiff", "    ");
    records.push_back(b.Take());
  }
  JvRecordBuilder um("UM");
  um.Header('1', "20230610").Set("KettoNum", kColt).Set("BirthDate", 20190401)
      .Set("Bamei", SJ(u8"ゼルクアロー1")).Set("SexCD", 1);
  // 2 wins, 1 second, 1 third and 4 worse finishes: 3 firsts and seconds in 8.
  um.SetAt("ChakuSogo", 0, 2).SetAt("ChakuSogo", 1, 1).SetAt("ChakuSogo", 2, 1).SetAt("ChakuSogo", 5, 4);
  ASSERT_TRUE(um.ok()) << um.error();
  records.push_back(um.Take());
  // Everything has to be in the store before the menu loads the day, because the colt's past run
  // is read from there.
  ASSERT_TRUE(test::RegisterRecords(records));

  test::StoredRaceDay menu;
  ASSERT_TRUE(menu.Load("230610"));
  const int index = menu.IndexOfRace(11);
  ASSERT_GE(index, 0);
  RaceCard card;
  menu.Open(card, index);
  ASSERT_GE(card.runners.size(), 1u);
  const O_UD& colt = card.runners[0];
  // Makes sure that row 0 is the colt before its rating is judged.
  ASSERT_EQ(colt.OUIndex.UXCode.str(), std::string(kColt.substr(2)));
  ASSERT_GE(colt.OURuns.size(), 2u);
  EXPECT_EQ(colt.OURuns[0].OSTimeSa, -3);
  // The same 129 as for the colt built in memory, so the stored fields reach the rating with the
  // meaning the example gives them.
  EXPECT_EQ(colt.OUEntryValue, 129);
  EXPECT_EQ(colt.OUEntryMark, ' ');
}

}  // namespace
}  // namespace zelq
