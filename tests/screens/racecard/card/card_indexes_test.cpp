// The race card's figures from the runners' past runs: finish counts by
// category, the hole tendency, the best time at the distance and the best
// corrected times, computed once per load; and the items that show them on a
// card of a generated season.
#include "screens/racecard/card/card_indexes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/tvlm.h"
#include "card_fixture.h"
#include "devtools/season_generator.h"
#include "foundation/cp932.h"
#include "foundation/day_numbers.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_item_text.h"
#include "screens/raceday/dden_race_table.h"
#include "store/store_state.h"
#include "support/batched_records.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

// A loaded run at a racecourse, with its finish and popularity.
OS_UD PastRunAt(const char* place, int order, int popularity, int metres = 1600, uint8_t flags = 0) {
  OS_UD r;
  r.OSJyoCD = place;
  r.OSYear = "24";
  r.OSMonth = "05";
  r.OSDay = "01";
  r.OSKai = '1';
  r.OSNichi = '1';
  r.OSRaceNum = "11";
  r.OSUmaban = "01";
  r.OSStatus = kRunLoaded;
  r.OSKakutei = static_cast<uint8_t>(order);
  r.OSNyusen = static_cast<uint8_t>(order);
  r.OSNinki = static_cast<uint8_t>(popularity);
  r.OSKyori = static_cast<uint16_t>(metres);
  r.OSCourseFlags = flags;
  r.OSTrackCD = 11;
  r.OSClass = 23;
  return r;
}

class CardIndexesTest : public test::VlmTest {
 protected:
  // Today: Tokyo turf 1600 m (track 11) of class 23; one runner with `runs`.
  void Load(std::vector<OS_UD> runs, int popularityToday = 0) {
    card_.header.year = "24";
    card_.header.month = "06";
    card_.header.dayOfMonth = "01";
    card_.header.place = 5;
    card_.header.distance = 1600;
    card_.header.trackCode = 11;
    card_.header.classCode = 23;
    card_.runnerCount = 1;
    O_UD h;
    h.OUIndex.UXCode = "20100001";
    h.OUKisi.KCCode = 1001;
    h.OUNinki = static_cast<uint16_t>(popularityToday);
    h.OURuns = std::move(runs);
    h.OURuns.push_back(MakeEndEntry());
    card_.runners = {h};
    card_.indexes.rows.clear();
  }
  RaceCard card_;
};

