// The race-day menu's list view on the offscreen platform: its filter
// panel, header clicks and sort menu, the meeting buttons and the day's
// mark deletions, in the window the main window opens.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

#include "../dden_race_day_fixture.h"
#include "../../../app/ui/session_fixture.h"
#include "dden_race_day_session.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/raceday/ui/dden_race_filter_panel.h"
#include "screens/raceday/ui/dden_race_item_menu.h"
#include "screens/raceday/ui/dden_race_list_view.h"
#include "screens/raceday/ui/dden_race_side_panel.h"
#include <QSplitter>
#include <QTabWidget>

namespace zelq {
namespace {

class DdenListFilterTest : public test::SessionFixture {
 protected:
  // Today's card day (東京 and 京都, races 1-12, post times 10:00 + 30
  // minutes a race) in the list view of the window the main window opens.
  DdenWindow* OpenListOfToday(AppSession& s) {
    DdenWindow* w = test::OpenTodaysRaceDay(s);
    if (w == nullptr) return nullptr;
    w->findChild<QToolButton*>(QStringLiteral("spbChangeDispMode"))->click();
    return w;
  }
  // "place race-number" of every row under the header.
  static std::vector<QString> Rows(DdenWindow* w) {
    QAbstractItemModel* m = w->raceList()->grid()->model();
    std::vector<QString> rows;
    for (int r = 1; r < m->rowCount(); ++r) {
      rows.push_back(m->index(r, 0).data().toString() + m->index(r, 1).data().toString().trimmed());
    }
    return rows;
  }
  static void Click(QWidget* target, QPoint at, Qt::MouseButton button) {
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
  }
};

TEST_F(DdenListFilterTest, FilterAndSortButtonsOrderTheRows) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  DdenWindow* w = OpenListOfToday(s);
  ASSERT_NE(w, nullptr);
  RaceFilterPanel* panel = w->filterPanel();
  ASSERT_TRUE(panel->isVisibleTo(w));
  EXPECT_EQ(panel->placeButton(0)->text(), Q(u8"東京"));
  EXPECT_EQ(panel->placeButton(1)->text(), Q(u8"京都"));
  EXPECT_FALSE(panel->placeButton(2)->isVisibleTo(w));
  ASSERT_EQ(Rows(w).size(), 24u);

  // "午前": the races before 12:00, in place order.
  panel->button("spbSelGozen")->click();
  const std::vector<QString> morning = {Q(u8"東京1"), Q(u8"東京2"), Q(u8"東京3"), Q(u8"東京4"),
                                        Q(u8"京都1"), Q(u8"京都2"), Q(u8"京都3"), Q(u8"京都4")};
  EXPECT_EQ(Rows(w), morning);
  EXPECT_TRUE(w->statusLabel()->text().startsWith(Q(u8" 選択 8R / 全24R")));

  // A click on the "発走" header sorts by post time, a second one reverses.
  QTableView* grid = w->raceList()->grid();
  int timeColumn = -1;
  for (int c = 0; c < grid->model()->columnCount(); ++c) {
    if (w->raceList()->ColumnItem(c) == 6) timeColumn = c;
  }
  ASSERT_GE(timeColumn, 0);
  const QPoint header = grid->visualRect(grid->model()->index(0, timeColumn)).center();
  Click(grid->viewport(), header, Qt::LeftButton);
  EXPECT_EQ(Rows(w), (std::vector<QString>{Q(u8"東京1"), Q(u8"京都1"), Q(u8"東京2"), Q(u8"京都2"), Q(u8"東京3"),
                                           Q(u8"京都3"), Q(u8"東京4"), Q(u8"京都4")}));
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lbSort"))->text(), Q(u8"発走時刻・昇順↑▼"));
  Click(grid->viewport(), header, Qt::LeftButton);
  EXPECT_EQ(Rows(w).front(), Q(u8"京都4"));
  EXPECT_EQ(Rows(w).back(), Q(u8"東京1"));
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lbSort"))->text(), Q(u8"発走時刻・降順↓▼"));

