// From a race list row of a started program to the screens behind it, on a
// generated season: the double click on a "着" cell opens that race's
// results, "出馬表の表示" the race-day menu on its day with the race
// selected, "タイム分析へ" opens the time analysis over its races, and a
// search run straight into the time analysis leaves no list behind.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QPointer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QModelIndex>
#include <QTableView>

#include <map>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "dlog_window_steps.h"
#include "foundation/race_keys.h"
#include "devtools/season_generator.h"
#include "foundation/run_times.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/analysis/time/ui/tana_window.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/racelist/ui/dlog_window_marks.h"
#include "screens/results/race/results_screen.h"
#include "screens/results/race/ui/results_window.h"
#include "store/os_ud.h"

namespace zelq {
namespace {

// The time analysis windows (each its own sub-window).
std::vector<TfmTANA*> TanaWindows(AppSession& s) {
  std::vector<TfmTANA*> out;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmTANA*>(sub)) out.push_back(w);
  }
  return out;
}

class DlogOpenWindowTest : public test::SessionFixture {};

TEST_F(DlogOpenWindowTest, FromARowToItsResultCardAndTimeAnalysis) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreRaceSeason(s.vlm());
  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_FALSE(days.empty());
  TfmDlog* w = test::OpenDayList(s, days.front());
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(w->search().Rows.empty());

  // A double click on the "着" cell of row 1.
  QTableView* grid = nullptr;
  int column = -1;
  ASSERT_TRUE(FindListItemColumn(*w, 15, &grid, &column));
  const OS_UD row = w->search().Rows.front();
  const std::string race = RunRaceKey(row);
  int winner = 0;
  for (const OS_UD& r : w->search().Rows) {
    if (RunRaceKey(r) == race && r.OSKakutei == 1) winner = std::stoi(std::string(r.OSUmaban.view()));
  }
  ASSERT_GT(winner, 0);
  const QModelIndex cell = grid->model()->index(0, column);
  grid->setCurrentIndex(cell);
  emit grid->doubleClicked(cell);
  test::Settle(s.window());
  const std::vector<TfmDsei*> results = test::ChildWindows<TfmDsei>(s);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]->screen().shownKey().substr(0, 8), race);
  EXPECT_EQ(results[0]->screen().RunnerOfRow(1), winner);

  // The results window's "検索(&S)" > "同場同日内" > "全馬": a list of the
  // day's runners at that racecourse, whose "着" cell opens its row's race.
  {
    QAction* dayAll = results[0]->findChild<QAction*>(QStringLiteral("N70"));
    ASSERT_NE(dayAll, nullptr);
    dayAll->trigger();
    test::Settle(s.window());
    TfmDlog* same = test::NewestDlog(s);
    ASSERT_NE(same, nullptr);
    ASSERT_NE(same, w);
    ASSERT_FALSE(same->search().Rows.empty());
    QTableView* g = nullptr;
    int c = -1;
    ASSERT_TRUE(FindListItemColumn(*same, 15, &g, &c));
    const QModelIndex first = g->model()->index(0, c);
    g->setCurrentIndex(first);
    emit g->doubleClicked(first);
    test::Settle(s.window());
    bool shown = false;
    for (TfmDsei* r : test::ChildWindows<TfmDsei>(s)) {
      shown = shown || r->screen().shownKey().substr(0, 8) == RunRaceKey(same->search().Rows.front());
    }
    EXPECT_TRUE(shown);
    same->search().Rows.clear();
    same->CloseWindow();
    test::Settle(s.window());
    s.window().mdiArea()->setActiveSubWindow(w);
  }

  // "出馬表の表示": the race-day menu on that day with the race selected.
  const size_t menus = test::ChildWindows<DdenWindow>(s).size();
  w->listPopup()->findChild<QAction*>(QStringLiteral("pmDispDen"))->trigger();
  test::Settle(s.window());
  const std::vector<DdenWindow*> after = test::ChildWindows<DdenWindow>(s);
  ASSERT_EQ(after.size(), menus + 1);
  const TDden& m = after.back()->core();
  ASSERT_GE(m.CurrentRaceIndex(), 0);
  EXPECT_EQ(m.Day.DayDate, RunDate8(row));
  const std::string mmdd = std::string(row.OSMonth.view()) + std::string(row.OSDay.view());
  EXPECT_EQ(m.FindRaceIndex(RaceKeyToRaceId(race, mmdd)), m.CurrentRaceIndex());

  // "タイム分析へ": the time analysis over the list's races.
  w->findChild<QAction*>(QStringLiteral("mmTana"))->trigger();
  test::Settle(s.window());
  const std::vector<TfmTANA*> tanas = TanaWindows(s);
  ASSERT_EQ(tanas.size(), 1u);
  EXPECT_EQ(tanas[0]->windowTitle(), Q(u8"タイム分析(レース)"));
  EXPECT_FALSE(tanas[0]->rows().AllRows.empty());
  tanas[0]->rows().ClearAllRows();  // closes without its question
  tanas[0]->close();
  test::Settle(s.window());
  s.window().mdiArea()->setActiveSubWindow(w);

  // The marked-only variant over unmarked rows.
  w->findChild<QAction*>(QStringLiteral("N95"))->trigger();
  test::Settle(s.window());
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"データがありません"));

  // A multi-cell selection shows only the range items and separators.
  QTableView* main = w->ListGrid(kListGridMain);
  main->setFocus();
  main->selectionModel()->select(QItemSelection(main->model()->index(0, 0), main->model()->index(1, 1)),
                                 QItemSelectionModel::ClearAndSelect);
  w->listPopup()->setProperty("grid", kListGridMain);
  emit w->listPopup()->aboutToShow();
  for (QAction* a : w->listPopup()->actions()) {
    if (!a->isSeparator() && !a->objectName().startsWith(QStringLiteral("pmRange"))) {
      EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
    }
  }
  test::CloseWindowsUnasked(s);
}

