/*
 * Compares the summary's text and CSV output with lines worked out from the fixture month. Each
 * test stores June 2024, loads it into a PsumScreen and passes the screen to a writer that fills a
 * string.
 */
#include "bets/summary/psum_outputs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bets/summary/psum_screen.h"
#include "foundation/sjis_literal.h"
#include "psum_fixture.h"

namespace zelq {
namespace {

using test::PsumTest;

// Joins the lines with CRLF after each one, the last included, so a final empty entry stands for a
// blank line at the end of the text.
std::string Lines(std::initializer_list<const char8_t*> lines) {
  std::string out;
  for (const char8_t* l : lines) out += detail::SjisFromU8(l) + "\r\n";
  return out;
}

// The void race is listed with zeros and a blank rate but left out of the count of 4. The total
// rate is 131950 / 2300, shown as 5737.0%.
TEST_F(PsumTest, MonthListTextOfTheFixtureMonth) {
  WriteJune();
  PsumScreen s;
  s.year = 2024;
  s.month = 6;
  s.Reload();
  std::string text;
  WritePsumViewText(s, &text);
  EXPECT_EQ(
      text,
      Lines({u8"[ 2024年 6月 ]", u8"",
             u8"日付 場所  Ｒ 購入金額計   払い戻し計  回収率       損益        損益累計 点数",
             u8"-----------------------------------------------------------------------------",
             u8" 1日 東京2  1R    1700円       8500円  500.0%       6800円        6800円    3",
             u8" 1日 東京2  2R     300円          0円    0.0%       -300円        6500円    1",
             u8" 2日 東京2  3R       0円          0円                  0円        6500円    0",
             u8" 2日 京都1  1R     100円          0円    0.0%       -100円        6400円    1",
             u8" 2日 ◆WIN5        200円     123450円61725.0%     123250円      129650円    2",
             u8"-----------------------------------------------------------------------------",
             u8"購入Ｒ計   4      2300円     131950円 5737.0%                   129650円    7",
             u8""}));
}

TEST_F(PsumTest, RacecourseTextListsNoWin5ButItsTotalsDo) {
  WriteJune();
  PsumScreen s;
  s.year = 2024;
  s.view = kPsumYearPlaces;
  s.Reload();
  std::string text;
  WritePsumViewText(s, &text);
  EXPECT_EQ(text.find("WIN5"), std::string::npos);
  EXPECT_NE(text.find(SJ(u8"合計    4      2300円    131950円")), std::string::npos) << text;
}

// Each bet type takes four fields: stake, return, tickets and hits. The win fields 1000,2500,1,1
// come from 10 units at 250 yen per 100, the quinella fields 500,6000,1,1 from 5 units at 1200
// yen.
TEST_F(PsumTest, SummaryCsvLinesAndHeader) {
  WriteJune();
  PsumScreen s;
  s.LoadMonth(2024, 6, false);
  std::string csv;
  WritePsumMonthCsv(s, kPsumCsvLines, &csv);
  const std::string first = csv.substr(0, csv.find("\r\n"));
  EXPECT_EQ(first, SJ(u8"24,06,01,3,東京, 5,2, 1,10,  0,      1700,      8500,  "
                      u8"3,,,,,1000,2500,1,1,200,0,1,0,0,0,0,0,"
                      u8"500,6000,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"));
  // Four race lines, the WIN5 day left out.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4);
  EXPECT_EQ(PsumCsvHeader().substr(0, SJ(u8"年,月,日,回次,場所名").size()),
            SJ(u8"年,月,日,回次,場所名"));
  // A copy of the row gets a memo with a comma, which must be quoted to stay one field.
  TPsumData r = s.Rows[0];
  r.Memo = "a,b";
  const std::string quoted = PsumCsvLine(r);
  EXPECT_NE(quoted.find(",\"a,b\","), std::string::npos) << quoted;
}

}  // namespace
}  // namespace zelq
