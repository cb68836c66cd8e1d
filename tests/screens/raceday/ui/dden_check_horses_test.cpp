// The race-day menu's page of check horses on the offscreen platform: a
// horse put on the check list in the main window appears with its race.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDockWidget>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableView>

#include "../dden_race_day_fixture.h"
#include "../../../app/ui/session_fixture.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_check_horse_day_view.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/raceday/ui/dden_parallel_view.h"
#include "userdata/check_lists_state.h"
#include "userdata/ui/check_horse_panel.h"

namespace zelq {
namespace {

using DdenCheckHorsesTest = test::SessionFixture;

TEST_F(DdenCheckHorsesTest, AHorsePutOnTheCheckListAppearsWithItsRace) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreCardDay("20240601");  // today
  test::StoreDayHorse(4, SJ(u8"チェックウマ"));  // 東京 2R, number 1
  test::ChooseNextItem();
  s.window().findAction(QStringLiteral("mmDenma"))->trigger();
  test::Settle(s.window());
  const std::vector<DdenWindow*> menus = Windows<DdenWindow>(s);
  ASSERT_EQ(menus.size(), 1u);
  DdenWindow* w = menus[0];
  CheckHorseDayView* page = w->checkHorses();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->emptyLabel()->isVisibleTo(page));
  EXPECT_EQ(page->emptyLabel()->text(), Q(u8"チェック馬は出走していません"));

  // The user drops the horse's name on the main window's check-horse grid.
  auto* panel = s.window().findChild<CheckHorsePanel*>();
  ASSERT_NE(panel, nullptr);
  panel->DropText(Q(u8"チェックウマ"));
  test::Settle(s.window());
  ASSERT_GE(CheckHorses().FindCheckHorse("21100004"), 0) << messenger_.texts().size();
  EXPECT_TRUE(page->grid()->isVisibleTo(page));
  QAbstractItemModel* m = page->grid()->model();
  ASSERT_EQ(m->rowCount(), 2);
  EXPECT_EQ(m->index(0, 2).data().toString(), Q(u8"レース名"));
  EXPECT_EQ(m->index(1, 0).data().toString(), Q(u8"東"));
  EXPECT_EQ(m->index(1, 1).data().toString(), Q(u8" 2"));
  EXPECT_EQ(m->index(1, 4).data().toString(), Q(u8" 1"));
  EXPECT_EQ(m->index(1, 5).data().toString(), Q(u8"ゼルクアロー"));  // as the card names it
  EXPECT_NE(w->statusLabel()->text().indexOf(Q(u8"チェック馬 1頭")), -1);

  // A click on the header row sorts by its column, a click on the runner
  // makes it the cursor row, Enter on its race column opens the race's card.
  TDden& core = w->core();
  QWidget* cells = page->grid()->viewport();
  auto click = [cells, page, m](int row, int column) {
    const QPoint at = page->grid()->visualRect(m->index(row, column)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, cells->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(cells, &press);
  };
  click(0, 2);
  EXPECT_EQ(core.SortKinds[0], 2);
  core.CheckCursorRow = 0;
  click(1, 3);
  EXPECT_EQ(core.CheckCursorRow, 1);
  const qsizetype windows = s.window().mdiArea()->subWindowList().size();
  page->grid()->setCurrentIndex(m->index(1, 0));
  Press(page->grid(), Qt::Key_Return);
  test::Settle(s.window());
  EXPECT_EQ(s.window().mdiArea()->subWindowList().size(), windows + 1);

  // Removing it from the page's pop-up empties the page again.
  page->grid()->setCurrentIndex(m->index(1, 5));
  QAction* remove = page->popupMenu()->findChild<QAction*>(QStringLiteral("pmDelCheckUma"));
  ASSERT_NE(remove, nullptr);
  remove->trigger();
  test::Settle(s.window());
  EXPECT_EQ(CheckHorses().FindCheckHorse("21100004"), -1);
  EXPECT_TRUE(page->emptyLabel()->isVisibleTo(page));
}

// A horse name dropped on a grid of races says where the horse runs.
TEST_F(DdenCheckHorsesTest, AHorseNameDroppedOnTheGridsSaysWhereItRuns) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreCardDay("20240601");
  test::StoreDayHorse(5, SJ(u8"アオバスター"));  // 東京 2R, number 2
  test::ChooseNextItem();
  s.window().findAction(QStringLiteral("mmDenma"))->trigger();
  test::Settle(s.window());
  const std::vector<DdenWindow*> menus = Windows<DdenWindow>(s);
  ASSERT_EQ(menus.size(), 1u);
  QWidget* target = menus[0]->parallelView()->grid(0)->viewport();
  QMimeData mime;
  mime.setText(Q(u8"アオバスター"));
  const QPoint at(10, 10);
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  ASSERT_FALSE(messenger_.texts().empty());
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"アオバスター は\r\n\n東京   2 R   2 番 \r\n\nに出走しています"));
  // A text that is no horse name is refused.
  QMimeData other;
  other.setText(QStringLiteral("ab"));
  QDragEnterEvent refused(at, Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &refused);
  EXPECT_FALSE(refused.isAccepted());
}

}  // namespace
}  // namespace zelq
