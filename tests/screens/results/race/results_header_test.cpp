// Header texts, payout boxes, laps and pace of a loaded race.
#include "screens/results/race/results_header.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Laps are tenths of a second, so 112 is 11.2. They fill the front of sd.Laps and must fit in it,
// because the copy does not check the length.
S_SD FlatRace(int distance, std::vector<uint16_t> laps) {
  S_SD sd;
  sd.PlaceCode = "05";
  sd.Year2 = "24";
  sd.KaisaiChar = '2';
  sd.NichiChar = '4';
  sd.RaceNo = "11";
  sd.MonthText = "06";
  sd.DayText = "08";
  sd.Distance = static_cast<uint16_t>(distance);
  std::copy(laps.begin(), laps.end(), sd.Laps.begin());
  return sd;
}

TEST(PayoutTexts, AmountsWithAndWithoutCommas) {
  EXPECT_EQ(PayoutText(0, false), "");
  EXPECT_EQ(PayoutText(-5, true), "");
  // Payouts are stored in tens of yen, so 123 becomes 1230. The backslash is the byte that
  // Japanese Shift-JIS fonts show as a yen sign. Zero and negative amounts give an empty text.
  EXPECT_EQ(PayoutText(123, false), "\\1230");
  EXPECT_EQ(PayoutText(12345, true), "\\123,450");
  EXPECT_EQ(PayoutBoxColor(true), 0xFFFF80u);
  EXPECT_EQ(PayoutBoxColor(false), 0xFFFFFFu);
}

TEST(PayoutBoxes, DeadHeatTrioPopularityAndHiddenPools) {
  S_SD sd = FlatRace(1600, {});
  // The starter count gives the trio's total of combinations: 16 x 15 x 14 / 6 = 560, shown as
  // (15/560). The wide box shows its popularity without a total.
  sd.StarterCount = 16;
  sd.TanUma = {3, 7, 0};
  sd.TanPay = {45, 52, 0};
  sd.SanrenpukuTriple[0] = {1, 3, 7};
  sd.SanrenpukuPay[0] = 1234;
  sd.SanrenpukuNinki[0] = 15;
  sd.WidePair[0] = {3, 7};
  sd.WidePay[0] = 23;
  sd.WideNinki[0] = 2;
  const std::array<PayoutBox, 8> b = BuildPayoutBoxes(sd, false, false);
  EXPECT_EQ(b[0].text, SJ(u8" ０３ \\450 / ０７ \\520 "));
  EXPECT_EQ(b[0].color, 0xFFFF80u);  // two winners: light cyan
  // The hint lists the same payouts as the box, one per line instead of joined by a slash.
  EXPECT_EQ(b[0].hint, SJ(u8" ０３ \\450 \r\n ０７ \\520 "));
  EXPECT_TRUE(b[0].visible);
  EXPECT_FALSE(b[1].visible);  // no place payout
  EXPECT_FALSE(b[2].visible);
  EXPECT_EQ(b[4].text, " 03-07 \\230 (2) ");
  EXPECT_EQ(b[4].color, 0xFFFFFFu);
  EXPECT_EQ(b[6].text, " 01-03-07 \\12340 (15/560) ");
  EXPECT_EQ(b[6].hint, " 01-03-07 \\12340 (15/560) ");
}

TEST(SplitTexts, ShortFirstLapCorrectionAndPlainSplits) {
  // 1,150 m: a first lap of 150 m.
  const S_SD sd = FlatRace(1150, {90, 110, 115, 118, 120, 122});
  const SplitResult adjusted = SplitText(sd, true);
  ASSERT_FALSE(adjusted.text.empty());
  // The corrected text starts with an asterisk, which sets it apart from the plain splits.
  EXPECT_EQ(adjusted.text[0], '*');
  const SplitResult plain = SplitText(sd, false);
  EXPECT_EQ(plain.text, "31.5-43.3-55.3-67.5");
  // Running sums from the third lap on: 90 + 110 + 115 = 315, then adding 118, 120 and 122 gives
  // 433, 553 and 675.
  EXPECT_EQ(plain.sums, (std::array<int, 4>{315, 433, 553, 675}));
  ResultLoad load;
  load.lapSums = {360, 473, 0, 0};
  EXPECT_EQ(FrontBackDiffs(sd, load, plain, false), (std::array<std::string, 3>{}));
  // The 1,200 m sums start with 348 and 466. Taking them from the back sums 360 and 475 gives 12
  // and 9 tenths, so +1.2 and +0.9; a plus means the back part was slower.
  const S_SD mile = FlatRace(1200, {123, 110, 115, 118, 120, 122});
  const SplitResult m = SplitText(mile, false);
  load.lapSums = {360, 475, 0, 0};
  const std::array<std::string, 3> diffs = FrontBackDiffs(mile, load, m, false);
  EXPECT_EQ(diffs[0], "+1.2");
  EXPECT_EQ(diffs[1], "+0.9");
}

