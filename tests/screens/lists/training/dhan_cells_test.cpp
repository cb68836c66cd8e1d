// What the hill-training list's window shows of its rows: the lap and time
// colours, the runs of before and after the 美浦 four-furlong timing, an
// unregistered horse, the name lists and the runner line of race-card mode.
#include "screens/lists/training/dhan_cells.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "dhan_hanro_fixture.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::HanroRun;

class DhanCellsTest : public test::VlmTest {};

// Laps are in tenths of a second, so 119 is shown as "11.9". The four cases sit on both sides of
// two borders: 119 against 120 changes the background from yellow to aqua, and 139 against 140
// drops the blue font on a plain background.
TEST_F(DhanCellsTest, LapColoursByTheirValue) {
  struct Case {
    int lap;
    Color back, font;
    const char* text;
  };
  for (const Case c :
       {Case{119, kDhanYellow, 0, "11.9"}, Case{120, kDhanAqua, 0, "12.0"},
        Case{139, kDhanPlain, kDhanBlue, "13.9"}, Case{140, kDhanPlain, 0, "14.0"}}) {
    // Each case gets its own environment: all of them store a run of the same horse, day and time,
    // and the list must then hold exactly one row.
    test::TestVlm env;
    HanroRun r;
    r.l3 = c.lap;
    test::StoreHanroRuns({r});
    DhanList list;
    list.OpenDay("240601");
    ASSERT_EQ(list.ShownCount(), 1);
    const DhanCell cell = DhanCellOf(list, *list.RowAt(1), 10);
    EXPECT_EQ(cell.text, c.text);
    EXPECT_EQ(cell.back, c.back) << c.lap;
    EXPECT_EQ(cell.font, c.font) << c.lap;
  }
}

// Both runs leave t4 and l4 at 0, meaning not measured. On this day in 2004 the 美浦 row leaves the
// missing time blank, while the 栗東 row says 不明.
TEST_F(DhanCellsTest, MissingFourFurlongTimesBeforeAndAfterTheyWereTaken) {
  HanroRun miho;
  miho.date = "20041001";
  miho.key = "12100001";  // aged 12 now: an older key is dropped
  miho.t3 = 400;
  miho.l3 = 130;
  miho.t2 = 270;
  miho.l2 = 130;
  miho.l1 = 140;
  // The copy changes only the centre and the key, so a difference between the two rows' cells
  // comes from the centre.
  HanroRun ritto = miho;
  ritto.centre = 1;
  ritto.key = "12100002";
  test::StoreHanroRuns({miho, ritto});
  DhanList list;
  list.OpenDay("041001");
  ASSERT_EQ(list.ShownCount(), 2);
  THanroData& m = *list.RowAt(1);
  THanroData& r = *list.RowAt(2);
  ASSERT_EQ(m.TrainCenter, 0);
  // Cut to 20 characters.
  EXPECT_EQ(DhanCellOf(list, m, 8).text, "      40.0-27.0-14.0");
  EXPECT_EQ(DhanCellOf(list, m, 9).text, "");
  // 不明 takes four bytes in code page 932, so this text is 20 bytes long as well: a blank, 不明, a
  // hyphen and the 14 characters of the three measured times.
  EXPECT_EQ(DhanCellOf(list, r, 8).text, SJ(u8" 不明-40.0-27.0-14.0"));
  const DhanCell lap = DhanCellOf(list, r, 9);
  EXPECT_EQ(lap.text, SJ(u8"不明"));
  EXPECT_EQ(lap.font, kDhanGray);
  EXPECT_EQ(DhanCellOf(list, m, 1).text, SJ(u8"2004.10. 1(金)"));
  EXPECT_EQ(DhanCellOf(list, m, 0).back, kDhanMihoBack);
  EXPECT_EQ(DhanCellOf(list, r, 0).back, kDhanLightAqua);
}

