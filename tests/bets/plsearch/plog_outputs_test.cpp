#include "bets/plsearch/plog_outputs.h"

#include <gtest/gtest.h>

#include "bets/bets_test_env.h"
#include "foundation/output_ids.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// Race 11 of 東京 (5th meeting, day 2) on 1 June 2024: a turf 1600 m race
// of 16 runners, good going, fine weather, won by "キタサン"; 1,000 yen of
// win tickets on horses 3 (400) and 7 (600), 5,400 yen back on horse 3.
TPlogData PlogFixtureRow() {
  TPlogData r;
  r.RaceKey8 = "05245211";
  r.Month = "06";
  r.Day = "01";
  r.Status = kPlogTallied;
  r.Tosu = 16;
  r.ClassCode = 0x13;
  r.RaceName = SJ(u8"安田記念");
  r.KigoCode = "000";
  r.SyubetsuCode = 11;
  r.KigoJuryo = 0x10;  // handicap
  r.CourseFlags = 0;   // turf
  r.Baba = 1;
  r.Tenko = 1;
  r.Kyori = 1600;
  r.HassoTime = "1540";
  r.RMark = {std::string(6, ' '), " 1ABCD", std::string(6, ' ')};
  r.WinnerName = SJ(u8"キタサン");
  r.TanSet = (1u << 3) | (1u << 7);
  r.TanStake[2] = 400;
  r.TanStake[6] = 600;
  r.TypeStake[0] = r.StakeAll = 1000;
  r.TypePay[0] = r.PayAll = 5400;
  r.TypeTensu[0] = r.TensuAll = 2;
  r.TypeHitTensu[0] = r.HitTensuAll = 1;
  r.TypeMaxPay[0] = 135;
  return r;
}

class PlogOutputsTest : public test::BetsTest {
 protected:
  PlogOutputsTest() {
    TPlogData other = PlogFixtureRow();
    other.RaceKey8 = "08243101";
    other.Kyori = 1200;
    other.CourseFlags = 1;  // dirt
    other.WinnerName = SJ(u8"ダート");
    other.TypePay[0] = other.PayAll = 0;
    other.TypeHitTensu[0] = other.HitTensuAll = 0;
    other.TypeMaxPay[0] = 0;
    other.TypePay[3] = other.PayAll = 1350;  // a quinella paying 1,350 yen per 100
    other.TypeMaxPay[3] = 135;
    s_.Rows = {other, PlogFixtureRow()};  // newest first: shown oldest first
    s_.ShowTotals();
  }
  PlogScreen s_;
};

TEST_F(PlogOutputsTest, TheRaceLineHasTwentyFieldsEachWithItsComma) {
  const TPlogData& row = s_.Rows[1];
  // The race name is quoted as every CSV field is: only when it needs it.
  EXPECT_EQ(
      PlogRaceCsvLine(s_, row),
      RaceIdForCsv("2024060105050211") +
          SJ(u8",安田記念,19,000,11, 1,,キタサン,16,芝,1600,0,良,晴,2,1000,5400,4400,540.0,1350,"));
  EXPECT_EQ(
      PlogRaceCsvTitle(),
      SJ(u8"レースID,レース名,クラスC,競走記号C,競走種別C,重量C,レース印,1着馬名,頭数,芝ダ,距離,"
         u8"トラックコード,馬場状態,天気,点数,購入金額,払戻金額,収支,回収率,最高配当額"));
}

TEST_F(PlogOutputsTest, TheFilteredAndTheWholeRaceCsv) {
  s_.Limit.Enabled = true;
  s_.Limit.Surface = PlogSurface::Turf;
  s_.ShowTotals();
  int written = 0;
  const std::string passing = PlogRaceCsvText(s_, true, false, &written);
  EXPECT_EQ(written, 1);
  EXPECT_EQ(passing, PlogRaceCsvLine(s_, s_.Rows[1]) + "\r\n");
  // "(全レース)" writes every row, as the ticket CSV's twin does.
  const std::string all = PlogRaceCsvText(s_, false, true, &written);
  EXPECT_EQ(written, 2);
  EXPECT_EQ(all, PlogRaceCsvTitle() + "\r\n" + PlogRaceCsvLine(s_, s_.Rows[1]) + "\r\n" +
                     PlogRaceCsvLine(s_, s_.Rows[0]) + "\r\n");
  // Sorted by "    損益": the largest profit first.
  s_.Limit.Enabled = false;
  ASSERT_TRUE(s_.ClickHeader(14));
  ASSERT_TRUE(s_.ClickHeader(14));  // again: the smallest profit first
  EXPECT_EQ(PlogRaceCsvText(s_, false, false, &written),
            PlogRaceCsvLine(s_, s_.Rows[0]) + "\r\n" + PlogRaceCsvLine(s_, s_.Rows[1]) + "\r\n");
}

