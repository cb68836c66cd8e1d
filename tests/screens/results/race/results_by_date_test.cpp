// The results-by-date list over the racing calendar: the days newest first,
// the area slots, the place filter, the stripes, the opening year, and the
// main race's text with its grade prefix.
#include "screens/results/race/results_by_date.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "results_fixture.h"
#include "store/store_state.h"
#include "support/calendar_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class ResultsByDateTest : public test::VlmTest {
 protected:
  // Three race days of 2024: 東京, 京都 and 新潟 on 26 May, 東京, 京都 and
  // 函館 on 1 and 2 June (函館's 1st meeting, days 1 and 2), and 東京's
  // 10th day of its 3rd meeting on 9 June.
  static void StoreDays() {
    test::StoreCalendarDays({"2024052605020801", "2024052608020801", "2024052604010601",
                             "2024060105030101", "2024060108030101", "2024060102010101",
                             "2024060205030201", "2024060208030201", "2024060202010201",
                             "2024060905031001"});
  }
};

TEST_F(ResultsByDateTest, DateModeGivesTheDaysNewestFirstWithTheirAreaSlots) {
  StoreDays();
  ResultsByDate list;
  list.LoadYear(2024);
  ASSERT_EQ(list.rowCount(), 4);
  EXPECT_EQ(list.dayCount, 10);
  struct Row {
    const char* date;
    std::array<const char*, 3> slots;
  };
  const Row rows[] = {
      {"20240609", {"05243A", "", ""}},  // day 10 as an upper-case hexadecimal digit
      {"20240602", {"052432", "082432", "022412"}},
      {"20240601", {"052431", "082431", "022411"}},
      {"20240526", {"052428", "082428", "042416"}},
  };
  for (int r = 0; r < 4; ++r) {
    const SeiMenuLine* line = list.LineOfRow(r);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->key, rows[r].date);
    for (size_t slot = 0; slot < 3; ++slot) EXPECT_EQ(line->file.MeetingKeys[slot], rows[r].slots[slot]) << r << slot;
    EXPECT_EQ(list.MeetingKeyAt(r, 2), rows[r].slots[0]);
  }
  EXPECT_EQ(list.LineOfRow(4), nullptr);
  // A double click on the date or the WIN5 column opens no meeting.
  EXPECT_EQ(list.MeetingKeyAt(1, 0), "");
  EXPECT_EQ(list.MeetingKeyAt(1, 1), "");
  EXPECT_EQ(list.MeetingKeyAt(1, 3), "082432");
  EXPECT_EQ(list.StatusText(), SJ(u8"総日数  4 日分  (のべ 10 日開催)"));
  // Cells: the date in blue in odd months and maroon in even ones, the
  // meeting as "５回東京２日目".
  const SeiMenuCell june = list.Cell(0, 0, 0xFFFFFF);
  EXPECT_EQ(june.text, SJ(u8"2024年 6月 9日(日)"));
  EXPECT_EQ(june.font, 0x000080u);
  EXPECT_EQ(list.Cell(3, 0, 0xFFFFFF).font, 0xFF0000u);
  EXPECT_EQ(list.Cell(1, 2, 0xFFFFFF).text, SJ(u8"３回東京２日目"));
  EXPECT_EQ(list.Cell(1, 1, 0xFFFFFF).text, "  ");
}

TEST_F(ResultsByDateTest, NiigataFilterAndTheLineModes) {
  StoreDays();
  ResultsByDate list;
  // 新潟 only: its day alone, in its own slot.
  list.placeFilter = 4;
  list.LoadYear(2024);
  ASSERT_EQ(list.rowCount(), 1);
  EXPECT_EQ(list.dayCount, 1);
  EXPECT_EQ(list.lines[0].file.MeetingKeys[0], "");
  EXPECT_EQ(list.lines[0].file.MeetingKeys[1], "");
  EXPECT_EQ(list.lines[0].file.MeetingKeys[2], "042416");
  // The race-name mode: a line per meeting, the meeting in slot 0.
  list.placeFilter = 0;
  list.mode = kSeiMenuRaceMode;
  list.LoadYear(2024);
  ASSERT_EQ(list.rowCount(), 10);
  EXPECT_EQ(list.StatusText(), SJ(u8" (のべ 10 日開催)"));
  EXPECT_EQ(list.columnCount(), 4);
  EXPECT_EQ(list.MeetingKeyAt(0, 0), "05243A");
  EXPECT_EQ(list.MeetingKeyAt(0, 3), "05243A");
  // Lines of one date share a stripe group; groups alternate by date,
  // counted from the newest line.
  const int expectedStripes[10] = {0, 1, 1, 1, 0, 0, 0, 1, 1, 1};
  for (int r = 0; r < 10; ++r) EXPECT_EQ(list.LineOfRow(r)->file.StripeFlag, expectedStripes[r]) << r;
  // A meeting without stored races: no main race, no winner.
  list.mode = kSeiMenuWinnerMode;
  list.LoadYear(2024);
  EXPECT_EQ(list.columnCount(), 5);
  EXPECT_EQ(list.Cell(0, 3, 0xFFFFFF).text, std::string(7, ' '));
  EXPECT_EQ(list.Cell(0, 4, 0xFFFFFF).text, "");
  EXPECT_EQ(list.LineOfRow(0)->file.MainRaceText, " ");
  // Saturday in blue, Sunday in maroon.
  EXPECT_EQ(list.Cell(0, 0, 0xFFFFFF).font, 0x000080u);  // 9 June, a Sunday
  EXPECT_EQ(list.Cell(4, 0, 0xFFFFFF).font, 0xFF0000u);  // 1 June, a Saturday
  EXPECT_EQ(list.Cell(7, 0, 0xFFFFFF).font, 0x000080u);  // 26 May, a Sunday
}

