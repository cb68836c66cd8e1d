#include "store/uma_date_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "horse_rows_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::FixtureRows;
using test::MakeRun;
using test::MakeRuns;
using test::RunSpec;

using Dosu = std::array<uint8_t, 28>;

// Counts of groups all, flat, turf, dirt, jumps, heavy turf, heavy dirt.
Dosu MakeDosu(std::array<std::array<uint8_t, 4>, 7> groups) {
  Dosu d{};
  for (size_t g = 0; g < 7; ++g) {
    for (size_t s = 0; s < 4; ++s) d[g * 4 + s] = groups[g][s];
  }
  return d;
}

struct Tallies {
  int shutoku, shutokuJ, honsho;
  Dosu dosu;
  std::vector<std::string> runDates;  // "yymmdd" of the runs left, newest first
};

Tallies TalliesOf(const O_UD& h) {
  Tallies t{h.OUShutoku, h.OUShutokuJ, h.OUHonsho, h.OUDosu, {}};
  for (const OS_UD& r : h.OURuns) {
    if (!IsEndEntry(r)) t.runDates.push_back(RunDate6(r));
  }
  return t;
}

void ExpectTallies(const O_UD& h, const Tallies& want) {
  const Tallies got = TalliesOf(h);
  EXPECT_EQ(got.shutoku, want.shutoku);
  EXPECT_EQ(got.shutokuJ, want.shutokuJ);
  EXPECT_EQ(got.honsho, want.honsho);
  EXPECT_EQ(got.dosu, want.dosu);
  EXPECT_EQ(got.runDates, want.runDates);
  ASSERT_FALSE(h.OURuns.empty());
  EXPECT_TRUE(IsEndEntry(h.OURuns.back()));
}

class UmaDateRulesTest : public test::VlmTest {
 protected:
  // A three-year-old of 2013 with four runs: a newcomer race, a second and a
  // win in maiden races, a win in a 500万下 race; the record made on
  // 2013-06-01. Its trainer is of 美浦 (affiliation 1).
  static O_UD YoungHorse() {
    O_UD h;
    h.OUIndex.UXCode = "10101234";
    h.OUChok.KCCode = 1234;
    h.OUChok.KCArea = 1;
    h.OUMakeDate = "130601";
    h.OUDecoded = 1;
    h.OUMassyo = 1;
    h.OUSex = 3;
    h.OURuns = MakeRuns({
        {.place = "05", .date = "130505", .classCode = 23, .kakutei = 1, .prize = 740},
        {.place = "06",
         .date = "130310",
         .classCode = 7,
         .kakutei = 1,
         .prize = 500,
         .flags = 1,
         .baba = 3},
        {.place = "08", .date = "130120", .classCode = 7, .kakutei = 2, .prize = 200},
        {.place = "09",
         .date = "121201",
         .classCode = 15,
         .kakutei = 5,
         .prize = 0,
         .raceKind = 11},
    });
    h.OUShutoku = 9000;
    h.OUHonsho = 14400;
    h.OUDosu =
        MakeDosu({{{2, 1, 0, 1}, {2, 1, 0, 1}, {1, 1, 0, 1}, {1, 0, 0, 0}, {}, {}, {1, 0, 0, 0}}});
    return h;
  }

  // Born 2009: won at three, at four in May (before the summer series) and
  // in October, after its earnings were halved; the record made in 2014.
  static O_UD OlderHorse() {
    O_UD h;
    h.OUIndex.UXCode = "09105678";
    h.OUChok.KCArea = 2;
    h.OUMakeDate = "140115";
    h.OURuns = MakeRuns({
        {.place = "05", .date = "131013", .classCode = 43, .kakutei = 1, .prize = 1500, .kai = '4'},
        {.place = "05", .date = "130512", .classCode = 23, .kakutei = 1, .prize = 740},
        {.place = "08", .date = "121007", .classCode = 7, .kakutei = 1, .prize = 500},
    });
    h.OUShutoku = 10500;  // (400 + 500) / 2 + 600
    h.OUHonsho = 27400;
    h.OUDosu = MakeDosu({{{3, 0, 0, 0}, {3, 0, 0, 0}, {3, 0, 0, 0}, {}, {}, {}, {}}});
    return h;
  }

  FixtureRows rows_;
};

