/*
 * Checks how a horse is put back to its state before a given date, and how that state decides
 * whether a run was a class drop. FixtureRows takes the place of the store: a test sets its horse
 * and stored races, and its counters show how much was loaded. LoadUmaAsOfDate is tested through
 * the marks it leaves in OUDecoded, IsClassDropRun through its answer and the loads it needed.
 */
#include "store/uma_as_of_date.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/course_flags.h"
#include "horse_rows_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::FixtureRows;
using test::MakeRun;
using test::MakeRuns;
using test::RunSpec;

// Values of OUDecoded after a rollback. Trimming sets 2, trimming that runs to the end of the list
// adds 4, and a recount sets 8, so the value tells which routine ran; 0 means neither did.
constexpr uint8_t kTrimmed = 2, kTrimmedToEnd = 6, kRebuilt = 8;

class UmaAsOfDateTest : public test::VlmTest {
 protected:
  // Born 2009, earnings halved in the summer of 2013 (at four), the record
  // made on 2014-03-01: a run in a 500万下 race on 2014-02-15 (the race in
  // question), a second in September 2013, a win in a 1000万下 race in May
  // 2013 (600) and a win at three (400): 5000 as of the race.
  static O_UD DropHorse() {
    O_UD h;
    h.OUIndex.UXCode = "09105678";
    h.OUChok.KCArea = 1;
    h.OUMakeDate = "140301";
    h.OUDecoded = 0;
    h.OURuns = MakeRuns({
        {.place = "05", .date = "140215", .classCode = 23, .kakutei = 5, .kai = '1'},
        {.place = "04", .date = "130901", .classCode = 7, .kakutei = 2, .prize = 200},
        {.place = "05", .date = "130512", .classCode = 43, .kakutei = 1, .prize = 1500},
        {.place = "08", .date = "121007", .classCode = 7, .kakutei = 1, .prize = 500},
    });
    h.OUShutoku = 5000;
    return h;
  }

  // IsClassDropRun is given a run and no horse, so the copy must carry the horse's index for the
  // lookup. Runs are listed newest first, which makes entry 0 the race in question.
  static OS_UD RaceInQuestion(const O_UD& h) {
    OS_UD run = h.OURuns[0];
    run.OSUma = h.OUIndex;
    return run;
  }

  // Made anew for each test, so it starts with no horse and its counters at 0.
  FixtureRows rows_;
};

TEST_F(UmaAsOfDateTest, TheHorseIsReadAndRolledBackByTheRightRoutine) {
  const auto older = [](std::vector<RunSpec> runs) {
    O_UD h;
    h.OUIndex.UXCode = "09105678";
    h.OUMakeDate = "140115";
    h.OURuns = MakeRuns(runs);
    return h;
  };
  const O_UD threeRuns = older(
      {{.date = "131013", .kai = '4'}, {.date = "130512"}, {.place = "08", .date = "121007"}});
  O_UD deregistered = threeRuns;
  deregistered.OUMassyoDate = "20130520";
  O_UD symbol5 = threeRuns;
  symbol5.OUUmaKigo = 5;
  const std::vector<RunSpec> withForeign = {{.date = "131013", .kai = '4'},
                                            {.date = "130901", .kai = '3'},
                                            {.place = "04", .date = "130801"},
                                            {.place = "A0", .date = "130301"}};
  // Differs from withForeign only in the racecourse of the oldest run. Three of the four runs lie
  // after 2013-07-01 in both, so the foreign run alone turns a recount into a trim.
  std::vector<RunSpec> allCentral = withForeign;
  allCentral[3].place = "06";
  const struct {
    const char* what;
    O_UD horse;
    const char* date;
    uint8_t decoded;
  } cases[] = {
      {"a four-year-old with one run after the date", threeRuns, "20130601", kTrimmed},
      {"most runs after the date", threeRuns, "20121001", kRebuilt},
      {"always trimmed: symbol code 5", symbol5, "20121001", kTrimmedToEnd},
      {"no run after the date", threeRuns, "20140101", 0},
      {"deregistered at four in May", deregistered, "20130601", kRebuilt},
      {"a foreign run only before the date", older(withForeign), "20130701", kTrimmed},
      {"the same runs all central", older(allCentral), "20130701", kRebuilt},
  };
  for (const auto& c : cases) {
    rows_.horse = c.horse;
    O_UD h;
    // Only the key is filled in, so the runs that decide the routine must come from rows_.
    h.OUIndex.UXCode = c.horse.OUIndex.UXCode;
    LoadUmaAsOfDate(h, c.date, rows_);
    EXPECT_EQ(h.OUDecoded, c.decoded) << c.what;
  }

  // A three-year-old before June is always recounted.
  O_UD young;
  // Born in 2010, so three in March 2013. One run lies after the date and one before; the
  // four-year-old above also had a single run after its date but was trimmed.
  young.OUIndex.UXCode = "10101234";
  young.OUMakeDate = "130601";
  young.OURuns = MakeRuns({{.date = "130505"}, {.place = "08", .date = "130120"}});
  rows_.horse = young;
  O_UD h;
  h.OUIndex.UXCode = "10101234";
  LoadUmaAsOfDate(h, "20130301", rows_);
  EXPECT_EQ(h.OUDecoded, kRebuilt);
  EXPECT_EQ(RunCount(h), 1u);
}

