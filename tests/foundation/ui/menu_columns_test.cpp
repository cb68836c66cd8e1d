// Menus in columns: where each item stands, the lines between items, and
// check items that turn their check over before their tag is handed on.
#include "foundation/ui/menu_columns.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QToolButton>
#include <vector>

namespace zelq {
namespace {

TEST(MenuColumnsTest, ItemsStandInTheirColumnsAndCheckItemsTurnTheirCheckOver) {
  QMenu menu;
  std::vector<MenuColumnItem> items = {
      {QStringLiteral("a"), 1},
      {QString(), 0, false, false, false, true, true},  // a line
      {QStringLiteral("b"), 2},
      {QStringLiteral("c"), 3, true, true, true},
      {QStringLiteral("d"), 4, false, true, false, false},
  };
  std::vector<int> chosen;
  AddMenuColumns(&menu, QStringLiteral("pmT"), items, [&chosen](int tag) { chosen.push_back(tag); });
  EXPECT_EQ(MenuColumnOf(&menu, 1), 0);
  EXPECT_EQ(MenuColumnOf(&menu, 2), 0);
  EXPECT_EQ(MenuColumnOf(&menu, 3), 1);
  EXPECT_EQ(MenuColumnOf(&menu, 4), 1);
  EXPECT_EQ(MenuColumnOf(&menu, 9), -1);
  // A line is no button.
  EXPECT_EQ(menu.findChildren<QToolButton*>().size(), 4);
  EXPECT_TRUE(MenuColumnChecked(&menu, 3));
  EXPECT_FALSE(MenuColumnButton(&menu, 4)->isEnabled());
  MenuColumnButton(&menu, 3)->click();
  EXPECT_FALSE(MenuColumnChecked(&menu, 3));
  MenuColumnButton(&menu, 1)->click();
  EXPECT_FALSE(MenuColumnChecked(&menu, 1));
  EXPECT_EQ(chosen, (std::vector<int>{3, 1}));
  SetMenuColumnChecked(&menu, 3, true);
  EXPECT_TRUE(MenuColumnChecked(&menu, 3));
  // A plain item keeps its caption; '&' shows as it stands.
  EXPECT_EQ(MenuColumnButton(&menu, 2)->text(), QStringLiteral("b"));
}

}  // namespace
}  // namespace zelq
