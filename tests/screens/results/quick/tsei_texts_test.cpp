// The texts of the race card's result-and-payout window from an odds record
// with a result: arrival places with a dead heat and a scratched horse,
// body weights, laps and their sums, payouts, scratched horses, sources.
#include "screens/results/quick/tsei_texts.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_denma.h"
#include "store/o_ud.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Five runners: horse 4 wins, horses 2 and 7 share second, horse 1 third,
// horse 5 scratched (abnormality 1, "取消").
TOddsData TseiResult() {
  TOddsData o;
  const int order[6] = {0, 4, 2, 7, 1, 5};
  for (int r = 1; r <= 5; ++r) o.Chakujun[static_cast<size_t>(r)] = static_cast<uint8_t>(order[r]);
  o.ResultText[2] = SJ(u8"クビ");
  o.ResultText[3] = SJ(u8"同着");
  o.DeadHeat[3] = 1;
  o.ResultText[4] = SJ(u8"1/2");
  o.IjoCode[5] = 1;
  o.ResultText[5] = SJ(u8"取消");
  o.Excluded[5] = 1;
  o.WinnerTime = 945;
  o.RunTime[4] = 945;
  o.RunTime[2] = 946;
  o.RunTime[7] = 946;
  o.RunTime[1] = 949;
  o.TanOdds[4] = 32;
  o.TanNinki[4] = 1;
  o.Corners[4] = {2, 2, 1, 0};
  return o;
}

TEST(TseiTexts, ArrivalPlacesTimesAndMargins) {
  const TOddsData o = TseiResult();
  struct Case {
    int row;
    const char8_t *arrival, *time, *margin;
    int horse;
  };
  const Case cases[] = {
      {1, u8"１", u8"1.34.5", u8"", 4},
      {2, u8"２", u8"1.34.6", u8"  クビ", 2},
      {3, u8"２", u8"1.34.6", u8"  同着", 7},  // the dead heat shares second place
      {4, u8"４", u8"1.34.9", u8"   1/2", 1},
      {5, u8"消", u8"", u8"  取消", 5},        // scratched: no time
  };
  for (const Case& c : cases) {
    const TseiRow row = TseiRowTexts(o, c.row, nullptr, "24");
    EXPECT_EQ(row.horse, c.horse) << c.row;
    EXPECT_EQ(row.arrival, detail::SjisFromU8(c.arrival)) << c.row;
    EXPECT_EQ(row.time, detail::SjisFromU8(c.time)) << c.row;
    EXPECT_EQ(row.margin, detail::SjisFromU8(c.margin)) << c.row;
  }
  const TseiRow winner = TseiRowTexts(o, 1, nullptr, "24");
  EXPECT_EQ(winner.umaban, " 4");
  EXPECT_EQ(winner.ninki, " 1");
  EXPECT_EQ(winner.odds, "   3.2");
  EXPECT_EQ(winner.corners, " 2- 2- 1-  ");
  EXPECT_EQ(TseiRowTexts(o, 6, nullptr, "24").horse, 0);
  EXPECT_EQ(TseiDataRows(o, 5), 5);
  EXPECT_EQ(TseiDataRows(o, 12), 5);  // rows 3 to 5 filled
  TOddsData two;
  two.Chakujun[1] = 1;
  two.Chakujun[2] = 2;
  EXPECT_EQ(TseiDataRows(two, 2), 5);
}

