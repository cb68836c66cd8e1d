// The odds window's fixed tables: display-mode presses, function keys,
// list views and the item catalogue.
#include "screens/odds/odds_views.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

TEST(OddsViewsTest, PressingTheShownModeAgainGoesBackToColours) {
  struct Case {
    int shown, pressed, result;
  };
  // A press on another mode switches to it, while a press on the mode already shown falls back to
  // kDispColour. Colour has nothing to fall back to, so pressing it again leaves it as it is. The
  // unknown button 7 must keep the shown mode instead of resetting it.
  const Case cases[] = {
      {kDispColour, kDispShare, kDispShare},  // "シェア" once
      {kDispShare, kDispShare, kDispColour},  // "シェア" twice gives "色付"
      {kDispColour, kDispColour, kDispColour},
      {kDispOdds, kDispOdds, kDispColour},
      {kDispVote, kDispVote, kDispColour},
      {kDispVote, kDispVotes, kDispVotes},
      {kDispShare, 7, kDispShare},  // no such button
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PressDispMode(c.shown, c.pressed), c.result) << c.shown << " " << c.pressed;
  }
  EXPECT_EQ(DispModeCaption(kDispShare), SJ(u8"シェア"));
}

TEST(OddsViewsTest, FunctionKeysShowTheirViews) {
  const std::vector<std::string>& labels = OddsFunctionKeyLabels();
  ASSERT_EQ(labels.size(), 24u);
  EXPECT_EQ(labels[1], SJ(u8"単複枠連"));
  EXPECT_EQ(labels[11], SJ(u8"閉じる"));
  EXPECT_EQ(labels[23], SJ(u8"別オッズ"));
  struct Case {
    int code, view;
  };
  // -1 is the answer for a key that opens no view, so a caller has to test for it before using the
  // result as a view number; 0 is a real view, the one behind code 2.
  const Case cases[] = {{2, 0}, {7, 5}, {8, -1}, {9, -1}, {10, -1}, {11, 23}, {12, -1},
                        {22, 6}, {27, 13}, {28, 15}, {29, 19}, {30, 25}, {31, 26}, {32, -1}};
  for (const Case& c : cases) EXPECT_EQ(FunctionKeyView(c.code), c.view) << c.code;
}

TEST(OddsViewsTest, ListViewsItemsAndCaptions) {
  EXPECT_EQ(ListViewNo(6), 0);
  EXPECT_EQ(ListViewNo(27), 1);
  EXPECT_EQ(ListViewNo(30), 2);
  EXPECT_EQ(ListViewNo(34), 6);
  EXPECT_EQ(ListViewNo(3), 0);
  EXPECT_EQ(OddsItemWidth(10, false), 7);
  EXPECT_EQ(OddsItemWidth(10, true), 9);
  EXPECT_EQ(OddsItemWidth(40, true), 8);
  EXPECT_EQ(OddsItemWidth(22, true), 2);
  EXPECT_EQ(OddsItemTitle(58), SJ(u8"斤量"));
  // An item number that is not in the catalogue has width 0 instead of failing.
  EXPECT_EQ(OddsItemWidth(99, false), 0);
  EXPECT_EQ(UMarkItemNo(3), 1);
  EXPECT_EQ(UMarkItemNo(36), 5);
  EXPECT_EQ(UMarkItemNo(6), 0);
  EXPECT_EQ(ItemOfferOrder().size(), 59u);
  // The combo text numbers the views from 1, so view 32 reads "33:"; index 35 gives an empty text.
  EXPECT_EQ(ViewComboItem(32), SJ(u8"33:★３"));
  EXPECT_EQ(ViewShortCaption(15), SJ(u8"人気マトリクス"));
  EXPECT_TRUE(ViewComboItem(35).empty());
}

}  // namespace
}  // namespace zelq
