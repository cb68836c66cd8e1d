// The summary tabs' reports written into files: the distribution, a
// popularity tab, a category tab and the two trifecta tabs, each over a few
// rows set by hand, in text and in CSV, compared byte for byte.
#include "screens/simulation/simx_tab_reports.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "simx_fixture.h"

namespace zelq {
namespace {

// Compares whole report files with texts written out here, so that widths, blanks and line ends
// all count. Each test sets the records in sums_ directly instead of building them from races, and
// Written returns the bytes that a report function put into its file. The last argument of the
// reports picks the form: 0 is text, 1 is CSV and, for the popularity tab, 2 is tab-separated. The
// header lines appear in the text form only. Column widths are bytes in Shift-JIS, where a
// Japanese full-width character takes two.
std::string B(size_t n) { return std::string(n, ' '); }

class SimxTabReportsTest : public test::SimxTest {
 protected:
  // Only the label is set, and the numbers keep the defaults of THSumData. Tests rely on this for
  // records that must print blanks or zeros.
  static THSumData Row(const char8_t* key) {
    THSumData d;
    d.Key = detail::SjisFromU8(key);
    return d;
  }

  const SimxReportLines header_{"HEAD"};
  SimxSums sums_;
};

TEST_F(SimxTabReportsTest, TheDistributionWithSharesAndBarsAndWithoutAnyPayout) {
  // Without a payout of 100 yen or more: the counts alone.
  std::string none = "HEAD\r\n" + SJ(u8"◆配当分布 ") + "\r\n\r\n" +
                     SJ(u8"配当レンジ(円)  度数 シェア") + "\r\n" + std::string(79, '-') + "\r\n";
  for (int b = 0; b <= 100; ++b) {
    // With a total of 0 there is nothing to take a share of, so the line ends after the count and
    // one blank. The dash lines after buckets 78, 87 and 93 separate the sections.
    none += DistLabel(b) + "     0 \r\n";
    if (b == 78 || b == 87 || b == 93) none += std::string(79, '-') + "\r\n";
  }
  none += std::string(79, '-') + "\r\n\r\n";
  EXPECT_EQ(Written([&](OutputTextFile& f) { WriteDistributionReport(f, header_, sums_); }), none);

  // Two payouts in bucket 0 and one in bucket 80: shares of the three and
  // bars of 50 stars for the largest count.
  sums_.DistCount[0] = 2;
  sums_.DistCount[80] = 1;
  sums_.DistTotal = 3;
  sums_.DistMax = 2;
  const std::string text =
      Written([&](OutputTextFile& f) { WriteDistributionReport(f, {}, sums_); });
  const std::vector<std::string> lines = SplitTextLines(text);
  ASSERT_EQ(lines.size(), 4u + 101u + 3u + 2u);
  EXPECT_EQ(lines[0], SJ(u8"◆配当分布 "));
  EXPECT_EQ(lines[4], DistLabel(0) + "     2  66.7% " + std::string(50, '*'));
  EXPECT_EQ(lines[5], DistLabel(1) + "     0   0.0% ");
  // Bucket 80 follows the dash line after bucket 78.
  EXPECT_EQ(lines[4 + 79], std::string(79, '-'));
  // Bucket 80 stands one line lower than its number suggests because of the dash line after bucket
  // 78. Its bar is 50 x 1 / 2 = 25 stars, scaled by the largest count, while the 33.3% is a share
  // of the total.
  EXPECT_EQ(lines[4 + 81], DistLabel(80) + "     1  33.3% " + std::string(25, '*'));
}

TEST_F(SimxTabReportsTest, APopularityTabAsTextAndAsBothCsvs) {
  // Quinella numbers: "01-02" needs 2 starters (4 races had them), "03-05"
  // needs 5 (none had them).
  sums_.popKind = 1;
  sums_.popLabel = 2;
  // Index 1 stands for races with at least 2 starters. The index for 5 starters stays at 0, which
  // leaves "03-05" without any chance.
  sums_.StartersAtLeast[1] = 4;
  THSumData a = Row(u8"01-02");
  a.Races = 2;
  a.PaySum = 3000;
  a.HitRaces = 2;
  a.MaxPay = 2000;
  a.MinPay = 1000;
  THSumData b = Row(u8"03-05");
  b.Races = 1;
  b.PaySum = 12340;
  b.HitRaces = 1;
  b.MaxPay = b.MinPay = 12340;
  b.ManCount = 1;
  sums_.rows = {a, b};

  const std::string titles =
      SJ(u8" 順  出目     　数/機会数 出現率  回収値     平均配当   最高配当 "
         u8"  最低配当  万券数 万券率 万出率 ");
  ASSERT_EQ(titles.size(), 98u);
  // The first row returns 3000 / 4 chances = 750 and averages 3000 / 2 hits = 1500. The second has
  // no chances, so the columns divided by them are blank, but its average and its 100.0% divide by
  // hits and still print.
  const std::string text =
      "HEAD\r\n" + SJ(u8"◆出目別集計・連勝") + "\r\n\r\n" + titles + "\r\n" + std::string(98, '-') +
      "\r\n" +
      SJ(u8"   1  01-02       2/    4  50.0%      750円     1500円     2000円     1000円      0 "
         u8"  0.0%   0.0% \r\n") +
      SJ(u8"   2  03-05       1/    0 ") + B(7 + 11) +
      SJ(u8"   12340円    12340円    12340円      1 100.0% ") + B(7) + "\r\n" +
      std::string(98, '-') + "\r\n\r\n";
  EXPECT_EQ(Written([&](OutputTextFile& f) { WritePopularityReport(f, header_, sums_, 2, 0); }),
            text);

  // The chances keep a blank after the number, and a value that cannot be worked out leaves an
  // empty field, so every record has the same number of commas.
  const std::string csv =
      SJ(u8"順,出目,数,機会数,出現率,回収値,平均配当,最高配当,最低配当,万券数,万馬券率,"
         u8"万馬券出現率\r\n"
         u8"1,01-02,2,4 ,50.0,750,1500,2000,1000,0,0.0,0.0\r\n"
         u8"2,03-05,1,0 ,,,12340,12340,12340,1,100.0,\r\n");
  EXPECT_EQ(Written([&](OutputTextFile& f) { WritePopularityReport(f, header_, sums_, 2, 1); }),
            csv);
  // The tab form differs from the CSV in its separator alone. Replacing every comma works because
  // no title or value contains one.
  std::string tabs = csv;
  for (char& c : tabs)
    if (c == ',') c = '\t';
  EXPECT_EQ(Written([&](OutputTextFile& f) { WritePopularityReport(f, header_, sums_, 2, 2); }),
            tabs);
}

TEST_F(SimxTabReportsTest, ACategoryTabAsTextAndCsvWithARowWithoutTickets) {
  THSumData a = Row(u8"16頭");
  a.Races = 4;
  a.HitRaces = 1;
  a.Tickets = 12;
  a.HitTickets = 1;
  a.PaySum = 1500;
  a.MaxPay = a.MinPay = 1500;
  THSumData b = Row(u8"8頭");
  // Tickets stay at 0, so only the race counts and their rate can be shown.
  b.Races = 2;
  sums_.rows = {a, b};

  const std::string titles =
      SJ(u8"集計項目 的中R/該当R R的中率  総目数  的目数 目的率  平均目数  回収率    平均配当 "
         u8"  最高配当   最低配当  万券率 10万率 ");
  ASSERT_EQ(titles.size(), 119u);
  // 1500 yen from 12 tickets at 100 yen is 125.0%, 1 of 12 tickets is 8.3%, and 12 tickets over 4
  // races average 3.0. The second row prints 28 bytes and 90 blanks, the same 118 bytes as the
  // first.
  const std::string text =
      "HEAD\r\n" + titles + "\r\n" + std::string(119, '-') + "\r\n" +
      SJ(u8"16頭        1/    4   25.0%      12       1   8.3%      3.0点   125.0%      1500円 "
         u8"    1500円     1500円   0.0%   0.0%\r\n") +
      SJ(u8"8頭         0/    2    0.0% ") + B(90) + "\r\n" + std::string(119, '-') + "\r\n\r\n";
  EXPECT_EQ(Written([&](OutputTextFile& f) { WriteCategoryReport(f, header_, sums_, 8, 0); }),
            text);

  const std::string csv =
      SJ(u8"集計項目,的中R,該当R,R的中率,総目数,的目数,目的率,平均目数,回収率,平均配当,最高配当,"
         u8"最低配当,万馬券率,10万馬券率\r\n"
         u8"16頭,1,4,25.0,12,1,8.3,3.0,125.0,1500,1500,1500,0.0,0.0\r\n"
         u8"8頭,0,2,0.0,,,,,,,,,,\r\n");
  EXPECT_EQ(Written([&](OutputTextFile& f) { WriteCategoryReport(f, header_, sums_, 8, 1); }), csv);
}

TEST_F(SimxTabReportsTest, TheTrifectaAxisTabAsTextAndCsv) {
  // Rows needing 3 starters, which 10 races had; 25 combinations a race on
  // average for the all-combination row.
  sums_.StartersAtLeast[2] = 10;
  sums_.TicketSpaceSum = 25;
  THSumData a = Row(u8"1-2-3");
  a.Extra1 = 3;
  a.Extra2 = 6;
  a.Races = a.HitRaces = 2;
  a.PaySum = 30000;
  a.MaxPay = 20000;
  a.MinPay = 10000;
  a.ManCount = 2;
  THSumData b = Row(u8"1→ALL");
  // Extra2 stays at 0, so this row takes its tickets from TicketSpaceSum: 25 over the 10 races
  // with enough starters is 2.5.
  b.Extra1 = 3;
  sums_.rows = {a, b};

  const std::string titles =
      SJ(u8"軸→相手人気 点数  　数/機会数 出現率  回収値     平均配当   "
         u8"最高配当   最低配当  万券数 万券率 10万数 10万率 ");
  ASSERT_EQ(titles.size(), 110u);
  // The first row pays 30000 over 10 races of 6 tickets, which is 500 yen a ticket. A zero count
  // of payouts from 100,000 yen is blank while its rate prints 0.0%. Without a hit the second row
  // leaves the four money columns and the four count and rate columns blank.
  const std::string text =
      "HEAD\r\n" + titles + "\r\n" + std::string(110, '-') + "\r\n" +
      SJ(u8"1-2-3           6     2/   10  20.0%      500円    15000円    20000円    10000円      "
         u8"2 100.0% ") +
      B(7) + "  0.0% \r\n" + SJ(u8"1→ALL         2.5    0/   10   0.0% ") + B(11 * 4 + 7 * 4) +
      "\r\n" + std::string(110, '-') + "\r\n\r\n";
  EXPECT_EQ(Written([&](OutputTextFile& f) { WriteTrifectaAxisReport(f, header_, sums_, 0); }),
            text);

  // Unlike the popularity and category CSVs, this one keeps the units: the fields are the text
  // cells without their leading blanks. The title line ends with a comma of its own.
  const std::string csv = SJ(
      u8"軸→相手人気,点数,　数,機会数,出現率, 回収値, 平均配当, 最高配当, 最低配当,万券数,万券率,"
      u8"10万数,10万率,\r\n"
      u8"1-2-3,6,2,10,20.0%,500円,15000円,20000円,10000円,2,100.0%,,0.0%\r\n"
      u8"1→ALL,2.5,0,10,0.0%,,,,,,,,\r\n");
  EXPECT_EQ(Written([&](OutputTextFile& f) { WriteTrifectaAxisReport(f, header_, sums_, 1); }),
            csv);
}

TEST_F(SimxTabReportsTest, TheTrifectaAnalysisTabAsTextAndCsv) {
  // The rate of a pattern is its races over this number: 1 / 4 = 25.0%.
  sums_.SumPayCount = 4;
  sums_.TicketSpaceSum = 120;
  THSumData a = Row(u8"1-2-3");
  a.Races = a.HitRaces = 1;
  a.Extra1 = 450;  // the trifecta paid 4.5 times the trio
  a.Extra2 = 6;
  a.Extra3 = 1200;
  a.PaySum = a.MaxPay = a.MinPay = 5000;
  sums_.rows = {a, Row(u8"4-5-6")};

  const std::string titles =
      SJ(u8"人気パターン   回数 発生率 平均3複比  回収値     平均配当   "
         u8"最高配当   最低配当  万券数 万券率 10万数 10万率 ３複平均   ");
  ASSERT_EQ(titles.size(), 120u);
  // One pattern is taken as a sixth of all combinations, 120 / 6 = 20 tickets, so the return is
  // 5000 / 20 = 250 yen. The second row never occurred: only its count and rate print, and blanks
  // fill the other columns to the full width.
  const std::string text =
      "HEAD\r\n" + titles + "\r\n" + std::string(120, '-') + "\r\n" +
      SJ(u8"1-2-3            1  25.0%    4.50倍      250円     5000円     5000円     5000円 ") +
      B(7) + "  0.0% " + B(7) + "  0.0% " + SJ(u8"    1200円 \r\n") + "4-5-6            0   0.0% " +
      B(10 + 11 * 4 + 7 * 4 + 11) + "\r\n" + std::string(120, '-') + "\r\n\r\n";
  EXPECT_EQ(Written([&](OutputTextFile& f) { WriteTrifectaAnalysisReport(f, header_, sums_, 0); }),
            text);

  const std::string csv = SJ(
      u8"人気パターン,  回数,発生率,平均3複比, 回収値, 平均配当, 最高配当, 最低配当,万券数,万券率,"
      u8"10万数,10万率,３複平均,\r\n"
      u8"1-2-3,1,25.0%,4.50倍,250円,5000円,5000円,5000円,,0.0%,,0.0%,1200円\r\n"
      u8"4-5-6,0,0.0%,,,,,,,,,,\r\n");
  EXPECT_EQ(Written([&](OutputTextFile& f) { WriteTrifectaAnalysisReport(f, header_, sums_, 1); }),
            csv);
}

TEST_F(SimxTabReportsTest, TheStreakTabsAndTheRaceListHaveNoReport) {
  sums_.rows = {Row(u8"16頭")};
  // The record and the header are there, yet the file stays empty: for these tabs not even the
  // header is written.
  for (int tab : {0, 6, 7}) {
    EXPECT_EQ(Written([&](OutputTextFile& f) { WriteTabReport(f, header_, sums_, tab, 0); }), "")
        << tab;
  }
  // Tab 8 goes through the same function and reaches the category CSV. Only the first title is
  // compared, cut by its length in Shift-JIS bytes.
  EXPECT_EQ(Written([&](OutputTextFile& f) {
              WriteTabReport(f, header_, sums_, 8, 1);
            }).substr(0, SJ(u8"集計項目,").size()),
            SJ(u8"集計項目,"));
}

}  // namespace
}  // namespace zelq
