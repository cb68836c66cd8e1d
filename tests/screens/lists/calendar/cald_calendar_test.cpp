// The meeting calendar over a schedule fixture and the racing calendar: the
// day list, the cells, the emphasis and day memos, the graded races, what a
// day opens, the outputs and the meeting counts.
#include "screens/lists/calendar/cald_calendar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/external_files.h"
#include "foundation/sjis_literal.h"
#include "../schedule/sche_fixture.h"
#include "support/calendar_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::ScheFixtureRace;

// Checks CaldCalendar without a window, from the source of its days to the texts and colours of
// its cells, its outputs and its counts. WriteSchedule puts a yearly schedule file into the test
// environment, and Opened returns a calendar opened on a year, so the file has to be written
// first. A later change of source or year takes effect through LoadYear, and the memo dates follow
// Emphasis only after LoadDiaryDates. Emphasis and ShowDates alone change what Cell answers at
// once.
class CaldCalendarTest : public test::VlmTest {
 protected:
  // 2024 (today 1 June): 11 May 京都 2-1; 26 May 東京 2-8 with a G1 and
  // 京都 2-10; 2 June
  // 東京 meeting 10 day 2, 阪神 3-1 and 函館 1-5 (its line twice); 8 June
  // 東京 3-1 of data kind 1; 9 June 東京 3-2 cancelled (data kind 9).
  static void WriteSchedule() {
    // The full and the short name differ so that the tests can tell which of them a text uses.
    const ScheFixtureRace derby{101, SJ(u8"ゼルクダービー"), 'A', 12, "N00", 4, 2400, 11,
                                91,  SJ(u8"ゼルクＤ")};
    // Each key is the date, then two digits each for racecourse, meeting and day: 20240526050208
    // is 26 May, racecourse 05, meeting 2, day 8.
    const std::vector<std::string> lines = {
        test::ScheduleLine("20240511080201", {}, '3', 1),
        test::ScheduleLine("20240526050208", {derby}, '3', 2),
        test::ScheduleLine("20240526080210", {}, '3', 2),
        test::ScheduleLine("20240602051002", {}, '3', 2),
        test::ScheduleLine("20240602090301", {}, '3', 2),
        test::ScheduleLine("20240602020105", {}, '3', 2),
        test::ScheduleLine("20240602020105", {}, '3', 2),
        test::ScheduleLine("20240608050301", {}, '1', 1),
        test::ScheduleLine("20240609050302", {}, '9', 2),
    };
    const std::filesystem::path file = SjisToPath(ScheduleFilePath("2024"));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Written in binary and with nothing added between records, so the file holds exactly the
    // bytes ScheduleLine gives.
    for (const std::string& l : lines) out << l;
  }
  static CaldCalendar Opened(int year) {
    CaldCalendar c;
    c.Open(year);
    return c;
  }
};

TEST_F(CaldCalendarTest, TheDaysOfTheScheduleFile) {
  WriteSchedule();
  const CaldCalendar c = Opened(2024);
  // One string per day: the date followed by six digits for each meeting. The repeated 函館 line
  // stays in as a second 020105, while the cancelled 9 June leaves no day at all.
  EXPECT_EQ(c.Days,
            (std::vector<std::string>{"20240511080201", "20240526050208080210",
                                      "20240602051002090301020105020105", "20240608050301"}));
  ASSERT_EQ(c.GradedLines.size(), 1u);
  struct Case {
    int month, day, area;
    const char* text;
  };
  // The literals are split because a hexadecimal escape takes every hex digit that follows:
  // "\x8C8" would be read as one escape.
  const Case cases[] = {
      {5, 26, 0,
       "2\x93\x8C"
       "8"},  // 2東8
      {5, 26, 1,
       "2\x8B\x9E"
       "10"},  // 2京10
      {5, 26, 2, ""},
      {6, 2, 0,
       "0\x93\x8C"
       "2"},  // meeting 10: its last digit only
      {6, 2, 1,
       "3\x8D\xE3"
       "1"},  // 3阪1
      {6, 2, 2,
       "1\x94\x9F"
       "5"},  // 1函5
      {6, 8, 0,
       "3\x93\x8C"
       "1"},
      {6, 9, 0, ""},  // cancelled
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.month) + "/" + std::to_string(k.day) + " " +
                 std::to_string(k.area));
    EXPECT_EQ(c.CellMeeting(k.month, k.day, k.area, false, false), k.text);
  }
  // The last argument asks for the full key instead of the short text, and there meeting 10 keeps
  // both digits.
  EXPECT_EQ(c.CellMeeting(6, 2, 0, false, true), "20240602051002");
  // Row 0 is the header and each month takes three area rows, so May starts at row 13; the column
  // is the day.
  EXPECT_EQ(c.Cell(1 + 3 * 4, 26).text, SJ(u8"2東8"));  // May, area row 0
  EXPECT_TRUE(c.Cell(1 + 3 * 4 + 1, 26).small);         // 2京10: five bytes
  // Nothing is read before the opening.
  CaldCalendar closed;
  closed.LoadYear(2024);
  EXPECT_TRUE(closed.Days.empty());
}

