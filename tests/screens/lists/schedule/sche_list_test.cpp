// The graded-race schedule over schedule fixtures: the lines read, the years
// of "全年", the condition boxes, the winner look-up, sorting, the upcoming
// race, the pick dialog's answer, the drill-downs and race searches, and the
// file outputs.
#include "screens/lists/schedule/sche_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "sche_fixture.h"
#include "screens/lists/schedule/sche_commands.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::ScheFixtureRace;

// Fills ScheFixtureRace by position, so the argument order must follow the struct's member order.
// The UTF-8 name becomes code page 932, and the abbreviation keeps its empty default.
ScheFixtureRace Race(int no, const char8_t* name, char grade, int type, const char* symbol,
                     int weight, int distance, int track, int edition = 1) {
  return ScheFixtureRace{
      no, detail::SjisFromU8(name), grade, type, symbol, weight, distance, track, edition};
}

class ScheListTest : public test::VlmTest {
 protected:
  // Moves the test clock to 10:00 on the day, then calls UpdateToday so that the store's date
  // follows it. Tests that don't call this run on the environment's own starting date.
  void Today(int y, int m, int d) {
    env_.clock().Set(DateTime{y, m, d, 10, 0, 0, 0});
    env_.vlm().UpdateToday();
  }
  // Three races of 2024: a G1 and an other special race on Sunday 26 May at
  // 東京 (meeting 2, day 8), a G3 for fillies and mares on Saturday 8 June
  // at 東京 (meeting 3, day 1).
  void StoreYear2024() {
    test::StoreScheduleLines({
        test::ScheduleLine("20240526050208",
                           {Race(101, u8"ゼルクダービー", 'A', 12, "N00", 4, 2400, 11, 91),
                            Race(102, u8"むらさきステークス", 'E', 13, "A00", 3, 1800, 23, 10)},
                           '3', 2),
        test::ScheduleLine(
            "20240608050301",
            {Race(103, u8"ゴールデンヒンバステークス", 'C', 13, "020", 2, 1600, 11, 5)}, '3', 1),
    });
  }
  // Collects the special race numbers in row order, which is how the tests see both filtering and
  // sorting. Rows count from 1, hence the loop up to and including Count().
  static std::vector<int> Numbers(const ScheSchedule& s) {
    std::vector<int> out;
    for (int row = 1; row <= s.Count(); ++row) out.push_back(s.AtRow(row)->specialNo);
    return out;
  }
  // Year and sort column are set before OpenYear, because opening is what reads and sorts the
  // rows.
  static ScheSchedule Opened(int year, int sortCol = 0) {
    ScheSchedule s;
    s.Year = year;
    s.SortCol = sortCol;
    s.OpenYear();
    return s;
  }
};

