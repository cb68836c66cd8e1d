// The training-video list without its window: the month files of a year and
// of all years, the horse filter, dropped entries, the sort by column and its
// direction, the row order, the dates the weekly fetch asks and the year and
// update ranges of its commands.
#include "screens/extras/training_videos/dcml_list.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../../store/breeding_fixtures.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"

namespace zelq {
namespace {

// An entry is 18 characters, the date in eight and the horse's number in ten: "202401101990103456"
// is 2024-01-10 and horse 1990103456. The tests drive list_ directly, with month files or with
// entries set by hand.
class DcmlListTest : public test::StoreFixture {
 protected:
  // A failed ASSERT leaves just this helper, not the test that called it.
  static void Month(const std::string& yyyymm, const std::vector<std::string>& lines) {
    ASSERT_TRUE(SaveStringsToFile(lines, CvDataPath(yyyymm)));
  }
  // Rows count from 1 up to and including count().
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int r = 1; r <= list_.count(); ++r) rows.push_back(list_.RowEntry(r));
    return rows;
  }
  DcmlList list_;
};

TEST_F(DcmlListTest, ThisYearReadsItsMonthsNewestFirstAndDropsWrongLengths) {
  Month("202401", {"202401101990103456", "20240111199010345"});
  Month("202403", {"202403061990107777", "202403011990103456"});
  Month("202405", {"202405011990103456"});  // after the current month
  Month("202312", {"202312271990103456"});  // another year
  // Month 4 is the last one read, so the file of May stays out. The second entry of January has 17
  // characters and is dropped, which leaves three.
  list_.LoadThisYear(2024, 4);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"202403061990107777", "202403011990103456",
                                              "202401101990103456"}));
  EXPECT_EQ(list_.CountText(), SJ(u8"調教映像リスト件数 3 件"));

  // "調教年月日" is the sort column already: a click gives the oldest first,
  // a second the newest again.
  list_.SortByColumn(1);
  EXPECT_EQ(list_.RowEntry(1), "202401101990103456");
  list_.SortByColumn(1);
  EXPECT_EQ(list_.RowEntry(1), "202403061990107777");
  // Row 0 and the row after the last give an empty entry instead of reading outside the list.
  EXPECT_EQ(list_.RowEntry(0), "");
  EXPECT_EQ(list_.RowEntry(4), "");
}

TEST_F(DcmlListTest, AllYearsWithAHorseFilterKeepsThatHorseOnly) {
  Month("200709", {"200709121990103456", "200709121990107777"});
  Month("201512", {"201512301990103456"});
  Month("202402", {"202402141990107777"});
  // The filter is the horse's number without its first two digits: "90103456" matches 1990103456.
  list_.set_filter("90103456");
  list_.LoadAll(2024, 2);
  // February 2024 holds the other horse alone and adds no row; the two that remain come newest
  // first across the years.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"201512301990103456", "200709121990103456"}));
}

TEST_F(DcmlListTest, SortKeysByHorseKeepEveryEntry) {
  // Horse 3 is missing from the index: blank keys put it first when ascending.
  const std::map<std::string, DcmlHorse> horses{
      {"00000001", {SJ(u8"ベータ"), 2, 4, 1, SJ(u8"(美)田中")}},
      {"00000002", {SJ(u8"アルファ"), 999, 3, 2, ""}},
  };
  // The key handed in is the last eight digits of the entry, so "202401101900000001" looks up
  // "00000001". On false the horse is left unwritten.
  list_.set_lookup([&](std::string_view key, int, DcmlHorse* h) {
    auto it = horses.find(std::string(key));
    if (it == horses.end()) return false;
    *h = it->second;
    return true;
  });
  const std::vector<std::string> entries{"202401101900000001", "202401111900000002",
                                         "202401121900000003"};
  struct Case {
    int column;
    std::vector<std::string> rows;
  };
  // In column 4 horse 3 comes last. In column 6 horse 2 has an empty text and horse 3 no record,
  // and the two stay in the order they were set.
  for (const Case& c : {Case{3, {entries[2], entries[1], entries[0]}},
                        Case{4, {entries[0], entries[1], entries[2]}},
                        Case{5, {entries[2], entries[1], entries[0]}},
                        Case{6, {entries[1], entries[2], entries[0]}}}) {
    SCOPED_TRACE(c.column);
    list_.set_entries(entries);
    // Each case takes a column not sorted by before, so the sort starts ascending; a second click
    // on the same column would turn it round.
    list_.SortByColumn(c.column);
    EXPECT_FALSE(list_.descending());
    EXPECT_EQ(Rows(), c.rows);
  }
}

