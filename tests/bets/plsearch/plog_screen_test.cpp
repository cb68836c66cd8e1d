/*
 * Loads stored bet lines into a PlogScreen and checks the rows, totals, messages and cell texts
 * that come out. The season tests register generated race records and then store tickets without a
 * result, so a load has to find the result, tally the row and store the line again. The failure
 * tests look at the messages and at what stays on disk. Cell texts are checked on a hand-made row
 * placed straight into Rows.
 */
#include "bets/plsearch/plog_screen.h"

#include <gtest/gtest.h>

#include <map>

#include "../summary/psum_fixture.h"
#include "app/tvlm.h"
#include "bets/judgement.h"
#include "bets/plsearch/plog_cells.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "devtools/season_generator.h"
#include "foundation/date_texts.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "support/faulty_file_system.h"

namespace zelq {
namespace {

class PlogScreenTest : public test::PsumTest {
 protected:
  // Registers the small 2024 season's races, runners and payouts; gives the
  // race ids of its first racing day that has a result.
  std::vector<std::string> RegisterSeasonDay() {
    devtools::SeasonOptions options;
    options.small = true;
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, options);
    std::vector<std::string> lines;
    std::map<std::string, std::vector<std::string>> byDay;
    for (const devtools::JvDataFile& f : season.files) {
      if (f.kind != "RA" && f.kind != "SE" && f.kind != "HR") continue;
      devtools::ForEachRecord(f, [&](std::string_view r) {
        lines.emplace_back(r.substr(0, r.size() - 2));
        // The race id is the 16 characters from offset 11, and its first eight are the date that
        // groups the ids. Only HR records are collected, as they carry the payouts.
        const std::string id(r.substr(11, 16));
        if (f.kind == "HR") byDay[id.substr(0, 8)].push_back(id);
      });
    }
    EXPECT_GT(env_.vlm().RegisterFromFile(lines), 0);
    // The map is sorted by date, so its first entry is the earliest day with an HR record. With
    // none, the empty list makes the callers' size checks stop the test.
    return byDay.empty() ? std::vector<std::string>{} : byDay.begin()->second;
  }
  // Win tickets of 100 yen on every horse, saved before the result was in.
  static void WriteWithoutResult(const std::string& id) {
    TPmemData memo = test::TestMemo(RaceIdToRaceKey(id), id.substr(4, 4), 16);
    std::vector<test::FixtureTicket> tickets;
    // The generated winner is not known here. Horses 1 to 18 cover every horse number a ticket may
    // have, so one ticket hits and the return is above zero.
    for (int h = 1; h <= 18; ++h) tickets.push_back({0, 0, h, 0, 1});
    WriteMemo(memo, tickets);
  }
};

TEST_F(PlogScreenTest, ALateResultIsLoadedStoredAgainAndShown) {
  const std::vector<std::string> ids = RegisterSeasonDay();
  ASSERT_GE(ids.size(), 2u);
  WriteWithoutResult(ids[0]);
  PlogScreen s;
  const std::string date = ids[0].substr(0, 8);
  ASSERT_TRUE(s.LoadRace(date, RaceIdToRaceKey(ids[0])));
  // A race without a bet line gives no row.
  EXPECT_FALSE(s.LoadRace(date, RaceIdToRaceKey(ids[1])));
  EXPECT_FALSE(s.LoadRace(date, "  "));
  ASSERT_EQ(s.Rows.size(), 1u);
  const TPlogData& row = s.Rows[0];
  EXPECT_EQ(row.Status, kPlogTallied);
  EXPECT_FALSE(row.WinnerName.empty());
  TPmemData memo;
  TFoList list;
  ASSERT_EQ(ParsePmemCsv(ReadPdCsvLine(ids[0]), memo, list), kPmemParsed);
  EXPECT_NE(memo.Order[0], 0);
  TallyFoList(memo, list);
  EXPECT_GT(row.PayAll, 0);
  // Return counts tens of yen and Stake hundreds. Ten units on a win paying 54 give a Return of
  // 540, which is 5400 yen.
  EXPECT_EQ(row.PayAll, memo.Return * 10);
  EXPECT_EQ(row.StakeAll, memo.Stake * 100);
  s.ShowTotals();
  ASSERT_EQ(s.Shown.size(), 1u);
  EXPECT_EQ(TrimView(PlogCellOf(s, row, 13).text), std::to_string(row.PayAll));
}

TEST_F(PlogScreenTest, AFailedRewriteKeepsTheStoredLines) {
  const std::vector<std::string> ids = RegisterSeasonDay();
  ASSERT_GE(ids.size(), 2u);
  WriteWithoutResult(ids[0]);
  WriteWithoutResult(ids[1]);
  const std::string before0 = ReadPdCsvLine(ids[0]), before1 = ReadPdCsvLine(ids[1]);
  test::FaultyFileSystem fs;
  // Both races lie in the same month, so one name, such as PD202406, makes both rewrites fail.
  fs.failWritesTo = "PD" + ids[0].substr(0, 6);
  // The environment holds a bare pointer to fs, which has to be taken out before fs goes out of
  // scope and before the lines are read back. An ASSERT in between would return with the pointer
  // still set.
  env_.vlm().set_files(&fs);
  const size_t shown = Messages().size();
  PlogScreen s;
  const std::string date = ids[0].substr(0, 8);
  s.OpenRaces({date + RaceIdToRaceKey(ids[0]), date + RaceIdToRaceKey(ids[1])}, nullptr);
  env_.vlm().set_files(nullptr);
  // The rows still show the returns; the failure was said.
  EXPECT_EQ(s.Rows.size(), 2u);
  EXPECT_GT(Messages().size(), shown);
  EXPECT_EQ(ReadPdCsvLine(ids[0]), before0);
  EXPECT_EQ(ReadPdCsvLine(ids[1]), before1);
}

TEST_F(PlogScreenTest, APeriodOfOneDayTakesItsCaption) {
  const std::vector<std::string> ids = RegisterSeasonDay();
  ASSERT_GE(ids.size(), 1u);
  WriteWithoutResult(ids[0]);
  const std::string date = ids[0].substr(0, 8);
  PlogScreen s;
  ASSERT_TRUE(s.LoadPeriod(date, date, false, nullptr, nullptr));
  ASSERT_EQ(s.Rows.size(), 1u);
  EXPECT_EQ(s.Caption(), SJ(u8"レース収支検索 ( ") + Date8ToJpText(date) + SJ(u8"～") +
                             Date8ToJpText(date) + " )");
  // The counted races open another window as date and key.
  EXPECT_EQ(s.CountedKeys(), std::vector<std::string>{date + RaceIdToRaceKey(ids[0])});
}

TEST_F(PlogScreenTest, TheRowLimitEndsALoad) {
  const std::vector<std::string> ids = RegisterSeasonDay();
  ASSERT_GE(ids.size(), 3u);
  for (const std::string& id : ids) WriteWithoutResult(id);
  PlogScreen s;
  s.MaxRows = 2;
  std::vector<std::string> input;
  for (const std::string& id : ids) input.push_back(id.substr(0, 8) + RaceIdToRaceKey(id));
  int polls = 0;
  // The callback would end the load only at its 101st call, so the row limit has to end it first.
  s.OpenRaces(input, [&](std::string_view) { return ++polls > 100; });
  EXPECT_EQ(s.Rows.size(), 2u);
  // The newest races are read first.
  EXPECT_EQ(s.Rows[0].RaceKey8, RaceIdToRaceKey(ids.back()));
  // A stop keeps what was read.
  PlogScreen stopped;
  stopped.OpenRaces(input, [&](std::string_view) { return true; });
  EXPECT_TRUE(stopped.Rows.empty());
}

TEST_F(PlogScreenTest, PeriodErrorsSayWhy) {
  struct Case {
    std::string from, to, message;
  };
  // A period that ends before it begins is reported with the digits as given. A valid one without
  // data shows its dates with month and day padded by a blank.
  const std::vector<Case> cases = {
      {"20240131", "20240101", SJ(u8"日付の指定が不正です.\r\n\r\n20240131～20240101")},
      {"20240101", "20240131",
       SJ(u8"指定された期間にデータがありませんでした.\r\n\r\n2024年 1月 1日～2024年 1月31日")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from + "-" + c.to);
    PlogScreen s;
    const size_t shown = Messages().size();
    EXPECT_FALSE(s.LoadPeriod(c.from, c.to, false, nullptr, nullptr));
    ASSERT_EQ(Messages().size(), shown + 1);
    EXPECT_EQ(Messages().back(), c.message);
  }
  // An absent date asks; a cancelled dialog says nothing.
  PlogScreen s;
  const size_t shown = Messages().size();
  int asked = 0;
  // The comma operator counts the call and then returns false, which stands for a cancelled
  // dialog.
  EXPECT_FALSE(s.LoadPeriod(
      "", "20240131", false, [&](std::string*, std::string*) { return ++asked, false; }, nullptr));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Messages().size(), shown);
}