TEST_F(DlogOpenWindowTest, TheCardsSameCourseTimeAnalysisLeavesNoList) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreRaceSeason(s.vlm());
  // The card's "実行前に条件や期間を指定する" (DenmaMain WindowFlag 59) off.
  Shared().DenmaMain.WindowFlag.SetOn(59, false);
  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_FALSE(days.empty());
  ASSERT_TRUE(days.front()->core().OpenRaceCard(0, 0));
  test::Settle(s.window());
  const std::vector<TMden*> cards = test::ChildWindows<TMden>(s);
  ASSERT_EQ(cards.size(), 1u);
  // F4 > "同コース (タイム分析・本年)": this year's winners of the course,
  // handed straight to the time analysis.
  Press(cards[0]->grid(), Qt::Key_F4);
  QApplication::processEvents();
  QPointer<QMenu> trend = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_FALSE(trend.isNull());
  ASSERT_EQ(trend->objectName(), QStringLiteral("pmDlog"));
  trend->findChild<QAction*>(QStringLiteral("pmDlogTimeAnalysis"))->trigger();
  if (!trend.isNull()) trend->close();
  test::Settle(s.window());
  const std::vector<TfmTANA*> tanas = TanaWindows(s);
  ASSERT_EQ(tanas.size(), 1u);
  EXPECT_EQ(tanas[0]->windowTitle(), Q(u8"タイム分析(レース)"));
  EXPECT_EQ(test::NewestDlog(s), nullptr);
  tanas[0]->rows().ClearAllRows();
  test::CloseWindowsUnasked(s);
}

TEST_F(DlogOpenWindowTest, TheCardsMeetingTimeAnalysisLandsOnItsDistance) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  // The winners' times as the runner records store them.
  std::map<std::string, int> winners;
  test::StoreRaceSeason(s.vlm(), [&](const devtools::JvDataFile&, std::string_view r) {
    const jv::SeView se(r);
    if (r.starts_with("SE") && se.Int(jv::Se::KakuteiJyuni) == 1) {
      winners[RaceIdToRaceKey(se.Span(jv::Se::Year, jv::Se::RaceNum))] = ParseTimeCode4(se[jv::Se::Time]);
    }
  });
  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_FALSE(days.empty());
  ASSERT_TRUE(days.front()->core().OpenRaceCard(0, 0));
  test::Settle(s.window());
  const std::vector<TMden*> cards = test::ChildWindows<TMden>(s);
  ASSERT_EQ(cards.size(), 1u);
  const RaceCard& card = cards[0]->card();
  // "検索(&S)" > "開催タイム分析(&T)".
  QAction* item = cards[0]->findChild<QAction*>(QStringLiteral("mmTANA"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), Q(u8"開催タイム分析(&T)"));
  item->trigger();
  test::Settle(s.window());
  const std::vector<TfmTANA*> tanas = TanaWindows(s);
  ASSERT_EQ(tanas.size(), 1u);
  TfmTANA* w = tanas[0];
  EXPECT_EQ(w->windowTitle(), Q(u8"タイム分析(開催)"));
  // On the card's distance and surface.
  const int chosen = w->distanceChooser()->currentIndex();
  ASSERT_GE(chosen, 0);
  const int object = w->distanceChooser()->itemData(chosen).toInt();  // distance + 1 dirt (+ 8 outer loop)
  EXPECT_EQ(object / 10 * 10, card.header.distance);
  EXPECT_EQ(object % 2, card.header.IsDirt() ? 1 : 0);
  int rows = 0;
  for (const TanaRec* r : w->rows().ShownRows) {
    EXPECT_EQ(r->Kyori, card.header.distance);
    ++rows;
  }
  ASSERT_GT(rows, 0);
  // "1着ﾀｲﾑ" of every row against its winner's stored time.
  int col = -1;
  for (size_t c = 0; c < w->list().Columns.items.size(); ++c) {
    if (w->list().Columns.items[c] == 6) col = static_cast<int>(c);
  }
  ASSERT_GE(col, 0);
  for (int r = 0; r < rows; ++r) {
    const TanaRec& row = *w->rows().ShownRows[static_cast<size_t>(w->list().RowIndex(r + 1))];
    ASSERT_EQ(winners.count(row.RaceKey), 1u) << row.RaceKey;
    EXPECT_EQ(w->listGrid()->model()->index(r, col).data().toString(),
              ToQString(FormatTime10(winners[row.RaceKey], w->list().TimeStyle)))
        << row.RaceKey;
  }
  w->rows().ClearAllRows();
  test::CloseWindowsUnasked(s);
}

}  // namespace
}  // namespace zelq