TEST_F(CardIndexesTest, HoleTendency) {
  const struct {
    const char* what;
    std::vector<OS_UD> runs;
    int popularityToday;
    const char8_t* verdict;
  } cases[] = {
      {"wins at 8th and 10th popularity", {PastRunAt("05", 1, 8), PastRunAt("05", 1, 10), PastRunAt("05", 5, 1)}, 0, u8"大穴傾向"},
      {"the same, first favourite today", {PastRunAt("05", 1, 8), PastRunAt("05", 1, 10), PastRunAt("05", 5, 1)}, 1, u8""},
      {"the same, 4th favourite today", {PastRunAt("05", 1, 8), PastRunAt("05", 1, 10)}, 4, u8"大穴傾向"},
      {"winner at 1st, second at 5th, winner at 8th", {PastRunAt("05", 1, 1), PastRunAt("05", 2, 5), PastRunAt("05", 1, 8)}, 0, u8""},
      {"four top-two finishes at 4th to 6th", {PastRunAt("05", 1, 4), PastRunAt("05", 2, 5), PastRunAt("05", 1, 6), PastRunAt("05", 2, 4)}, 0, u8"穴傾向"},
      {"no top-two finish at a known popularity", {PastRunAt("05", 1, 0), PastRunAt("05", 4, 9)}, 0, u8""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Load(c.runs, c.popularityToday);
    EXPECT_EQ(DosuCell(card_, 1, 7), Utf8ToSjis(reinterpret_cast<const char*>(c.verdict)));
  }
}

TEST_F(CardIndexesTest, CategoriesAndTheBestTimeAtTheDistance) {
  OS_UD sameCourse = PastRunAt("05", 1, 1);
  sameCourse.OSTime = 935;
  sameCourse.OSKisi.KCCode = 1001;
  OS_UD otherTrack = PastRunAt("05", 2, 2);
  otherTrack.OSTrackCD = 17;
  otherTrack.OSTime = 948;
  OS_UD dirt = PastRunAt("05", 3, 3, 1600, 1);
  dirt.OSTime = 901;  // another surface: no best time
  OS_UD kyoto = PastRunAt("08", 5, 4, 2000);
  kyoto.OSClass = 43;
  OS_UD local = PastRunAt("30", 1, 1);
  local.OSTime = 920;
  OS_UD notRun = PastRunAt("05", 1, 1);
  notRun.OSIjyo = 1;
  Load({sameCourse, otherTrack, dirt, kyoto, local, notRun});
  card_.runners[0].OUDosu[kDosuFlat * 4] = 3;
  card_.runners[0].OUDosu[kDosuTurf * 4 + 1] = 2;
  card_.runners[0].OUDosu[kDosuAll * 4 + 3] = 7;
  const struct {
    int item;
    std::array<int, 5> counts;
  } cases[] = {
      {187, {3, 0, 0, 0, 3}},  // the stored central flat tally
      {188, {1, 0, 0, 0, 1}},  // with today's jockey
      {189, {0, 2, 0, 0, 2}},  // the stored turf tally
      {190, {2, 1, 0, 0, 3}},  // turf 1600 m: the two Tokyo runs and the local one
      {191, {1, 1, 0, 0, 2}},  // Tokyo turf
      {192, {1, 0, 0, 0, 1}},  // Tokyo turf, track 11, 1600 m
      {193, {1, 1, 1, 0, 3}},  // central runs of the same class rank
      {220, {0, 0, 0, 7, 7}},
      {221, {0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(GetDosuCounts(card_, 1, c.item), c.counts) << c.item;
  EXPECT_EQ(DosuCell(card_, 1, 8), " " + TimeToText(920));
  EXPECT_EQ(DosuItemTitle(card_, 190), SJ(u8"芝1600m"));
  EXPECT_EQ(DosuItemTitle(card_, 191), SJ(u8"東京・芝成績"));

  // Without local runs they count nowhere, not only at the distance.
  card_.indexes.notLocal = true;
  card_.indexes.MarkStale();
  EXPECT_EQ(GetDosuCounts(card_, 1, 190), (std::array<int, 5>{1, 1, 0, 0, 2}));
  EXPECT_EQ(DosuCell(card_, 1, 8), " " + TimeToText(935));
  // A row outside the runners gives nothing.
  EXPECT_EQ(GetDosuCounts(card_, 2, 190), (std::array<int, 5>{}));
  // No run at the distance: "(未)".
  Load({kyoto});
  EXPECT_EQ(DosuCell(card_, 1, 8), SJ(u8"   (未)"));
}

TEST_F(CardIndexesTest, BestCorrectedTimesOfTheLastThreeFiveAndSevenRuns) {
  std::vector<OS_UD> runs;
  const int values[8] = {50, 0, 70, 60, 90, 80, 75, 99};  // run 2 has none; run 8 is beyond 7
  for (int i = 0; i < 8; ++i) {
    OS_UD r = PastRunAt("05", 3, 3, 1600, i == 3 || i == 6 ? 1 : 0);  // runs 4 and 7 on dirt
    r.OSHoseiTime = values[i];
    runs.push_back(r);
  }
  Load(runs);
  CalcBestHoseiTimes(card_, 1);
  const auto& best = card_.runners[0].OUHoseiMax;
  EXPECT_EQ(best[kHoseiTurf3], 70);
  EXPECT_EQ(best[kHoseiOther3], 0);
  EXPECT_EQ(best[kHoseiTurf5], 90);
  EXPECT_EQ(best[kHoseiOther5], 60);
  EXPECT_EQ(best[kHoseiTurf7], 90);
  EXPECT_EQ(best[kHoseiOther7], 75);
}

// A loaded central run on a date "yymmdd" with a corrected time.
OS_UD VlxRun(const char* date6, int hosei, int metres = 1600, uint8_t flags = 0, int style = 1) {
  OS_UD r = PastRunAt("05", 3, 3, metres, flags);
  r.OSYear = std::string_view(date6).substr(0, 2);
  r.OSMonth = std::string_view(date6).substr(2, 2);
  r.OSDay = std::string_view(date6).substr(4, 2);
  r.OSHoseiTime = hosei;
  r.OSStx = 1000;
  r.OSKyakusitu = static_cast<uint8_t>(style);
  return r;
}

TEST_F(CardIndexesTest, VlxCells) {
  const struct {
    const char* what;
    std::vector<OS_UD> runs;
    std::array<const char*, 7> cells;  // cells 1 to 6 (cell 0 the ZI value)
  } cases[] = {
      {"a 1600 m run counts in both bands",
       {VlxRun("240520", 80, 1600, 0, 0)}, {"", "  80", "  80", "  80", "", "", "逃"}},
      {"no run in the last 75 days", {VlxRun("240101", 80, 1200)}, {"", "(  0)", "  80", "", "", "", "先"}},
      {"a recent dirt run only, turf race", {VlxRun("240510", 70, 1800, 1, 2)}, {"", "( 70)", "", "", "", "  70", "差"}},
      {"the older of two equal runs gives the style",
       {VlxRun("240510", 90, 2000, 0, 3), VlxRun("240401", 90, 2000, 0, 0)}, {"", "  90", "", "  90", "", "", "逃"}},
      {"the first corrected run before the window ends the scan",
       {VlxRun("240510", 60, 1200), VlxRun("200101", 0, 1200), VlxRun("190101", 99, 1200),
        VlxRun("240301", 95, 1200)},
       {"", "  60", "  60", "", "", "", "先"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Load(c.runs);
    card_.runners[0].OUIndex.UXCode = "19100001";  // 5 years old in 2024
    for (int col = 1; col <= 6; ++col) {
      EXPECT_EQ(VlxCell(card_, 1, col), Utf8ToSjis(c.cells[static_cast<size_t>(col)])) << col;
    }
  }
}

TEST_F(CardIndexesTest, TheVlxWindowByAge) {
  Load({});
  const int raceDay = DateNumYymmdd("240601");
  const struct {
    const char* key;
    int days;
  } cases[] = {{"20100001", 1187}, {"19100001", 822}, {"18100001", 548},  // 6 years old, 7 in the old count
               {"17100001", 274}, {"10100001", 274}};
  for (const auto& c : cases) {
    card_.runners[0].OUIndex.UXCode = c.key;
    EXPECT_EQ(raceDay - VlxWindowStartOf(card_, 1), c.days) << c.key;
  }
}

TEST_F(CardIndexesTest, TheStandardTimeGuideRisesWithRunsMissingTheirStandardTime) {
  const struct {
    int runs, missing, state;
  } cases[] = {{10, 0, 0}, {10, 1, 0}, {10, 2, 3}, {10, 9, 3}, {10, 10, 5}, {2, 2, 1}, {2, 1, 0}};
  for (const auto& c : cases) {
    std::vector<OS_UD> runs;
    for (int i = 0; i < c.runs; ++i) {
      OS_UD r = VlxRun("240510", i < c.missing ? 0 : 80);
      if (i < c.missing) r.OSStx = 0;
      runs.push_back(r);
    }
    Load(runs);
    card_.indexes.guideState = 0;
    CalcVlxRow(card_, 1);
    EXPECT_EQ(card_.indexes.guideState, c.state) << c.runs << " " << c.missing;
  }
  // It never falls while the race is shown; a card without reproduction
  // raises no guide.
  Load({VlxRun("240510", 80)});
  card_.indexes.guideState = 3;
  CalcVlxRow(card_, 1);
  EXPECT_EQ(card_.indexes.guideState, 3);
  std::vector<OS_UD> none(3, VlxRun("240510", 0));
  for (OS_UD& r : none) r.OSStx = 0;
  Load(none);
  card_.noReproduction = true;
  card_.indexes.guideState = 0;
  CalcVlxRow(card_, 1);
  EXPECT_EQ(card_.indexes.guideState, 0);
}

// A run for the pattern codes: racecourse, surface flags, distance, race kind,
// class byte and time difference to the winner (tenths).
OS_UD PatternRun(const char* place, uint8_t flags, int metres, int kind, int classByte, int diff,
                 int order = 3, int style = 1) {
  OS_UD r = VlxRun("240510", 80, metres, flags, style);
  r.OSJyoCD = place;
  r.OSSyubetu = static_cast<uint8_t>(kind);
  r.OSClass = static_cast<uint8_t>(classByte);
  r.OSTimeSa = diff;
  r.OSNyusen = static_cast<uint8_t>(order);
  return r;
}

TEST_F(CardIndexesTest, VlxPatternCodes) {
  const struct {
    const char* what;
    uint8_t flags;  // today's surface
    int metres, classByte, kind;
    std::array<uint16_t, 4> dirtTally;  // D: 2-1-0-1 gives 67
    std::vector<OS_UD> runs;
    const char8_t* code;
  } cases[] = {
      {"A: a close young dirt run at Tokyo", 1, 1600, 23, 13, {2, 1, 0, 1},
       {PatternRun("05", 1, 1400, 12, 23, 5)}, u8"A 67"},
      {"A: not close enough", 1, 1600, 23, 13, {2, 1, 0, 1}, {PatternRun("05", 1, 1400, 12, 23, 6)}, u8""},
      {"A: 0.4 s at Sapporo is too far", 1, 1600, 23, 13, {2, 1, 0, 1}, {PatternRun("01", 1, 1400, 12, 23, 4)}, u8""},
      {"A: a low dirt score", 1, 1600, 23, 13, {0, 0, 1, 5}, {PatternRun("05", 1, 1400, 12, 23, 0)}, u8""},
      {"A: today a young race", 1, 1600, 23, 12, {2, 1, 0, 1}, {PatternRun("05", 1, 1400, 12, 23, 0)}, u8""},
      {"B: a young dirt win of a higher class", 1, 1600, 63, 13, {2, 1, 0, 1},
       {PatternRun("06", 1, 1800, 11, 39, -1)}, u8"B 67"},
      {"B: a narrow win of class 20", 1, 1600, 63, 13, {2, 1, 0, 1}, {PatternRun("06", 1, 1800, 11, 23, -1)}, u8""},
      {"D16a: a leading Tokyo dirt mile", 1, 1000, 23, 13, {}, {PatternRun("05", 1, 1600, 13, 23, 15, 3, 0)},
       u8"D16a"},
      {"D16b", 1, 1200, 23, 13, {}, {PatternRun("05", 1, 1600, 13, 23, 9, 3, 0)}, u8"D16b"},
      {"D16b: a second too slow", 1, 1200, 23, 13, {}, {PatternRun("05", 1, 1600, 13, 23, 10, 3, 0)}, u8""},
      {"D16: not the leader", 1, 1000, 23, 13, {}, {PatternRun("05", 1, 1600, 13, 23, 0, 3, 1)}, u8""},
      {"the later hit replaces the earlier", 1, 1000, 23, 13, {2, 1, 0, 1},
       {PatternRun("05", 1, 1600, 12, 23, 5, 3, 0)}, u8"D16a"},
      {"no dirt code on a turf race", 0, 1600, 23, 13, {2, 1, 0, 1}, {PatternRun("05", 1, 1400, 12, 23, 5)}, u8""},
      {"T_M2: a turf miler elsewhere", 0, 1600, 23, 13, {},
       {PatternRun("06", 0, 1600, 13, 23, 0, 1), PatternRun("06", 0, 1600, 13, 23, 0, 1),
        PatternRun("06", 0, 1600, 13, 23, 0, 2)}, u8"T_M2"},
      {"T_M1: shorter today", 0, 1400, 23, 13, {},
       {PatternRun("06", 0, 1600, 13, 23, 0, 1), PatternRun("06", 0, 1600, 13, 23, 0, 1),
        PatternRun("06", 0, 1600, 13, 23, 0, 2)}, u8"T_M1"},
      {"T_M3: longer today", 0, 1800, 23, 13, {},
       {PatternRun("06", 0, 1600, 13, 23, 0, 1), PatternRun("06", 0, 1600, 13, 23, 0, 1),
        PatternRun("06", 0, 1600, 13, 23, 0, 2)}, u8"T_M3"},
      {"T_M1: an open race", 0, 1400, 131, 13, {},
       {PatternRun("06", 0, 1600, 13, 23, 0, 1), PatternRun("06", 0, 1600, 13, 23, 0, 1),
        PatternRun("06", 0, 1600, 13, 23, 0, 2)}, u8""},
      {"T_M2: two of three in the top two is not enough", 0, 1600, 23, 13, {},
       {PatternRun("06", 0, 1600, 13, 23, 0, 1), PatternRun("06", 0, 1600, 13, 23, 0, 2),
        PatternRun("06", 0, 1600, 13, 23, 0, 3)}, u8""},
      {"同_1: good at today's course", 0, 1600, 23, 13, {},
       {PatternRun("05", 0, 1600, 13, 23, 0, 1), PatternRun("05", 0, 1600, 13, 23, 0, 1),
        PatternRun("05", 0, 1600, 13, 23, 0, 2)}, u8"同_1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Load(c.runs);
    card_.header.courseFlags = c.flags;
    card_.header.distance = static_cast<uint16_t>(c.metres);
    card_.header.classCode = static_cast<ClassCode>(c.classByte);
    card_.header.raceKind = static_cast<uint8_t>(c.kind);
    for (size_t i = 0; i < 4; ++i) card_.runners[0].OUDosu[kDosuDirt * 4 + i] = c.dirtTally[i];
    EXPECT_EQ(VlxCell(card_, 1, kVlxCodeCell), Utf8ToSjis(reinterpret_cast<const char*>(c.code)));
  }
}

// "C": a fast run of an outside horse in a big field of Kyoto's 1400 m dirt.
TEST_F(CardIndexesTest, TheOutsideDrawCodeAtKyoto) {
  const struct {
    int row, runners, hosei;
    const char8_t* code;
  } cases[] = {{13, 13, 99, u8"C 00"}, {12, 13, 99, u8"C 00"}, {11, 13, 99, u8""}, {12, 12, 99, u8""},
               {13, 13, 98, u8""}};
  for (const auto& c : cases) {
    OS_UD run = PatternRun("09", 1, 1400, 13, 23, 20);
    run.OSHoseiTime = c.hosei;
    Load({run});
    card_.header.place = 9;
    card_.header.distance = 1400;
    card_.header.courseFlags = 1;
    card_.runnerCount = c.runners;
    card_.runners.resize(static_cast<size_t>(c.runners), card_.runners[0]);
    EXPECT_EQ(VlxCell(card_, c.row, kVlxCodeCell), Utf8ToSjis(reinterpret_cast<const char*>(c.code)))
        << c.row << " of " << c.runners << ", " << c.hosei;
  }
}

TEST_F(CardIndexesTest, TheRunOfAWeekBeforeTheRace) {
  // Today 2024-06-01; the last run two weeks back, the one before four.
  Load({VlxRun("240518", 80), VlxRun("240506", 80)});
  card_.runners[0].OUKankaku = 2;
  const struct {
    int weeks, index;
  } cases[] = {{1, -1}, {2, 0}, {3, -1}, {4, 1}, {5, -2}, {9, -2}};
  for (const auto& c : cases) EXPECT_EQ(RunIndexAtWeek(card_, 0, c.weeks), c.index) << c.weeks;
  // A run that could not be read ends the mapping.
  card_.runners[0].OURuns[1].OSStatus = kRunRaceMissing;
  EXPECT_EQ(RunIndexAtWeek(card_, 0, 4), -2);
  EXPECT_EQ(RunIndexAtWeek(card_, 1, 2), -2);
}

// Index lines of a three-runner race "05242111" (Tokyo turf 1600 m: the
// middle band) as the Part's formats give them.
TEST_F(CardIndexesTest, IndexLines) {
  Load({VlxRun("240510", 80, 1600, 0, 1)});
  card_.raceKey = "05242111";
  card_.runnerCount = 3;
  card_.runners.resize(3);
  card_.runners[0].OUEntryValue = 105;
  card_.runners[0].OUBataiju = 480;
  card_.runners[1].OUEntryValue = 98;
  card_.runners[1].OURuns = {MakeEndEntry()};
  card_.runners[2].OURuns = {MakeEndEntry()};
  card_.runners[2].OUBataiju = 512;
  const struct {
    int mode, kind;
    bool result;
    std::vector<std::string> lines;
  } cases[] = {
      {0, 0, true, {"0524211101,105", "0524211102,98", "0524211103,0"}},
      {1, 0, true, {"05242111,105,98,0"}},
      {2, 1, true, {"05242111, 480,   0, 512"}},
      {1, 2, true, {"05242111,80,0,0"}},
      {2, 3, true, {"05242111,  80,   0,   0"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    EXPECT_EQ(BuildIndexLines(card_, lines, c.mode, c.kind), c.result) << c.mode << " " << c.kind;
    EXPECT_EQ(lines, c.lines) << c.mode << " " << c.kind;
  }
  // No value above 0: no joined line; a jump race has no time lines at all.
  for (O_UD& r : card_.runners) r.OUEntryValue = 0;
  std::vector<std::string> lines;
  EXPECT_FALSE(BuildIndexLines(card_, lines, 1, 0));
  EXPECT_TRUE(lines.empty());
  card_.jumpRace = true;
  EXPECT_FALSE(BuildIndexLines(card_, lines, 0, 2));
  EXPECT_FALSE(BuildIndexLines(card_, lines, 0, 3));
  EXPECT_TRUE(lines.empty());
}

// The index lines of a four-runner race "09243508" (Kyoto turf 1600 m: the
// short band) in six mode and kind pairs, as the export writes them (code
// page 932, CR LF), against the file written from the formats by hand.
TEST_F(CardIndexesTest, IndexLinesOfAFixtureRace) {
  Load({VlxRun("240510", 85, 1600), VlxRun("240420", 92, 2000), VlxRun("240301", 99, 1400, 1)});
  card_.raceKey = "09243508";
  card_.header.place = 9;
  card_.runnerCount = 4;
  card_.runners.resize(4, card_.runners[0]);
  card_.runners[1].OURuns = {VlxRun("240505", 101, 1200), MakeEndEntry()};
  card_.runners[2].OURuns = {MakeEndEntry()};
  card_.runners[3].OURuns = {VlxRun("240505", 88, 1800, 1), MakeEndEntry()};
  const uint16_t zi[4] = {105, 98, 0, 112}, weight[4] = {480, 0, 512, 466};
  for (size_t i = 0; i < 4; ++i) {
    card_.runners[i].OUEntryValue = zi[i];
    card_.runners[i].OUBataiju = weight[i];
  }
  std::string file;
  for (const auto& [mode, kind] : {std::pair{0, 0}, {1, 0}, {2, 1}, {1, 2}, {2, 3}, {0, 3}}) {
    std::vector<std::string> lines;
    EXPECT_TRUE(BuildIndexLines(card_, lines, mode, kind)) << mode << " " << kind;
    for (const std::string& l : lines) file += l + "\r\n";
  }
  EXPECT_EQ(file, test::ReadAll(std::string(ZELQ_RACECARD_FIXTURES) + "/index_lines_09243508.txt"));
}

// The card's external-index slots: slot 1 the mining prediction, slot 2 an
// index file of the data folder, slot 3 a definition that does not exist;
// each read for all runners once per load.
TEST_F(CardIndexesTest, ExternalIndexSlots) {
  Load({});
  card_.raceKey = "05242111";
  card_.runnerCount = 3;
  card_.runners.resize(3);
  const int32_t mining[3] = {9512, 9498, 0};
  for (int n = 0; n < 3; ++n) {
    O_UD& r = card_.runners[static_cast<size_t>(n)];
    r.OUUmaban = static_cast<uint8_t>(n + 1);
    r.OUMiningTime = mining[n];
    r.OUMiningRank = static_cast<uint8_t>(n < 2 ? 2 - n : 0);
  }
  Marks().ExtIndexList = {"Speed ,%FD/EXT/idx.txt,0,0,1,0,0"};
  test::WriteAll(env_.dir() / "DATA/EXT/idx.txt", "05242111,52,61,40\r\n");
  Shared().DenmaMain.IndexNo = {0, 1, 5, 1};
  Shared().DenmaMain.WindowFlag.SetOn(kCardIndexSwitch, true);
  const struct {
    int item, row;
    const char* text;
  } cases[] = {
      {22, 1, "95.12"}, {23, 1, "2"}, {22, 2, "94.98"}, {23, 2, "1"}, {22, 3, ""}, {23, 3, ""},
      {204, 1, "52"},   {205, 1, "2"}, {204, 2, "61"},   {205, 2, "1"}, {204, 3, "40"}, {205, 3, "3"},
      {206, 1, ""},     {207, 1, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunnerItemText(card_, c.item, c.row, kOutCsv), c.text) << c.item << " row " << c.row;
  }
  EXPECT_EQ(CardExtSlotData(card_, 0).title, SJ(u8"マイニング"));
  EXPECT_EQ(CardExtSlotData(card_, 1).title, "Speed");
  int rank = 0;
  EXPECT_EQ(CardExtIndexValue(card_, 4, 1, &rank), kExtIndexNone);
  EXPECT_EQ(card_.runners[1].OUIndexRank, 1);  // slot 1's value is kept on the runner
  // Read once per load: a changed file shows only after the next load.
  test::WriteAll(env_.dir() / "DATA/EXT/idx.txt", "05242111,1,2,3\r\n");
  EXPECT_EQ(CardExtIndexValue(card_, 2, 1, &rank), 61);
  card_.indexes.ext = {};
  EXPECT_EQ(CardExtIndexValue(card_, 2, 1, &rank), 2);
  // Nothing on a card of another kind, or with the card's switch off.
  card_.kind = kCardTokubetsu;
  EXPECT_EQ(CardExtIndexValue(card_, 2, 1, &rank), kExtIndexNone);
  card_.kind = kCardNormal;
  Shared().DenmaMain.WindowFlag.SetOn(kCardIndexSwitch, false);
  EXPECT_EQ(CardExtIndexValue(card_, 2, 1, &rank), kExtIndexNone);
  EXPECT_EQ(RunnerItemText(card_, 204, 2, kOutCsv), "");
  for (const int item : {22, 23, 204, 205, 206, 207, 208, 209, 1}) {
    EXPECT_EQ(CardExtIndexSlot(item), item == 1 ? 0 : item < 204 ? 0 : (item - 204) / 2 + 1) << item;
  }
}

// The past runs' indexes A to D: slot A the run's mining prediction, slot B
// an index file, slot C a definition that does not exist.
TEST_F(CardIndexesTest, PastRunIndexes) {
  Load({VlxRun("240510", 80), VlxRun("240420", 80)});
  O_UD& h = card_.runners[0];
  h.OURuns[0].OSSyussoTosu = 2;
  h.OURuns[0].OSMiningTime = 9512;
  h.OURuns[0].OSMiningRank = 1;
  h.OURuns[1].OSUmaban = "02";
  h.OURuns[1].OSDay = "20";
  h.OURuns[1].OSMonth = "04";
  h.OURuns[1].OSKai = '2';
  h.OURuns[1].OSSyussoTosu = 2;
  Marks().ExtIndexList = {"Form ,%FD/EXT/run.txt,0,0,1,0,0"};
  test::WriteAll(env_.dir() / "DATA/EXT/run.txt", "05241111,33,44\r\n05242111,7\r\n");
  Shared().UmaData.IndexNo = {0, 1, 4, 1};
  Shared().UmaData.WindowFlag.SetOn(kRunIndexSwitch, true);
  const struct {
    int item, run;
    const char* text;
  } cases[] = {
      {32, 1, "95.12"}, {33, 1, "  1 "}, {71, 1, "33"}, {72, 1, "  2 "}, {73, 1, ""},
      {71, 2, "(欠落)"},  // the race's line is short of horse 2
      {72, 2, "欠落"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PastRunItemText(card_, c.item, c.run, 1, kOutScreen), Utf8ToSjis(c.text))
        << c.item << " run " << c.run;
  }
  EXPECT_EQ(CurrentPastRunServices().IndexName(1), "Form");
  EXPECT_EQ(CurrentPastRunServices().IndexName(0), SJ(u8"マイニング"));
  // Read once per load.
  test::WriteAll(env_.dir() / "DATA/EXT/run.txt", "05241111,1,2\r\n");
  EXPECT_EQ(PastRunItemText(card_, 71, 1, 1, kOutScreen), "33");
  ForgetRunExtIndexes();
  EXPECT_EQ(PastRunItemText(card_, 71, 1, 1, kOutScreen), "1");
  // Switched off: nothing.
  Shared().UmaData.WindowFlag.SetOn(kRunIndexSwitch, false);
  EXPECT_EQ(PastRunItemText(card_, 71, 1, 1, kOutScreen), "");
  EXPECT_EQ(CurrentPastRunServices().IndexName(1), "");
  for (const int item : {32, 33, 71, 72, 73, 74, 75, 76, 1}) {
    EXPECT_EQ(RunExtIndexSlot(item), item < 71 ? 0 : (item - 71) / 2 + 1) << item;
  }
}

// On the cards of the last days of a generated season every item that reads the card's figures
// shows values: the finish counts, the hole tendency and best time columns,
// the VLX cells and external indexes 2 to 4 (an index file holding a line
// for each race); the figures themselves are checked above.
TEST_F(CardIndexesTest, IndexItemsShowValuesOnAGeneratedCard) {
  const devtools::GeneratedSeason season =
      devtools::GenerateSeason(2023, devtools::SeasonOptions{});
  ASSERT_TRUE(season.problem.empty()) << season.problem;
  std::vector<std::string> days;
  test::BatchedRecords batched(Vlm());
  for (const devtools::JvDataFile& f : season.files) {
    devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
    if (f.kind == "RA") days.push_back(f.name.substr(4, 6));
  }
  batched.Finish();
  Vlm().CloseStoreFiles();
  ASSERT_GE(days.size(), 2u);
  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  // Standard times for every race of the season, as the standard-time file
  // holds them, so that the runs have corrected times.
  Store().LoadStxTables();
  for (const std::string& day : days) {
    test::StoredRaceDay menu;
    ASSERT_TRUE(menu.Load(day)) << day;
    for (int i = 0; i < menu.menu.Day.RaceCount; ++i) {
      const RaceTable* race = menu.menu.Row(i);
      ASSERT_NE(race, nullptr);
      ASSERT_TRUE(Store().SetRaceStx(race->Distance * 65 / 100, race->RaceKey, false));
    }
  }
  Marks().ExtIndexList = {"Speed,%FD/EXT/idx.txt,0,0,1,0,0", "Pace,%FD/EXT/idx.txt,0,0,1,2,0",
                          "Form,%FD/EXT/idx.txt,0,0,1,0,1"};
  Shared().DenmaMain.IndexNo = {1, 1, 2, 3};
  Shared().DenmaMain.WindowFlag.SetOn(kCardIndexSwitch, true);
  Shared().UmaData.IndexNo = {2, 2, 2, 2};
  Shared().UmaData.WindowFlag.SetOn(kRunIndexSwitch, true);
  int pastRunIndexShown = 0;
  std::string indexFile;
  const struct {
    int item;
    bool counts;  // a count item: "n-n-n-n" and its rate when it has runs ("未" without)
  } items[] = {{187, true}, {188, true}, {189, true}, {190, true}, {191, true}, {192, true}, {193, true},
               {220, true}, {221, true}, {222, true}, {219, false}, {158, false}, {159, false}, {160, false},
               {161, false}, {162, false}, {163, false}, {204, false}, {205, false}, {206, false},
               {207, false}, {208, false}, {209, false}};
  int shown[std::size(items)] = {};
  // The last days of the season, every race: runners with past runs.
  for (size_t d = days.size() > 8 ? days.size() - 8 : 1; d < days.size(); ++d) {
    test::StoredRaceDay menu;
    ASSERT_TRUE(menu.Load(days[d])) << days[d];
    for (int i = 0; i < menu.menu.Day.RaceCount; ++i) {
      RaceCard card;
      menu.Open(card, i);
      indexFile += card.raceKey;
      for (int n = 1; n <= card.runnerCount; ++n) indexFile += "," + std::to_string(n * 7 % 20 + 1);
      indexFile += "\r\n";
      test::WriteAll(env_.dir() / "DATA/EXT/idx.txt", indexFile);
      for (int n = 1; n <= card.runnerCount; ++n) {
        for (size_t k = 0; k < std::size(items); ++k) {
          const std::string t = RunnerItemText(card, items[k].item, n, 0);
          if (!TrimView(t).empty() && (!items[k].counts || t.find('-') != std::string::npos)) ++shown[k];
        }
        // Index B of the last run, from the lines of the races before.
        const std::string past = PastRunItemText(card, 71, 1, n, 0);
        if (!past.empty() && past != SJ(u8"(欠落)")) ++pastRunIndexShown;
      }
    }
  }
  for (size_t k = 0; k < std::size(items); ++k) EXPECT_GT(shown[k], 0) << items[k].item;
  EXPECT_GT(pastRunIndexShown, 0);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// Developer mode: the horse-type rating of the trainer's side and the
// horse's age from the month's file, falling back to the file of both sides.
TEST_F(CardIndexesTest, HorseTypeRatingCells) {
  Shared().DeveloperMode = true;
  Vlm().TextOutDir = (env_.dir() / "TXT").string() + "/";
  const std::string folder = Vlm().TextOutDir + "VLRD/2404/";  // June 1st: two months before
  std::filesystem::create_directories(folder);
  // 40-byte records: name, then TAB before each of five ratings and the style.
  auto record = [](std::string name) {
    name.resize(18, ' ');
    return name + "\t -\t 5\t12\t -\t 3\t" + "\x90\xe6  " + "\r\n";
  };
  const std::string rec = record("OTHER HORSE") + record("ZELQ TEST HORSE");
  ASSERT_EQ(rec.size(), 80u);
  test::WriteAll(folder + "VLR_A4U.TXT", rec);
  const struct {
    const char* what;
    int classByte, area;
    bool expected;
  } cases[] = {
      {"east trainer, the file of both sides", 23, 1, true},
      {"a maiden race", 15, 1, false},
      {"a trainer of neither side", 23, 3, false},
  };
  for (const auto& c : cases) {
    Load({});
    card_.header.classCode = static_cast<ClassCode>(c.classByte);
    card_.runners[0].OUIndex.UXName = "ZELQ TEST HORSE";
    card_.runners[0].OUChok.KCArea = static_cast<uint8_t>(c.area);
    const std::string name = VlxCell(card_, 1, 17);
    if (!c.expected) {
      EXPECT_EQ(name, "") << c.what;
      continue;
    }
    EXPECT_EQ(name, "2404\\VLR_A4U") << c.what;
    EXPECT_EQ(VlxCell(card_, 1, 12), " 5") << c.what;
    EXPECT_EQ(VlxCell(card_, 1, 13), "12") << c.what;
    EXPECT_EQ(VlxCell(card_, 1, 14), " -") << c.what;
    EXPECT_EQ(VlxCell(card_, 1, 16), "\x90\xe6  ") << c.what;
  }
  Shared().DeveloperMode = false;
}

}  // namespace
}  // namespace zelq
