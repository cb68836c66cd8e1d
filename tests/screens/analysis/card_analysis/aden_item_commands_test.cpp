// The card analysis's commands on its items: hiding an item of a user tab,
// copying a tab's order, the temporary fixed columns and the data guide.
#include <gtest/gtest.h>

#include "foundation/code_chars.h"
#include "foundation/cp932.h"
#include "foundation/item_strings.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_analysis/aden_item_commands.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "support/fake_item_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class CardAnalysisItemCommandsTest : public test::VlmTest {};

TEST_F(CardAnalysisItemCommandsTest, HidingAnItemListedTwiceHidesItsFirstEntry) {
  std::array<std::string, 12> layouts;
  layouts[1] = "112111109112";  // 12, 11, 09 (off), 12
  EXPECT_TRUE(HideAdenUserItem(7, layouts, 12));
  EXPECT_EQ(layouts[1], "012111109112");
  EXPECT_TRUE(HideAdenUserItem(7, layouts, 12));  // the first entry again: already off
  EXPECT_EQ(layouts[1], "012111109112");
  EXPECT_FALSE(HideAdenUserItem(7, layouts, 50));
  EXPECT_FALSE(HideAdenUserItem(3, layouts, 12));  // a fixed tab
  EXPECT_EQ(layouts[1], "012111109112");
  // An empty layout is the tab's factory layout.
  EXPECT_TRUE(HideAdenUserItem(6, layouts, 9));
  const std::vector<int> on = ItemsOn(layouts[0], 255);
  EXPECT_EQ(std::count(on.begin(), on.end(), 9), 0);
  EXPECT_EQ(on.size() + 1, ItemsOn(AdenFactoryLayout(6), 255).size());
}

TEST_F(CardAnalysisItemCommandsTest, TheLayoutDialogOfAUserTab) {
  test::FakeItemDialogs dialogs;
  std::array<std::string, 12> layouts;
  layouts[1] = "112111109";  // 12, 11, 09
  // Cancelled: nothing changes; a fixed tab opens nothing.
  EXPECT_FALSE(EditAdenUserLayout(7, layouts));
  EXPECT_EQ(layouts[1], "112111109");
  EXPECT_FALSE(EditAdenUserLayout(2, layouts));
  EXPECT_EQ(dialogs.calls, 1);
  // The whole catalogue to choose from, the tab's factory layout to restore.
  EXPECT_EQ(dialogs.lastSelect.master.size(), 225u);
  EXPECT_EQ(dialogs.lastSelect.defaultString, AdenFactoryLayout(7));
  ASSERT_EQ(dialogs.lastSelect.chosen.size(), 3u);
  EXPECT_EQ(dialogs.lastSelect.chosen[0].item, 12);
  // Confirmed without the first entry: the layout follows.
  dialogs.onSelect = [](ItemSelectionDialogRequest& r) {
    r.chosen.erase(r.chosen.begin());
    return true;
  };
  EXPECT_TRUE(EditAdenUserLayout(7, layouts));
  EXPECT_EQ(layouts[1], "111109");
  // An empty layout starts from the factory one.
  EXPECT_TRUE(EditAdenUserLayout(6, layouts));
  EXPECT_EQ(ItemsOn(layouts[0], 255).size() + 1, ItemsOn(AdenFactoryLayout(6), 255).size());
}

TEST_F(CardAnalysisItemCommandsTest, CopyingTheOrder) {
  AdenLayout l;
  l.left = {0, 1};
  l.right = {12, 150};
  std::array<std::string, 12> layouts;
  EXPECT_EQ(AdenItemOrderText(l, 0), "100101112" + std::string("1") + IntToCode2(150));
  EXPECT_EQ(AdenItemOrderText(l, 1), "112" + std::string("1") + IntToCode2(150));
  EXPECT_TRUE(CopyAdenItemOrder(l, 1, 3, layouts));
  EXPECT_EQ(layouts[2], AdenItemOrderText(l, 1));
  EXPECT_FALSE(CopyAdenItemOrder(AdenLayout{}, 1, 4, layouts));
  EXPECT_TRUE(layouts[3].empty());
}

TEST_F(CardAnalysisItemCommandsTest, TheTemporaryFixedColumns) {
  struct Case {
    const char* answer;
    bool apply;
    int count;
    const char* message;
  };
  const Case cases[] = {
      {"0", true, 0, ""},
      {" 3 ", true, 3, ""},
      {"x", false, 0, ""},
      {"", false, 0, ""},
      {"99", false, 0, "項目数 [99] の指定は無効です"},
      {"-1", false, 0, "項目数 [-1] の指定は無効です"},
  };
  for (const Case& c : cases) {
    const AdenFixedColsAnswer r = ReadAdenFixedCols(c.answer, 20, 0, 30);
    EXPECT_EQ(r.apply, c.apply) << c.answer;
    if (r.apply) EXPECT_EQ(r.count, c.count) << c.answer;
    EXPECT_EQ(SjisToUtf8(r.message), c.message) << c.answer;
  }
}

TEST_F(CardAnalysisItemCommandsTest, TheDataGuide) {
  CardAnalysis a;
  a.YearYY = "24";
  TADen d;
  d.Place = "05";
  d.RaceNo = "11";
  d.RaceName = SJ(u8"ダービー");
  d.Distance = 2400;
  d.Uma.UXMark = ' ';
  d.Uma.UXName = SJ(u8"テストホース");
  a.Runners = {d, d};
  a.Runners[1].Waku = 3;
  a.Runners[1].Umaban = 5;
  a.Runners[1].Order = 100;
  a.Rows = {0, 1};
  const std::string first = SjisToUtf8(AdenRowGuide(a, 1));
  EXPECT_EQ(first.rfind("   1: 東京11R ダービー  [芝2400] 馬番未定  テストホース", 0), 0u) << first;
  const std::string second = SjisToUtf8(AdenRowGuide(a, 2));
  EXPECT_NE(second.find("3枠5番 "), std::string::npos) << second;
  EXPECT_TRUE(second.ends_with(" 取消")) << second;
  EXPECT_EQ(AdenRowGuide(a, 3), "");
}

}  // namespace
}  // namespace zelq
