// The period search around the search range dialog: what the window hands
// in, the date check of what comes back, what each kind takes, and the
// race-id list file.
#include "screens/racelist/dlog_period_search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// The base class supplies env_, whose directory takes the id file of the last test.
class PeriodSearchTest : public test::VlmTest {};

TEST_F(PeriodSearchTest, APlaceOrMonthFilterTurnsTheGapRangeIntoTheUnconditionalOne) {
  struct Case {
    int kind;
    uint16_t place, month;
    int want;
  };
  // Only kind 0 is rewritten: a non-zero place or month mask makes it 1, while kind 2 keeps its
  // value with the same place filter.
  const Case cases[] = {{0, 0, 0, 0}, {0, 0x20, 0, 1}, {0, 0, 0x10, 1}, {2, 0x20, 0, 2}};
  for (const Case& c : cases) {
    RaceSearch s;
    s.RangeKind = c.kind;
    s.Cond.Place = c.place;
    s.Cond.Month = c.month;
    // The range runs backwards in time: ReadFrom is the newer end and ReadTo the older one.
    s.ReadFrom = "20240601";
    s.ReadTo = "20240101";
    s.RangeMonths = 5;
    s.RangeRows = 77;
    s.RangeFixed = true;
    DlogS1Model d("20240601", 2024);
    PrepareRangeDialog(s, d);
    // The changed kind must be written back to the search as well as handed to the dialog, or the
    // two would disagree.
    EXPECT_EQ(s.RangeKind, c.want);
    EXPECT_EQ(d.RangeKind, c.want);
    EXPECT_EQ(d.StartDate, "20240601");
    EXPECT_EQ(d.EndDate, "20240101");
    EXPECT_EQ(d.MaxMonths, 5);
    EXPECT_EQ(d.MaxCount, 77);
    EXPECT_TRUE(d.RangeFixed);
  }
}

TEST_F(PeriodSearchTest, ImpossibleDatesAreRefusedBeforeAnythingIsRead) {
  struct Case {
    int kind;
    const char *start, *end;
    bool ok;
  };
  // The start date is checked for every kind listed, even 9, and must have all eight digits. The
  // end date counts only for kind 2: "20240231" is refused there but passes with kind 3.
  const Case cases[] = {
      {0, "20240531", "", true},          {0, "20240231", "20240101", false}, {2, "20240531", "20240231", false},
      {3, "20240531", "20240231", true},  {2, "20240531", "20240501", true},  {1, "2024053", "", false},
      {9, "20240599", "20240101", false},
  };
  for (const Case& c : cases) {
    DlogS1Model d("20240601", 2024);
    d.RangeKind = c.kind;
    d.StartDate = c.start;
    d.EndDate = c.end;
    EXPECT_EQ(CheckRangeDates(d), c.ok ? "" : SJ(u8"日付の指定が不正です．")) << c.kind << " " << c.start;
  }
}

TEST_F(PeriodSearchTest, EachKindTakesOnlyItsOwnValue) {
  struct Case {
    int kind;
    const char* readTo;
    int months, rows;
  };
  // Kind 2 takes the end date, 3 the months and 4 the row count; 9 takes none of them. The start
  // date is taken in all four cases.
  const Case cases[] = {{2, "20240501", 12, 1000}, {3, "20240101", 30, 1000}, {4, "20240101", 12, 250},
                        {9, "20240101", 12, 1000}};
  for (const Case& c : cases) {
    RaceSearch s;
    s.ReadFrom = "20240601";
    s.ReadTo = "20240101";
    s.RangeMonths = 12;
    s.RangeRows = 1000;
    DlogS1Model d("20240601", 2024);
    d.RangeKind = c.kind;
    d.StartDate = "20240531";
    // Each value differs from what the search holds, so one taken over by the wrong kind shows up.
    d.EndDate = "20240501";
    d.MaxMonths = 30;
    d.MaxCount = 250;
    TakeRange(s, d);
    EXPECT_EQ(s.RangeKind, c.kind);
    EXPECT_EQ(s.ReadFrom, "20240531");
    EXPECT_EQ(s.ReadTo, c.readTo) << c.kind;
    EXPECT_EQ(s.RangeMonths, c.months) << c.kind;
    EXPECT_EQ(s.RangeRows, c.rows) << c.kind;
  }
}

TEST_F(PeriodSearchTest, ARaceIdListFileGivesItsLinesAndAMissingOneSaysSo) {
  const std::filesystem::path file = env_.dir() / "ids.txt";
  // The temporary stream is closed at the end of this statement, so the text is on disk before it
  // is loaded. It mixes CR LF and LF endings, an empty line, a line of blanks and a last line
  // without an ending.
  std::ofstream(file) << "2024060105030801\r\n\r\n  \r\n0503080111\n2024060205030802";
  // The old entry shows that a successful load replaces the list instead of adding to it.
  std::vector<std::string> list{"old"};
  std::string message;
  ASSERT_TRUE(LoadRaceIdListFile(PathToSjis(file), &list, &message));
  EXPECT_EQ(list, (std::vector<std::string>{"2024060105030801", "0503080111", "2024060205030802"}));
  const std::string missing = PathToSjis(env_.dir() / "none.txt");
  EXPECT_FALSE(LoadRaceIdListFile(missing, &list, &message));
  EXPECT_EQ(message, SJ(u8"ファイル[") + missing + SJ(u8"]が開けません"));
  // A failed load leaves the list of the previous one as it was.
  EXPECT_EQ(list.size(), 3u);
}

}  // namespace
}  // namespace zelq
