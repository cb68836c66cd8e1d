/*
 * Checks the Shift-JIS lines that ChangeNoticeText makes of change records. The tests fill a
 * record through JvRecordBuilder, mostly starting from Notice, and pass it to Text; the last one
 * hands over raw strings. A line about a horse or a race opens with a key: "RX", the race id and a
 * two-digit horse number, 00 when the whole race is meant. Weather and going lines carry no key.
 */
#include "foundation/change_notice_text.h"

#include <gtest/gtest.h>

#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// Course texts widen two-digit years with the running state's year.
class ChangeNoticeTextTest : public test::VlmTest {};

// A notice of race 11 at 東京 on 2024-06-01, announced at 10:30 that day.
JvRecordBuilder Notice(const char* kind, char dataKind = '1', int announced = 6011030) {
  JvRecordBuilder b(kind);
  // The announcement time packs month, day, hour and minute into one number, so 6011030 is 06-01
  // 10:30 without its leading zero. The id ends in the race number, 11.
  b.Header(dataKind, "20240601").SetRaceId("2024060105030811").Set("HappyoTime", announced);
  return b;
}

std::string Text(JvRecordBuilder& b) {
  // A builder error is reported with its message, but EXPECT does not stop the test, so the text
  // is still made and compared.
  EXPECT_TRUE(b.ok()) << b.error();
  return ChangeNoticeText(b.record());
}

TEST_F(ChangeNoticeTextTest, WithdrawalsAndExclusions) {
  // Data kind '1' gives 出走取消 and '2' gives 競走除外. The full-width blank inside the name is dropped,
  // and horse 3 is padded with a zero in the key but with a space in the text.
  JvRecordBuilder av = Notice("AV");
  av.Set("Umaban", 3).Set("Bamei", SJ(u8"ゼルク　アロー")).Set("JiyuKubun", 1);
  EXPECT_EQ(Text(av), "RX202406010503081103" + SJ(u8"10:30 【出走取消】東京 11R  3番 ゼルクアロー (疾病)"));

  // Announced the evening before, an exclusion without a reason.
  JvRecordBuilder late = Notice("AV", '2', 5311800);
  // 5311800 is 18:00 on 05-31, not the race day, so 前日 replaces the time. Reason 0 leaves out the
  // brackets.
  late.Set("Umaban", 12).Set("Bamei", SJ(u8"ゼルク")).Set("JiyuKubun", 0);
  EXPECT_EQ(Text(late), "RX202406010503081112" + SJ(u8" 前日 【競走除外】東京 11R 12番 ゼルク"));

  JvRecordBuilder accident = Notice("AV", '2');
  accident.Set("Umaban", 3).Set("Bamei", SJ(u8"ゼルク")).Set("JiyuKubun", 2);
  EXPECT_EQ(Text(accident), "RX202406010503081103" + SJ(u8"10:30 【競走除外】東京 11R  3番 ゼルク (事故)"));
}

TEST_F(ChangeNoticeTextTest, JockeyChanges) {
  JvRecordBuilder jc = Notice("JC");
  // Weights are stored in tenths: 570 prints as 57 and 575 as 57.5. Code 2 in MinaraiCDAfter adds
  // the △, code 0 adds nothing.
  jc.Set("Umaban", 5).Set("KisyuNameBefore", SJ(u8"武　豊")).Set("FutanBefore", 570)
      .Set("MinaraiCDBefore", 0).Set("KisyuNameAfter", SJ(u8"ゼルク　太郎")).Set("FutanAfter", 550)
      .Set("MinaraiCDAfter", 2);
  EXPECT_EQ(Text(jc), "RX202406010503081105" + SJ(u8"10:30 【騎手変更】東京 11R  5番 武豊(57) → ゼルク太郎(55△)"));

  // The new jockey not decided yet: no weight after the arrow.
  JvRecordBuilder open = Notice("JC");
  // FutanAfter is filled on purpose: the name 未定 is what suppresses the weight.
  open.Set("Umaban", 5).Set("KisyuNameBefore", SJ(u8"武豊")).Set("FutanBefore", 575)
      .Set("KisyuNameAfter", SJ(u8"未定")).Set("FutanAfter", 550);
  EXPECT_EQ(Text(open), "RX202406010503081105" + SJ(u8"10:30 【騎手変更】東京 11R  5番 武豊(57.5) → 未定"));
}