TEST_F(PlogOutputsTest, UserItems) {
  struct Case {
    std::string setting;
    char sep;
    bool title;
    std::string first;
  };
  TPlogData lost = PlogFixtureRow();
  lost.TypePay[0] = lost.PayAll = 0;
  s_.Rows = {lost};
  s_.ShowTotals();
  const std::vector<Case> cases = {
      {"112113", ',', false, "0,-1000\r\n"},
      {"112113", ',', true, SJ(u8"  払戻額計,    損益\r\n")},
      // Entries not chosen and numbers above 25 are skipped.
      {"012126113", ',', false, "-1000\r\n"},
      {"107122124", '\t', false, SJ(u8"16\t0\t芝\r\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    const std::string text = PlogUserCsvText(s_, PlogCsvItems(c.setting), c.sep, c.title, false);
    EXPECT_EQ(text.substr(0, c.first.size()), c.first);
  }
  EXPECT_EQ(PlogCsvItems(kPlogCsvItemsDefault).size(), 18u);
  EXPECT_TRUE(PlogUserCsvText(s_, {}, ',', true, false).empty());
}

TEST_F(PlogOutputsTest, HighestPayoutsPerBetType) {
  EXPECT_EQ(HighScoreText(s_),
            SJ(u8"◆的中最高配当一覧\r\n\r\n"
               u8"単勝最高配当　 ：    1350円　 240601 5東211R 安田記念     芝1600 キタサン\r\n"
               u8"馬連最高配当　 ：    1350円　 240601 3京1 1R 安田記念     ダ1200 ダート\r\n"));
  // An equal payout later in the list does not replace the first.
  TPlogData same = PlogFixtureRow();
  same.RaceKey8 = "09243101";
  s_.Rows.insert(s_.Rows.begin(), same);
  s_.ShowTotals();
  EXPECT_NE(HighScoreText(s_).find(SJ(u8"5東211R")), std::string::npos);
  EXPECT_EQ(HighScoreText(s_).find(SJ(u8"阪")), std::string::npos);
  s_.Rows.clear();
  s_.ShowTotals();
  EXPECT_EQ(HighScoreText(s_), SJ(u8"◆的中最高配当一覧\r\n\r\nデータ無し"));
}

TEST_F(PlogOutputsTest, BoughtHorsesWithTheirStakes) {
  s_.Rows = {PlogFixtureRow()};
  s_.ShowTotals();
  EXPECT_EQ(PlogBoughtHorses(s_, false),
            (std::vector<std::string>{"0524521103     400", "0524521107     600"}));
  EXPECT_TRUE(PlogBoughtHorses(s_, true).empty());
}

TEST_F(PlogOutputsTest, TheTotalsText) {
  s_.Rows = {PlogFixtureRow()};
  s_.ShowTotals();
  // Each label's text as its format gives it, after its caption.
  const std::string expected =
      SJ(u8"購入合計   ") + "      1000" + SJ(u8"円") + "\r\n" + SJ(u8"払戻し計   ") +
      "      5400" + SJ(u8"円") + "\r\n" + SJ(u8"収　　支   ") + "      4400" + SJ(u8"円") +
      "\r\n" + SJ(u8"回収率　　　  ") + "  540.0 %" + "\r\n" + SJ(u8"最高配当   ") + "      1350" +
      SJ(u8"円") + "\r\n\r\n" + SJ(u8"購入レース数   ") + "     1" + SJ(u8"Ｒ") + "\r\n" +
      SJ(u8"勝利レース数   ") + "     1" + SJ(u8"Ｒ") + "\r\n" + SJ(u8"勝率　　　　    ") +
      "100.0 %" + "\r\n" + SJ(u8"勝利平均回収値") + "  540.0 %" + "\r\n" + SJ(u8"Ｒ平均購入額 ") +
      "    1000" + SJ(u8"円") + "\r\n\r\n" + SJ(u8"的中レース数   ") + "     1" + SJ(u8"Ｒ") +
      "\r\n" + SJ(u8"的中率  　　    ") + "100.0 %" + "\r\n" + SJ(u8"的中平均回収値") +
      "  540.0 %" + "\r\n\r\n" + SJ(u8"購入点数計   ") + "       2" + SJ(u8"点") + "\r\n" +
      SJ(u8"的中点数計   ") + "       1" + SJ(u8"点") + "\r\n" + SJ(u8"目的中率        ") +
      " 50.0 %" + "\r\n" + SJ(u8"Ｒ平均点数       ") + " 2.0" + SJ(u8"点") + "\r\n" +
      SJ(u8"点平均購入額 ") + "     500" + SJ(u8"円") + "\r\n\r\n";
  EXPECT_EQ(SummaryText(s_), expected);
}

}  // namespace
}  // namespace zelq
