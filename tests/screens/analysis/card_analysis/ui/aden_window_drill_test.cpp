// The card analysis's ways to other screens in the started program over a
// generated day: a double click on a horse name opens its horse data under
// the analysis, the previous runs of the shown runners go to the race
// search's list, and the comment hint of a work-data cell.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTableView>
#include <QtTest/QTest>
#include <algorithm>
#include <set>

#include "../../../../app/ui/session_fixture.h"
#include "../../../racecard/card/ui/card_window_fixture.h"
#include "app/tvlm.h"
#include "app/ui/cell_hint_filter.h"
#include "app/ui/started_program.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/race_keys.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/ui/aden_rows_model.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "screens/horse/data/ui/uma_window.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/ui/dlog_window.h"
#include "store/os_ud.h"
#include "store/store_state.h"

namespace zelq {
namespace {

void PressDrill(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent down(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, mods);
  QApplication::sendEvent(w, &up);
  QApplication::processEvents();
}

class TfmAdenDrillTest : public ::testing::Test {
 protected:
  TfmAdenDrillTest() { p_.window().show(); }
  // The analysis of a generated day (the first, or with `line` 0 the
  // season's newest, whose runners ran before), from the race-day menu's F6.
  TfmAden* Open(int line = -1) {
    TDden* day = nullptr;
    if (test::OpenGeneratedCard(p_.session(), &day, line) == nullptr) return nullptr;
    DdenWindow* menu = test::ChildWindows<DdenWindow>(p_.session())[0];
    p_.window().mdiArea()->setActiveSubWindow(menu->subWindow());
    test::Settle(p_.window());
    menu->grid(0)->setFocus();
    PressDrill(menu->grid(0), Qt::Key_F6);
    test::Settle(p_.window());
    for (QMdiSubWindow* sub : p_.window().mdiArea()->subWindowList()) {
      if (auto* a = qobject_cast<TfmAden*>(sub)) return a;
    }
    return nullptr;
  }
  // The grid and column of an item on the tab shown; column -1 if absent.
  std::pair<QTableView*, int> ColumnOf(TfmAden* w, int item) {
    for (QTableView* g : {w->fixedGrid(), w->grid()}) {
      auto* m = static_cast<AdenRowsModel*>(g->model());
      for (int c = 0; c < m->columnCount(); ++c) {
        if (m->ItemOf(c) == item) return {g, c};
      }
    }
    return {nullptr, -1};
  }
  test::StartedProgram p_;
};

TEST_F(TfmAdenDrillTest, ADoubleClickOnAHorseNameOpensItsHorseDataUnderTheAnalysis) {
  TfmAden* w = Open();
  ASSERT_NE(w, nullptr);
  w->tabs()->setCurrentIndex(0);
  test::Settle(p_.window());
  auto [grid, column] = ColumnOf(w, 9);
  ASSERT_NE(grid, nullptr);
  const int row = 1;
  const TADen& d = w->core().Runners[static_cast<size_t>(w->core().RowToRunner(row + 1))];
  ASSERT_EQ(d.Flags & 1, 1);
  grid->setFocus();
  grid->setCurrentIndex(grid->model()->index(row, column));
  const size_t before = test::ChildWindows<TfmDUMA>(p_.session()).size();
  PressDrill(grid, Qt::Key_Return);  // Enter acts as the double click
  test::Settle(p_.window());
  const std::vector<TfmDUMA*> horses = test::ChildWindows<TfmDUMA>(p_.session());
  ASSERT_EQ(horses.size(), before + 1);
  EXPECT_EQ(horses.back()->screen().ParentNode(), w->node());
  EXPECT_EQ(horses.back()->screen().Horse().OUIndex.UXCode.str(), d.Uma.UXCode.str());
  horses.back()->parentWidget()->close();
  test::Settle(p_.window());
}

TEST_F(TfmAdenDrillTest, ThePreviousRunsOfTheShownRunnersGoToTheRaceSearch) {
  TfmAden* w = Open(0);
  ASSERT_NE(w, nullptr);
  const CardAnalysis& a = w->core();
  // The newest stored central run of every shown runner before its race.
  std::set<std::string> expected;
  for (int r = 1; r <= a.RowCount(); ++r) {
    const TADen& d = a.Runners[static_cast<size_t>(a.RowToRunner(r))];
    std::string ids;
    Store().GetUmaRaceKeysBefore(a.YearYY + d.MonthDay, d.Uma.UXCode.view(), ids);
    if (ids.size() < 18) continue;
    const std::string key = RaceIdToRaceKey(ids.substr(0, 18));
    const int place = std::stoi(key.substr(0, 2));
    if (place >= 1 && place <= 10) expected.insert(key);
  }
  ASSERT_FALSE(expected.empty());
  w->findChild<QAction*>(QStringLiteral("mmToLastRace0"))->trigger();
  test::Settle(p_.window());
  TfmDlog* list = nullptr;
  for (QMdiSubWindow* sub : p_.window().mdiArea()->subWindowList()) {
    if (auto* d = qobject_cast<TfmDlog*>(sub)) list = d;
  }
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Vlm().History.Find(list->node())->parent, w->node());
  std::set<std::string> listed;
  for (const OS_UD& run : list->search().Rows) listed.insert(RunRunnerKey(run));
  EXPECT_EQ(listed, expected);
  list->close();
  test::Settle(p_.window());
}

TEST_F(TfmAdenDrillTest, TheHintOfAWorkCellAndClipOfTheHorseName) {
  TfmAden* w = Open();
  ASSERT_NE(w, nullptr);
  w->tabs()->setCurrentIndex(0);
  test::Settle(p_.window());
  auto [grid, column] = ColumnOf(w, 9);
  ASSERT_NE(grid, nullptr);
  CardAnalysis& a = w->core();
  const TADen& d = a.Runners[static_cast<size_t>(a.RowToRunner(1))];
  grid->setCurrentIndex(grid->model()->index(0, column));
  CopyToClipboard("");
  grid->findChild<QAction*>(QStringLiteral("pmClipCopy"))->trigger();
  std::string copied;
  ClipboardText(&copied);
  EXPECT_EQ(copied, StripSpaces(d.Uma.UXName.view(), 18) + d.NameTail);
  // The hint asks the cell's comment: the horse name has none.
  EXPECT_TRUE(grid->model()->index(0, column).data(kCellHintRole).toString().isEmpty());
}

TEST_F(TfmAdenDrillTest, TheCursorRunnersCardOpensFromThePopUp) {
  TfmAden* w = Open();
  ASSERT_NE(w, nullptr);
  CardAnalysis& a = w->core();
  // The last shown runner: its race card opens through the race-day menu.
  const int row = a.RowCount();
  const TADen& d = a.Runners[static_cast<size_t>(a.RowToRunner(row))];
  QTableView* grid = w->grid();
  grid->scrollTo(grid->model()->index(row - 1, 0));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                    grid->visualRect(grid->model()->index(row - 1, 0)).center());
  ASSERT_EQ(grid->currentIndex().row(), row - 1);
  grid->findChild<QAction*>(QStringLiteral("pmDIspDenma"))->trigger();
  test::Settle(p_.window());
  bool shown = false;
  for (TMden* card : test::ChildWindows<TMden>(p_.session())) {
    shown = shown || card->card().raceKey == AdenRaceKey(a, d);
  }
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace zelq