TEST(TseiTexts, RunnerCellsAndBodyWeights) {
  O_UD u;
  u.OUWakuban = 3;
  u.OUSex = 1;
  u.OUIndex.UXCode = FixedText<8>("20010001");
  u.OUIndex.UXName = FixedText<18>(SJ(u8"ゼルクスター"));
  u.OUBataiju = 482;
  u.OUZogen = -4;
  u.OUOwnrName = SJ(u8"ゼルク商事");
  const TOddsData o = TseiResult();
  const TseiRow row = TseiRowTexts(o, 1, &u, "24");
  EXPECT_EQ(row.waku, SJ(u8"３"));
  EXPECT_EQ(row.name, std::string(" ") + SJ(u8"ゼルクスター"));
  EXPECT_EQ(row.sexAge, SJ(u8"牡4"));
  EXPECT_EQ(row.weight, "482 -4");
  EXPECT_EQ(row.owner, SJ(u8"ゼルク商事"));
  // A name longer than 18 bytes carries its remaining text.
  u.OUIndex.UXName = FixedText<18>(SJ(u8"ゼルクスターライ"));
  u.OUBamei2 = FixedText<18>(SJ(u8"ト  "));
  u.OUMark = '$';
  EXPECT_EQ(TseiRowTexts(o, 1, &u, "24").name, SJ(u8"$ゼルクスターライト"));
  struct Case {
    int weight, change;
    const char8_t* text;
  };
  for (const Case c : {Case{0, 0, u8""}, Case{999, 0, u8"軽量不"}, Case{480, 0, u8"480 0"},
                       Case{480, 12, u8"480 +12"}, Case{480, 999, u8"480  初"}, Case{480, -999, u8"480"}}) {
    EXPECT_EQ(TseiWeightText(c.weight, c.change), detail::SjisFromU8(c.text)) << c.weight << " " << c.change;
  }
}

TEST(TseiTexts, LapsAndTheirSums) {
  std::array<int16_t, kLapTimes> laps{};
  const int given[6] = {70, 110, 115, 120, 118, 124};  // 1,100 m: a short first lap
  for (size_t i = 0; i < 6; ++i) laps[i] = static_cast<int16_t>(given[i]);
  EXPECT_EQ(TseiLapHint(laps, false), " 7.0-11.0-11.5-12.0-11.8-12.4");
  EXPECT_EQ(TseiLapHint(laps, true), "");
  // Corrected: 7.0 + 11.0 + 11.5 div 2 = 23.7, then each step adds the lap
  // before and half the next, less half the lap before: 35.5, 47.4, 59.5.
  EXPECT_EQ(TseiPassText(laps, 1100, false, true), "*35.5-47.4-59.5");
  EXPECT_EQ(TseiPassText(laps, 1100, false, false), "29.5-41.5-53.3-65.7");
  EXPECT_EQ(TseiPassText(laps, 1150, false, true), "29.5-41.5-53.3-65.7");
  EXPECT_EQ(TseiPassText(laps, 1100, true, true), "");
  // 1,100 m: laps 4 and 5 (24.2), then adding laps 3, 2, 1 and 0.
  EXPECT_EQ(TseiLastText(laps, 1100, false), "65.7-58.7-47.7-36.2");
  EXPECT_EQ(TseiLastText(laps, 9000, false), "");
  EXPECT_EQ(TseiAverageText(945, 1600), "1F:11.81 / 3F:35.44");
  EXPECT_EQ(TseiAverageText(0, 1600), "");
}