TEST_F(UmaAsOfDateTest, AHorseNotFoundIsRolledBackAsGiven) {
  O_UD h;
  h.OUIndex.UXCode = "07101234";
  // rows_ has no horse yet, so the empty one is kept and its run list still gets the end entry
  // that readers stop at.
  LoadUmaAsOfDate(h, "20130601", rows_);
  ASSERT_EQ(h.OURuns.size(), 1u);
  EXPECT_TRUE(IsEndEntry(h.OURuns[0]));

  h = DropHorse();
  LoadUmaAsOfDate(h, "20140215", rows_);
  // The run on the date itself is taken off too: of the four runs, the one of 2014-02-15 goes and
  // three stay.
  EXPECT_EQ(RunCount(h), 3u);
}

TEST_F(UmaAsOfDateTest, LoadUmaRaceRecordNeedsAValidRunnerKeyAndAStoredRace) {
  rows_.horse = DropHorse();
  EXPECT_FALSE(LoadUmaRaceRecord("09105678", "05141611", rows_));
  EXPECT_FALSE(LoadUmaRaceRecord("09105678", "05141611XX", rows_));
  // Both keys were refused before anything was loaded: one lacks the horse number, the other has
  // letters in its place.
  EXPECT_EQ(rows_.loads, 0);
  EXPECT_FALSE(LoadUmaRaceRecord("09105678", "0514161105", rows_));
  EXPECT_EQ(rows_.loads, 1);

  // Until now the key was valid and the race was looked up, but not found. Storing the race is the
  // only change, so it alone makes the next call succeed.
  rows_.Store(rows_.horse->OURuns[0]);
  EXPECT_TRUE(LoadUmaRaceRecord("09105678", "0514161105", rows_));
}