TEST_F(UmaDateRulesTest, TrimmingAndRebuildingGiveTheSameHorse) {
  const O_UD young = YoungHorse(), older = OlderHorse();
  const Dosu none{};
  const struct {
    const char* what;
    const O_UD* horse;
    const char* date;
    Tallies want;
    int trimState, rebuildState;
  } cases[] = {
      {"young, before the 500万下 win",
       &young,
       "130401",
       {4000,
        0,
        7000,
        MakeDosu({{{1, 1, 0, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 0}, {}, {}, {1, 0, 0, 0}}}),
        {"130310", "130120", "121201"}},
       1 | 2,
       1 | 8},
      {"young, before its first run", &young, "121101", {0, 0, 0, none, {}}, 1 | 6, 1 | 8},
      {"young, after its last run", &young, "130701", TalliesOf(young), 1, 1},
      {"older, on the halved earnings of June",
       &older,
       "130601",
       {4500,
        0,
        12400,
        MakeDosu({{{2, 0, 0, 0}, {2, 0, 0, 0}, {2, 0, 0, 0}, {}, {}, {}, {}}}),
        {"130512", "121007"}},
       2,
       8},
      {"older, before the halving",
       &older,
       "130401",
       {4000,
        0,
        5000,
        MakeDosu({{{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {}, {}, {}, {}}}),
        {"121007"}},
       2,
       8},
      {"older, after its last run", &older, "131201", TalliesOf(older), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + c.date);
    O_UD trimmed = *c.horse;
    EXPECT_EQ(TrimUmaRunsAfterDate(trimmed, c.date, false, rows_), 1);
    ExpectTallies(trimmed, c.want);
    EXPECT_EQ(trimmed.OUDecoded, c.trimState);
    // The header reads the same state from the processing flags.
    EXPECT_EQ(trimmed.OUProcFlags, c.trimState & 0x0E);
    O_UD rebuilt = *c.horse;
    EXPECT_EQ(RebuildUmaRunsToDate(rebuilt, c.date, false, rows_), 1);
    ExpectTallies(rebuilt, c.want);
    EXPECT_EQ(rebuilt.OUDecoded, c.rebuildState);
    EXPECT_EQ(rebuilt.OUProcFlags, c.rebuildState & 0x0E);
    for (const O_UD* h : {&trimmed, &rebuilt}) {
      EXPECT_EQ(h->OUMassyo, 0);
      // The sex is the one of the runs that were taken out or counted.
      if (RunCount(*h) > 0 && RunCount(*h) < RunCount(*c.horse)) {
        EXPECT_EQ(h->OUSex, 1);
      }
    }
  }
  EXPECT_EQ(rows_.loads, 0);
}

TEST_F(UmaDateRulesTest, SkipOrABrokenDateLeavesTheHorseAsItIs) {
  const O_UD young = YoungHorse();
  for (const char* date : {"130401", "", "13041", "131301", "  0401"}) {
    const bool skip = std::string(date) == "130401";
    O_UD h = young;
    EXPECT_EQ(TrimUmaRunsAfterDate(h, date, skip, rows_), 1);
    ExpectTallies(h, TalliesOf(young));
    EXPECT_EQ(RebuildUmaRunsToDate(h, date, skip, rows_), 1);
    ExpectTallies(h, TalliesOf(young));
    EXPECT_EQ(h.OUMassyo, 1) << date;
  }
}

// A counted run without its prize stops the trimming: the horse reads as a
// roll-back cut short (bit 2 alone).
TEST_F(UmaDateRulesTest, ARunWithoutItsPrizeCutsTheTrimmingShort) {
  O_UD h = YoungHorse();
  h.OURuns[1].OSHonsho = -1;
  TrimUmaRunsAfterDate(h, "130301", false, rows_);
  EXPECT_EQ(h.OUProcFlags, kProcCutShort);
  EXPECT_EQ(RunDate6(h.OURuns[0]), RunDate6(YoungHorse().OURuns[1]));
}

TEST_F(UmaDateRulesTest, ADeregisteredHorseCountsItsRunsUpToTheDeregistration) {
  O_UD h = YoungHorse();
  h.OUMassyoDate = "20130315";
  RebuildUmaRunsToDate(h, "130601", false, rows_);
  EXPECT_EQ(h.OUShutoku, 4000);
  EXPECT_EQ(h.OUHonsho, 7000);
  EXPECT_EQ(h.OUDosu[0], 1);
  EXPECT_EQ(RunCount(h), 4u);  // the later run stays in the list
  EXPECT_EQ(h.OUMassyo, 0);
}

TEST_F(UmaDateRulesTest, RunsAreLoadedFirstAndAMissingRaceEndsTheWalk) {
  // Trimming: the newest run is stored but not loaded yet.
  O_UD h = YoungHorse();
  rows_.Store(h.OURuns[0]);
  h.OURuns[0].OSStatus = kRunNotLoaded;
  TrimUmaRunsAfterDate(h, "130401", false, rows_);
  EXPECT_EQ(rows_.loads, 1);
  EXPECT_EQ(h.OUShutoku, 4000);

  // Trimming stops at a race that is not stored.
  h = YoungHorse();
  rows_.races.clear();
  h.OURuns[0].OSStatus = kRunNotLoaded;
  TrimUmaRunsAfterDate(h, "130401", false, rows_);
  EXPECT_EQ(h.OURuns[0].OSStatus, kRunRaceMissing);
  EXPECT_EQ(h.OUShutoku, 9000);
  EXPECT_EQ(RunCount(h), 4u);
  EXPECT_EQ(h.OUDecoded, 1);

  // Rebuilding stops at it and drops it with every newer run.
  h = YoungHorse();
  h.OURuns[2].OSStatus = kRunNotLoaded;
  RebuildUmaRunsToDate(h, "130601", false, rows_);
  EXPECT_EQ(RunCount(h), 1u);
  EXPECT_EQ(RunDate6(h.OURuns[0]), "121201");
  EXPECT_EQ(h.OUShutoku, 0);
  EXPECT_EQ(h.OUDosu[3], 1);
  EXPECT_EQ(h.OUDecoded, 1 | 12);
  EXPECT_EQ(h.OUProcFlags, kProcCutShort | kProcRecounted);
}

TEST_F(UmaDateRulesTest, LocalWinsCountByTheTrainersAffiliation) {
  // A win at a local racecourse after the record's runs: it added 400 to the
  // class earnings and one to the all-races wins.
  O_UD h = YoungHorse();
  h.OURuns.insert(
      h.OURuns.begin(),
      MakeRun({.place = "30", .date = "130801", .classCode = 23, .kakutei = 1, .prize = 100}));
  h.OUShutoku = 13000;
  h.OUDosu[0] = 3;
  O_UD rebuilt = h;
  RebuildUmaRunsToDate(rebuilt, "130901", false, rows_);
  EXPECT_EQ(rebuilt.OUShutoku, 13000);
  EXPECT_EQ(rebuilt.OUDosu[0], 3);
  O_UD trimmed = h;
  TrimUmaRunsAfterDate(trimmed, "130701", false, rows_);
  EXPECT_EQ(trimmed.OUShutoku, 9000);
  EXPECT_EQ(trimmed.OUDosu[0], 2);

  // A trainer of a local course (affiliation 3) earns nothing there, whatever
  // his code.
  h.OUChok.KCCode = 1;
  h.OUChok.KCArea = 3;
  RebuildUmaRunsToDate(h, "130901", false, rows_);
  EXPECT_EQ(h.OUShutoku, 9000);
}

TEST_F(UmaDateRulesTest, JumpWinsMoveTheJumpEarningsAndBefore2000BothSums) {
  O_UD h = YoungHorse();
  h.OURuns.insert(h.OURuns.begin(), MakeRun({.place = "06",
                                             .date = "130525",
                                             .classCode = 7,
                                             .kakutei = 1,
                                             .prize = 700,
                                             .flags = 2,
                                             .raceKind = 18}));
  h.OUMakeDate = "130601";
  h.OUShutokuJ = 4000;
  h.OUHonsho += 7000;
  h.OUDosu[0] += 1;
  h.OUDosu[16] = 1;
  TrimUmaRunsAfterDate(h, "130520", false, rows_);
  EXPECT_EQ(h.OUShutokuJ, 0);
  EXPECT_EQ(h.OUShutoku, 9000);
  EXPECT_EQ(h.OUHonsho, 14400);
  EXPECT_EQ(h.OUDosu[16], 0);
  EXPECT_EQ(h.OUDosu[0], 2);

  O_UD old;
  old.OUIndex.UXCode = "95101234";
  old.OUMakeDate = "990101";
  old.OURuns = MakeRuns({{.place = "06",
                          .date = "981220",
                          .classCode = 7,
                          .kakutei = 1,
                          .prize = 700,
                          .flags = 2,
                          .raceKind = 18}});
  RebuildUmaRunsToDate(old, "990101", false, rows_);
  EXPECT_EQ(old.OUShutokuJ, 4000);
  EXPECT_EQ(old.OUShutoku, 4000);
}

TEST_F(UmaDateRulesTest, RunClassEarningsReadsTheRun) {
  OS_UD run =
      MakeRun({.place = "05", .date = "070701", .classCode = 23, .kakutei = 1, .prize = 1000});
  EXPECT_EQ(RunClassEarnings(run, 0, 0), 500);
  run.OSKakutei = 3;
  EXPECT_EQ(RunClassEarnings(run, 0, 0), 0);
  run = MakeRun({.place = "05", .date = "980301", .classCode = 23, .kakutei = 1, .prize = 1750});
  run.OSDochaku = 1;
  EXPECT_EQ(RunClassEarnings(run, 0, 0), 650);
  run = MakeRun({.place = "42", .date = "080801", .classCode = 23, .kakutei = 1, .prize = 100});
  EXPECT_EQ(RunClassEarnings(run, 2, 3300), 1200);
  EXPECT_EQ(RunClassEarnings(run, 4, 3300), 0);
}

}  // namespace
}  // namespace zelq