TEST(TseiTexts, PayoutsScratchedHorsesAndSources) {
  TOddsData o = TseiResult();
  o.TanPays[0] = {{4, 0, 0}, 320, 1};
  o.FukuPays[0] = {{4, 0, 0}, 130, 1};
  o.FukuPays[1] = {{2, 0, 0}, 210, 3};
  o.UmarenPays[0] = {{2, 4, 0}, 1250, 4};
  o.UmarenPays[1] = {{4, 7, 0}, 980, 3};
  o.UmatanPays[0] = {{4, 2, 0}, 2140, 6};
  o.UmatanPays[1] = {{4, 7, 0}, 1830, 5};
  o.SanrentanPays[0] = {{4, 2, 7}, 123450, 40};
  const std::array<std::string, 8> p = TseiPayoutTexts(o);
  EXPECT_EQ(p[0], SJ(u8" 4     320円") + "\r\n");
  EXPECT_EQ(p[1], SJ(u8" 4     130円") + "\r\n" + SJ(u8" 2     210円") + "\r\n");
  EXPECT_EQ(p[2], "");
  EXPECT_EQ(p[3], SJ(u8" 2- 4     1250円") + "\r\n" + SJ(u8" 4- 7      980円") + "\r\n");
  EXPECT_EQ(p[5], SJ(u8" 4- 2     2140円         4- 7     1830円") + "\r\n");
  EXPECT_EQ(p[7], SJ(u8" 4- 2- 7    123450円") + "\r\n");
  EXPECT_EQ(TseiScratchedText(o), SJ(u8" 5番 "));
  // One source for both: one line.
  o.ResultSource = 2;
  o.Sources[0] = 2;
  o.Timings[0] = "4    ";
  EXPECT_EQ(TseiSourceText(o), SJ(u8"情報源 : DataLab速報   オッズ [確定]"));
  // Results from the real-time data, odds from the vote counts.
  o.Sources[0] = 1;
  EXPECT_EQ(TseiSourceText(o), SJ(u8"情報源 成績   : DataLab速報") + "\r\n" +
                                   SJ(u8"       オッズ : DataLab票数  [確定]"));
  o.Sources[0] = 0;
  EXPECT_EQ(TseiSourceText(o), SJ(u8"情報源 成績   : DataLab速報"));
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// The date texts widen the year by today's date.
class TseiHeaderTest : public test::VlmTest {};

TEST_F(TseiHeaderTest, HeaderOfTheCard) {
  Denma d;
  d.raceKey = "05243101";
  d.place = 5;
  d.year = "24";
  d.month = "06";
  d.dayOfMonth = "01";
  d.raceNo = "11";
  d.startTime = "15:40";
  d.raceName = SJ(u8"ゼルク記念");
  d.edition = 3;
  d.distance = 1600;
  d.runnerCount = 16;
  const TseiHeader h = TseiHeaderTexts(d);
  EXPECT_EQ(h.date, SJ(u8"2024年 6月 1日(土)"));
  EXPECT_EQ(h.meeting, SJ(u8"3回東京1日目"));
  EXPECT_EQ(h.postTime, SJ(u8"15:40発走"));
  EXPECT_EQ(h.raceNo, SJ(u8"１１Ｒ"));
  EXPECT_EQ(h.title, SJ(u8" 第3回ゼルク記念 "));
  EXPECT_EQ(h.distance, SJ(u8"芝1600m"));
  EXPECT_TRUE(h.turf);
  EXPECT_EQ(h.runnerCount, SJ(u8"16頭立"));
  d.raceName.clear();
  EXPECT_EQ(TseiHeaderTexts(d).title, "");
}

TEST(TseiTexts, FormattedTextOfTheResult) {
  TseiHeader h;
  h.date = "D";
  h.meeting = "M";
  h.raceNo = "R";
  h.title = "T";
  h.classLine = "C";
  h.distance = "L";
  h.runnerCount = "N";
  TseiRow row;
  row.arrival = SJ(u8"１");
  row.waku = SJ(u8"３");
  row.umaban = " 4";
  row.name = SJ(u8" ゼルク");
  row.sexAge = SJ(u8"牡4");
  row.jockey = SJ(u8"騎手");
  row.kinryo = "57.0";
  row.time = "1.34.5";
  row.ninki = " 1";
  row.trainer = SJ(u8"(美)調教");
  std::array<std::string, 8> pays;
  pays[0] = SJ(u8" 4     320円") + "\r\n";
  pays[1] = SJ(u8" 4     130円") + "\r\n" + SJ(u8" 2     210円") + "\r\n";
  const std::string text = TseiFormattedText(h, {row}, " 7.0-11.0", "29.5", "36.2", "1F:11.81 / 3F:35.44", pays);
  const std::string rule = std::string(78, '-') + "\r\n";
  std::string expected = rule + "D  M\r\n" + "R T\r\n" + "C  L  N\r\n" + rule +
                         SJ(u8"着枠 馬  馬名               性齢 騎手     斤量 タイム 着差  人気    廐舎") + "\r\n" + rule;
  // 着, 枠 in half width, 馬, the name in 19 bytes, " %-4s " of 性齢, the
  // jockey in 8 bytes, 斤量, " %-6s %-6s " of the time and margin, 人, 調教師.
  expected += SJ(u8"１ 3  4  ゼルク             牡4  騎手     57.0 1.34.5         1 (美)調教") + "\r\n";
  expected += rule + "LAP : 7.0-11.0\r\n" + SJ(u8"通過:29.5  上り:36.2  平均:1F:11.81 / 3F:35.44") + "\r\n";
  expected += SJ(u8"単勝       4     320円") + "\r\n";
  expected += SJ(u8"複勝       4     130円 /  2     210円") + "\r\n";
  for (const char8_t* pool : {u8"枠連   ", u8"馬連   ", u8"ワイド ", u8"馬単   ", u8"３連複 ", u8"３連単 "}) {
    expected += detail::SjisFromU8(pool) + "\r\n";
  }
  expected += "\r\n";
  EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace zelq