TEST_F(CaldCalendarTest, TheRacingCalendarWithoutOrInsteadOfTheScheduleFile) {
  // These keys have sixteen digits, and the last two are dropped in Days: 2024052605020801 becomes
  // 20240526 and 050208. The two entries of 26 May join into one day.
  test::StoreCalendarDays({"2024052605020801", "2024052608021001", "2024060209030101"});
  CaldCalendar c = Opened(2024);  // no schedule file
  EXPECT_EQ(c.Days, (std::vector<std::string>{"20240526050208080210", "20240602090301"}));
  WriteSchedule();
  // The schedule file exists by now, so the same result as before shows that the flag makes
  // LoadYear pass it over.
  c.NotUseSchedule = true;
  c.LoadYear(2024);
  EXPECT_EQ(c.Days, (std::vector<std::string>{"20240526050208080210", "20240602090301"}));
  c.NotUseSchedule = false;
  c.LoadYear(2024);
  EXPECT_EQ(c.Days.size(), 4u);
  // A year with neither.
  c.LoadYear(2023);
  EXPECT_TRUE(c.Days.empty());
}

TEST_F(CaldCalendarTest, CellsOfDaysEmphasisAndDayMemos) {
  WriteSchedule();
  CaldCalendar c = Opened(2024);
  const int feb = 1 + 3 * 1;
  EXPECT_TRUE(c.Cell(feb, 29).exists);  // a leap year
  EXPECT_FALSE(c.Cell(feb, 30).exists);
  CaldCalendar other = Opened(2023);
  EXPECT_FALSE(other.Cell(feb, 29).exists);
  EXPECT_TRUE(other.Cell(feb, 28).exists);
  // Headers: day numbers, the month in the middle row.
  EXPECT_EQ(c.Cell(0, 5).text, SJ(u8" ５"));
  // Row 37 follows December's rows 34 to 36 and repeats the day numbers under the grid.
  EXPECT_EQ(c.Cell(37, 31).text, SJ(u8" 31"));
  EXPECT_EQ(c.Cell(1 + 3 * 5 + 1, 0).text, SJ(u8"６月"));
  // Today, odd and even months; meeting texts maroon and navy.
  const int june = 1 + 3 * 5;
  // Colours are 0xBBGGRR, so the font 0x000080 below is maroon and 0x800000 navy.
  EXPECT_EQ(c.Cell(june, 1).back, 0xC0C0FFu);
  EXPECT_EQ(c.Cell(june, 3).back, 0xFFFFD0u);
  EXPECT_EQ(c.Cell(june, 2).font, 0x000080u);
  EXPECT_EQ(c.Cell(june + 1, 2).font, 0x800000u);
  // "東京" emphasised: its cells lime in every area row they stand in.
  c.Emphasis = 5;
  EXPECT_EQ(c.Cell(june, 2).back, 0x00FF00u);
  EXPECT_EQ(c.Cell(june, 8).back, 0x00FF00u);
  EXPECT_NE(c.Cell(june + 1, 2).back, 0x00FF00u);
  c.Emphasis = 2;  // 函館, on the third row
  EXPECT_EQ(c.Cell(june + 2, 2).back, 0x00FF00u);
  // "日付・曜日": the empty cells show the date.
  c.Emphasis = 0;
  c.ShowDates = true;
  // The three area rows of an empty day share the date out: month, day and weekday.
  EXPECT_EQ(c.Cell(june, 3).text, SJ(u8"６月"));
  EXPECT_EQ(c.Cell(june + 1, 3).text, SJ(u8"３日"));
  EXPECT_EQ(c.Cell(june + 2, 3).text, SJ(u8"月"));
  c.ShowDates = false;
  EXPECT_EQ(c.Cell(june, 3).text, "");
  // A day memo, in lower case: orange with "本日メモ", its date shown.
  const std::filesystem::path folder =
      SjisToPath(GetExternalFolder(kExternalDiary, "00240000", "0101"));
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of the statement, so the file is complete before
  // LoadDiaryDates looks for it.
  std::ofstream(folder / "di240604.txt") << "memo";
  std::ofstream(folder / "DI230604.TXT") << "another year";
  c.Emphasis = kCaldEmphasisDiary;
  c.LoadDiaryDates();
  // The date is taken from the file name whatever its case, and the memo of 2023 is left out
  // because the open year is 2024.
  EXPECT_EQ(c.DiaryDates, (std::set<std::string>{"240604"}));
  EXPECT_EQ(c.Cell(june, 4).back, 0x0080FFu);
  EXPECT_EQ(c.Cell(june, 4).text, SJ(u8"６月"));
  EXPECT_EQ(c.Cell(june, 5).back, 0xFFFFD0u);
  // The folder may be separated by either kind of slash; the two digits after DI must match the
  // open year.
  EXPECT_TRUE(c.IsDiaryOfYear("/memo/DI240611.TXT"));
  EXPECT_TRUE(c.IsDiaryOfYear("C:\\memo\\di240611.txt"));
  EXPECT_FALSE(c.IsDiaryOfYear("/memo/DI230611.TXT"));
  c.Emphasis = 0;
  // With another emphasis chosen, loading empties the set.
  c.LoadDiaryDates();
  EXPECT_TRUE(c.DiaryDates.empty());
}