  // A right click on the second place button leaves 京都 alone.
  Click(panel->placeButton(1), QPoint(2, 2), Qt::RightButton);
  EXPECT_FALSE(panel->placeButton(0)->isChecked());
  EXPECT_TRUE(panel->placeButton(1)->isChecked());
  EXPECT_EQ(Rows(w), (std::vector<QString>{Q(u8"京都4"), Q(u8"京都3"), Q(u8"京都2"), Q(u8"京都1")}));

  // The sort menu's race-number order; "リセット" shows every race again.
  w->sortMenu()->findChild<QAction*>(QStringLiteral("pmRaceSortS1"))->trigger();
  EXPECT_EQ(Rows(w).front(), Q(u8"京都1"));
  panel->button("spbClearCond")->click();
  EXPECT_FALSE(panel->placeButton(1)->isChecked());
  EXPECT_TRUE(panel->button("spbSelAllTime")->isChecked());
  const std::vector<QString> rows = Rows(w);
  ASSERT_EQ(rows.size(), 24u);
  EXPECT_EQ(rows[0], Q(u8"東京1"));
  EXPECT_EQ(rows[1], Q(u8"京都1"));

  // Nothing before today within two weeks: "前開催" says so and keeps the day.
  w->findChild<QToolButton*>(QStringLiteral("spbOpenBackKaisai"))->click();
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"過去２週間以内のファイルが見つかりません"));
  EXPECT_EQ(w->core().Day.DayDate, "20240601");
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

TEST_F(DdenListFilterTest, TheItemMenuShowsAndHidesColumns) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  DdenWindow* w = OpenListOfToday(s);
  ASSERT_NE(w, nullptr);
  auto columns = [w] {
    std::vector<int> items;
    for (int c = 0; c < w->raceList()->grid()->model()->columnCount(); ++c) {
      items.push_back(w->raceList()->ColumnItem(c));
    }
    return items;
  };
  // The video column 8 is there: the racing viewer is on by default.
  ASSERT_EQ(columns(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 8, 10}));
  w->findChild<QToolButton*>(QStringLiteral("spbSelItems"))->click();
  QMenu* menu = w->itemMenus()->listMenu();
  ASSERT_TRUE(menu->isVisible());
  auto entry = [menu](int item) {
    return menu->findChild<QAction*>(QStringLiteral("pmSelItem_%1").arg(item));
  };
  EXPECT_FALSE(entry(0)->isEnabled());
  EXPECT_FALSE(entry(1)->isEnabled());
  EXPECT_TRUE(entry(10)->isChecked());
  EXPECT_FALSE(entry(11)->isChecked());
  EXPECT_EQ(entry(11)->text(), Q(u8"レース間隔"));
  // The interval comes in after the post time, the comment goes.
  entry(11)->trigger();
  entry(10)->trigger();
  EXPECT_EQ(columns(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 11, 7, 9, 8}));
  EXPECT_EQ(w->core().ListHidden, "00000000001011111111111111111");
  // The parallel grids have a menu of their own.
  w->findChild<QToolButton*>(QStringLiteral("spbChangeDispMode"))->click();
  menu->hide();
  w->PopupItemMenu();
  EXPECT_TRUE(w->itemMenus()->parallelMenu()->isVisible());
  QAction* mark2 = w->itemMenus()->parallelMenu()->findChild<QAction*>(QStringLiteral("pmSelItem2_7"));
  ASSERT_NE(mark2, nullptr);
  EXPECT_FALSE(mark2->isChecked());
  mark2->trigger();
  EXPECT_EQ(w->core().ParallelHidden[7], '0');
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