TEST_F(UmaAsOfDateTest, ClassDropRuns) {
  const auto dropHorse = [] { return DropHorse(); };
  const auto withWinAfterHalving = [] {
    O_UD h = DropHorse();
    h.OURuns[0].OSClass = 43;
    h.OURuns[1].OSKakutei = 1;
    h.OURuns[1].OSHonsho = 500;
    h.OUShutoku = 9000;
    return h;
  };
  const auto at4500 = [] {
    O_UD h = DropHorse();
    h.OURuns[2].OSClass = 23;
    h.OUShutoku = 4500;
    return h;
  };
  // Changes only the class of the race in question and the earnings. With the same 5000, class
  // code 23 is a drop and 43 is not, so the limit depends on the class of the race.
  const auto inClass = [](int code, int earnings) {
    return [code, earnings] {
      O_UD h = DropHorse();
      h.OURuns[0].OSClass = static_cast<uint8_t>(code);
      h.OUShutoku = earnings;
      return h;
    };
  };
  const struct {
    const char* what;
    std::function<O_UD()> horse;
    bool drop;
  } cases[] = {
      {"no win since its runs at four before June", dropHorse, true},
      {"a win at four after the halving", withWinAfterHalving, false},
      {"earned exactly 4500 in class 20", at4500, true},
      {"1000万下 with 5000 earned", inClass(43, 5000), false},
      {"open class", inClass(131, 5000), false},
      {"class 64 with more than 16000 earned", inClass(67, 16010), false},
      {"2500 earned", inClass(23, 2500), false},
  };
  for (const auto& c : cases) {
    // Each case builds a fresh horse, so no change carries over to the next one.
    rows_.horse = c.horse();
    EXPECT_EQ(IsClassDropRun(RaceInQuestion(*rows_.horse), rows_), c.drop) << c.what;
  }
}

TEST_F(UmaAsOfDateTest, OnlyFlatRunsBelowOpenClassOfHalvedHorsesAreLookedAt) {
  rows_.horse = DropHorse();
  // This run passes every test, and each case below changes one property of it. The same run is
  // checked again at the end, which shows that the changes caused the refusals.
  const OS_UD base = RaceInQuestion(*rows_.horse);
  const struct {
    const char* what;
    std::function<void(OS_UD&)> change;
  } cases[] = {
      {"jump race", [](OS_UD& r) { r.OSCourseFlags = kCourseJump; }},
      {"maiden class", [](OS_UD& r) { r.OSClass = 7; }},
      {"before June 2006",
       [](OS_UD& r) {
         r.OSYear = "06";
         r.OSMonth = "05";
       }},
      {"five in April", [](OS_UD& r) { r.OSMonth = "04"; }},
      {"four before the summer series",
       [](OS_UD& r) {
         r.OSYear = "13";
         r.OSMonth = "05";
       }},
      {"three",
       [](OS_UD& r) {
         r.OSYear = "12";
         r.OSMonth = "10";
       }},
  };
  for (const auto& c : cases) {
    OS_UD run = base;
    c.change(run);
    EXPECT_FALSE(IsClassDropRun(run, rows_)) << c.what;
  }
  // The horse was not even set up: these runs are turned down from their own fields, before the
  // costlier lookup.
  EXPECT_EQ(rows_.inits, 0);
  EXPECT_TRUE(IsClassDropRun(base, rows_));
  EXPECT_EQ(rows_.inits, 1);
}

TEST_F(UmaAsOfDateTest, ExactSumsNeedNoLookAtEarlierRuns) {
  // The win of May 2013 is stored but not loaded: only the walk would load it.
  const auto prepare = [this](int classOfMay, int earnings) {
    O_UD h = DropHorse();
    h.OURuns[2].OSClass = static_cast<uint8_t>(classOfMay);
    rows_.Store(h.OURuns[2]);
    // The race is in rows_ but marked as not loaded in the horse's list, so a walk over earlier
    // runs has to load it and shows up in the counter.
    h.OURuns[2].OSStatus = kRunNotLoaded;
    h.OUShutoku = earnings;
    rows_.horse = h;
    // Set back so that each check counts its own loads.
    rows_.loads = 0;
  };
  prepare(23, 4500);
  EXPECT_TRUE(IsClassDropRun(RaceInQuestion(*rows_.horse), rows_));
  // Earnings of exactly 4500 settle the answer by themselves, with no run loaded.
  EXPECT_EQ(rows_.loads, 0);
  prepare(43, 5000);
  EXPECT_TRUE(IsClassDropRun(RaceInQuestion(*rows_.horse), rows_));
  // 5000 leaves the question open, so the walk loads the win of May 2013, and that one load is
  // enough.
  EXPECT_EQ(rows_.loads, 1);
}

}  // namespace
}  // namespace zelq