TEST_F(CaldCalendarTest, WhatADayOpensAndItsGradedRaces) {
  WriteSchedule();
  const CaldCalendar c = Opened(2024);
  struct Case {
    const char* what;
    int month, day, area;
    CaldDayOpen::Kind kind;
    const char* key;
    bool cardNotYet;
  };
  // Today is 1 June, and it is treated like a past day. The card counts as not yet there from
  // three days ahead, so 3 June passes and 4 June does not. The key 052428 is racecourse 05, year
  // 24, meeting 2, day 8.
  const Case cases[] = {
      {"a past central meeting", 5, 26, 0, CaldDayOpen::kMeetingResults,
       "05242"
       "8",
       false},
      {"a past day without one", 5, 26, 2, CaldDayOpen::kLocalResults, "", false},
      {"today", 6, 1, 0, CaldDayOpen::kLocalResults, "", false},
      {"two days ahead: its card may be there", 6, 3, 0, CaldDayOpen::kFuture, "", false},
      {"three days ahead", 6, 4, 0, CaldDayOpen::kFuture, "", true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const CaldDayOpen open = c.DayOpenOf(k.month, k.day, k.area);
    EXPECT_EQ(open.kind, k.kind);
    EXPECT_EQ(open.meetingKey, k.key);
    EXPECT_EQ(open.cardNotYet, k.cardNotYet);
  }
  // With true the two days' lead of a race card is allowed; with false, as for results, tomorrow
  // is already too early. A refusal also shows a message naming the kind of data.
  EXPECT_FALSE(c.IsNotYetProvided(6, 3, SJ(u8"出馬表"), true));
  EXPECT_TRUE(c.IsNotYetProvided(6, 4, SJ(u8"出馬表"), true));
  EXPECT_TRUE(c.IsNotYetProvided(6, 2, SJ(u8"成績"), false));
  EXPECT_EQ(env_.messenger().texts().back(),
            SJ(u8"この日の成績データはまだ提供されていません.\r\n\r\n日付を確認してください."));
  int count = 0;
  // Form 2 puts the racecourse in front and uses the short name with the grade directly behind it.
  // Forms 0 and 1 use the full name, form 1 inside a sentence.
  EXPECT_EQ(c.GradedRacesText("240526", 2, &count), SJ(u8"[東京] ゼルクＤＧ１ (芝2400m)"));
  EXPECT_EQ(count, 1);
  EXPECT_EQ(c.GradedRacesText("240526", 0), SJ(u8"ゼルクダービー Ｇ１ (芝2400m)"));
  EXPECT_EQ(c.GradedRacesText("240526", 1),
            SJ(u8"この日は 東京競馬場 で【 ゼルクダービー Ｇ１ (芝2400m) 】が行われる予定です."));
  // A day without graded races sets the count back to 0 from the 1 left by the call above.
  EXPECT_EQ(c.GradedRacesText("240602", 2, &count), "");
  EXPECT_EQ(count, 0);
  // The meeting key 052428 is followed by 00 and then by month and day, 0526.
  EXPECT_EQ(CaldCalendar::LinkKey("20240526050208"),
            "052428"
            "00"
            "0526");
}

TEST_F(CaldCalendarTest, TheOutputsOfTheYear) {
  WriteSchedule();
  CaldCalendar c = Opened(2024);
  struct Case {
    int tag;
    std::vector<std::string> lines;
  };
  // Tags 0 to 2 give one line per meeting, tags 20 and 21 one line per day, and adding 100 keeps
  // only the days from today on. The doubled 函館 meeting comes out once. In the daily forms an
  // empty area is filled with blanks, 6 for tag 20 and 16 for tag 21, so 京都 alone on 11 May still
  // stands in the second place.
  const Case cases[] = {
      {0,
       {"20240511080201", "20240526050208", "20240526080210", "20240602051002", "20240602090301",
        "20240602020105", "20240608050301"}},
      {1,
       {SJ(u8"20240511,2京1"), SJ(u8"20240526,2東8"), SJ(u8"20240526,2京10"), SJ(u8"20240602,0東2"),
        SJ(u8"20240602,3阪1"), SJ(u8"20240602,1函5"), SJ(u8"20240608,3東1")}},
      {2,
       {SJ(u8"20240511,２回京都１日目"), SJ(u8"20240526,２回東京８日目"),
        SJ(u8"20240526,２回京都10日目"), SJ(u8"20240602,10回東京２日目"),
        SJ(u8"20240602,３回阪神１日目"), SJ(u8"20240602,１回函館５日目"),
        SJ(u8"20240608,３回東京１日目")}},
      {20,
       {SJ(u8"2024. 5.11") + std::string(6, ' ') + SJ(u8"  2京1      "),
        SJ(u8"2024. 5.26  2東8  2京10      "), SJ(u8"2024. 6. 2  0東2  3阪1  1函5"),
        SJ(u8"2024. 6. 8  3東1") + std::string(12, ' ')}},
      {21,
       {SJ(u8"2024年 5月11日") + std::string(16, ' ') + SJ(u8"  ２回京都１日目") +
            std::string(16, ' '),
        SJ(u8"2024年 5月26日  ２回東京８日目  ２回京都10日目") + std::string(16, ' '),
        SJ(u8"2024年 6月 2日  10回東京２日目  ３回阪神１日目  １回函館５日目"),
        SJ(u8"2024年 6月 8日  ３回東京１日目") + std::string(32, ' ')}},
      // "本日以降": from today, 1 June.
      {101,
       {SJ(u8"20240602,0東2"), SJ(u8"20240602,3阪1"), SJ(u8"20240602,1函5"),
        SJ(u8"20240608,3東1")}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.tag);
    EXPECT_EQ(c.OutputLines(k.tag), k.lines);
  }
  // "本日以降" of a past year writes nothing.
  c.LoadYear(2023);
  EXPECT_TRUE(c.OutputLines(100).empty());
}

TEST_F(CaldCalendarTest, TheMeetingCounts) {
  WriteSchedule();
  const CaldCalendar c = Opened(2024);
  // After the bracket and one space each meeting number has a slot two bytes wide holding its
  // count of days. 東京 held meetings 2, 3 and 10: one empty slot, two marks, six empty slots (12
  // spaces), one mark. The doubled 函館 line counts once and the cancelled day not at all. The
  // totals add up the racecourses, 1+3+1+1 = 6 meetings and 1+3+2+1 = 7 days, so 26 May counts for
  // both 東京 and 京都.
  const std::string expected =
      SJ(u8"◆2024年 開催日程\r\n"
         u8"場所  回数 実日数 回別実日数\r\n"
         u8"札幌 計 0回( 0日)\r\n"
         u8"函館 計 1回( 1日) ①\r\n"
         u8"福島 計 0回( 0日)\r\n"
         u8"新潟 計 0回( 0日)\r\n"
         u8"東京 計 3回( 3日)   ①①            ①\r\n"
         u8"中山 計 0回( 0日)\r\n"
         u8"中京 計 0回( 0日)\r\n"
         u8"京都 計 1回( 2日)   ②\r\n"
         u8"阪神 計 1回( 1日)     ①\r\n"
         u8"小倉 計 0回( 0日)\r\n"
         u8"合計  6回 /   7日");
  EXPECT_EQ(c.MeetingCountText(SJ(u8"2024年 開催日程")), expected);
}

}  // namespace
}  // namespace zelq