TEST_F(ChangeNoticeTextTest, StartTimeAndCourseChanges) {
  JvRecordBuilder tc = Notice("TC");
  tc.Set("HassoTimeBefore", 1540).Set("HassoTimeAfter", 1550);
  EXPECT_EQ(Text(tc), "RX202406010503081100" + SJ(u8"10:30 【時刻変更】東京 11R 15:40 → 15:50"));

  // A zero on the after side means that part did not change. In the third row both parts are
  // given, so both are printed although the distance stays 1600.
  struct Case {
    int distBefore, trackBefore, distAfter, trackAfter, reason;
    const char8_t* text;
  } cases[] = {
      // only the distance: the stored digits
      {1600, 11, 1800, 0, 0, u8"10:30 【コース変】東京 11R 1600m → 1800m"},
      // only the surface
      {1600, 11, 0, 23, 1, u8"10:30 【コース変】東京 11R 芝 → ダート (強風)"},
      // both: surface and distance each side
      {1600, 11, 1600, 23, 4, u8"10:30 【コース変】東京 11R 芝1600m → ダート1600m (その他)"},
      // a reason beyond the table gives empty brackets
      {1600, 11, 1800, 0, 7, u8"10:30 【コース変】東京 11R 1600m → 1800m ()"},
  };
  for (const Case& c : cases) {
    JvRecordBuilder cc = Notice("CC");
    cc.Set("KyoriBefore", c.distBefore).Set("TrackCDBefore", c.trackBefore)
        .Set("KyoriAfter", c.distAfter).Set("TrackCDAfter", c.trackAfter).Set("JiyuCD", c.reason);
    EXPECT_EQ(Text(cc), "RX202406010503081100" + detail::SjisFromU8(c.text)) << c.reason;
  }
}

TEST_F(ChangeNoticeTextTest, WeatherAndGoingOfTheDay) {
  auto we = [](int kind, int w, int turf, int dirt, int wBefore, int turfBefore, int dirtBefore) {
    JvRecordBuilder b("WE");
    // This id ends before the race number, as the notice covers the whole meeting day.
    b.Header('1', "20240601").SetRaceId("20240601050308").Set("HappyoTime", 6011030)
        .Set("HenkoID", kind).Set("TenkoCD", w).Set("SibaBabaCD", turf).Set("DirtBabaCD", dirt)
        .Set("TenkoCDBefore", wBefore).Set("SibaBabaCDBefore", turfBefore)
        .Set("DirtBabaCDBefore", dirtBefore);
    return b;
  };
  // Kind 1 prints 発売前 instead of the time and lists all three values without arrows.
  JvRecordBuilder first = we(1, 1, 1, 2, 0, 0, 0);
  EXPECT_EQ(Text(first), SJ(u8"発売前【天候馬場】東京 天候：晴  　芝： 良  　ダート： 稍"));
  JvRecordBuilder weather = we(2, 2, 1, 2, 1, 1, 2);
  EXPECT_EQ(Text(weather), SJ(u8"10:30 【天候馬場】東京 天候：晴 → 曇"));
  // Kind 3 compares each surface with its earlier code: dirt 2 to 3 is printed, turf 1 to 1 is
  // left out. If neither differs, the heading stands alone.
  JvRecordBuilder dirtOnly = we(3, 1, 1, 3, 1, 1, 2);
  EXPECT_EQ(Text(dirtOnly), SJ(u8"10:30 【天候馬場】東京 馬場　ダート： 稍重 →  重 "));
  JvRecordBuilder both = we(3, 1, 2, 3, 1, 1, 2);
  EXPECT_EQ(Text(both), SJ(u8"10:30 【天候馬場】東京 馬場　芝：  良  → 稍重  馬場　ダート： 稍重 →  重 "));
  JvRecordBuilder neither = we(3, 1, 1, 2, 1, 1, 2);
  EXPECT_EQ(Text(neither), SJ(u8"10:30 【天候馬場】東京 "));
  // An unknown change kind: the record itself.
  JvRecordBuilder odd = we(5, 1, 1, 2, 1, 1, 2);
  EXPECT_EQ(Text(odd), odd.record());
}

TEST_F(ChangeNoticeTextTest, OtherKindsAndShortRecords) {
  EXPECT_EQ(ChangeNoticeText("XX12345"), SJ(u8"(未対応の変更情報) XX12345"));
  EXPECT_EQ(ChangeNoticeText(""), SJ(u8"(未対応の変更情報) "));
  // A cut record never reads past its end.
  const std::string text = ChangeNoticeText("AV1202406");
  EXPECT_EQ(text.substr(0, 2), "RX");
}

}  // namespace
}  // namespace zelq
