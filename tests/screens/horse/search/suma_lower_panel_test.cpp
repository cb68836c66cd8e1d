// The lower one-horse panel of the horse search window.
#include "screens/horse/search/suma_lower_panel.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using namespace suma_color;

class SumaLowerPanelTest : public test::VlmTest {};

// The base horse has no sale text, so a test that wants a price sets one itself. The owner
// contains an ampersand to show that the panel doubles it.
TXuma PanelHorse() {
  TXuma h;
  h.UXCode = "21100001";
  h.UXName = SJ(u8"ゼルクスター");
  h.Status = kSumaAtCentre;
  h.BirthDate = "20210405";
  h.OwnerName = "A&B";
  h.FatherName = SJ(u8"チチウマ");
  h.Shutoku = 1200;
  h.NameMeaning = "meaning";
  h.SaleText.clear();
  return h;
}

TEST_F(SumaLowerPanelTest, StatusSaleAndNames) {
  TXuma h = PanelHorse();
  h.SaleText = SJ(u8"12000万円");
  // The second argument is the list number shown as "No.3"; the third switches the parents to
  // their type display, and the fourth is false throughout.
  SumaLowerPanel p = ShowLowerPanel(h, 3, false, false);
  EXPECT_EQ(p.lbNo, "No.3");
  // The two-digit year of the key is written out in full: 21100001 becomes 2021100001.
  EXPECT_EQ(p.plUCode, "2021100001");
  EXPECT_EQ(p.plDel.text, SJ(u8"在厩"));
  EXPECT_EQ(p.plDel.background, kAqua);
  EXPECT_EQ(p.plPrice.color, kRed);
  EXPECT_TRUE(p.priceShown);
  EXPECT_EQ(p.plUmanushi.text, " A&&B");
  // The prize money is set right-aligned in seven places, so 1200 gets three blanks in front.
  EXPECT_EQ(p.plShutoku.text, "   1200" + SJ(u8"万円 "));
  EXPECT_EQ(p.plKettoF.text, " " + SJ(u8"チチウマ"));
  EXPECT_TRUE(p.plKettoF.lowered);
  EXPECT_EQ(p.lbYurai, SJ(u8"馬名意味：") + "meaning");

  const struct {
    std::string sale;
    Color color;
  } prices[] = {{SJ(u8"9999万円"), kBlue}, {SJ(u8"1000万円"), kBlue}, {SJ(u8"999万円"), kBlack}};
  for (const auto& c : prices) {
    h.SaleText = c.sale;
    EXPECT_EQ(ShowLowerPanel(h, 1, false, false).plPrice.color, c.color) << c.sale;
  }
  h.SaleText.clear();
  // Without a sale text the price is not shown at all, rather than shown empty.
  EXPECT_FALSE(ShowLowerPanel(h, 1, false, false).priceShown);

  // The type display of a sire that is no check sire.
  p = ShowLowerPanel(h, 1, true, false);
  EXPECT_EQ(p.plKettoF.text, SJ(u8"    (未指定)"));
  EXPECT_FALSE(p.plKettoF.lowered);
  EXPECT_TRUE(p.plKettoM.lowered);  // mares only with their colouring on
  // Number 0 stands for no number and leaves the label empty instead of giving "No.0".
  EXPECT_EQ(ShowLowerPanel(h, 0, false, false).lbNo, "");
}

TEST_F(SumaLowerPanelTest, StatusPanelsAndResizeLimits) {
  const struct {
    uint8_t status;
    std::string text;
    Color background;
  } cases[] = {{kSumaAway, SJ(u8"不在"), kLightGreen}, {kSumaDeleted, SJ(u8"抹消"), kLightRed},
               {kSumaFoal, SJ(u8"未登"), kLightYellow}, {kSumaOther, SJ(u8"不明"), kWhite}};
  for (const auto& c : cases) {
    TXuma h = PanelHorse();
    h.Status = c.status;
    const SumaLowerPanel p = ShowLowerPanel(h, 1, false, false);
    EXPECT_EQ(p.plDel.text, c.text);
    EXPECT_EQ(p.plDel.background, c.background);
  }
  // The height is the first argument less the second, 100 - 10 = 90, as long as it stays within
  // bounds. With 50 as the third argument it is held at 54, and a remainder of 100 - 97 = 3 is
  // raised to 8.
  EXPECT_EQ(SumaLowerPanelHeight(100, 10, 200), 90);
  EXPECT_EQ(SumaLowerPanelHeight(100, 10, 50), 54);
  EXPECT_EQ(SumaLowerPanelHeight(100, 97, 200), 8);
}

}  // namespace
}  // namespace zelq
