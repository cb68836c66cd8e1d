// The course-record list's core: the records the switches let through, the
// superseded ones, the cells, the order, the G1 list, the whole-list
// actions and the record race of a race, over RC records registered
// through the store.
#include "screens/courses/records/course_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "course_records_fixture.h"
#include "foundation/cp932.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/vga_colors.h"
#include "support/test_vlm.h"

namespace zelq {
namespace course_records_test {
namespace {

using test::RcSpec;
using test::StoreRc;

// Checks which stored records CourseRecordList lists, how its rows read and sort, and which race
// FindRecordRace finds. A test builds an RC record with Spec, changes the fields that matter,
// registers it with StoreRc and then calls Load with one racecourse number (8 is 京都) or with 0 for
// all of them. The switches and the list kind are set before Load, and the list is loaded again
// after a change. Cell and RowAt count records from row 1, while entries() counts from 0. Messages
// are read back from the recording messenger.
class CourseRecordsTest : public test::VlmTest {
 protected:
  RecordingMessenger& messenger() { return env_.messenger(); }
};

// Returns the ids in ascending order, so a test can check which records are listed without
// depending on the display order.
std::vector<std::string> SortedIds(const CourseRecordList& list) {
  std::vector<std::string> ids;
  for (const CourseRecordEntry& e : list.entries()) ids.push_back(e.raceId);
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Cell text is Shift_JIS; it is converted here so it can be compared with the UTF-8 literals of
// the tests. Columns count from 0, records from row 1.
std::string Text(const CourseRecordList& list, int column, int row) {
  return SjisToUtf8(list.Cell(column, row, vga::kWhite).text);
}

// Fields not passed keep the RcSpec defaults, among them kind 2, time 1323 and making date
// 20201102, so a test that depends on one of these sets it itself.
RcSpec Spec(const char* raceId, int distance, int track, int raceKind = 13) {
  RcSpec s;
  s.raceId = raceId;
  s.distance = distance;
  s.track = track;
  s.raceKind = raceKind;
  return s;
}

TEST_F(CourseRecordsTest, TheSwitchesOfAllRacecoursesLetThroughTheirRecords) {
  const char* flat = "2020110108050811";        // 京都, flat
  const char* jump = "2020122706050810";        // 中山, jump
  const char* arab = "1995060409030405";        // 阪神, Arab
  const char* oldNiigata = "1999081604020611";  // 新潟 of 1999
  const char* niigata = "2001081904020611";     // 新潟 of 2001
  ASSERT_TRUE(StoreRc(Spec(flat, 1600, 17)));
  ASSERT_TRUE(StoreRc(Spec(jump, 3200, 51, 18)));
  ASSERT_TRUE(StoreRc(Spec(arab, 1400, 17, 22)));
  // Both 新潟 records carry place 04 and differ in their year: with the switch off, the 1999 one
  // drops out and the 2001 one stays. The two dates do not pin down the exact day of the change.
  ASSERT_TRUE(StoreRc(Spec(oldNiigata, 1000, 10)));
  ASSERT_TRUE(StoreRc(Spec(niigata, 2000, 11)));
  // The first case has all three switches off, and each of the others turns on one alone, so an
  // extra id can be traced to its switch. The ids may stand in any order, as both sides are sorted
  // before the comparison.
  const struct {
    bool arab, jump, oldNiigata;
    std::vector<std::string> ids;
  } cases[] = {
      {false, false, false, {niigata, flat}},
      {false, false, true, {oldNiigata, niigata, flat}},
      {false, true, false, {niigata, flat, jump}},
      {true, false, false, {arab, niigata, flat}},
  };
  for (const auto& c : cases) {
    CourseRecordList list;
    list.withArab = c.arab;
    list.withJump = c.jump;
    list.withOldNiigata = c.oldNiigata;
    std::vector<int> read;
    // The callback receives the numbers 1 to 10 once each in ascending order, including
    // racecourses without a record: only 4, 6, 8 and 9 hold one here.
    EXPECT_TRUE(list.Load(0, [&](int place) { read.push_back(place); }));
    std::vector<std::string> want = c.ids;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(SortedIds(list), want) << c.arab << c.jump << c.oldNiigata;
    EXPECT_EQ(read, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  }
  // One racecourse reads its own file only.
  CourseRecordList kyoto;
  EXPECT_TRUE(kyoto.Load(8));
  EXPECT_EQ(SortedIds(kyoto), std::vector<std::string>{flat});
  // With no record stored for racecourse 1 the list stays empty, and Load reports that by
  // returning false.
  CourseRecordList sapporo;
  EXPECT_FALSE(sapporo.Load(1));
}

TEST_F(CourseRecordsTest, ARaceIdReadTwiceIsListedOnceAsFirstRead) {
  ASSERT_TRUE(StoreRc(Spec("2020110108050811", 1600, 17)));
  // The store accepts this second record too; the duplicate is dropped on loading, where the 1600
  // m record read first wins over the 1800 m one.
  ASSERT_TRUE(StoreRc(Spec("2020110108050811", 1800, 17)));
  CourseRecordList list;
  ASSERT_TRUE(list.Load(8));
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.entries()[0].distance, 1600);
}

TEST_F(CourseRecordsTest, SupersededRecordsAndReferenceTimesShowOnlyWithTheHistory) {
  // All four share racecourse, distance and track, so they compete for one course. Times are
  // written MSSt: 2243 is 2:24.3, the fastest of kind 2. The 2019 reference time, 2239, is faster
  // still but has kind 3.
  const struct {
    const char* id;
    int time, kind;
  } records[] = {{"2018052705021011", 2243, 2},
                 {"2010053005021211", 2250, 2},
                 {"2005052905021211", 2260, 2},
                 {"2019052605021011", 2239, 3}};
  for (const auto& r : records) {
    RcSpec s = Spec(r.id, 2400, 11);
    s.time = r.time;
    s.kind = r.kind;
    ASSERT_TRUE(StoreRc(s));
  }
  CourseRecordList list;
  ASSERT_TRUE(list.Load(5));
  ASSERT_EQ(list.Count(), 1);
  // The asterisk and the red font mark the standing record. The faster reference time does not
  // displace it.
  EXPECT_EQ(Text(list, 3, 1), "*2.24.3");
  EXPECT_EQ(list.Cell(3, 1, vga::kWhite).font, vga::kRed);

  list.withHistory = true;
  ASSERT_TRUE(list.Load(5));
  // Four rows, not five: loading again replaces the entries of the earlier Load instead of adding
  // to them.
  ASSERT_EQ(list.Count(), 4);
  // Oldest first: the course is the same, the race date orders them.
  EXPECT_EQ(Text(list, 3, 1), " 2.26.0");
  EXPECT_EQ(Text(list, 3, 2), " 2.25.0");
  EXPECT_EQ(Text(list, 3, 3), "*2.24.3");
  // The standing record keeps its asterisk with the history on; the superseded records and the
  // reference time get a blank in its place, so the times stay aligned.
  EXPECT_EQ(Text(list, 3, 4), " 2.23.9");
  EXPECT_EQ(list.Cell(3, 4, vga::kWhite).font, vga::kGreen);
  EXPECT_TRUE(list.RowAt(4)->history);
}

TEST_F(CourseRecordsTest, TheCellsOfARecordAndOfANewCourse) {
  // Track 18 differs from the default 17 by the outer course: its cell reads 外 and is blue.
  RcSpec outer = Spec("2020110108050811", 1600, 18);
  outer.grade = 'A';
  ASSERT_TRUE(StoreRc(outer));
  RcSpec fresh = Spec("2021010508010101", 1800, 17);
  // Kind 0 makes this a new course. The record still carries the default time and horse name, so
  // the blank cells checked below come from the kind, not from missing data.
  fresh.kind = 0;
  ASSERT_TRUE(StoreRc(fresh));
  CourseRecordList list;
  ASSERT_TRUE(list.Load(8));
  ASSERT_EQ(list.Count(), 2);
  // Sorted by racecourse, class, surface and distance: 1600 first.
  EXPECT_EQ(Text(list, 0, 1), "京都");
  EXPECT_EQ(Text(list, 1, 1), "芝1600外(右)");
  EXPECT_EQ(list.Cell(1, 1, vga::kWhite).font, vga::kBlue);
  EXPECT_EQ(Text(list, 2, 1), "古馬");
  EXPECT_EQ(Text(list, 3, 1), "*1.32.3");
  EXPECT_EQ(Text(list, 4, 1), "xゼルクタイム");  // not in the local horse index
  EXPECT_EQ(list.Cell(4, 1, vga::kWhite).font, vga::kGray);
  EXPECT_EQ(Text(list, 5, 1), "牡3");
  EXPECT_EQ(Text(list, 6, 1), "2020.11. 1");
  EXPECT_EQ(list.Cell(7, 1, vga::kWhite).font, vga::kRed);
  EXPECT_EQ(Text(list, 8, 1), "騎手一郎");
  // Column 10 shows the making date, 20201102, and column 6 the race date, 20201101. A one-digit
  // day is padded with a space.
  EXPECT_EQ(Text(list, 10, 1), "2020.11. 2");

  EXPECT_EQ(Text(list, 1, 2), "芝1800(右)");
  EXPECT_EQ(Text(list, 3, 2), "  新設");
  // Column 5 is not among the cells checked as blank.
  for (int column : {4, 6, 7, 8, 9}) EXPECT_EQ(Text(list, column, 2), "") << column;
}

TEST_F(CourseRecordsTest, TheSameTitleTwiceReversesAndAReloadSortsAscending) {
  // Distance, time and date each give a different order, so the years alone tell which key sorted
  // the rows: by time 2019, 2020, 2018, by date 2018, 2019, 2020.
  const struct {
    const char* id;
    int distance, time;
  } records[] = {{"2020110108050811", 1600, 1323},
                 {"2019110308050811", 1200, 1072},
                 {"2018110408050811", 2000, 1580}};
  for (const auto& r : records) {
    RcSpec s = Spec(r.id, r.distance, 17);
    s.time = r.time;
    ASSERT_TRUE(StoreRc(s));
  }
  CourseRecordList list;
  ASSERT_TRUE(list.Load(8));
  // Joins the years of column 6 from the top row down; each record has a year of its own, so the
  // string identifies the row order.
  const auto dates = [&] {
    std::string d;
    for (int row = 1; row <= list.Count(); ++row) d += Text(list, 6, row).substr(0, 4) + " ";
    return d;
  };
  list.SortByColumn(6);
  EXPECT_EQ(dates(), "2018 2019 2020 ");
  // The title of the sorted column has a black background, the others silver.
  EXPECT_EQ(list.HeaderCell(6).back, vga::kBlack);
  EXPECT_EQ(list.HeaderCell(0).back, vga::kSilver);
  list.SortByColumn(6);
  EXPECT_TRUE(list.reverse);
  EXPECT_EQ(dates(), "2020 2019 2018 ");
  // Choosing another column starts ascending again, although the date column was reversed just
  // before.
  list.SortByColumn(3);  // by time: 1200, 1600, 2000
  EXPECT_EQ(dates(), "2019 2020 2018 ");
  list.SortByColumn(3);
  // Load keeps the sort column but drops the reversal that the second click on column 3 set.
  ASSERT_TRUE(list.Load(8));
  EXPECT_EQ(list.sortColumn, 3);
  EXPECT_FALSE(list.reverse);
  EXPECT_EQ(dates(), "2019 2020 2018 ");
}

TEST_F(CourseRecordsTest, TheG1ListShowsARaceOfSeveralYearsOnceItsLatest) {
  // The three share special number 0011 and count as one race. The latest year is stored second,
  // so neither the first nor the last one stored is the right answer.
  for (const char* id : {"2018110408050811", "2020110108050811", "2019110308050811"}) {
    RcSpec s = Spec(id, 1600, 17);
    s.identity = '2';
    s.specialNo = "0011";
    ASSERT_TRUE(StoreRc(s));
  }
  RcSpec other = Spec("2019042805030611", 3200, 17);
  other.identity = '2';
  other.specialNo = "0012";
  ASSERT_TRUE(StoreRc(other));
  ASSERT_TRUE(StoreRc(Spec("2017110508050811", 1400, 17)));  // a course record
  CourseRecordList list;
  list.listKind = 1;
  ASSERT_TRUE(list.Load(0));
  EXPECT_EQ(SortedIds(list), (std::vector<std::string>{"2019042805030611", "2020110108050811"}));
  list.withHistory = true;
  ASSERT_TRUE(list.Load(0));
  // The history adds the two earlier years of race 0011 to the two rows; the plain course record
  // of 2017 stays out because its identity is '1'.
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(SjisToUtf8(list.Caption()), "Ｇ１レコード一覧");
}

TEST_F(CourseRecordsTest, WholeListActionsWithoutHorsesSaySo) {
  CourseRecordList empty;
  EXPECT_FALSE(empty.Load(5));
  EXPECT_FALSE(empty.CopyNames());
  EXPECT_FALSE(empty.SendHorses({}));
  // A new course gives a list with one row but no horse, so the actions must refuse here as they
  // do on the empty list.
  RcSpec fresh = Spec("2021010508010101", 1800, 17);
  fresh.kind = 0;
  fresh.horse = "0000000000";
  fresh.horseName = "";
  ASSERT_TRUE(StoreRc(fresh));
  CourseRecordList list;
  ASSERT_TRUE(list.Load(8));
  EXPECT_FALSE(list.CopyNames());
  EXPECT_FALSE(list.SendHorses({}));
  // Two messages per list, in call order. The failed Load of the empty list adds none.
  const std::vector<std::string> want = {"有効な馬名がありません", "有効な馬データがありません",
                                         "有効な馬名がありません", "有効な馬データがありません"};
  std::vector<std::string> got;
  for (const std::string& t : messenger().texts()) got.push_back(SjisToUtf8(t));
  EXPECT_EQ(got, want);
  // The race keys need no horse, so the same row still yields its line, ended by CR LF.
  EXPECT_EQ(list.RaceKeyLines(), RaceIdToRaceKey("2021010508010101") + "\r\n");
}

TEST_F(CourseRecordsTest, TheRecordRaceOfARaceIsTheLatestBeforeIt) {
  const struct {
    const char* id;
    int kind;
  } records[] = {{"2010053005021211", 2}, {"2018052705021011", 2}, {"2019052605021011", 3}};
  for (const auto& r : records) {
    RcSpec s = Spec(r.id, 2400, 11);
    s.kind = r.kind;
    ASSERT_TRUE(StoreRc(s));
  }
  const struct {
    const char* race;
    // For the 2020 race the 2019 entry is nearer but is a reference time, so 2018 is found. The
    // last two cases find none: 2005 lies before every record, and a race is not its own record
    // race.
    const char* found;
  } cases[] = {{"2020053105021211", "2018052705021011"},
               {"2015053105021211", "2010053005021211"},
               {"2005052905021211", ""},
               {"2010053005021211", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(FindRecordRace(c.race, 2400, 0, 13, 11), c.found) << c.race;
  }
  // Another class, surface or distance has no record race here.
  EXPECT_EQ(FindRecordRace("2020053105021211", 2400, 0, 11, 11), "");
  EXPECT_EQ(FindRecordRace("2020053105021211", 2400, 1, 13, 24), "");
  EXPECT_EQ(FindRecordRace("2020053105021211", 2000, 0, 13, 11), "");
}

}  // namespace
}  // namespace course_records_test
}  // namespace zelq