TEST_F(DdenListFilterTest, DraggedMarkWidthsAreKeptAndTheCommentTakesTheRest) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  DdenWindow* w = OpenListOfToday(s);
  ASSERT_NE(w, nullptr);
  w->subWindow()->resize(1400, 600);
  QApplication::processEvents();
  QTableView* grid = w->raceList()->grid();
  auto columnOf = [w, grid](int item) {
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
      if (w->raceList()->ColumnItem(c) == item) return c;
    }
    return -1;
  };
  const int mark = columnOf(7), comment = columnOf(10);
  ASSERT_GE(mark, 0);
  ASSERT_GE(comment, 0);
  // The comment reaches to the grid's right edge.
  int others = 0;
  for (int c = 0; c < grid->model()->columnCount(); ++c) others += c == comment ? 0 : grid->columnWidth(c);
  const int scrollBar = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int narrow = grid->columnWidth(comment);
  EXPECT_EQ(narrow, grid->width() - others - scrollBar - grid->model()->columnCount() - 7);
  w->subWindow()->resize(1600, 600);
  QApplication::processEvents();
  EXPECT_EQ(grid->columnWidth(comment), narrow + 200);

  // Drag the right edge of "R印1" on the header row 30 pixels to the right.
  const int before = grid->columnWidth(mark);
  const QPoint edge(grid->columnViewportPosition(mark) + before, grid->rowHeight(0) / 2);
  auto send = [grid](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent e(type, at, grid->viewport()->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  buttons, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &e);
  };
  const std::string sortedBy = w->core().SortLabelText();
  send(QEvent::MouseButtonPress, edge, Qt::LeftButton);
  send(QEvent::MouseMove, edge + QPoint(30, 0), Qt::LeftButton);
  send(QEvent::MouseButtonRelease, edge + QPoint(30, 0), Qt::NoButton);
  EXPECT_EQ(grid->columnWidth(mark), before + 30);
  EXPECT_EQ(w->core().SortLabelText(), sortedBy);  // the drag sorted nothing
  EXPECT_EQ(Shared().ColWidthList.items,
            std::vector<std::string>{"008000000007" + StrFormat("%6.6d", before + 30)});
  // The next layout takes the kept width.
  ASSERT_TRUE(w->core().ReloadRaceDay());
  EXPECT_EQ(grid->columnWidth(mark), before + 30);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

TEST_F(DdenListFilterTest, TheSidePanelHoldsTheDayTheFiltersAndThePages) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  DdenWindow* w = OpenListOfToday(s);
  ASSERT_NE(w, nullptr);
  RaceSidePanel* side = w->sidePanel();
  ASSERT_TRUE(side->isVisibleTo(w));
  EXPECT_TRUE(side->isAncestorOf(w->filterPanel()));
  EXPECT_TRUE(side->isAncestorOf(w->pages()));
  EXPECT_EQ(side->findChild<QLabel*>(QStringLiteral("lbDate2"))->text(), Q(u8"2024年 6月 1日(土)"));
  EXPECT_TRUE(side->findChild<QLabel*>(QStringLiteral("lbKaisai2"))->text().contains(Q(u8"京都")));
  EXPECT_FALSE(side->findChild<QLabel*>(QStringLiteral("lbKaisai3"))->isVisibleTo(w));
  EXPECT_EQ(side->width(), 460);

  // "[→]" puts the pages under the list, "[←]" back.
  QToolButton* extend = side->extendButton();
  EXPECT_EQ(extend->text(), Q(u8"[→]"));
  extend->click();
  QWidget* bottom = w->findChild<QWidget*>(QStringLiteral("plNewBottom"));
  EXPECT_TRUE(bottom->isAncestorOf(w->pages()));
  EXPECT_TRUE(bottom->isVisibleTo(w));
  EXPECT_EQ(extend->text(), Q(u8"[←]"));
  EXPECT_TRUE(w->core().Extend);
  // The parallel grids have the pages under them; back in the list they
  // are where they were.
  w->SetParallelView(true);
  EXPECT_FALSE(side->isVisibleTo(w));
  EXPECT_FALSE(bottom->isAncestorOf(w->pages()));
  EXPECT_TRUE(w->pages()->isVisibleTo(w));
  w->SetParallelView(false);
  EXPECT_TRUE(bottom->isAncestorOf(w->pages()));
  extend->click();
  EXPECT_TRUE(side->isAncestorOf(w->pages()));
  EXPECT_FALSE(bottom->isVisibleTo(w));

  // A moved splitter is the side panel's width that the window keeps.
  w->listSplitter()->setSizes({300, 800});
  emit w->listSplitter()->splitterMoved(300, 1);
  EXPECT_EQ(w->core().SidePanelWidth, 300);
  w->CloseWindow();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(s.vlm().DenmaMenu.VSepPos, 300);
  EXPECT_FALSE(s.vlm().DenmaMenu.WindowFlag.IsOn(13));
}

}  // namespace
}  // namespace zelq