// A row of 1,000 yen on win tickets, 500 yen of it refunded, and no return.
TPlogData RefundedRow() {
  TPlogData r;
  r.RaceKey8 = "05243211";
  r.Month = "06";
  r.Day = "01";
  r.Status = kPlogTallied;
  // Slot 0 holds the win type. The slot and the sum over all types have to agree, since the choice
  // decides which of them the cells show.
  r.TypeStake[0] = r.StakeAll = 1000;
  r.TypeTensu[0] = r.TensuAll = 2;
  r.RefundUnits = 5;
  return r;
}

// The colours of the sign come from the settings.
using PlogCellsTest = test::BetsTest;

TEST_F(PlogCellsTest, TheCellsOfARowForTheBetTypeChoice) {
  PlogScreen s;
  s.Rows = {RefundedRow()};
  s.ShowTotals();
  const TPlogData& row = s.Rows[0];
  struct Case {
    int choice, column;
    std::string text;
  };
  // Choice 0 takes all types: the profit is 0 - 1000 and the rate 0 / 1000. Choice 5 has no stake
  // in this row, but the refund stays, as RefundUnits is one figure for the row and is not split
  // by type.
  const std::vector<Case> cases = {
      {0, 0, "240601"},
      {0, 11, "   2"},
      {0, 12, "    1000"},
      {0, 13, SJ(u8"   (返500)")},
      {0, 14, "   -1000"},
      {0, 15, "    0.0%"},
      {0, 17, "     -1000"},
      // "ワイド" without wide tickets: the money cells stay empty.
      {5, 11, ""},
      {5, 12, ""},
      {5, 13, SJ(u8"   (返500)")},
      {5, 14, ""},
      {5, 15, ""},
      {5, 16, ""},
      {5, 17, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.choice) + "/" + std::to_string(c.column));
    s.TypeChoice = c.choice;
    s.ShowTotals();
    EXPECT_EQ(PlogCellOf(s, row, c.column).text, c.text);
  }
  s.TypeChoice = 0;
  s.Rows[0].Status = kPlogUnsettled;
  const PsumCell unsettled = PlogCellOf(s, s.Rows[0], 13);
  EXPECT_EQ(unsettled.text, SJ(u8" (未確定)"));
  // A refund colours the cell whatever it shows.
  EXPECT_EQ(unsettled.back, plog_color::kLightOrange);
  // A large refund drops "返".
  s.Rows[0].Status = kPlogTallied;
  // 12000 units of 100 yen are 1200000 yen. In Shift_JIS, where 返 takes two bytes, both refund
  // texts fill ten bytes; with 返 this one would need eleven.
  s.Rows[0].RefundUnits = 12000;
  EXPECT_EQ(PlogCellOf(s, s.Rows[0], 13).text, " (1200000)");
}

TEST_F(PlogCellsTest, TheSortColumnsHeaderIsMarked) {
  PlogScreen s;
  EXPECT_EQ(PlogTitleCell(s, 0).back, vga::kAqua);
  EXPECT_EQ(PlogTitleCell(s, 14).back, vga::kBlue);
  EXPECT_TRUE(s.ClickHeader(14));
  EXPECT_EQ(PlogTitleCell(s, 14).back, vga::kAqua);
  EXPECT_EQ(PlogTitleCell(s, 14).text, SJ(u8"    損益"));
  // The running sum follows from the order of the rows, so it cannot itself be the sort column.
  EXPECT_FALSE(s.ClickHeader(kPlogCumColumn));
}

}  // namespace
}  // namespace zelq