TEST_F(ResultsByDateTest, ADayWithWin5Data) {
  StoreDays();
  devtools::JvRecordBuilder wf("WF");
  wf.Header('3', "20240602").Set("Year", 2024).Set("MonthDay", 602);
  ASSERT_EQ(env_.vlm().EntJvWF(test::Body(wf)), 1);
  ResultsByDate list;
  list.LoadYear(2024);
  ASSERT_EQ(list.rowCount(), 4);
  EXPECT_TRUE(list.LineOfRow(1)->file.Win5Flag);  // 2 June
  EXPECT_EQ(list.Cell(1, 1, 0xFFFFFF).text, "W5");
  EXPECT_FALSE(list.LineOfRow(2)->file.Win5Flag);
  EXPECT_EQ(list.Cell(2, 1, 0xFFFFFF).text, "  ");
}

TEST_F(ResultsByDateTest, DateModeStripesFollowTheMonths) {
  test::StoreCalendarDays({"2024042705010101", "2024042805010201", "2024050405010301",
                           "2024060105030101", "2024060205030201"});
  ResultsByDate list;
  list.LoadYear(2024);
  ASSERT_EQ(list.rowCount(), 5);
  // Counted from the oldest line: April 0, May 1, June 0.
  const int expected[5] = {0, 0, 1, 0, 0};
  for (int r = 0; r < 5; ++r) EXPECT_EQ(list.LineOfRow(r)->file.StripeFlag, expected[r]) << r;
}

TEST_F(ResultsByDateTest, TheWinnerOfTheMainRace) {
  // 東京 11R of 1 June with its runners: the winner's name in column 4.
  test::StoreResultRace("2024060105030111", '7', 3);
  ResultsByDate list;
  list.mode = kSeiMenuWinnerMode;
  list.LoadYear(2024);
  ASSERT_EQ(list.rowCount(), 1);
  const SeiMenuCell winner = list.Cell(0, 4, 0xFFFFFF);
  EXPECT_EQ(winner.text.substr(0, 8), SJ(u8"ゼルク１"));
  EXPECT_EQ(winner.font, 0x000080u);
  EXPECT_NE(list.Cell(0, 3, 0xFFFFFF).text, std::string(7, ' '));
}

TEST_F(ResultsByDateTest, AnEmptyYearOpensOnThePreviousOne) {
  test::StoreCalendarDays({"2024060105030101"});
  ResultsByDate list;
  EXPECT_EQ(list.OpenYear(2024), 2024);
  EXPECT_EQ(list.rowCount(), 1);
  // Nothing yet in the new year: the year before.
  env_.vlm().CurYear = 2025;
  env_.vlm().LoadCalendar();
  EXPECT_EQ(list.OpenYear(2025), 2024);
  EXPECT_EQ(list.rowCount(), 1);
  // Both empty: the current year, without lines.
  EXPECT_EQ(list.OpenYear(2023), 2023);
  EXPECT_EQ(list.rowCount(), 0);
}

TEST(ResultsByDateTexts, MainRaceTextWithItsGradePrefixAndColour) {
  struct Case {
    const char8_t* cached;
    const char8_t* plain;
    const char8_t* prefixed;
    Color colour;
  };
  const Case cases[] = {
      {u8"A東京優駿", u8"東京優駿", u8"[Ｇ１] 東京優駿", 0x0000FF},
      {u8"B目黒記念", u8"目黒記念", u8"[Ｇ２] 目黒記念", 0xFF0000},
      {u8"D京王杯", u8"京王杯", u8"[重賞] 京王杯", 0xFF0000},
      {u8"Eアハルテケ・オープン", u8"アハルテケ・オープン", u8" OPEN  アハルテケ", 0x000000},
      {u8"E石和特別・３歳以上２勝クラス", u8"石和特別・３歳以上２勝クラス", u8"       石和特別・３歳以上２勝クラス", 0x000000},
      {u8"F東京ジャンプ・障害", u8"東京ジャンプ・障害", u8" 障害  東京ジャンプ・障害", 0x008000},
      {u8" ３歳未勝利", u8"３歳未勝利", u8"       ３歳未勝利", 0x000000},
      {u8" ", u8"", u8"       ", 0x000000},
  };
  for (const Case& c : cases) {
    const std::string cached = detail::SjisFromU8(c.cached);
    EXPECT_EQ(SeiMainRaceCellText(cached, false), detail::SjisFromU8(c.plain)) << cached;
    EXPECT_EQ(SeiMainRaceCellText(cached, true), detail::SjisFromU8(c.prefixed)) << cached;
    EXPECT_EQ(SeiMainRaceColor(cached), c.colour) << cached;
  }
  EXPECT_EQ(SeiMenuColumnChars(kSeiMenuDateMode, false), (std::vector<int>{18, 2, 16, 16, 16}));
  EXPECT_EQ(SeiMenuColumnChars(kSeiMenuWinnerMode, true), (std::vector<int>{18, 5, 14, 46, 20}));
}

}  // namespace
}  // namespace zelq