TEST_F(DcmlListTest, DownloadAsksTheListOfEachSundayAndOfJanuaryFifth) {
  struct Case {
    const char* from;
    const char* to;
    const char* today;
    std::vector<std::string> asked;
  };
  // A range asks for the Sunday that closes its last week, even when that lies after the end:
  // 2007-09-15 is a Saturday and asks for the 16th. With today at Thursday the 20th the last date
  // is Sunday the 23rd, and the 30th is not asked. January 5th comes in between in date order. A
  // bad date asks for nothing.
  for (const Case& c : {
           Case{"070915", "070915", "070930", {"20070916"}},
           Case{"231228", "240106", "240106", {"20231231", "20240105", "20240107"}},
           Case{"070915", "070930", "070920", {"20070916", "20070923"}},  // never past today
           Case{"231228", "bad", "240106", {}},
           Case{"240115", "240107", "240107", {}},  // from a week after the end
       }) {
    SCOPED_TRACE(c.from);
    std::vector<std::string> asked;
    int stored = 0;
    const DcmlFetcher fetcher{[&](const std::string& day8, std::vector<std::string>& list) {
                                asked.push_back(day8);
                                list.push_back(day8 + "1990103456");
                                return 1;
                              },
                              [&](const std::vector<std::string>&) { ++stored; }};
    DcmlDownloadLists(c.from, c.to, c.today, fetcher);
    EXPECT_EQ(asked, c.asked);
    // The fetcher returns 1 and adds an entry each time, and the store step then runs once for
    // each date asked.
    EXPECT_EQ(stored, static_cast<int>(c.asked.size()));
  }
}

TEST_F(DcmlListTest, DownloadStopsAtAResultBelowMinusOne) {
  std::vector<std::string> asked;
  const DcmlFetcher fetcher{[&](const std::string& day8, std::vector<std::string>&) {
                              asked.push_back(day8);
                              // The first date gets -1, which lets the run go on; the second gets
                              // -2, which ends it. The store step is null here, so neither result
                              // may lead to it.
                              return asked.size() == 1 ? -1 : -2;
                            },
                            nullptr};
  // January has 31 days and February 29 in 2024, so the ends lie 60 days apart, which is eight
  // whole weeks. January 5th, a Friday, is asked before the first Sunday, the 7th.
  DcmlDownloadLists("240101", "240301", "240301", fetcher);
  EXPECT_EQ(asked, (std::vector<std::string>{"20240105", "20240107"}));
  // The bar counted the 60 days' eight weeks, stood at the second and is gone.
  EXPECT_EQ(env_.progress().total(), 8);
  EXPECT_EQ(env_.progress().position(), 2);
  EXPECT_FALSE(env_.progress().shown());
}

TEST_F(DcmlListTest, YearAndUpdateRanges) {
  std::string from, to, message;
  EXPECT_TRUE(DcmlYearRange("2023", 2024, &from, &to, &message));
  EXPECT_EQ(from + to, "230101231231");
  EXPECT_FALSE(DcmlYearRange("2006", 2024, &from, &to, &message));
  EXPECT_EQ(message, SJ(u8"年の指定が有効値の範囲にありません [2006]"));
  EXPECT_FALSE(DcmlYearRange("2025", 2024, &from, &to, &message));
  EXPECT_FALSE(message.empty());
  // An empty year is refused without a message. The text left by the call before must be cleared,
  // since all the calls share one string.
  EXPECT_FALSE(DcmlYearRange("", 2024, &from, &to, &message));
  EXPECT_TRUE(message.empty());
  // The update starts 21 days back: 15 days from May 15th lead to April 30th, six more to the
  // 24th.
  EXPECT_EQ(DcmlUpdateFrom("240515"), "240424");
}

TEST_F(DcmlListTest, DaysAgoAndDateTexts) {
  EXPECT_EQ(DcmlDaysAgoText("240501", "240515"), SJ(u8"14日"));
  // Long spans turn from days to years with one decimal: 2020-01-01 to 2024-01-01 is 1461 days,
  // shown as 4.0.
  EXPECT_EQ(DcmlDaysAgoText("200101", "240101"), SJ(u8"4.0年"));
  EXPECT_EQ(DcmlColumnTitle(1), SJ(u8"調教年月日"));
}

}  // namespace
}  // namespace zelq
