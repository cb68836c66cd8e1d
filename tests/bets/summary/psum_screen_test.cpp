/*
 * Tests the bet summary from stored memos to displayed cells. Most tests write memos or a WIN5 day
 * to the test store, set the view or filters on a PsumScreen, load a month or a year, and compare
 * its rows, records and totals with sums worked out by hand. Others fill the rows directly to
 * check a cell's text and colours, or drive the settings and the paging. Filters and settings must
 * be in place before the load or the screen's construction that uses them.
 */
#include "bets/summary/psum_screen.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "bets/bets_test_env.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "bets/pw_store.h"
#include "bets/summary/psum_cells.h"
#include "bets/summary/psum_outputs.h"
#include "bets/summary/psum_settings.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "psum_fixture.h"

namespace zelq {
namespace {

using test::PsumTest;

// What one month row should hold. Stake, return and balance are in yen, while points count tickets
// or combinations and refund counts units of 100 yen. The balance runs on from row to row. States
// from 10 up belong to WIN5 rows.
struct RowWant {
  const char* key;
  int state;
  int stake;
  long long ret;
  long long balance;
  int points;
  int refund;
};

// The first race stakes 10 + 5 + 2 units, 1700 yen. Its win ticket returns 10 x 250 and its
// quinella 5 x 1200, together 8500. In the Kyoto race the ticket without an amount is dropped by
// default and the two units on the scratched horse are refunded, which leaves 100 yen at stake.
// The WIN5 ticket covers two combinations of 100 yen.
TEST_F(PsumTest, MonthRowsDaysAndTotalsFollowTheStoredMemos) {
  WriteJune();
  PsumScreen s;
  s.LoadMonth(2024, 6, true);
  const RowWant want[] = {
      {"05243201", 0, 1700, 8500, 6800, 3, 0}, {"05243202", 1, 300, 0, 6500, 1, 0},
      {"05243203", 2, 0, 0, 6500, 0, 0},    // void: no stake, no change of balance
      {"08243101", 0, 100, 0, 6400, 1, 2},  // the scratched horse's ticket is refunded
      {"24", 10, 200, 123450, 129650, 2, 0},
  };
  ASSERT_EQ(s.Rows.size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(want[i].key);
    const TPsumData& r = s.Rows[i];
    EXPECT_EQ(r.RaceKey, want[i].key);
    EXPECT_EQ(r.State, want[i].state);
    EXPECT_EQ(r.Stake, want[i].stake);
    EXPECT_EQ(r.Return, want[i].ret);
    EXPECT_EQ(r.Balance, want[i].balance);
    EXPECT_EQ(r.Points, want[i].points);
    EXPECT_EQ(r.Refund, want[i].refund);
  }
  EXPECT_EQ(s.Rows[0].Weekday, SJ(u8"土"));
  // Index 3 is the quinella; payouts are held in units of 10 yen, so 120 means 1200 yen.
  EXPECT_EQ(s.Rows[0].MaxPayoutByType[3], 120);
  // For a WIN5 day this field holds the number of possible combinations: five legs of 10 runners
  // give 10 x 10 x 10 x 10 x 10.
  EXPECT_EQ(s.Rows[4].Runners, 100000);
  EXPECT_EQ(s.Rows[4].Memo.substr(0, SJ(u8"WIN5対象レース[").size()), SJ(u8"WIN5対象レース["));
  // Day records leave the void race out.
  ASSERT_EQ(s.DayRows.size(), 2u);
  EXPECT_EQ(s.DayRows[0].RaceCount, 2);
  EXPECT_EQ(s.DayRows[0].Stake, 2000);
  EXPECT_EQ(s.DayRows[0].Balance, 6500);
  EXPECT_EQ(s.DayRows[1].RaceCount, 2);
  EXPECT_EQ(s.DayRows[1].Return, 123450);
  // The balance carries over from the day before: 6500 - 100 - 200 + 123450.
  EXPECT_EQ(s.DayRows[1].Balance, 129650);
  EXPECT_EQ(s.MonthTotal.RaceCount, 4);
  EXPECT_EQ(s.MonthTotal.Stake, 2300);
  EXPECT_EQ(s.MonthTotal.Return, 131950);
  EXPECT_EQ(s.MonthTotal.Bought, 4);
  EXPECT_EQ(s.MonthTotal.Won, 2);  // at 200%: the first race and the WIN5 day
  EXPECT_EQ(s.MonthTotal.AnyHit, 2);
  // The race links include the void race, although the totals leave it out, and have no entry for
  // the WIN5 day.
  EXPECT_EQ(s.RaceKeys, (std::vector<std::string>{"05243201", "05243202", "05243203", "08243101"}));
}

// A zero in the racecourse, area or bet type filter means no restriction. Areas and bet types are
// bit masks, so 1 << 3 picks the quinella. A bet type or area filter keeps race rows with nothing
// left to count: area B still lists four races at a total of 0. The hiding filters remove rows
// instead, and hiding unsettled races also removes the void one.
TEST_F(PsumTest, FiltersDecideWhichRowsAndTicketsCount) {
  WriteJune();
  const struct {
    const char* what;
    PsumFilters f;
    std::vector<std::string> keys;
    int stake;  // month total
  } cases[] = {
      {"win and WIN5",
       {0, 0, 1 | kPsumWin5Bit},
       {"05243201", "05243202", "05243203", "08243101", "24"},
       1000 + 300 + 100 + 200},
      {"WIN5 alone", {0, 0, kPsumWin5Bit}, {"24"}, 200},
      {"quinella alone", {0, 0, 1 << 3}, {"05243201", "05243202", "05243203", "08243101"}, 500},
      {"racecourse 5", {5}, {"05243201", "05243202", "05243203"}, 2000},
      {"area A keeps WIN5", {0, 1}, {"05243201", "05243202", "05243203", "08243101", "24"}, 2300},
      {"area B drops WIN5", {0, 2}, {"05243201", "05243202", "05243203", "08243101"}, 0},
      {"WIN5 excluded", {0, 0, 0, true}, {"05243201", "05243202", "05243203", "08243101"}, 2100},
      {"hide zero stake", {0, 0, 0, false, true}, {"05243201", "05243202", "08243101", "24"}, 2300},
      {"hide unsettled", {0, 0, 0, false, false, true}, {"05243201", "08243101", "24"}, 2000},
      {"hits only", {0, 0, 0, false, false, false, true}, {"05243201", "24"}, 1900},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PsumScreen s;
    s.filters = c.f;
    s.LoadMonth(2024, 6, false);
    std::vector<std::string> keys;
    for (const TPsumData& r : s.Rows) keys.push_back(r.RaceKey);
    EXPECT_EQ(keys, c.keys);
    EXPECT_EQ(s.MonthTotal.Stake, c.stake);
  }
}

// The Kyoto race has a ticket of 0 units on horse 1, the winner. When kept, it adds a point but no
// stake, so the points go from 1 to 2 while the stake stays at 100.
TEST_F(PsumTest, ZeroAmountTicketsAreDroppedOrCountedWithoutStake) {
  WriteJune();
  for (const bool drop : {true, false}) {
    SCOPED_TRACE(drop);
    PsumScreen s;
    s.filters.dropZeroAmount = drop;
    s.LoadMonth(2024, 6, false);
    EXPECT_EQ(s.Rows[3].Points, drop ? 1 : 2);
    EXPECT_EQ(s.Rows[3].Stake, 100);
  }
}

TEST_F(PsumTest, NoWin5RowBeforeApril2011) {
  // Both days are stored in the same way, so the missing March row comes from the date and not
  // from missing data.
  for (const char* date : {"20110327", "20110424"}) {
    WriteWin5Day(date, 1, 0, 100);
  }
  PsumScreen s;
  s.LoadMonth(2011, 3, false);
  EXPECT_TRUE(s.Rows.empty());
  s.LoadMonth(2011, 4, false);
  ASSERT_EQ(s.Rows.size(), 1u);
  EXPECT_TRUE(s.Rows[0].IsWin5());
}

TEST_F(PsumTest, AWin5TicketWhollyRefundedCountsNoCombinationAndItsRefund) {
  // The refund is in units: 3 units on each of 2 combinations make 6.
  WriteWin5Day("20240602", 3, 2, 0);  // amount 3, both combinations refunded
  PsumScreen s;
  s.LoadMonth(2024, 6, false);
  ASSERT_EQ(s.Rows.size(), 1u);
  EXPECT_EQ(s.Rows[0].Points, 0);
  EXPECT_EQ(s.Rows[0].Stake, 0);
  EXPECT_EQ(s.Rows[0].Refund, 6);
}

TEST_F(PsumTest, ReturnExactlyAtTheBorderCountsAsWon) {
  // 1,000 yen staked on a win paying 200 yen per 100 returns 2,000 yen.
  for (const int pay : {20, 19}) {
    SCOPED_TRACE(pay);
    TPmemData m = test::TestMemo("05243201", "0601", 10);
    m.Order = {3, 7, 1, 0, 0};
    m.PayWin[0] = pay;
    WriteMemo(m, {{0, 0, 3, 0, 10}});
    PsumScreen s;
    // Index 4 is the 200% border. A pay value of 20 gives 10 x 200 = 2000 yen, exactly twice the
    // stake, and counts as won; 19 gives 1900 yen and does not.
    s.SetBorderIndex(4);
    s.LoadMonth(2024, 6, false);
    ASSERT_EQ(s.Rows.size(), 1u);
    EXPECT_EQ(s.Rows[0].Won, pay == 20 ? 1 : 0);
    EXPECT_EQ(s.Rows[0].WonByType[0], pay == 20 ? 1 : 0);
  }
}

// The first two digits of the stored flag are the border's index: 00 is 80% and 04 is 200%. An
// index beyond the list, such as 09, reads as 200% and is saved back as 04. The remaining digits
// must come back unchanged.
TEST_F(PsumTest, SettingsRoundTripAndABorderBeyondTheListReadsAs200) {
  const struct {
    const char* stored;
    int border;
    bool hideZero, noWin5, refunds;
    int rightItem;
  } cases[] = {
      {"04001011100000", 200, false, false, true, 1},
      {"09101000010100", 200, true, true, false, 0},
      {"00000020000000", 80, false, false, false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // The settings are loaded first because the screen takes its border, filters and other choices
    // from them when it is constructed.
    ASSERT_TRUE(LoadSettings(std::string("[PSUM]\r\nWindowFlag=") + c.stored + "\r\n"));
    PsumScreen s;
    EXPECT_EQ(s.BorderPercent, c.border);
    EXPECT_EQ(s.filters.hideZeroStake, c.hideZero);
    EXPECT_EQ(s.filters.noWin5, c.noWin5);
    EXPECT_EQ(s.showRefunds, c.refunds);
    EXPECT_EQ(s.rightItem, c.rightItem);
    s.SaveSettings();
    const std::string saved = PsumSettings().WindowFlag.str();
    EXPECT_EQ(saved.substr(0, 2), c.border == 200 ? "04" : "00");
    EXPECT_EQ(saved.substr(2), std::string(c.stored).substr(2));
  }
  // The default survives the file.
  ASSERT_TRUE(LoadSettings(""));
  EXPECT_EQ(PsumSettings().WindowFlag.str(), "04001011100000");
  ASSERT_TRUE(Vlm().SaveIniFile());
  ASSERT_TRUE(LoadSettings(ReadIni()));
  EXPECT_EQ(PsumSettings().WindowFlag.str(), "04001011100000");
}

// A page call turns the page when the row passed in is at the edge of the grid, and returns
// whether it did. The select value tells the caller where to put the cursor: 1 for the first row
// after paging down, -1 for the last after paging up. In the year totals row 5 stays within the
// twelve months, while row 12 leads to the next year.
TEST_F(PsumTest, PagingAcrossMonthsAndYears) {
  PsumScreen s;
  int select = 0;
  s.year = 2024;
  s.month = 12;
  EXPECT_FALSE(s.PageDown(0, &select));  // December of the newest year stays
  EXPECT_EQ(s.month, 12);
  s.year = 2023;
  s.month = 1;
  EXPECT_TRUE(s.PageUp(1, &select));
  EXPECT_EQ(s.year, 2022);
  EXPECT_EQ(s.month, 12);
  EXPECT_EQ(select, -1);  // the last row
  EXPECT_TRUE(s.PageDown(0, &select));
  EXPECT_EQ(s.year, 2023);
  EXPECT_EQ(s.month, 1);
  EXPECT_EQ(select, 1);
  s.view = kPsumYearTotals;
  EXPECT_FALSE(s.PageDown(5, &select));  // within the months the grid scrolls
  EXPECT_TRUE(s.PageDown(12, &select));  // from the last row to the next year
  EXPECT_EQ(s.year, 2024);
  EXPECT_FALSE(s.PageDown(12, &select));
  s.view = kPsumMonthList;
  s.month = 1;
  // A step back from January is refused, whereas PageUp above went from January to December of the
  // year before.
  EXPECT_FALSE(s.ArrowStep(-1));
  EXPECT_TRUE(s.ArrowStep(1));
  EXPECT_EQ(s.month, 2);
}

// The count of month files read shows when the year is gathered again: 12 after the first load,
// still 12 after a change of view, 24 once a filter has changed. Month and racecourse records are
// indexed from zero, so June is 5, Tokyo (05) is 4 and Kyoto (08) is 7. WIN5 follows the ten
// racecourses at 10.
TEST_F(PsumTest, AYearIsGatheredOnceUntilAFilterChanges) {
  WriteJune();
  PsumScreen s;
  s.year = 2024;
  s.view = kPsumYearTotals;
  s.Reload();
  EXPECT_EQ(s.monthFilesRead, 12);
  EXPECT_EQ(s.MonthRecords[5].Stake, 2300);
  EXPECT_EQ(s.YearTotal.Return, 131950);
  EXPECT_EQ(s.YearTotal.RaceCount, 4);
  EXPECT_EQ(s.PlaceRecords[4].RaceCount, 3);  // the void race counts in its racecourse
  EXPECT_EQ(s.PlaceRecords[7].Stake, 100);
  EXPECT_EQ(s.PlaceRecords[10].Stake, 200);  // WIN5
  // The balance runs on through the racecourse records, so the WIN5 record ends at the year's
  // balance of 129650.
  EXPECT_EQ(s.PlaceRecords[10].Balance, 6800 - 300 - 100 + 123250);
  EXPECT_EQ(s.RaceKeys.size(), 4u);
  s.view = kPsumYearPlaces;
  s.Reload();
  EXPECT_EQ(s.monthFilesRead, 12);
  EXPECT_EQ(s.RaceKeys.size(), 4u);  // the links still carry the year's races
  s.FiltersChanged();
  s.Reload();
  EXPECT_EQ(s.monthFilesRead, 24);
  s.view = kPsumMonthList;
  s.month = 6;
  s.Reload();
  EXPECT_EQ(s.RaceKeys.size(), 4u);
  s.month = 5;
  s.Reload();
  // May has no memos, and the links left from June must not survive the reload.
  EXPECT_TRUE(s.RaceKeys.empty());
}

// Grid row 0 is the header, so grid row n shows Rows[n - 1]. The stored refund of 2 units appears
// as 200 yen and the payout of 120 as 1200 yen.
TEST_F(PsumTest, MonthListCellsShowStatesRefundsAndPayouts) {
  WriteJune();
  PsumScreen s;
  s.LoadMonth(2024, 6, false);
  const struct {
    int row, column;
    const char8_t* text;
    Color back;  // 0: the grid background
    Color font;
  } cases[] = {
      {1, 0, u8" 1日(土)", 0, psum_color::kBlue},
      {1, 1, u8"東京2", 0, psum_color::kBlue},
      {1, 2, u8" 1", 0, psum_color::kBlue},
      {1, 9, u8"     1200円", 0, psum_color::kBlack},
      {2, 4, u8" (未確定)", psum_color::kLime, psum_color::kBlack},
      {3, 4, u8"  (中止)", psum_color::kYellow, psum_color::kBlack},
      {3, 3, u8"", 0, psum_color::kSilver},
      {4, 4, u8"   (返200)", psum_color::kLightOrange, psum_color::kBlack},
      {5, 1, u8"◆WIN5", 0, psum_color::kRed},
      {5, 2, u8"", 0, psum_color::kMaroon},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << "/" << c.column);
    const PsumCell cell = PsumGridCell(s, c.column, c.row);
    EXPECT_EQ(cell.text, detail::SjisFromU8(c.text));
    // A cell with a plain background is compared as 0, whatever its colour field holds, to match
    // the table's notation.
    EXPECT_EQ(cell.plainBack ? 0 : cell.back, c.back);
    EXPECT_EQ(cell.font, c.font);
  }
}

// Payouts are in units of 10 yen, so the limit of 1000 is a payout of 10,000 yen per 100.
TEST_F(PsumTest, LargestPayoutIsYellowFrom1000) {
  PsumScreen s;
  for (const int best : {999, 1000}) {
    TPsumData r;
    r.RaceKey = "05243201";
    r.MaxPayoutByType[2] = best;
    s.Rows = {r};
    const PsumCell c = PsumGridCell(s, 9, 1);
    EXPECT_EQ(!c.plainBack && c.back == psum_color::kYellow, best == 1000) << best;
  }
  TPsumData r;
  r.RaceKey = "05243201";
  r.Refund = 10000;
  s.Rows = {r};
  // 10000 units are 1,000,000 yen. With the two-column refund mark the text would need eleven
  // columns, so the ten-column cell shows the amount without it.
  EXPECT_EQ(PsumGridCell(s, 4, 1).text, StrFormat("%10s", "(1000000)"));
}

// The eleven rows are the ten racecourses and WIN5. Excluding WIN5 takes away that row as well as
// a column of the analysis and of the month list.
TEST_F(PsumTest, Win5ExclusionNarrowsTheColumnsAndDropsTheWin5Column) {
  PsumScreen s;
  s.view = kPsumYearPlaces;
  EXPECT_EQ(s.GridRowCount(), 11);
  EXPECT_EQ(PsumGridCell(s, 0, 11).text, "  WIN5");
  EXPECT_EQ(PsumAnalysisColumns(true), 11);
  EXPECT_EQ(PsumColumnUnits(kPsumMonthList, 3, true), 11);
  s.SetNoWin5(true);
  EXPECT_EQ(s.GridRowCount(), 10);
  EXPECT_EQ(PsumAnalysisColumns(!s.filters.noWin5), 10);
  EXPECT_EQ(PsumColumnUnits(kPsumMonthList, 3, false), 10);
  // While the WIN5 button is hidden its state does not filter.
  s.SetBetTypeButtons(kPsumWin5Bit | 1);
  EXPECT_EQ(s.filters.betTypes, 1);
  s.SetNoWin5(false);
  EXPECT_EQ(s.filters.betTypes, kPsumWin5Bit | 1);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// The analysis of the fixture month, worked out by hand: columns 全, 単勝,
// 複勝, 枠連, 馬連 and ＷＩＮ５ of every value row.
TEST_F(PsumTest, AnalysisTableOfTheFixtureMonth) {
  // Columns 2 to 5 are bet types 0 to 3. Rates are rounded and yen averages cut: 2500 / 1400 gives
  // 178.6%, while 1400 / 3 gives 466 yen. A cell whose own divisor is zero stays blank, as for the
  // bracket quinella without stakes. Row 5 divides by the month's whole stake, so that column
  // shows 0.0% there.
  WriteJune();
  PsumScreen s;
  s.view = kPsumMonthAnalysis;
  s.LoadMonth(2024, 6, false);
  const int columns[] = {1, 2, 3, 4, 5, 10};
  const struct {
    int row;
    const char8_t* cells[6];
  } rows[] = {
      {1,
       {u8"     2300円", u8"     1400円", u8"      200円", u8"        0円", u8"      500円",
        u8"      200円"}},
      {2,
       {u8"   131950円", u8"     2500円", u8"        0円", u8"        0円", u8"     6000円",
        u8"   123450円"}},
      {3,
       {u8"   129650円", u8"     1100円", u8"     -200円", u8"        0円", u8"     5500円",
        u8"   123250円"}},
      {4,
       {u8"   5737.0% ", u8"    178.6% ", u8"      0.0% ", u8"", u8"   1200.0% ", u8"  61725.0% "}},
      {5,
       {u8"    100.0% ", u8"     60.9% ", u8"      8.7% ", u8"      0.0% ", u8"     21.7% ",
        u8"      8.7% "}},
      {7,
       {u8"        4Ｒ", u8"        3Ｒ", u8"        1Ｒ", u8"        0Ｒ", u8"        1Ｒ",
        u8"        1回"}},
      {8,
       {u8"        2Ｒ", u8"        1Ｒ", u8"        0Ｒ", u8"        0Ｒ", u8"        1Ｒ",
        u8"        1回"}},
      {9,
       {u8"     50.0% ", u8"     33.3% ", u8"      0.0% ", u8"", u8"    100.0% ", u8"    100.0% "}},
      {10,
       {u8"      575円", u8"      466円", u8"      200円", u8"", u8"      500円", u8"      200円"}},
      {12,
       {u8"        7点", u8"        3点", u8"        1点", u8"        0点", u8"        1点",
        u8"        2点"}},
      {13,
       {u8"        3点", u8"        1点", u8"        0点", u8"        0点", u8"        1点",
        u8"        1点"}},
      {14,
       {u8"     42.9% ", u8"     33.3% ", u8"      0.0% ", u8"", u8"    100.0% ", u8"     50.0% "}},
      {15,
       {u8"      328円", u8"      466円", u8"      200円", u8"", u8"      500円", u8"      100円"}},
      {16, {u8"", u8"      250円", u8"", u8"", u8"     1200円", u8"   123450円"}},
  };
  for (const auto& r : rows) {
    for (size_t i = 0; i < std::size(columns); ++i) {
      SCOPED_TRACE(testing::Message() << r.row << "/" << columns[i]);
      EXPECT_EQ(PsumAnalysisCell(s, columns[i], r.row).text, detail::SjisFromU8(r.cells[i]));
    }
  }
  EXPECT_EQ(PsumAnalysisCell(s, 0, 0).text, SJ(u8"  ６月"));
  EXPECT_EQ(PsumAnalysisCell(s, 3, 3).font, PlusMinusColor(false, -1));
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

TEST_F(PsumTest, ADoubleClickOnAWin5RowsMarkCellShowsItsResult) {
  WriteJune();
  PsumScreen s;
  s.LoadMonth(2024, 6, false);
  ASSERT_TRUE(s.Rows[4].IsWin5());
  const size_t shown = Messages().size();
  // OpenCell takes the column first: column 10 of grid row 5, which is Rows[4]. It returns false
  // and leaves the row's mark empty, with the message as the one visible effect.
  EXPECT_FALSE(s.OpenCell(10, 5, OpenContext{}));
  ASSERT_EQ(Messages().size(), shown + 1);
  // No WIN5 record is stored for the day: the result's own message.
  EXPECT_NE(Messages().back().find(SJ(u8"のWIN5のデータがありません.")), std::string::npos);
  EXPECT_EQ(s.Rows[4].RaceMark1, "");
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// State 11 must look like the unsettled race state and 12 like the void one; 13 and 14 have texts
// of their own.
TEST_F(PsumTest, StateTextsOfTheMonthList) {
  const struct {
    int state;
    const char8_t* text;
    Color back;
  } cases[] = {
      {kPsumUnsettled, u8" (未確定)", psum_color::kLime},
      {kPsumVoid, u8"  (中止)", psum_color::kYellow},
      {11, u8" (未確定)", psum_color::kLime},
      {12, u8"  (中止)", psum_color::kYellow},
      {13, u8"  (無効)", psum_color::kYellow},
      {14, u8"  (不明)", psum_color::kYellow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    PsumScreen s;
    TPsumData r;
    r.State = static_cast<uint8_t>(c.state);
    // The row's key has to match its state, since WIN5 states belong to rows with the short key.
    r.RaceKey = c.state >= 10 ? "24" : "05243201";
    // A stake other than zero gives the stake cell something to show and the rate a divisor, so a
    // blank rate can be put down to the state.
    r.Stake = 500;
    s.Rows = {r};
    const PsumCell cell = PsumGridCell(s, 4, 1);
    EXPECT_EQ(cell.text, detail::SjisFromU8(c.text));
    EXPECT_EQ(cell.back, c.back);
    // A class 2-4 row shows its stake in silver and no rate.
    EXPECT_EQ(PsumGridCell(s, 3, 1).font == psum_color::kSilver, r.StateClass() >= 2);
    EXPECT_EQ(PsumGridCell(s, 5, 1).text.empty(), r.StateClass() >= 2);
  }
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// 10,000 yen on a trifecta paying 29,983,020 yen per 100 yen returns
// 2,998,302,000 yen, past 32 bits; 300 win tickets of 9,999,900 yen stake
// 2,999,970,000 yen. Neither wraps in the row, the totals, the analysis or
// the CSV line.
TEST_F(PsumTest, RecordPayoutsAndLargeStakesDoNotWrap) {
  TPmemData m = test::TestMemo("05243201", "0601", 10);
  m.Order = {3, 7, 1, 0, 0};
  // The payout is in units of 10 yen: 2,998,302 x 10 yen x 100 units makes 2,998,302,000 yen,
  // above the signed 32-bit limit of 2,147,483,647.
  m.PayTrifecta[0] = 2998302;
  TFoList list;
  TFoData& tri = AddFo(list);
  tri.BetType = kFoTrifecta;
  tri.Horse1 = 3;
  tri.Horse2 = 7;
  tri.Horse3 = 1;
  tri.Amount = 100;
  // One ticket of kFoMaxAmount is 9,999,900 yen, so it takes many of them to push the stake past
  // the same limit. Horse 5 is not among the placed horses, so these tickets add nothing to the
  // return.
  for (int i = 0; i < 300; ++i) {
    TFoData& win = AddFo(list);
    win.BetType = kFoWin;
    win.Horse1 = 5;
    win.Amount = kFoMaxAmount;
  }
  ASSERT_TRUE(WritePdCsvLine(BuildPmemCsv(m, list)));
  ClearFoList(list);
  PsumScreen s;
  s.view = kPsumMonthAnalysis;
  s.LoadMonth(2024, 6, false);
  ASSERT_EQ(s.Rows.size(), 1u);
  const TPsumData& r = s.Rows[0];
  EXPECT_EQ(r.ReturnByType[kFoTrifecta], 2'998'302'000LL);
  EXPECT_EQ(r.Return, 2'998'302'000LL);
  EXPECT_EQ(r.StakeByType[kFoWin], 2'999'970'000LL);
  EXPECT_EQ(r.Stake, 2'999'970'000LL + 10'000);
  EXPECT_EQ(s.MonthTotal.ReturnByType[kFoTrifecta], 2'998'302'000LL);
  // The total is 2,999,970,000 for the win tickets plus 10,000 for the trifecta, which equals
  // 3,000,000,000 - 20,000.
  EXPECT_EQ(s.MonthTotal.Stake, 3'000'000'000LL - 20'000);
  // "３連単" is the analysis' ninth column; row 1 the stake, row 2 the return.
  EXPECT_EQ(PsumAnalysisCell(s, 9, 2).text, std::string("2998302000") + SJ(u8"円"));
  EXPECT_EQ(PsumAnalysisCell(s, 2, 1).text, std::string("2999970000") + SJ(u8"円"));
  const std::string csv = PsumCsvLine(r);
  // The four fields are stake, return, tickets and hits: one trifecta that hit here, and 300 win
  // tickets without a hit on the next line.
  EXPECT_NE(csv.find(",10000,2998302000,1,1"), std::string::npos) << csv;
  EXPECT_NE(csv.find(",2999970000,0,300,0"), std::string::npos) << csv;
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// A year of record payouts: every month 24 races at Tokyo, each with a
// 10,000-yen trifecta on its winners paying 29,983,020 yen per 100 yen and
// a 9,999,900-yen win ticket that loses. The month records, the racecourse
// record and the year total equal the sums worked out here, far past 2^31.
TEST_F(PsumTest, AYearOfRecordPayoutsSumsWithoutWrapping) {
  const int64_t trifectaReturn = 2'998'302'000LL;  // 29,983,020 x 100 units
  const int64_t raceStake = 10'000 + 9'999'900;
  for (int month = 1; month <= 12; ++month) {
    const std::string mmdd = StrFormat("%2.2d01", month);
    for (int race = 1; race <= 24; ++race) {
      // Meeting 1..2, day 1..9 as the key's digits, race 1..12.
      const std::string key = StrFormat("0524%1d%1d%2.2d", 1 + (race - 1) / 12, month % 9 + 1,
                                        1 + (race - 1) % 12);
      TPmemData m = test::TestMemo(key, mmdd, 16);
      m.Order = {3, 7, 1, 0, 0};
      m.PayTrifecta[0] = 2998302;
      TFoList list;
      TFoData& tri = AddFo(list);
      tri.BetType = kFoTrifecta;
      tri.Horse1 = 3;
      tri.Horse2 = 7;
      tri.Horse3 = 1;
      tri.Amount = 100;
      TFoData& win = AddFo(list);
      win.BetType = kFoWin;
      win.Horse1 = 16;
      win.Amount = kFoMaxAmount;
      ASSERT_TRUE(WritePdCsvLine(BuildPmemCsv(m, list)));
      ClearFoList(list);
    }
  }
  PsumScreen s;
  s.view = kPsumYearTotals;
  s.LoadYear(2024);
  for (size_t m = 0; m < 12; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(s.MonthRecords[m].Return, 24 * trifectaReturn);
    EXPECT_EQ(s.MonthRecords[m].ReturnByType[kFoTrifecta], 24 * trifectaReturn);
    // A month's stake, 240,237,600 yen, would still fit in 32 bits, while its return of
    // 71,959,248,000 would not. The stake first passes the limit in the year total.
    EXPECT_EQ(s.MonthRecords[m].Stake, 24 * raceStake);
  }
  EXPECT_EQ(s.YearTotal.Return, 288 * trifectaReturn);  // 863,510,976,000 yen
  EXPECT_EQ(s.YearTotal.ReturnByType[kFoTrifecta], 288 * trifectaReturn);
  EXPECT_EQ(s.YearTotal.StakeByType[kFoWin], 288 * 9'999'900LL);
  EXPECT_EQ(s.YearTotal.Stake, 288 * raceStake);
  // Each of the 288 races has two tickets, one trifecta and one win.
  EXPECT_EQ(s.YearTotal.Points, 576);
  EXPECT_EQ(s.PlaceRecords[4].ReturnByType[kFoTrifecta], 288 * trifectaReturn);  // Tokyo
}

}  // namespace
}  // namespace zelq
