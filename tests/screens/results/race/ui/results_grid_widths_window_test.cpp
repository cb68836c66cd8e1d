// The results grid's column widths on the offscreen platform: a stored width
// lays out its column, and dragging a column edge on the header row keeps
// the new width in the column-width list under the tab and item.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>

#include "../../../../app/ui/session_fixture.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/shared_state.h"
#include "register_screens.h"
#include "results_window_fixture.h"
#include "screens/results/race/results_items.h"
#include "screens/results/race/results_widths.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/results_tabs.h"
#include "screens/results/race/ui/results_grid_view.h"
#include "screens/results/race/ui/results_menus.h"
#include "screens/results/race/ui/results_window.h"

namespace zelq {
namespace {

class ResultsGridWidthsWindowTest : public test::SessionFixture {};

void SendMouse(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  QMouseEvent e(type, at, to->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(to, &e);
}

TEST_F(ResultsGridWidthsWindowTest, StoredAndDraggedWidthsOfATab) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().resize(1280, 860);
  s.window().show();
  TfmDsei* w = test::OpenTodaysResults(s);
  ASSERT_NE(w, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  // The first tab with a column that keeps its width.
  int tab = 0, col = -1;
  for (; tab < 13 && col < 0; ++tab) {
    w->SelectTab(tab);
    const std::vector<int>& items = w->columns().items;
    for (size_t c = 1; c < items.size() && col < 0; ++c) {
      if (HasStoredWidth(items[c])) col = static_cast<int>(c);
    }
  }
  ASSERT_GE(col, 0);
  --tab;
  const int item = w->columns().items[static_cast<size_t>(col)];
  // A stored width lays the column out when the tab is shown again.
  Shared().ColWidthList.items = {ResultWidthKey(tab, item) + "000097"};
  w->SelectTab(tab == 0 ? 1 : 0);
  w->SelectTab(tab);
  ResultsGridView* grid = w->grid();
  EXPECT_EQ(grid->columnWidth(col), 97);
  // Dragging its right edge 30 pixels wider on the header row keeps the width.
  const int right = grid->columnViewportPosition(col) + grid->columnWidth(col);
  const int y = grid->rowHeight(0) / 2;
  SendMouse(grid->viewport(), QEvent::MouseButtonPress, {right, y}, Qt::LeftButton);
  SendMouse(grid->viewport(), QEvent::MouseMove, {right + 30, y}, Qt::LeftButton);
  SendMouse(grid->viewport(), QEvent::MouseButtonRelease, {right + 30, y}, Qt::NoButton);
  EXPECT_EQ(grid->columnWidth(col), 127);
  EXPECT_EQ(Shared().ColWidthList.items, (std::vector<std::string>{ResultWidthKey(tab, item) + "000127"}));
  // A plain click on a runner cell far below the header keeps nothing new.
  Shared().ColWidthList.items.clear();
  const QRect cell = grid->visualRect(grid->model()->index(3, 0));
  SendMouse(grid->viewport(), QEvent::MouseButtonRelease, cell.center() + QPoint(0, 10 * grid->rowHeight(0)),
            Qt::NoButton);
  EXPECT_TRUE(Shared().ColWidthList.items.empty());
}

// The pop-up menu of a user tab hides the column's item and resets the
// layout with its kept widths; a fixed tab offers neither.
TEST_F(ResultsGridWidthsWindowTest, PopUpHidesAnItemAndResetsTheUserLayout) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDsei* w = test::OpenTodaysResults(s);
  ASSERT_NE(w, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  QMenu menu;
  const auto act = [&](const char* name) {
    PrepareResultsGridMenu(*w, menu);
    QAction* a = menu.findChild<QAction*>(name);
    if (a != nullptr) a->trigger();
    return a != nullptr;
  };
  EXPECT_FALSE(act("pmUnvisibleThis"));  // tab 0
  w->SelectTab(13);
  const std::vector<int> before = w->columns().items;
  ASSERT_GE(before.size(), 3u);
  w->grid()->setCurrentIndex(w->grid()->model()->index(1, 2));
  ASSERT_TRUE(act("pmUnvisibleThis"));
  std::vector<int> hidden = before;
  hidden.erase(hidden.begin() + 2);
  EXPECT_EQ(w->columns().items, hidden);
  EXPECT_EQ(UserLayoutItems(ResultsSettings().DispFieldFlag[0]), hidden);
  Shared().ColWidthList.items = {ResultWidthKey(13, 23) + "000120", ResultWidthKey(14, 23) + "000120"};
  ASSERT_TRUE(act("pmResetItemOrder"));
  EXPECT_EQ(w->columns().items, before);
  EXPECT_EQ(ResultsSettings().DispFieldFlag[0], DefaultUserLayout(1));
  EXPECT_EQ(Shared().ColWidthList.items, (std::vector<std::string>{ResultWidthKey(14, 23) + "000120"}));
}

}  // namespace
}  // namespace zelq