TEST_F(DhanCellsTest, AnUnregisteredHorseWithoutOffspringDataIsShownInRed) {
  test::StoreHanroRuns({HanroRun{}});
  DhanList list;
  list.OpenDay("240601");
  THanroData& row = *list.RowAt(1);
  // The lookup is a separate step after loading. It finds neither a horse nor an offspring record
  // for the default key, so the cells fall back to the key and 未登録.
  list.LoadUnregisteredHorse(row);
  const DhanCell name = DhanCellOf(list, row, 3);
  EXPECT_EQ(name.text, SJ(u8" 未登録(21100001)"));
  EXPECT_EQ(name.font, kDhanRed);
  const DhanCell money = DhanCellOf(list, row, 6);
  EXPECT_EQ(money.text, SJ(u8" 未登録"));
  EXPECT_EQ(money.font, kDhanGreen);
  EXPECT_EQ(DhanPopupOf(list, row, 3).dispUma, SJ(u8"(21100001) の馬データ"));
}

TEST_F(DhanCellsTest, NameListsTakeEachHorseOnceAndNoneWithoutNames) {
  test::StoreHanroHorse({"21100001", SJ(u8"アオバ")});
  HanroRun early, late, other;
  early.time = "0600";
  late.time = "0800";
  other.key = "21100002";
  other.time = "0700";
  test::StoreHanroRuns({early, other, late});
  DhanList list;
  list.OpenDay("240601");
  ASSERT_EQ(list.ShownCount(), 3);
  // From the first row down: the horse that trains twice is handed over once.
  EXPECT_EQ(DhanKeyList(list, 2, 1), "2110000121100002");
  EXPECT_EQ(DhanKeyList(list, 1, 2), "2110000121100002");
  // Unlike the key list, the name list repeats a horse for each of its runs: アオバ appears twice,
  // and 21100002, which has no name, adds no line.
  EXPECT_EQ(DhanNameList(list, 0, 1), SJ(u8"アオバ\r\nアオバ\r\n"));
  // Only the unregistered horse below the cursor: no valid name.
  list.SortBy(2);
  // By time, the 0700 run of 21100002 falls between the 0600 and 0800 runs of 21100001; the name
  // list checked next relies on that order.
  ASSERT_EQ(list.RowAt(2)->Key(), "21100002");
  EXPECT_EQ(DhanNameList(list, 1, 1), SJ(u8"アオバ\r\n"));
  list.SortBy(3);
  EXPECT_EQ(DhanNameList(list, 1, 1), "");
}

TEST_F(DhanCellsTest, TheRunnerLine) {
  RaceCard card;
  card.header.year = "24";
  card.header.month = "06";
  card.header.dayOfMonth = "01";
  O_UD r;
  r.OUTanOdds = 3.5;
  r.OUNinki = 2;
  r.OUFukuOddsLow = 1.2;
  r.OUFukuOddsHigh = 1.8;
  r.OUFukuNinki = 1;
  r.OUKankaku = 3;
  r.OUBataiju = 480;
  r.OUZogen = -4;
  EXPECT_EQ(
      DhanRunnerLine(card, r),
      SJ(u8"[単]   3.5 (2人) [複] 1.2～1.8 (1人)\r\n[前走との間隔] 3 週 [馬体重] 480kg ( -4 )"));
  // Zero win odds and a zero lower place odds each drop their part although the popularity ranks
  // stay set, and a zero body weight drops the weight. The line break before the second line
  // remains. An interval of 1 is written as 連.
  r.OUKankaku = 1;
  r.OUBataiju = 0;
  r.OUTanOdds = 0;
  r.OUFukuOddsLow = 0;
  EXPECT_EQ(DhanRunnerLine(card, r), SJ(u8"\r\n[前走との間隔] 連"));
  r.OUKankaku = 0;
  EXPECT_EQ(DhanRunnerLine(card, r), SJ(u8"\r\n[前走との間隔] 初"));
  OS_UD prev;
  prev.OSYear = "24";
  prev.OSMonth = "06";
  prev.OSDay = "01";
  // The interval is still 0, but the runner now has an earlier run dated like the card itself, 1
  // June 2024, which turns 初 into 同.
  r.OURuns.push_back(prev);
  r.OUBataiju = 470;
  // A change of 999 is not printed as a number: the bracket after the weight is left out.
  r.OUZogen = 999;
  EXPECT_EQ(DhanRunnerLine(card, r), SJ(u8"\r\n[前走との間隔] 同 [馬体重] 470kg"));
  // A withdrawn runner gets this text alone, although its weight and earlier run are still set.
  r.OUTorikeshi = 1;
  EXPECT_EQ(DhanRunnerLine(card, r), SJ(u8"【 取消し 】"));
}

}  // namespace
}  // namespace zelq