TEST_F(ScheListTest, ALineGivesItsRacesInOrderWhileTheyHaveADistance) {
  const auto a = Race(1, u8"アルファ", 'A', 12, "000", 4, 2000, 11);
  const auto b = Race(2, u8"ベータ", 'B', 13, "000", 3, 1800, 23);
  auto none = Race(3, u8"ガンマ", 'C', 13, "000", 3, 0, 11);
  struct Case {
    const char* what;
    std::string line;
    std::vector<int> numbers;
  };
  // A distance of 0 ends the line instead of being skipped: {a, none, b} gives only race 1,
  // although b itself is valid. A deleted line or one cut short gives no races at all, not a
  // partial list.
  const Case cases[] = {
      {"two races, a third of distance 0",
       test::ScheduleLine("20240526050208", {a, b, none}),
       {1, 2}},
      {"three races",
       test::ScheduleLine("20240526050208",
                          {a, b, Race(4, u8"デルタ", 'D', 11, "000", 4, 1400, 17)}),
       {1, 2, 4}},
      {"the second without a distance ends the line",
       test::ScheduleLine("20240526050208", {a, none, b}),
       {1}},
      {"the first without a distance", test::ScheduleLine("20240526050208", {none, a}), {}},
      {"data kind 1", test::ScheduleLine("20240526050208", {a}, '1'), {1}},
      {"data kind 9 (deleted)", test::ScheduleLine("20240526050208", {a}, '9'), {}},
      {"cut at 116 bytes", test::ScheduleLine("20240526050208", {a}).substr(0, 116), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> numbers;
    for (const ScheRaceRec& r : ParseScheLine(c.line)) numbers.push_back(r.specialNo);
    EXPECT_EQ(numbers, c.numbers);
  }
  // One race with distinct values in its fields, so that a field read from a neighbour's position
  // shows up.
  const std::vector<ScheRaceRec> races = ParseScheLine(test::ScheduleLine(
      "20240526050208", {Race(9, u8"ゼルクステークス", 'B', 14, "A24", 1, 1800, 23, 12)}, '3', 2));
  ASSERT_EQ(races.size(), 1u);
  const ScheRaceRec& r = races[0];
  EXPECT_EQ(r.raceId, "20240526050208");
  // Racecourse 05, year 24, meeting 2, day 8: the day id 2024 0526 05 02 08 without its month and
  // day, and with meeting and day cut to one digit.
  EXPECT_EQ(r.MeetingKey(), "052428");
  EXPECT_EQ(r.name, SJ(u8"ゼルクＳ"));  // abbreviated, without padding
  EXPECT_EQ(r.youbi, 2);
  EXPECT_EQ(r.edition, 12);
  EXPECT_EQ(r.grade, 'B');
  EXPECT_EQ(r.raceType, 14);
  EXPECT_EQ(r.symbol, "A24");
  EXPECT_EQ(r.weightType, 1);
  EXPECT_EQ(r.distance, 1800);
  EXPECT_EQ(r.courseFlags, kCourseDirt);
  // The weight type counts 16 per step, so type 1 adds 16. The 2 goes with the middle character of
  // the symbol A24.
  EXPECT_EQ(r.restriction, 2 + 16);  // fillies, handicap
  EXPECT_EQ(r.winnerState, kScheWinnerUnknown);
}

TEST_F(ScheListTest, AllYearsReadsFrom2000ToNextYear) {
  Today(2025, 3, 1);
  // The races of 1999 and 2026 sit at the edges of the range. With today in 2025 the years run
  // from 2000 to 2026, so race 1 must stay out and race 4 must come in.
  test::StoreScheduleLines({
      test::ScheduleLine("19991226050208", {Race(1, u8"アルファ", 'A', 13, "000", 4, 2500, 11)}),
      test::ScheduleLine("20000102060101", {Race(2, u8"ベータ", 'C', 13, "000", 3, 2000, 11)}),
      test::ScheduleLine("20250105060101", {Race(3, u8"ガンマ", 'C', 13, "000", 3, 2000, 11)}),
      test::ScheduleLine("20261227060108", {Race(4, u8"デルタ", 'A', 13, "000", 4, 2500, 11)}),
  });
  ScheSchedule s;
  s.Year = 2025;
  s.AllYears = true;
  std::vector<int> years;
  for (int y = 2000; y <= 2026; ++y) years.push_back(y);
  EXPECT_EQ(s.YearsToRead(), years);
  s.OpenYear();
  EXPECT_EQ(Numbers(s), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(s.Caption(), SJ(u8"全重賞スケジュール一覧(2000年～)"));
  s.AllYears = false;
  // Changing AllYears or Year does not touch the rows already read; Reload applies the new
  // setting. Of the three races listed before, only the one of 2025 is left.
  s.Reload();
  EXPECT_EQ(Numbers(s), (std::vector<int>{3}));
  EXPECT_EQ(s.Caption(), SJ(u8"2025年 年間重賞スケジュール一覧"));
  // A year without a schedule file is empty; nothing is read before the opening.
  s.Year = 2024;
  s.Reload();
  EXPECT_EQ(s.Count(), 0);
  // 2025 does have a race in the store, so the empty result comes from calling Reload without an
  // earlier OpenYear, not from missing data.
  ScheSchedule loading;
  loading.Year = 2025;
  loading.Reload();
  EXPECT_EQ(loading.Count(), 0);
}

TEST_F(ScheListTest, TheConditionBoxesAndTheRoutes) {
  // Eight races chosen so that the conditions separate them: types 11 to 14 and 18, turf track 11,
  // dirt tracks 23 and 24, jump track 54, at racecourses 06 and 08. The race numbers follow the
  // order of the dates, so the expected lists read in ascending order.
  test::StoreScheduleLines({
      test::ScheduleLine("20240107060102", {Race(1, u8"二歳", 'A', 11, "000", 4, 1600, 11),
                                            Race(2, u8"三歳牡", 'B', 12, "000", 4, 2000, 11),
                                            Race(3, u8"三歳牝", 'C', 12, "020", 4, 1400, 11)}),
      test::ScheduleLine("20240114080104", {Race(4, u8"古馬短", 'C', 13, "000", 3, 1200, 11),
                                            Race(5, u8"古馬牝ダ", 'D', 14, "020", 3, 1800, 23),
                                            Race(6, u8"古馬ダ", 'E', 13, "000", 1, 1400, 24)}),
      test::ScheduleLine("20240121060107", {Race(7, u8"障害", 'F', 18, "000", 3, 3200, 54),
                                            Race(8, u8"古馬長", 'A', 14, "000", 4, 2400, 11)}),
  });
  struct Case {
    const char* what;
    ScheConditions cond;
    std::vector<int> numbers;
  };
  // Some neighbours differ in one point only. Route 5 leaves out race 6, which is 1400m but on
  // dirt, and for the same reason route 6 finds nothing. Age 4 takes types 13 and 18, while age 6
  // also takes type 14, which adds races 5 and 8. Grade 3 picks letter C and grade 6 letter F.
  // Route 11 still finds race 7 at racecourse 06 although place 8 is set, so the place was
  // ignored.
  const Case cases[] = {
      {"none", {}, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"route 1 two-year-olds", {.route = 1}, {1}},
      {"route 2 three-year-old colts from 1600m", {.route = 2}, {2}},
      {"route 3 three-year-old fillies from 1400m", {.route = 3}, {3}},
      {"route 4 three-year-olds up to 1600m", {.route = 4}, {3}},
      {"route 5 older up to 1400m", {.route = 5}, {4}},
      {"route 6 older 1400-2000m", {.route = 6}, {}},
      {"route 8 older from 2000m", {.route = 8}, {8}},
      {"route 9 older fillies and mares, dirt too", {.route = 9}, {5}},
      {"route 10 older on dirt", {.route = 10}, {5, 6}},
      {"route 11 jumps", {.route = 11}, {7}},
      {"route 12 flat G1", {.route = 12}, {1, 8}},
      {"a route replaces the boxes", {.route = 11, .place = 8}, {7}},
      {"racecourse 京都", {.place = 8}, {4, 5, 6}},
      {"grade Ｇ３", {.grade = 3}, {3, 4}},
      {"grade J・G1", {.grade = 6}, {7}},
      {"age ２・３歳", {.age = 3}, {1, 2, 3}},
      {"age ３歳以上", {.age = 4}, {4, 6, 7}},
      {"age 古馬", {.age = 6}, {4, 5, 6, 7, 8}},
      {"surface 芝", {.surface = 1}, {1, 2, 3, 4, 8}},
      {"surface ダート", {.surface = 2}, {5, 6}},
      {"surface 障害", {.surface = 3}, {7}},
      {"surface 平地 at 中山", {.place = 6, .surface = 4}, {1, 2, 3, 8}},
  };
  // The schedule is built afresh for each case and gets its conditions before OpenYear, so no rows
  // or settings carry over from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScheSchedule s;
    s.Year = 2024;
    s.Cond = c.cond;
    s.OpenYear();
    EXPECT_EQ(Numbers(s), c.numbers);
    EXPECT_EQ(s.ReadRaces, 8);  // what the conditions leave out was read
  }
  // A year without a schedule file reads none.
  ScheSchedule empty;
  empty.Year = 2023;
  empty.OpenYear();
  EXPECT_EQ(empty.Count(), 0);
  EXPECT_EQ(empty.ReadRaces, 0);
}

TEST_F(ScheListTest, TheWinnerIsLookedUpBySpecialRaceNumberInItsOrder) {
  // Today is not called here. The environment's starting date has to lie between the two meetings
  // for the checks to hold: the May races are looked up, while the June race must wait.
  StoreYear2024();
  // 26 May: race 11 is another special race, race 10 has none; the derby
  // is race 12 (8 runners), a race 9 of the same number (6) comes later in
  // the order; the other special race is found only in race 6.
  test::StoreGradedResult("2024052605020811", 999, 10);
  // The runner counts 10, 9, 8, 6 and 7 all differ, so the count shown in column 9 tells which
  // stored race was matched.
  test::StoreGradedResult("2024052605020810", 0, 9);
  test::StoreGradedResult("2024052605020812", 101, 8, SJ(u8"ゼルクオー"));
  test::StoreGradedResult("2024052605020809", 101, 6);
  // Horse base 100 keeps these pedigree numbers apart from the derby's, and no name is given, so
  // no horse record exists for this winner.
  test::StoreGradedResult("2024052605020806", 102, 7, {}, 100);
  // Next week's race has results already: not looked up before its day.
  test::StoreGradedResult("2024060805030111", 103, 12);
  ScheSchedule s = Opened(2024);
  ASSERT_EQ(Numbers(s), (std::vector<int>{101, 102, 103}));
  ScheRaceRec& derby = *s.AtRow(1);
  // Asking for a cell of a winner column can trigger the look-up, and its result is kept in the
  // row's record. The cell is therefore read before raceNo, jockey and trainer are checked.
  EXPECT_EQ(s.Cell(1, 10).text, SJ(u8"ゼルク１"));  // the name the race gave
  EXPECT_EQ(derby.raceNo, 12);
  // The count is padded to two characters, so 8 becomes " 8" and 12 fills the field. Getting 8 and
  // not 6 shows that race 12 was matched ahead of race 9.
  EXPECT_EQ(s.Cell(1, 9).text, " 8");
  EXPECT_GE(derby.winnerState, 0);
  // Pedigree number 2021100001 without its leading "20": horse base 0 plus horse number 1.
  EXPECT_EQ(derby.winner.UXCode.str(), "21100001");
  EXPECT_EQ(derby.jockey.KCCode, 1001);
  EXPECT_EQ(derby.trainer.KCCode, 501);
  EXPECT_EQ(s.Cell(1, 12).text, " 1");
  EXPECT_TRUE(s.Cell(1, 10).bold);  // a G1's winner
  // The horse is not in the horse index: its name stays out of the grid.
  ScheRaceRec& other = *s.AtRow(2);
  EXPECT_EQ(s.Cell(2, 9).text, " 7");
  EXPECT_EQ(other.raceNo, 6);
  EXPECT_EQ(other.winnerState, kScheWinnerNotInIndex);
  EXPECT_EQ(s.Cell(2, 10).text, "");
  // The key is known even without a horse record, since 2021100000 + 100 + 1 comes from the
  // runner's own record. Only the name is missing.
  EXPECT_EQ(other.winner.UXCode.str(), "21100101");
  // Next week: every winner column empty, looked up again later.
  for (int col = 9; col <= 15; ++col) EXPECT_EQ(s.Cell(3, col).text, "") << col;
  EXPECT_EQ(s.AtRow(3)->winnerState, kScheWinnerUnknown);
  EXPECT_EQ(s.AtRow(3)->raceNo, 0);
  // Moving the date is enough. The same schedule object, neither reopened nor reloaded, now finds
  // the result, because the earlier empty answer was left as unknown and not stored as final.
  Today(2024, 6, 9);
  EXPECT_EQ(s.Cell(3, 9).text, "12");
  EXPECT_EQ(s.AtRow(3)->raceNo, 11);
}

TEST_F(ScheListTest, SortingByAColumnAndTheDateTwice) {
  StoreYear2024();
  ScheSchedule s = Opened(2024);
  EXPECT_EQ(Numbers(s), (std::vector<int>{101, 102, 103}));
  // "日付" clicked twice (the list opened sorted by it): newest first.
  s.SortBy(0);
  EXPECT_FALSE(s.SortAsc);
  EXPECT_EQ(Numbers(s), (std::vector<int>{103, 102, 101}));
  s.SortBy(0);
  EXPECT_EQ(Numbers(s), (std::vector<int>{101, 102, 103}));
  // Leaves the list descending on purpose for the next check: a new column must start ascending
  // whatever the direction was before.
  s.SortBy(0);
  // Another column sorts ascending by it.
  s.SortBy(2);
  EXPECT_TRUE(s.SortAsc);
  EXPECT_EQ(s.SortCol, 2);
  // In code page 932 hiragana come before katakana, and ゴ comes before ゼ, so byte order gives 102,
  // 103, 101.
  EXPECT_EQ(Numbers(s), (std::vector<int>{102, 103, 101}));  // む, ゴ, ゼ
  s.SortBy(5);  // surface (turf before dirt), then distance
  // Turf 1600m, turf 2400m, dirt 1800m: the surface outranks the distance, otherwise 102 would
  // stand in the middle.
  EXPECT_EQ(Numbers(s), (std::vector<int>{103, 101, 102}));
  s.SortBy(4);  // grade
  EXPECT_EQ(Numbers(s), (std::vector<int>{101, 103, 102}));
  // A reload keeps the column, ascending.
  s.SortBy(4);
  s.Reload();
  EXPECT_TRUE(s.SortAsc);
  EXPECT_EQ(Numbers(s), (std::vector<int>{101, 103, 102}));
  // The rows' colours by the sort column: by date, even months light green.
  s.SortBy(0);
  EXPECT_EQ(s.Cell(1, 2).back, 0xC0FFFFu);  // May
  EXPECT_EQ(s.Cell(3, 2).back, 0xD0FFD0u);  // June
  // Colours are written 0xBBGGRR: 0x0000FF is red, and the 0xFF0000 used for Saturday below is
  // blue.
  EXPECT_EQ(s.Cell(1, 2).font, 0x0000FFu);  // a G1 in red
  EXPECT_EQ(s.Cell(1, 0).text, SJ(u8"2024年 5月26日(日)"));
  EXPECT_EQ(s.Cell(1, 0).font, 0x000080u);  // Sunday
  EXPECT_EQ(s.Cell(3, 0).font, 0xFF0000u);  // Saturday
  EXPECT_EQ(s.Cell(1, 1).text, SJ(u8"2東京8"));
  EXPECT_EQ(s.Cell(1, 3).text, SJ(u8"３歳"));
  EXPECT_EQ(s.Cell(1, 4).text, SJ(u8"  Ｇ１"));
  EXPECT_EQ(s.Cell(2, 5).text, SJ(u8"ダ1800m"));
  // The first character of the symbol decides column 6, N for 国際 and A for 混合. The (牝) in column 7
  // goes with the middle 2 of "020".
  EXPECT_EQ(s.Cell(1, 6).text, SJ(u8"国際"));
  EXPECT_EQ(s.Cell(2, 6).text, SJ(u8"混合"));
  EXPECT_EQ(s.Cell(3, 7).text, SJ(u8"(牝)"));
}

TEST_F(ScheListTest, TheUpcomingRaceOfTheCurrentYear) {
  Today(2024, 3, 10);
  std::vector<std::string> lines;
  // The race number is taken from the month and day, so 20240310 gives 310 and a wrong row is easy
  // to recognise in a failure.
  for (const char* day : {"20240225060102", "20240303060104", "20240310060106", "20240317060108"}) {
    lines.push_back(test::ScheduleLine(day, {Race(std::stoi(std::string(day).substr(4, 4)),
                                                  u8"ゼルク", 'C', 13, "000", 3, 2000, 11)}));
  }
  test::StoreScheduleLines(lines);
  ScheSchedule s = Opened(2024);
  EXPECT_EQ(s.SelectUpcoming(), 3);  // today's race
  Today(2024, 3, 11);
  EXPECT_EQ(s.SelectUpcoming(), 4);
  // The search goes by row order, not by nearness. In descending order row 1 is 17 March, which is
  // not before 11 March, so it is chosen at once.
  s.SortBy(0);  // newest first: the first row not before today
  EXPECT_EQ(s.SelectUpcoming(), 1);
  Today(2024, 12, 1);
  // Turns the order back to ascending, so the fallback to row 1 now means the oldest race, 25
  // February.
  s.SortBy(0);
  EXPECT_EQ(s.SelectUpcoming(), 1);  // none left: the first row
  Today(2025, 3, 10);
  // 0 is no row, since rows count from 1. It differs from the fallback above: a list of another
  // year gets no selection, not its first row.
  EXPECT_EQ(s.SelectUpcoming(), 0);  // another year
}

TEST_F(ScheListTest, ThePickResultOfARow) {
  StoreYear2024();
  ScheSchedule s = Opened(2024);
  // Race id, course flags, distance, weight type, race type, restriction
  // (weight type x 16 + restriction), symbol, grade and edition, name.
  EXPECT_EQ(s.PickResult(1),
            "20240526050208"
            "00"
            "2400"
            "04"
            "12"
            "64"
            "N00"
            "A"
            "091" +
                SJ(u8"ゼルクダービー"));
  EXPECT_EQ(s.PickResult(2),
            "20240526050208"
            "01"
            "1800"
            "03"
            "13"
            "48"
            "A00"
            "E"
            "010" +
                SJ(u8"むらさきＳ"));
  EXPECT_EQ(s.PickResult(3),
            "20240608050301"
            "00"
            "1600"
            "02"
            "13"
            "34"
            "020"
            "C"
            "005" +
                SJ(u8"ゴールデンヒンバＳ"));
  // Rows outside 1 to Count() give an empty string, both just past the end and at 0.
  EXPECT_EQ(s.PickResult(4), "");
  EXPECT_EQ(s.PickResult(0), "");
}

TEST_F(ScheListTest, ADayOpensItsResultsOrOffersSpecialRegistrations) {
  StoreYear2024();
  // Only the 26 May meeting gets a result, and the winner's name is left out. The winner columns
  // must therefore open from the key alone, without a horse record.
  test::StoreGradedResult("2024052605020812", 101, 8);
  ScheSchedule s = Opened(2024);
  const ScheDayOpen past = ScheDayOpenOf(*s.AtRow(1));
  EXPECT_EQ(past.kind, ScheDayOpen::kMeetingResults);
  EXPECT_EQ(past.meetingKey, "052428");
  // Next week without special registrations, then with those of its day.
  EXPECT_EQ(ScheDayOpenOf(*s.AtRow(3)).kind, ScheDayOpen::kNoResults);
  EXPECT_EQ(ScheDayOpenOf(*s.AtRow(3)).date6, "240608");
  const std::filesystem::path tk = SjisToPath(TokuFilePath("240608"));
  std::filesystem::create_directories(tk.parent_path());
  // The text is no real registration record. Having the file in place is what changes the answer
  // from kNoResults to kAskSpecialRegistrations.
  std::ofstream(tk, std::ios::binary) << "x\r\n";
  EXPECT_EQ(ScheDayOpenOf(*s.AtRow(3)).kind, ScheDayOpen::kAskSpecialRegistrations);
  // A past day the calendar does not know.
  ScheRaceRec unknown = *s.AtRow(1);
  unknown.raceId = "20240519050206";
  EXPECT_EQ(ScheDayOpenOf(unknown).kind, ScheDayOpen::kNoResults);
  // The winner's columns.
  const auto horse = ScheWinnerOpen(*s.AtRow(1), 10);
  ASSERT_TRUE(horse.has_value());
  ASSERT_TRUE(horse->Holds<DispUmaDataForRaceReq>());
  EXPECT_EQ(horse->Get<DispUmaDataForRaceReq>().horseKey, "21100001");
  // The meeting key 052428 followed by the two-digit race number 12.
  EXPECT_EQ(horse->Get<DispUmaDataForRaceReq>().raceKey, "05242812");
  const auto jockey = ScheWinnerOpen(*s.AtRow(1), 13);
  ASSERT_TRUE(jockey.has_value() && jockey->Holds<DispKisiDataReq>());
  EXPECT_EQ(jockey->Get<DispKisiDataReq>().person.KCCode, 1001);
  const auto trainer = ScheWinnerOpen(*s.AtRow(1), 14);
  ASSERT_TRUE(trainer.has_value() && trainer->Holds<DispChokDataReq>());
  EXPECT_EQ(trainer->Get<DispChokDataReq>().person.KCCode, 501);
  const auto pedigree = ScheWinnerOpen(*s.AtRow(1), 15);
  ASSERT_TRUE(pedigree.has_value() && pedigree->Holds<DispKettoHyoReq>());
  // Column 2 holds the race name, so there is no winner to open even though this row has one.
  EXPECT_FALSE(ScheWinnerOpen(*s.AtRow(1), 2).has_value());
  EXPECT_FALSE(ScheWinnerOpen(*s.AtRow(3), 10).has_value());  // no winner yet
  EXPECT_EQ(ScheLinkKey(*s.AtRow(1)),
            "052428"
            "00"
            "0526"
            "11"
            "2400");
}

class ScheSameRaceTest : public ScheListTest {
 protected:
  // The derby (special race 101) on the last Sunday of May of 2014 to 2024.
  void StoreEditions() {
    // The ids differ only in the year, which lets Days() rebuild the expected list from two years.
    std::vector<std::string> lines;
    for (int y = 2014; y <= 2024; ++y) {
      lines.push_back(
          test::ScheduleLine(std::to_string(y) + "0526050208",
                             {Race(101, u8"ゼルクダービー", 'A', 12, "N00", 4, 2400, 11)}));
    }
    test::StoreScheduleLines(lines);
  }
  // Lists the day ids newest first, both end years included and each followed by CR LF, exactly as
  // raceKeys is expected to hold them.
  static std::string Days(int from, int to) {
    std::string out;
    for (int y = to; y >= from; --y) out += std::to_string(y) + "0526050208\r\n";
    return out;
  }
};

TEST_F(ScheSameRaceTest, TheSameGradedRaceOverTenYearsOrSince2000) {
  StoreEditions();
  struct Case {
    const char* what;
    int month, day, tag;
    std::string days;
    int finishTo;
    bool sameCourse;
  };
  // The ten-year window moves on the second day after the 26 May race. On 27 May it still reaches
  // back to 2014, eleven days in all with this year's; from 28 May this year's edition counts as
  // one of the ten and 2014 drops out. Tag 11 adds the course, tag 13 widens the finish range to
  // 28, and tag 0 reads all stored years.
  const Case cases[] = {
      {"after this year's edition: it and the nine before", 5, 28, 10, Days(2015, 2024), 1, false},
      {"the day after it: still counted", 5, 27, 10, Days(2014, 2024), 1, false},
      {"before it: the ten previous (and this year's day)", 5, 20, 10, Days(2014, 2024), 1, false},
      {"same course only", 6, 1, 11, Days(2015, 2024), 1, true},
      {"every runner", 6, 1, 13, Days(2015, 2024), 28, false},
      {"since 2000", 6, 1, 0, Days(2014, 2024), 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Today(2024, c.month, c.day);
    ScheSchedule s = Opened(2024);
    // Starts as true, so the check below also shows that the call itself sets it to false when
    // editions are found.
    bool none = true;
    const auto req = ScheSameGradedRaceSearch(*s.AtRow(1), c.tag, &none);
    EXPECT_FALSE(none);
    ASSERT_TRUE(req.has_value());
    const RaceSearchCond& cond = req->cond;
    EXPECT_EQ(cond.listMode, 5);
    EXPECT_EQ(cond.rangeKind, 6);
    EXPECT_EQ(cond.raceKeys, c.days);
    EXPECT_EQ(cond.finishFrom, 1);
    EXPECT_EQ(cond.finishTo, c.finishTo);
    EXPECT_EQ(cond.specialRaceNo, 101);
    // The classes do not depend on the race's own grade. Elsewhere in these tests 7 is an other
    // special race and 8 a G3, so editions run under another grade still fit.
    EXPECT_EQ(cond.classes, (std::vector<int>{7, 8, 9, 10, 11, 12}));
    // Only "same course" narrows the distance, racecourse and track. In the other cases 0 and an
    // empty list leave them open.
    EXPECT_EQ(cond.distanceFrom, c.sameCourse ? 2400 : 0);
    EXPECT_EQ(cond.places, c.sameCourse ? std::vector<int>{5} : std::vector<int>{});
    EXPECT_EQ(cond.trackCode, c.sameCourse ? 11 : 0);
    EXPECT_TRUE(req->runAtOnce);
  }
  // A race without a special race number, and one not in the schedule files
  // of data kind 2 or 3.
  test::StoreScheduleLines({test::ScheduleLine("20240602050210",
                                               {Race(0, u8"無番号", 'E', 13, "000", 3, 1600, 11),
                                                Race(555, u8"他番号", 'E', 13, "000", 3, 1600, 11)},
                                               '1')});
  ScheSchedule s = Opened(2024);
  ASSERT_EQ(s.Count(), 3);
  bool none = false;
  // The two empty answers differ in the flag. Number 0 gives nothing to search for, so none is
  // false; number 555 was searched for without finding an edition, so none is true.
  EXPECT_FALSE(ScheSameGradedRaceSearch(*s.AtRow(2), 10, &none).has_value());
  EXPECT_FALSE(none);
  EXPECT_FALSE(ScheSameGradedRaceSearch(*s.AtRow(3), 10, &none).has_value());
  EXPECT_TRUE(none);
}

TEST_F(ScheListTest, TheSameConditionsAndTheListedRaces) {
  StoreYear2024();
  test::StoreGradedResult("2024052605020811", 101, 8);
  ScheSchedule s = Opened(2024);
  const DispRaceSearchReq same = ScheSameConditionSearch(*s.AtRow(3));
  const RaceSearchCond& c = same.cond;
  EXPECT_EQ(c.raceMode, 4);
  EXPECT_EQ(c.rangeKind, 1);
  // June with the month before and the month after it.
  EXPECT_EQ(c.months, (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(c.classes, (std::vector<int>{8}));  // Ｇ３
  EXPECT_EQ(c.ages, (std::vector<int>{3}));
  EXPECT_EQ(c.symbols, (std::vector<int>{1}));  // fillies and mares
  EXPECT_EQ(c.handicap, 0);
  EXPECT_EQ(c.distanceFrom, 1600);
  // From and to are both the race's own 1600m, so the search takes this distance only, not a range
  // around it.
  EXPECT_EQ(c.distanceTo, 1600);
  EXPECT_EQ(c.places, (std::vector<int>{5}));
  EXPECT_EQ(c.surfaces, (std::vector<int>{0}));
  EXPECT_EQ(c.finishTo, 1);
  // The request is prepared but not run at once, unlike the searches for the same graded race and
  // for the listed races.
  EXPECT_FALSE(same.runAtOnce);
  EXPECT_EQ(ScheSameConditionSearch(*s.AtRow(2)).cond.surfaces, (std::vector<int>{1}));
  EXPECT_EQ(ScheSameConditionSearch(*s.AtRow(2)).cond.classes, (std::vector<int>{7}));

  // Tag 0: the races already run; tag 1: every graded race of the year.
  const auto listed = ScheListedRacesSearch(s, 0);
  ASSERT_TRUE(listed.has_value());
  EXPECT_EQ(listed->cond.listMode, 5);
  EXPECT_EQ(listed->cond.rangeKind, 6);
  // Only the derby has a stored result, so the key list holds one entry: meeting key 052428 plus
  // race 11. The other race of that day and the June race add nothing.
  EXPECT_EQ(listed->cond.raceKeys, "05242811\r\n");
  EXPECT_EQ(listed->cond.classes, (std::vector<int>{11}));
  EXPECT_TRUE(listed->runAtOnce);
  const auto year = ScheListedRacesSearch(s, 1);
  ASSERT_TRUE(year.has_value());
  EXPECT_EQ(year->cond.raceMode, 4);
  EXPECT_EQ(year->cond.rangeKind, 2);
  // The range runs backwards: start is the later date and end the earlier one. With all years on,
  // end moves back to the first day of 2000.
  EXPECT_EQ(year->cond.start, "20241231");
  EXPECT_EQ(year->cond.end, "20240101");
  EXPECT_EQ(year->cond.classes, (std::vector<int>{11}));
  s.AllYears = true;
  EXPECT_EQ(ScheListedRacesSearch(s, 1)->cond.end, "20000101");
  ScheSchedule empty = Opened(2023);
  // 2023 has no schedule, so there are no rows to build keys from and no request is returned.
  EXPECT_FALSE(ScheListedRacesSearch(empty, 0).has_value());
}

TEST_F(ScheListTest, TheOutputsOfASortedList) {
  StoreYear2024();
  ScheSchedule s = Opened(2024);
  s.SortBy(2);  // by name: むらさきＳ, ゴールデンヒンバＳ, ゼルクダービー
  // The fields follow the header of tag 1: day id, weekday, name, grade, race type, track code and
  // distance. The expected lines are in name order and not in date order, which shows that the
  // outputs follow the list as sorted.
  const std::string csv[] = {
      SJ(u8"20240526050208,日,むらさきＳ,E,13,23,1800"),
      SJ(u8"20240608050301,土,ゴールデンヒンバＳ,C,13,11,1600"),
      SJ(u8"20240526050208,日,ゼルクダービー,A,12,11,2400"),
  };
  struct Case {
    int tag;
    std::vector<std::string> lines;
  };
  // Tags 2 and 3 add the grade in brackets for G1 and G3 but nothing for grade E; tag 3 also
  // shortens ゴールデン to Ｇ. In tag 20 the name is padded to 40 bytes: 10 + 30, 18 + 22 and 14 + 26, a
  // full-width character taking two.
  const Case cases[] = {
      {0, {csv[0], csv[1], csv[2]}},
      {1,
       {SJ(u8"レースID,曜日,レース名,グレード,競走種別コード,トラックコード,距離"), csv[0], csv[1],
        csv[2]}},
      {2,
       {SJ(u8"20240526,[東京]むらさきＳ"), SJ(u8"20240608,[東京]ゴールデンヒンバＳ(G3)"),
        SJ(u8"20240526,[東京]ゼルクダービー(G1)")}},
      {3,
       {SJ(u8"20240526,[東京]むらさきＳ"), SJ(u8"20240608,[東京]ＧヒンバＳ(G3)"),
        SJ(u8"20240526,[東京]ゼルクダービー(G1)")}},
      {20,
       {SJ(u8"2024年 5月26日(日) ２回東京８日目 むらさきＳ") + std::string(30, ' ') +
            SJ(u8" 特別 [３上] ダ1800m"),
        SJ(u8"2024年 6月 8日(土) ３回東京１日目 ゴールデンヒンバＳ") + std::string(22, ' ') +
            SJ(u8" Ｇ３ [３上] 芝1600m"),
        SJ(u8"2024年 5月26日(日) ２回東京８日目 ゼルクダービー") + std::string(26, ' ') +
            SJ(u8" Ｇ１ [３歳] 芝2400m")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(ScheOutputLines(s, c.tag), c.lines);
  }
  // A jump G1 in the formatted text.
  test::StoreScheduleLines({test::ScheduleLine(
      "20241222060508", {Race(7, u8"ゼルクジャンプ", 'F', 18, "000", 4, 4100, 54)}, '3', 2)});
  // Reload keeps the sort by name. ゼルクジャンプ comes before ゼルクダービー, so the jump race is the third
  // line, index 2. Its three-character JG1 is padded with a space to the width of the full-width
  // grades.
  s.Reload();
  EXPECT_EQ(ScheOutputLines(s, 20)[2], SJ(u8"2024年12月22日(日) ５回中山８日目 ゼルクジャンプ") +
                                           std::string(26, ' ') + SJ(u8" JG1  [３上] 障4100m"));
}

}  // namespace
}  // namespace zelq
