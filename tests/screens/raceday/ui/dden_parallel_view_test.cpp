// The race-day menu's parallel view on the offscreen platform, in a program
// started as main starts it: a three-meeting day side by side, the arrow
// keys across its grids, and the cells a double click acts on.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <algorithm>

#include "../../../app/ui/session_fixture.h"
#include "../dden_race_day_fixture.h"
#include "app/race_day_openers.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_window.h"

namespace zelq {
namespace {

class ParallelViewTest : public test::SessionFixture {
 protected:
  // The race-day menu of the stored day, opened as the only one and shown
  // in its parallel view; null after a failure.
  static DdenWindow* OpenParallelMenu(AppSession& s, const char* date6) {
    if (!OpenDdenForDay(date6)) {
      ADD_FAILURE() << "no race-day menu for " << date6;
      return nullptr;
    }
    test::Settle(s.window());
    const std::vector<DdenWindow*> menus = Windows<DdenWindow>(s);
    if (menus.size() != 1u || !menus[0]->core().ParallelView()) {
      ADD_FAILURE() << menus.size() << " race-day menus, not one in its parallel view";
      return nullptr;
    }
    return menus[0];
  }
};

TEST_F(ParallelViewTest, AThreeMeetingDayMovesAcrossTheGrids) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreResultDay("20240526", {"05", "08", "09"}, 4);
  DdenWindow* w = OpenParallelMenu(s, "240526");
  ASSERT_NE(w, nullptr);
  ParallelView* view = w->parallelView();
  ASSERT_TRUE(view->isVisibleTo(w));
  for (int c = 0; c < 3; ++c) {
    ParallelGrid* g = w->grid(c);
    EXPECT_TRUE(g->isVisibleTo(w)) << c;
    EXPECT_EQ(g->rowCount(), 5) << c;  // the titles and 4 races
    EXPECT_EQ(g->model()->index(0, 0).data().toString(), Q(u8"Ｒ"));
    EXPECT_EQ(g->model()->index(0, 1).data().toString(), Q(u8"レース"));
    EXPECT_EQ(g->model()->index(2, 0).data().toString(), QStringLiteral(" 2"));
    EXPECT_EQ(g->width(), w->grid(0)->width());  // the same width for all three
  }
  // "３場サイズに固定する" (the default width mode): three grids wide.
  EXPECT_EQ(s.vlm().DenmaMenu.WindowFlag.At(2), '1');
  // ... no narrower than its tool bar, no wider than the client area.
  {
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    const int room = sub->mdiArea()->viewport()->width() - (sub->width() - w->width());
    EXPECT_EQ(w->width(), std::min(std::max(3 * w->grid(0)->width() + 18, w->layout()->minimumSize().width()), room));
  }
  EXPECT_TRUE(view->placeLabel(2)->text().contains(Q(u8"阪神"))) << view->placeLabel(2)->text().toStdString();

  // Right across the grids, from the last grid to the first at the next
  // row; left the other way round. 東京 0-3, 京都 4-7, 阪神 8-11.
  w->SetCursorRace(1);  // 東京 2R
  const struct {
    int key;
    int race;  // at the cursor afterwards
  } steps[] = {
      {Qt::Key_Right, 5}, {Qt::Key_Right, 9}, {Qt::Key_Right, 2},
      {Qt::Key_Left, 9},  {Qt::Key_Left, 5},  {Qt::Key_Left, 1},
  };
  for (const auto& step : steps) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QKeyEvent key(QEvent::KeyPress, step.key, Qt::NoModifier);
    QApplication::sendEvent(focus, &key);
    EXPECT_EQ(w->RaceAtCursor(), step.race) << step.key;
  }
  // Right at the last grid's last race stays on dg1's last race.
  w->SetCursorRace(11);
  QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(QApplication::focusWidget(), &right);
  EXPECT_EQ(w->RaceAtCursor(), 3);
  EXPECT_TRUE(w->grid(0)->hasFocus());

  // Page Up and Up stop at the first race, never on the title row.
  for (const int k : {Qt::Key_PageUp, Qt::Key_Up}) {
    w->SetCursorRace(k == Qt::Key_Up ? 0 : 2);  // 東京 1R or 3R
    QKeyEvent up(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &up);
    EXPECT_EQ(w->grid(0)->currentRow(), 1) << k;
    EXPECT_EQ(w->RaceAtCursor(), 0) << k;
  }

  // A double click on the title row does nothing.
  const size_t said = messenger_.texts().size();
  const qsizetype windows = s.window().mdiArea()->subWindowList().size();
  emit w->grid(0)->doubleClicked(w->grid(0)->model()->index(0, 0));
  test::Settle(s.window());
  EXPECT_EQ(messenger_.texts().size(), said);
  EXPECT_EQ(s.window().mdiArea()->subWindowList().size(), windows);
}

