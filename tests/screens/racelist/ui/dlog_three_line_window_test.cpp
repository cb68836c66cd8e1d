// The race list's three-line display in the started program over a
// generated season: F5 on a day's list of every runner shows dgDlog4 on the
// list's row, its cells painted; a double click on the race column opens
// the race's results, on the horse column the horse; with an aggregation
// on show only the panels change; previous runs add the two previous-run
// columns; F5 again returns to the list on dgDlog4's row.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "store/os_ud.h"
#include "screens/horse/data/ui/uma_window.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/results/race/ui/results_window.h"

namespace zelq {
namespace {

class DlogThreeLineWindowTest : public test::SessionFixture {
 protected:
  // A double click on cell (row, column) of `g`, as the mouse gives it.
  static void DoubleClick(QTableView* g, int row, int column) {
    const QPoint at = g->visualRect(g->model()->index(row, column)).center();
    QWidget* v = g->viewport();
    const QPointF local(at), global(v->mapToGlobal(at));
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                           QEvent::MouseButtonRelease}) {
      QMouseEvent e(t, local, global, Qt::LeftButton, t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
      QApplication::sendEvent(v, &e);
    }
    QApplication::processEvents();
  }
  // Pixels of `colour` in the cell as the grid paints it.
  static int PixelsOf(QTableView* g, int row, int column, QRgb colour) {
    const QImage image = g->viewport()->grab().toImage();
    const QRect r = g->visualRect(g->model()->index(row, column));
    int n = 0;
    for (int y = r.top(); y <= r.bottom() && y < image.height(); ++y) {
      for (int x = r.left(); x <= r.right() && x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == colour;
    }
    return n;
  }
};

TEST_F(DlogThreeLineWindowTest, F5ShowsTheRowsInThreeLinesAndBack) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreRaceSeason(s.vlm());
  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = test::OpenDayList(s, days[0]);
  ASSERT_NE(w, nullptr);
  const int rows = static_cast<int>(w->search().Rows.size());
  ASSERT_GT(rows, 5);
  auto* four = w->findChild<QTableView*>(QStringLiteral("dgDlog4"));
  auto* left = w->findChild<QTableView*>(QStringLiteral("dgDlog1"));
  auto* button = w->findChild<QPushButton*>(QStringLiteral("spbMultiDispMode"));
  ASSERT_NE(four, nullptr);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), Q(u8"3行表示"));
  EXPECT_EQ(button->toolTip(), Q(u8"戦歴画面を３行で表示する"));
  EXPECT_FALSE(four->isVisible());

  // On: dgDlog4 takes dgDlog1's row; three columns without previous runs.
  left->setCurrentIndex(left->model()->index(3, 0));
  Press(left, Qt::Key_F5);
  test::Settle(s.window());
  EXPECT_TRUE(four->isVisible());
  EXPECT_FALSE(left->isVisible());
  EXPECT_FALSE(w->findChild<QTabBar*>(QStringLiteral("tcDlog"))->isVisible());
  EXPECT_TRUE(button->isChecked());
  EXPECT_EQ(four->model()->rowCount(), rows);
  EXPECT_EQ(four->model()->columnCount(), 3);
  EXPECT_EQ(four->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), Q(u8"レース項目"));
  EXPECT_EQ(four->currentIndex().row(), 3);
  EXPECT_EQ(four->window()->focusWidget(), four);
  EXPECT_EQ(four->rowHeight(0), 3 * four->horizontalHeader()->height());
  // The frame and horse number are written in green, the date in maroon
  // (row 0 brought into view: a short grid scrolls to the cursor row).
  four->scrollToTop();
  test::Settle(s.window());
  EXPECT_GT(PixelsOf(four, 0, 2, 0x008000), 0);
  EXPECT_GT(PixelsOf(four, 0, 0, 0x800000), 0);

  // A press sets the window's cursor row: the row mark goes to that run and
  // shows as the red "★".
  {
    const QPoint at = four->visualRect(four->model()->index(2, 0)).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(four->viewport()->mapToGlobal(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(four->viewport(), &press);
    EXPECT_EQ(PixelsOf(four, 2, 0, 0xFF0000), 0);
    w->ToggleRowMark();
    EXPECT_NE(w->search().Rows[2].OSRowFlag & kRowFlagMarked, 0);
    EXPECT_GT(PixelsOf(four, 2, 0, 0xFF0000), 0);
  }
  // A double click on the race column opens the race's results; on the horse
  // column the horse's data (or says why it cannot).
  const size_t results = test::ChildWindows<TfmDsei>(s).size();
  DoubleClick(four, 0, 0);
  test::Settle(s.window());
  EXPECT_EQ(test::ChildWindows<TfmDsei>(s).size(), results + 1);
  const size_t said = messenger_.texts().size();
  const size_t horses = test::ChildWindows<TfmDUMA>(s).size();
  DoubleClick(four, 0, 1);
  test::Settle(s.window());
  EXPECT_EQ(test::ChildWindows<TfmDsei>(s).size(), results + 1);
  EXPECT_TRUE(messenger_.texts().size() > said || test::ChildWindows<TfmDUMA>(s).size() > horses);
  test::CloseWindowsUnasked(s);
}

TEST_F(DlogThreeLineWindowTest, AggregationPreviousRunsAndTheWayBack) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreRaceSeason(s.vlm());
  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = test::OpenDayList(s, days[0]);
  ASSERT_NE(w, nullptr);
  auto* four = w->findChild<QTableView*>(QStringLiteral("dgDlog4"));
  auto* left = w->findChild<QTableView*>(QStringLiteral("dgDlog1"));
  auto* main = w->findChild<QTableView*>(QStringLiteral("dgDlog2"));
  ASSERT_NE(four, nullptr);

  // With the jockeys' tally on show only the panels change.
  w->ShowSumKind(1);
  test::Settle(s.window());
  w->spbMultiDispModeClick();
  EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("spbMultiDispMode"))->isChecked());
  EXPECT_FALSE(four->currentIndex().isValid());
  w->ShowSumKind(0);

  // Previous runs read: five columns, the last two under red titles.
  Press(four, Qt::Key_F11, Qt::ShiftModifier);
  test::Settle(s.window());
  ASSERT_FALSE(w->prevRuns().empty());
  EXPECT_EQ(four->model()->columnCount(), 5);
  EXPECT_EQ(four->model()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), Q(u8"前走レース項目"));

  // Off on the first tab: dgDlog1 takes dgDlog4's row.
  four->setCurrentIndex(four->model()->index(4, 1));
  Press(four, Qt::Key_F5);
  test::Settle(s.window());
  EXPECT_FALSE(four->isVisible());
  EXPECT_TRUE(left->isVisible());
  EXPECT_EQ(left->currentIndex().row(), 4);

  // On another tab the row goes to dgDlog2.
  w->findChild<QTabBar*>(QStringLiteral("tcDlog"))->setCurrentIndex(1);
  test::Settle(s.window());
  w->spbMultiDispModeClick();
  four->setCurrentIndex(four->model()->index(2, 0));
  w->spbMultiDispModeClick();
  EXPECT_EQ(main->currentIndex().row(), 2);
  EXPECT_EQ(main->window()->focusWidget(), main);
  test::CloseWindowsUnasked(s);
}

}  // namespace
}  // namespace zelq