TEST(LapTexts, JumpRaceAndNoLaps) {
  // A jump race uses the lap slots differently: the first two hold the mile time as minutes and
  // tenths, so 1 and 456 are 60 + 45.6 = 105.6 seconds. The next two are the closing times 51.0
  // and 38.0.
  S_SD jump = FlatRace(3000, {1, 456, 510, 380});
  jump.TrackFlags = 2;
  EXPECT_EQ(LapStripHint(jump), SJ(u8" (データ無し) "));
  EXPECT_EQ(LastFurlongText(jump), "51.0-38.0");
  EXPECT_EQ(SplitText(jump, false).text, SJ(u8"マイル:105.6"));
  const std::vector<LapPiece> pieces = LapStripPieces(jump);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[1].text, SJ(u8"(データ無し)"));
  EXPECT_EQ(RacePci(jump, ResultLoad{}), 0);

  const S_SD none = FlatRace(1600, {});
  EXPECT_EQ(LapStripHint(none), SJ(u8" (データ無し) "));
  EXPECT_EQ(SplitText(none, false).text, SJ(u8"(データ無し)"));
  EXPECT_EQ(LastFurlongText(none), SJ(u8"(データ無し)"));

  const S_SD flat = FlatRace(1000, {100, 112, 125, 118, 131});
  EXPECT_EQ(LapStripHint(flat), "10.0-11.2-12.5-11.8-13.1");
  // The sums of the last five, four and three laps: 586, 486 and 374 tenths.
  EXPECT_EQ(LastFurlongText(flat), "58.6-48.6-37.4");
  const std::vector<LapPiece> p = LapStripPieces(flat);
  // Five laps make 2 x 5 + 1 pieces, with the laps at the odd indices and the other pieces around
  // them.
  ASSERT_EQ(p.size(), 11u);
  // Colours have blue in the high byte and red in the low one, so 0x0000FF is red and 0xFF0000 is
  // blue.
  EXPECT_EQ(p[1].back, 0x00FF00u);  // 10.0: lime
  EXPECT_EQ(p[3].fore, 0x0000FFu);  // 11.2: red
  EXPECT_EQ(p[5].fore, 0xFF0000u);  // 12.5: blue
  EXPECT_EQ(p[9].fore, 0x000000u);  // 13.1: black
}

class RaceHeaderTest : public test::VlmTest {};

TEST_F(RaceHeaderTest, CaptionTitleCourseAndPostTime) {
  S_SD sd = FlatRace(1600, {});
  sd.RaceName = SJ(u8"ゼルク 記念");
  sd.JushoKai = 12;
  sd.StartTime = "1540";
  sd.StartTimeOld = "1530";
  sd.EntryCount = 16;
  sd.TrackCode = 11;
  sd.BabaCode = 3;
  sd.TenkoCode = 1;
  const RaceHeaderTexts h = BuildRaceHeader(sd);
  // The caption drops the blank inside the race name. Place code 05 becomes 東, and year 24 becomes
  // 2024.
  EXPECT_EQ(h.caption, SJ(u8"成績・2024年2東4/11R ゼルク記念"));
  EXPECT_EQ(h.title, SJ(u8" 第12回ゼルク記念 "));
  EXPECT_EQ(h.postTime, SJ(u8"15:40 発走(15:30から変更)"));
  EXPECT_EQ(h.raceNo, SJ(u8"１１Ｒ"));
  EXPECT_EQ(h.runnerCount, SJ(u8" 16頭立 "));
  EXPECT_EQ(h.course, SJ(u8" 芝 1600m "));
  EXPECT_EQ(h.courseColor, 0xFFFF80u);
  EXPECT_TRUE(h.goingAqua);
  EXPECT_FALSE(h.weatherAqua);
  sd.RaceName.clear();
  EXPECT_EQ(BuildRaceHeader(sd).title, "");  // no name, no rate note: no title
}

TEST_F(RaceHeaderTest, DataShortageMessages) {
  S_SD sd = FlatRace(1600, {});
  // The date passed in is compared with the race's own, 240608 from FlatRace. On that day the text
  // advises fetching the results again; a day later it advises the setup.
  EXPECT_FALSE(DataShortageText(sd, "240608").notice);
  EXPECT_EQ(DataShortageText(sd, "240608").text,
            SJ(u8"データが不足しています。\r\n時間をあけて、出馬表から成績データを取得しなおしてください"));
  EXPECT_EQ(DataShortageText(sd, "240609").text,
            SJ(u8"データが不足しています。\r\n全てのデータを表示するためにはセットアップを行なってください"));
  sd.Year2 = "85";
  EXPECT_TRUE(DataShortageText(sd, "240609").notice);
}

}  // namespace
}  // namespace zelq
