// Menus in columns: where each item stands, the lines between items, and
// check items that turn their check over before their tag is handed on.
#include "foundation/ui/menu_columns.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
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

namespace zelq {
namespace {

// Columns of actions: each column a menu shown inside the pop-up; an action
// clicked there runs, keeps its check item's check, and closes the pop-up.
TEST(MenuColumnsTest, ActionColumnsKeepTheirActionsWorking) {
  QWidget owner;
  owner.resize(400, 300);
  owner.show();
  QMenu menu(&owner);
  const std::vector<QMenu*> columns = AddActionColumns(&menu, QStringLiteral("pmCols"), 2);
  ASSERT_EQ(columns.size(), 2u);
  int ran = 0;
  QAction* first = columns[0]->addAction(QStringLiteral("first"));
  QObject::connect(first, &QAction::triggered, [&ran] { ++ran; });
  QAction* check = columns[1]->addAction(QStringLiteral("check"));
  check->setCheckable(true);
  QMenu* sub = columns[1]->addMenu(QStringLiteral("sub"));
  QAction* inner = sub->addAction(QStringLiteral("inner"));
  QObject::connect(inner, &QAction::triggered, [&ran] { ran += 10; });
  EXPECT_EQ(columns[1]->objectName(), QStringLiteral("pmCols1"));
  menu.popup(owner.mapToGlobal(QPoint(10, 10)));
  ASSERT_TRUE(menu.isVisible());
  EXPECT_TRUE(columns[0]->isVisible());
  EXPECT_TRUE(columns[1]->isVisible());
  // The second column stands to the right of the first.
  EXPECT_GT(columns[1]->mapTo(&menu, QPoint(0, 0)).x(), columns[0]->mapTo(&menu, QPoint(0, 0)).x());
  QTest::mouseClick(columns[0], Qt::LeftButton, Qt::NoModifier, columns[0]->actionGeometry(first).center());
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(menu.isVisible());
  // Opened again, the columns show again; a check item turns over.
  menu.popup(owner.mapToGlobal(QPoint(10, 10)));
  EXPECT_TRUE(columns[0]->isVisible());
  QTest::mouseClick(columns[1], Qt::LeftButton, Qt::NoModifier, columns[1]->actionGeometry(check).center());
  EXPECT_TRUE(check->isChecked());
  EXPECT_FALSE(menu.isVisible());
  // An action of a sub-menu of a column closes the pop-up too.
  menu.popup(owner.mapToGlobal(QPoint(10, 10)));
  inner->trigger();
  EXPECT_EQ(ran, 11);
  EXPECT_FALSE(menu.isVisible());
}

}  // namespace
}  // namespace zelq