// A two-meeting day makes no third column; a three-meeting day loaded into
// the same window makes it, set up as the others, with the window's keys
// and the grids' pop-up menu.
TEST_F(ParallelViewTest, AThirdColumnIsMadeWhenADayFirstHasAThirdMeeting) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreResultDay("20240525", {"01", "02"}, 4);
  test::StoreResultDay("20240526", {"05", "08", "09"}, 4);
  DdenWindow* w = OpenParallelMenu(s, "240525");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->grid(1)->isVisibleTo(w));
  EXPECT_EQ(w->grid(2), nullptr);

  ASSERT_TRUE(w->core().OpenChosenDay("240526"));
  test::Settle(s.window());
  ParallelGrid* third = w->grid(2);
  ASSERT_NE(third, nullptr);
  EXPECT_TRUE(third->isVisibleTo(w));
  EXPECT_EQ(third->rowCount(), 5);  // the titles and 4 races
  EXPECT_EQ(third->model()->index(2, 0).data().toString(), QStringLiteral(" 2"));
  EXPECT_TRUE(w->parallelView()->placeLabel(2)->text().contains(Q(u8"阪神")));
  EXPECT_GT(third->mapTo(w, QPoint()).x(),
            w->grid(1)->mapTo(w, QPoint()).x());  // right of the second
  // As wide as the others, column by column.
  for (int c = 0; c < third->model()->columnCount(); ++c) {
    EXPECT_EQ(third->columnWidth(c), w->grid(0)->columnWidth(c)) << c;
  }
  EXPECT_EQ(third->width(), w->grid(0)->width());
  EXPECT_EQ(third->contextMenuPolicy(), Qt::CustomContextMenu);
  // Space in the new grid turns the window's pages, as in the first grid.
  QTabWidget* pages = w->pages();
  const int page = pages->currentIndex();
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(third, &space);
  EXPECT_EQ(pages->currentIndex(), (page + 1) % pages->count());

  // Back to two meetings: the third column is hidden, not lost.
  ASSERT_TRUE(w->core().OpenChosenDay("240525"));
  test::Settle(s.window());
  EXPECT_EQ(w->grid(2), third);
  EXPECT_FALSE(third->isVisibleTo(w));
}

TEST_F(ParallelViewTest, TheWidthMenuChoosesAndStoresTheWidthMode) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreResultDay("20240526", {"05", "08"}, 4);
  DdenWindow* w = OpenParallelMenu(s, "240526");
  ASSERT_NE(w, nullptr);
  auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  ASSERT_NE(sub, nullptr);
  auto item = [&](const char* name) {
    QAction* a = w->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
  };
  // No wider than the client area.
  const int room = sub->mdiArea()->viewport()->width() - (sub->width() - w->width());
  const int threeGrids = std::min(3 * w->grid(0)->width() + 18, room);
  EXPECT_TRUE(item("mmMaxWidth")->isChecked());  // the stored mode
  EXPECT_EQ(w->width(), threeGrids);
  // "場数で自動": the two meetings' grids (the tools may need more).
  item("mmAutoWidth")->trigger();
  EXPECT_EQ(s.vlm().DenmaMenu.WindowFlag.At(2), '0');
  EXPECT_TRUE(item("mmAutoWidth")->isChecked());
  EXPECT_FALSE(item("mmMaxWidth")->isChecked());
  EXPECT_EQ(w->width(), std::min(std::max(2 * w->grid(0)->width() + 18, w->layout()->minimumSize().width()), room));
  // "任意のサイズを記憶する" keeps the width the user gave the window.
  sub->resize(threeGrids + 150, sub->height());
  item("mmFixedWidth")->trigger();
  EXPECT_EQ(s.vlm().DenmaMenu.WindowFlag.At(2), '2');
  EXPECT_EQ(s.vlm().DenmaMenu.WindowWidth, threeGrids + 150);
  EXPECT_EQ(sub->width(), threeGrids + 150);
  // and the width the user gives it later.
  sub->resize(threeGrids + 80, sub->height());
  EXPECT_EQ(s.vlm().DenmaMenu.WindowWidth, threeGrids + 80);
  // "３場サイズに固定する" again.
  item("mmMaxWidth")->trigger();
  EXPECT_EQ(s.vlm().DenmaMenu.WindowFlag.At(2), '1');
  EXPECT_EQ(w->width(), threeGrids);
}

}  // namespace
}  // namespace zelq
