// The card analysis grids' pop-up prepared for the cursor cell: which
// entries show and their captions.
#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "screens/analysis/card_analysis/aden_extract.h"
#include "screens/analysis/card_analysis/aden_grid_popup.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

std::string GpS(const char* utf8) { return Utf8ToSjis(utf8); }
std::string GpU(const std::string& sjis) { return SjisToUtf8(sjis); }

// Two runners: アイウエオ (jockey KISHU, trainer TRAINERA, owner 山田 & Co,
// mark ◎ in set 1) and カキクケコ without jockey, owner or mark.
class CardAnalysisGridPopupTest : public test::VlmTest {
 protected:
  CardAnalysisGridPopupTest() {
    TADen d;
    d.Uma.UXName = GpS("アイウエオ");
    d.Uma.UXCode = "19105432";
    d.Kisi.KCCode = 1234;
    d.Kisi.KCName = "KISHU";
    d.Chok.KCCode = 501;
    d.Chok.KCName = "TRAINERA";
    d.Owner = GpS("山田&Co");
    d.Breeder = GpS("ノーザンＦ");
    d.Father = GpS("サンデーサイレンス");
    d.MotherFather = GpS("ノーザンテースト");
    d.UmaMark[0] = GpS("◎");
    d.PrevRaceId = "202405250502051107";
    a_.Runners.push_back(d);
    TADen e;
    e.Uma.UXName = GpS("カキクケコ");
    a_.Runners.push_back(e);
    ResetExtraction(a_, aenv_);
  }
  AdenPopup At(int row, int item, const char* text, int tab = 0) {
    AdenPopupInput in;
    in.row = row;
    in.item = item;
    in.tab = tab;
    in.cellText = GpS(text);
    return PrepareAdenPopup(a_, in);
  }
  CardAnalysis a_;
  AdenEngineEnv aenv_;
};

TEST_F(CardAnalysisGridPopupTest, TheRowsHorseAndPeople) {
  const AdenPopup p = At(1, 9, "アイウエオ");
  EXPECT_TRUE(p.rowEntries);
  EXPECT_FALSE(p.rangeOnly);
  EXPECT_EQ(GpU(p.entryCheckUma), "アイウエオ をチェック馬に登録する");
  EXPECT_EQ(GpU(p.umaData), "アイウエオ の馬データ");
  EXPECT_EQ(GpU(p.kisiData), "KISHU の騎手データ");
  EXPECT_EQ(GpU(p.chokDlog), "TRAINERA の調教師戦歴");
  EXPECT_TRUE(p.kisi && p.chok && p.owner && p.breeder);
  EXPECT_FALSE(p.selIt);  // the name has no same-item extraction
  EXPECT_EQ(GpU(p.clipCaption), "アイウエオ をクリップボードにコピー(&C)");
  const AdenPopup q = At(2, 9, "");
  EXPECT_FALSE(q.kisi || q.chok || q.owner || q.breeder || q.clip);
  // The title row, the summary view and several cells show no row entries.
  EXPECT_FALSE(At(0, 9, "x").rowEntries);
  AdenPopupInput many;
  many.multiCell = true;
  many.row = 1;
  EXPECT_TRUE(PrepareAdenPopup(a_, many).rangeOnly);
  EXPECT_FALSE(PrepareAdenPopup(a_, many).rowEntries);
}

TEST_F(CardAnalysisGridPopupTest, TheSameItemCaptions) {
  struct Case {
    int row, item;
    const char* text;
    const char* caption;  // "": hidden
  } cases[] = {
      {1, 22, "山田&Co", "この列の [ 山田&Co ] のデータを抽出する"},
      {1, 8, "", "[馬印1 :印] が「◎」 のデータを抽出する"},      // the runner's own mark
      {2, 8, "", ""},                                            // no mark: hidden
      {1, 35, "", "前走が[240525]2東5 11R のデータを抽出する"},  // kai, racecourse, day, race
      {1, 141, "x", ""},  // work data has no same-item extraction
  };
  for (const Case& c : cases) {
    const AdenPopup p = At(c.row, c.item, c.text);
    EXPECT_EQ(p.selIt, *c.caption != 0) << c.item;
    EXPECT_EQ(GpU(p.selItCaption), c.caption) << c.item;
  }
}

TEST_F(CardAnalysisGridPopupTest, TheColumnsCheckList) {
  AdenPopup p = At(1, 22, "");
  EXPECT_EQ(p.check, AdenPopupCheck::kOwner);
  EXPECT_FALSE(p.checkListed);
  EXPECT_EQ(GpU(p.entryCheck), "山田&&Co をチェック馬主に登録する");
  EXPECT_EQ(GpU(p.checkName), "山田&Co");
  p = At(1, 26, "");
  EXPECT_EQ(p.check, AdenPopupCheck::kSire);
  EXPECT_EQ(p.checkTag, 1);
  EXPECT_EQ(GpU(p.checkName), "ノーザンテースト");
  EXPECT_EQ(GpU(p.changeCheck), "ノーザンテースト のチェック種牡馬のタイプを変更する");
  EXPECT_EQ(At(1, 214, "").check, AdenPopupCheck::kBreeder);
  EXPECT_EQ(At(1, 17, "").check, AdenPopupCheck::kNone);
  // The tab entries.
  EXPECT_FALSE(At(1, 9, "", 0).fixedCol);
  EXPECT_TRUE(At(1, 9, "", 3).fixedCol);
  EXPECT_FALSE(At(1, 9, "", 5).userTab);
  EXPECT_TRUE(At(1, 9, "", 6).userTab);
}

}  // namespace
}  // namespace zelq
