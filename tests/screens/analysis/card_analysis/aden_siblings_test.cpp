// The siblings items of the card analysis through the horse store: the
// dam's best earners, the runner left out, looked up on first use.
#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_analysis/aden_cells.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Stores hand-made horse records, then reads a runner's siblings items from them as CSV text and
// as grid cells. Horse fills the store and Runner makes the entry whose dam code ties it to those
// records, so the foals must be stored before the first item is read. That read leaves the keys it
// found in the runner's SiblingKeys.
class CardAnalysisSiblingsTest : public test::VlmTest {
 protected:
  void Horse(const std::string& ketto, const char8_t* name, int dam, int earned, int wins) {
    devtools::JvRecordBuilder b("UM");
    b.Header('1', "20240101")
        .Set("KettoNum", ketto)
        .Set("Bamei", Utf8ToSjis(reinterpret_cast<const char*>(name)));
    b.Set("SexCD", 1);
    // Slot 1 takes the dam's number; slot 5 gets the same 2000002 that Runner puts in UXKtM2Code.
    b.SetAt("Ketto3HansyokuNum", 1, dam).SetAt("Ketto3HansyokuNum", 5, 2000002);
    b.Set("RuikeiSyutokuHeichi", static_cast<int64_t>(earned) * 100);
    b.Set("RuikeiHonsyoHeiti", static_cast<int64_t>(earned) * 100);
    b.SetAt("ChakuSogo", 0, wins);
    // A failed ASSERT here leaves only this helper; the calling test runs on.
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(env_.vlm().StoreUmaRecord(b.Take()));
  }
  TADen Runner(int dam) {
    TADen d;
    // The horse number without its first two digits: 2022100009 becomes 22100009, which lets the
    // lookup leave out the runner's own record.
    d.Uma.UXCode = "22100009";
    d.Uma.UXKtM1Code = dam;
    d.Uma.UXKtM2Code = 2000002;
    return d;
  }
  std::string Csv(const TADen& d, int item) {
    return SjisToUtf8(AdenItemText(a_, d, item, AdenTextForm::kCsv));
  }
  CardAnalysis a_;
};

TEST_F(CardAnalysisSiblingsTest, FiveFoalsOfTheDamByEarnedMoneyWithoutTheRunner) {
  Horse("2015100001", u8"イチ", 1000001, 100, 1);
  Horse("2016100002", u8"ニ", 1000001, 900, 3);
  Horse("2017100003", u8"サン", 1000001, 500, 2);
  Horse("2018100004", u8"シ", 1000001, 700, 1);
  Horse("2019100005", u8"ゴ", 1000001, 300, 1);
  Horse("2020100006", u8"ロク", 1000001, 50, 1);
  Horse("2022100009", u8"ジブン", 1000001, 5000, 5);  // the runner
  const TADen d = Runner(1000001);
  // "-" stands until the first lookup, so this check has to precede any Csv call.
  EXPECT_EQ(d.SiblingKeys, "-");
  EXPECT_EQ(Csv(d, 94), "ニ,3");
  // Eight digits per foal by falling earnings, 900, 700, 500, 300, 100; the sixth foal, with 50,
  // is dropped.
  EXPECT_EQ(d.SiblingKeys,
            "16100002"
            "18100004"
            "17100003"
            "19100005"
            "15100001");
  EXPECT_EQ(Csv(d, 95), "シ,1");
  EXPECT_EQ(Csv(d, 98), "イチ,1");
  const AdenCell cell = AdenDataCell(a_, d, 94, 1, 0, true, false, AdenCellOptions{});
  EXPECT_EQ(SjisToUtf8(cell.text), "[3]ニ");
  EXPECT_EQ(cell.fontName, AdenCellFont::kProportional);
}

TEST_F(CardAnalysisSiblingsTest, FewerFoalsAndAFoalWithoutAWin) {
  Horse("2015100001", u8"イチ", 1000003, 100, 0);
  Horse("2016100002", u8"ニ", 1000003, 900, 2);
  const TADen d = Runner(1000003);
  EXPECT_EQ(Csv(d, 96), ",");  // only two siblings
  // With flag 16 off, a winless foal gives blank CSV fields, while its cell still shows the count,
  // "[0]".
  AdenWindowFlag().SetOn(16, false);
  EXPECT_EQ(Csv(d, 95), ",");  // without a win
  EXPECT_EQ(SjisToUtf8(AdenDataCell(a_, d, 95, 1, 0, true, false, AdenCellOptions{}).text), "[0]");
  AdenWindowFlag().SetOn(16, true);  // "未勝利の兄弟馬名も表示する"
  EXPECT_EQ(Csv(d, 95), "イチ,0");
  EXPECT_EQ(AdenDataCell(a_, d, 95, 1, 0, true, false, AdenCellOptions{}).font, kAdenGray);
}

}  // namespace
}  // namespace zelq
