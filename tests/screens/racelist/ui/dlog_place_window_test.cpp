// The race list window's place in [DLOG] of the settings file: with
// "画面の位置とサイズを保持する" on, a closed window leaves its place and the
// next one opens there, also after the program started again; with it off
// a window takes the whole client area. On the smallest screen the tally
// keeps its groups in sight.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRect>
#include <QTableWidget>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "app/tvlm.h"
#include "dlog_window_steps.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_totals.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
namespace {

TEST(DlogPlaceWindowTest, AKeptPlaceComesBackThroughTheSettingsFile) {
  test::StartedProgram p;
  p.window().resize(1600, 1000);
  p.window().show();
  TfmDlog* w = test::OpenEmptySearch(p.session());
  ASSERT_NE(w, nullptr);
  QAction* keep = w->findChild<QAction*>(QStringLiteral("mmKeepWindow"));
  ASSERT_NE(keep, nullptr);
  EXPECT_FALSE(keep->isChecked());
  keep->setChecked(true);
  w->setGeometry(40, 30, 820, 500);
  w->close();
  test::Settle(p.window());
  EXPECT_EQ(DlogSettings().WindowWidth, 820);
  EXPECT_EQ(DlogSettings().WindowHeight, 500);

  p.Restart();
  p.window().resize(1600, 1000);
  p.window().show();
  EXPECT_TRUE(DlogSettings().WindowFlag.IsOn(dlog_flag::kKeepWindow));
  TfmDlog* again = test::OpenEmptySearch(p.session());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->geometry(), QRect(40, 30, 820, 500));
  // Off: the next window takes the client area again, and the place stays.
  again->findChild<QAction*>(QStringLiteral("mmKeepWindow"))->setChecked(false);
  again->close();
  test::Settle(p.window());
  TfmDlog* off = test::OpenEmptySearch(p.session());
  ASSERT_NE(off, nullptr);
  EXPECT_NE(off->width(), 820);
  EXPECT_EQ(DlogSettings().WindowWidth, 820);
  test::CloseWindowsUnasked(p.session());
}

// "レース検索" from the bare main window of a 1024x768 screen: the menu panel
// goes and the window takes the client area without it; the tally of the
// distances in it shows its header and five groups, the totals panel below
// giving up its room and scrolling its lines.
TEST(DlogPlaceWindowTest, OnTheSmallestScreenTheTallyKeepsItsGroupsInSight) {
  test::StartedProgram p;
  test::StoreRaceSeason(p.vlm());
  p.window().resize(1020, 740);
  p.window().show();
  test::Settle(p.window());
  ASSERT_TRUE(p.vlm().MenuPanelVisible);
  TfmDlog* w = test::OpenWinnersBackFromToday(p);
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(w->search().Rows.empty());
  EXPECT_FALSE(p.vlm().MenuPanelVisible);
  const QRect area = p.window().mdiArea()->viewport()->rect();
  EXPECT_EQ(w->width(), area.width() - 30);
  EXPECT_TRUE(area.contains(w->geometry()));
  w->ShowSumKind(7);  // "距離"
  test::Settle(p.window());
  QTableWidget* grid = w->sumView()->grid();
  ASSERT_GE(grid->rowCount(), 5);
  const QRect fifth = grid->visualRect(grid->model()->index(4, 0));
  EXPECT_TRUE(grid->viewport()->rect().contains(fifth))
      << grid->viewport()->height() << " for a row at " << fifth.y();
  EXPECT_LT(w->totals()->height(), w->totals()->sizeHint().height());
  // With the room, the totals panel shows all its lines again.
  p.window().resize(1600, 1000);
  test::Settle(p.window());
  w->resize(w->width(), p.vlm().ClientHeightLimit());
  test::Settle(p.window());
  EXPECT_EQ(w->totals()->height(), w->totals()->sizeHint().height());
  test::CloseWindowsUnasked(p.session());
}

}  // namespace
}  // namespace zelq
