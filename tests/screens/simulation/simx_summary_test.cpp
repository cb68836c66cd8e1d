// The summary of a simulation's rows: its blocks over all and over the
// marked rows, the mark count, and its tab-separated form.
#include "screens/simulation/simx_summary.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// Builds rows by hand with Row, lets ShowSummary add them up and looks for the finished Shift-JIS
// lines with Has. A nonzero aChaku also gives the race a horse A, number 3; without one the horse
// A block stays empty. Has finds a line anywhere in a block but matches it to the blank, so a
// change of padding fails here too. The blocks res[0] to res[2] cover every row, and res[3] starts
// those of the marked rows.
TSimxData Row(int tickets, int hits, int pay, int aChaku = 0) {
  TSimxData r;
  r.TicketCount = static_cast<uint16_t>(tickets);
  r.HitCount = static_cast<uint8_t>(hits);
  r.HitPay = pay;
  if (aChaku != 0) r.AUmaban = 3, r.AChaku = static_cast<uint8_t>(aChaku);
  return r;
}

bool Has(const std::string& text, const char8_t* line) {
  return text.find(detail::SjisFromU8(line)) != std::string::npos;
}

TEST(SimxSummaryTest, ThreeRacesOfSixTicketsWithOneAndTwoHitsAndAMiss) {
  // 18 tickets at 100 yen cost 1800 and paid 1230 + 2360 = 3590, which gives 199.4 %. The average
  // of 1795 divides by the 2 races with a hit, not by all 3.
  std::vector<TSimxData> rows = {Row(6, 1, 1230, 1), Row(6, 2, 2360, 2), Row(6, 0, 0, 3)};
  SimxSummary s = ShowSummary(rows, kSimxQuinella, false);
  EXPECT_TRUE(Has(s.res[0], u8"該当レース数 :     3 レース\r\n"));
  EXPECT_TRUE(Has(s.res[0], u8"回収率　　　 : 199.4 %"));
  EXPECT_TRUE(Has(s.res[0], u8"複数的中Ｒ数 :     1 レース"));
  EXPECT_TRUE(Has(s.res[1], u8"平均獲得配当 :    1795 円"));
  EXPECT_TRUE(Has(s.res[1], u8"最低獲得配当 :    1230 円"));
  EXPECT_TRUE(Has(s.res[2], u8"  着度数 :    1-   1-   1-   0/   3\r\n"));
  EXPECT_TRUE(Has(s.res[2], u8"  勝率 [  33.3% ] / 連対率 [  66.7% ] / ３着内 [ 100.0% ]"));
  EXPECT_EQ(s.markCount, SJ(u8"マーク 0 件"));
  // One row marked: the marked blocks count it alone.
  rows[1].RowFlags = 1;
  s = ShowSummary(rows, kSimxQuinella, false);
  EXPECT_TRUE(Has(s.res[3], u8"－　マークデータ　－\r\n該当レース数 :     1 レース"));
  EXPECT_EQ(s.markCount, SJ(u8"マーク 1 件 (マーク率 33.3%)"));
  EXPECT_TRUE(s.anyMarked);
  // The tab-separated form: one label and number a line, the place tally whole.
  const std::string tab = SummaryToTabText(s.res[0] + "\r\n" + s.res[2], "\t");
  EXPECT_TRUE(Has(tab, u8"回収率\t199.4\r\n"));
  EXPECT_TRUE(Has(tab, u8"着度数\t1-   1-   1-   0/   3\r\n"));
  EXPECT_TRUE(Has(tab, u8"連対率\t66.7\r\n"));
  EXPECT_TRUE(Has(tab, u8"軸Ａ馬成績\r\n"));
}

TEST(SimxSummaryTest, WithoutAHitTheLowestIsNoneAndNoAverageIsShown) {
  // Neither row names a horse A, hence the empty res[2]. With no hit race to divide by, the
  // average line is left out, while the lowest payout still prints as 0.
  const SimxSummary s = ShowSummary({Row(6, 0, 0), Row(4, 0, 0)}, kSimxQuinella, false);
  EXPECT_TRUE(Has(s.res[1], u8"最低獲得配当 :       0 円"));
  EXPECT_FALSE(Has(s.res[1], u8"平均獲得配当"));
  EXPECT_TRUE(s.res[2].empty());
  EXPECT_EQ(ShowSummary({}, kSimxQuinella, false).res[0], SJ(u8"(データ無し)"));
}

TEST(SimxSummaryTest, AWideRaceWithThreeHitsWeighsThree) {
  std::vector<TSimxData> rows = {Row(3, 3, 600), Row(3, 1, 200)};
  rows[0].GouseiOdds = 200;
  rows[1].GouseiOdds = 400;
  // A = 200 x 3 + 400 x 1 over N = 2 rows with composite odds.
  EXPECT_TRUE(
      Has(ShowSummary(rows, kSimxWide, true).res[1], u8"自動配分による適正回収率 : 500.0 %"));
  // The quinella ignores the hit counts: (200 + 400) / 2 = 300.0.
  EXPECT_TRUE(
      Has(ShowSummary(rows, kSimxQuinella, true).res[1], u8"自動配分による適正回収率 : 300.0 %"));
  EXPECT_FALSE(Has(ShowSummary(rows, kSimxWide, false).res[1], u8"合成オッズ"));
}

TEST(SimxSummaryTest, TheReportAndClipboardFormsOfOneRace) {
  const SimxSummary s = ShowSummary({Row(2, 1, 300)}, kSimxQuinella, false);
  const std::string block1 = SJ(
      u8"該当レース数 :     1 レース\r\n的中レース数 :     1 レース\r\nレース的中率 : 100.0 %\r\n"
      u8"総買い目数　 :     2 点\r\n的中目数　　 :     1 点\r\n目的中率　　 :  50.0 %\r\n"
      u8"平均買い目数 :   2.0 点\r\n複数的中Ｒ数 :     0 レース\r\n回収率　　　 : 150.0 %");
  const std::string block2 =
      SJ(u8"最高獲得配当 :     300 円\r\n最低獲得配当 :     300 円\r\n平均獲得配当 :     300 円");
  EXPECT_EQ(s.res[0], block1);
  // Only res[1] ends with a line break. The report adds a blank line after each block, while the
  // clipboard text joins the two directly.
  EXPECT_EQ(s.res[1], block2 + "\r\n");
  EXPECT_EQ(WriteSummaryText(s, false),
            SJ(u8"◆集計結果 \r\n\r\n") + block1 + "\r\n\r\n" + block2 + "\r\n\r\n");
  EXPECT_EQ(SummaryCopyText(s, false),
            SJ(u8"◆集計結果\r\n") + block1 + "\r\n" + block2 + "\r\n\r\n");
}

}  // namespace
}  // namespace zelq
