// The results grid's column widths on the offscreen platform: a stored width
// lays out its column, and dragging a column edge on the header row keeps
// the new width in the column-width list under the tab and item.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>

#include "../../../app/ui/session_fixture.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/shared_state.h"
#include "register_screens.h"
#include "results_window_fixture.h"
#include "screens/results/results_items.h"
#include "screens/results/results_widths.h"
#include "screens/results/ui/results_grid_view.h"
#include "screens/results/ui/tfm_dsei.h"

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

}  // namespace
}  // namespace zelq
