// The race list window's frame on the offscreen platform in a started
// program over a generated season: "先頭" and "末尾" on the grid on show,
// the summary grid's fixed key column and sort state, the dividers, the
// enlargement, a fixed column's width dragged on its title and a race mark
// reaching the previous runs read.
#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "app/tvlm.h"
#include "dlog_window_steps.h"
#include "foundation/place_tallies.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/divider_bar.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/dlog_prev_runs.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_totals.h"
#include "screens/racelist/ui/dlog_window.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

class DlogFrameWindowTest : public test::SessionFixture {
 protected:
  TfmDlog* OpenList(AppSession& s) {
    test::StoreRaceSeason(s.vlm());
    // The race-day menu ("Dden") by name: its header clashes with the list's.
    QWidget* day = nullptr;
    for (QWidget* w : test::OpenRaceDayMenus<QWidget>(s)) {
      if (w->objectName() == QStringLiteral("Dden")) day = w;
    }
    return day != nullptr ? test::OpenDayList(s, day) : nullptr;
  }
};

TEST_F(DlogFrameWindowTest, TopAndBottomMoveTheGridOnShow) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDlog* w = OpenList(s);
  ASSERT_NE(w, nullptr);
  const int rows = static_cast<int>(w->search().Rows.size());
  ASSERT_GT(rows, 20);
  auto* top = w->findChild<QPushButton*>(QStringLiteral("spbTop"));
  auto* bottom = w->findChild<QPushButton*>(QStringLiteral("spbBottom"));
  ASSERT_NE(top, nullptr);
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(top->text(), Q(u8"先頭"));
  EXPECT_EQ(bottom->text(), Q(u8"末尾"));

  // "基本": the left grid.
  w->listView()->tabs()->setCurrentIndex(0);
  test::Settle(s.window());
  QTableView* left = w->ListGrid(kListGridLeft);
  bottom->click();
  EXPECT_EQ(left->currentIndex().row(), rows - 1);
  EXPECT_TRUE(left->hasFocus());
  top->click();
  EXPECT_EQ(left->currentIndex().row(), 0);

  // Another tab: the main grid, also from the menu.
  w->listView()->tabs()->setCurrentIndex(2);
  test::Settle(s.window());
  QAction* menuBottom = w->findChild<QAction*>(QStringLiteral("mmMoveBottom"));
  ASSERT_NE(menuBottom, nullptr);
  menuBottom->trigger();
  EXPECT_EQ(w->ListGrid(kListGridMain)->currentIndex().row(), rows - 1);

  // The aggregation view: its groups.
  w->ShowSumKind(1);
  test::Settle(s.window());
  const int groups = static_cast<int>(w->sumView()->engine().groups.size());
  ASSERT_GT(groups, 1);
  bottom->click();
  EXPECT_EQ(w->sumView()->grid()->currentRow(), groups - 1);
  w->findChild<QAction*>(QStringLiteral("mmMoveTop"))->trigger();
  EXPECT_EQ(w->sumView()->grid()->currentRow(), 0);

  // Space steps the summary tabs there, Shift+Space back, wrapping.
  QTabBar* sumTabs = w->sumView()->tabs();
  sumTabs->setCurrentIndex(0);
  Press(w->sumView()->grid(), Qt::Key_Space);
  EXPECT_EQ(sumTabs->currentIndex(), 1);
  Press(w->sumView()->grid(), Qt::Key_Space, Qt::ShiftModifier);
  Press(w->sumView()->grid(), Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(sumTabs->currentIndex(), sumTabs->count() - 1);
  EXPECT_EQ(w->listView()->tab(), 2);  // the list's tab stays
}

TEST_F(DlogFrameWindowTest, TheSummaryGridFixesTheKeyColumnOfSortableKinds) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDlog* w = OpenList(s);
  ASSERT_NE(w, nullptr);
  QTableWidget* grid = w->sumView()->grid();
  auto* sortType = w->findChild<QLabel*>(QStringLiteral("lbSortType"));
  ASSERT_NE(sortType, nullptr);
  auto* fixed = grid->findChild<QTableView*>(QStringLiteral("frozenColumns"));
  ASSERT_NE(fixed, nullptr);
  // Kind 1 "騎手" sorts: "ソート状態" and one fixed column.
  w->ShowSumKind(1);
  test::Settle(s.window());
  EXPECT_TRUE(sortType->isVisible());
  EXPECT_TRUE(fixed->isVisible());
  EXPECT_EQ(fixed->width(), grid->columnWidth(0));
  // The kind's name is 8 characters, the counts the count text's width + 1.
  const std::vector<int>& items = w->sumView()->columnItems();
  int name = -1, counts = -1;
  for (size_t c = 0; c < items.size(); ++c) {
    if (items[c] == 1 && name < 0) name = static_cast<int>(c);
    if (items[c] == 2 && counts < 0) counts = static_cast<int>(c);
  }
  ASSERT_GE(name, 0);
  ASSERT_GE(counts, 0);
  const SumItemTextOptions& text = w->sumView()->gridData().text;
  const int countChars = DosuTextWidth(text.dosuCols, text.dosuDigits) + 1;
  const int line = s.vlm().MainWindow.CellSize;
  EXPECT_EQ((grid->columnWidth(name) - line - 4) * countChars, (grid->columnWidth(counts) - line - 4) * 8)
      << grid->columnWidth(name) << " " << grid->columnWidth(counts);
  // A real click on the fixed key column's title, on the overlay, sorts
  // by it: once, as a click on the grid's own title row does.
  const QString sorted = sortType->text();
  QHeaderView* fixedTitles = fixed->horizontalHeader();
  const QPoint title(fixedTitles->sectionSize(0) / 2, fixedTitles->height() / 2);
  QTest::mouseClick(fixedTitles->viewport(), Qt::LeftButton, Qt::NoModifier, title);
  const QString byKey = sortType->text();
  EXPECT_NE(byKey, sorted);
  emit grid->horizontalHeader()->sectionClicked(0);
  const QString again = sortType->text();
  QTest::mouseClick(fixedTitles->viewport(), Qt::LeftButton, Qt::NoModifier, title);
  EXPECT_EQ(sortType->text(), byKey) << again.toStdString();
  // Kind 4 does not: neither.
  w->ShowSumKind(4);
  test::Settle(s.window());
  EXPECT_FALSE(sortType->isVisible());
  EXPECT_FALSE(fixed->isVisible());
}

// Where the window has room the totals panel under the list shows its
// lines whole, neither scroll bar shown: as the window opens, and after it
// was narrower than the lines (which then scrolled sideways) and lower than
// them (which then scrolled down).
TEST_F(DlogFrameWindowTest, TheTotalsShowWholeWhereTheWindowHasRoom) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().resize(1600, 1000);
  s.window().show();
  TfmDlog* w = OpenList(s);
  ASSERT_NE(w, nullptr);
  test::Settle(s.window());
  auto* scroll = w->totals()->findChild<QScrollArea*>(QStringLiteral("sbSum"));
  ASSERT_NE(scroll, nullptr);
  QSize lines = scroll->widget()->minimumSizeHint();
  const QSize opened = w->size();
  ASSERT_LT(lines.width() + 40, opened.width());
  const auto expectWhole = [&](const char* when) {
    test::Settle(s.window());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << when;
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible())
        << when << ": " << lines.height() << " in " << scroll->viewport()->height();
    EXPECT_GE(scroll->viewport()->width(), lines.width()) << when;
    EXPECT_GE(scroll->viewport()->height(), lines.height()) << when;
  };
  expectWhole("opened");
  w->resize(lines.width() / 2, opened.height());
  test::Settle(s.window());
  EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
  w->resize(opened);
  expectWhole("widened again");
  w->resize(opened.width(), w->minimumSizeHint().height());
  test::Settle(s.window());
  w->resize(opened);
  expectWhole("heightened again");
  w->resize(lines.width() / 2, w->minimumSizeHint().height());
  test::Settle(s.window());
  w->resize(opened);
  expectWhole("both again");
  // A larger grid font makes the lines higher than the panel was.
  QFont larger = w->ListGrid(kListGridMain)->font();
  larger.setPointSize(larger.pointSize() + 3);
  w->totals()->SetGridFont(larger);
  lines = scroll->widget()->minimumSizeHint();
  expectWhole("in a larger font");
  // Panel1 dragged above the lines: a still larger font keeps them whole.
  auto* panel1 = w->totals()->findChild<DividerBar*>(QStringLiteral("Panel1"));
  ASSERT_NE(panel1, nullptr);
  panel1->onDrag(-12);
  test::Settle(s.window());
  ASSERT_GT(w->totals()->userHeight(), 0);
  larger.setPointSize(larger.pointSize() + 3);
  w->totals()->SetGridFont(larger);
  lines = scroll->widget()->minimumSizeHint();
  expectWhole("dragged higher, in a larger font");
}

TEST_F(DlogFrameWindowTest, DividersEnlargementAndAFixedTitleDragged) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDlog* w = OpenList(s);
  ASSERT_NE(w, nullptr);
  w->listView()->tabs()->setCurrentIndex(0);
  test::Settle(s.window());

  // Panel1 up by 30 pixels: the totals panel 30 higher, never more than
  // the window's list area leaves.
  DlogTotalsPanel* totals = w->totals();
  auto* panel1 = totals->findChild<DividerBar*>(QStringLiteral("Panel1"));
  ASSERT_NE(panel1, nullptr);
  const int high = totals->height();
  panel1->onDrag(-30);
  test::Settle(s.window());
  EXPECT_EQ(totals->height(), high + 30);
  panel1->onDrag(high + 25);  // far down: 8 pixels
  test::Settle(s.window());
  EXPECT_EQ(totals->height(), 8);
  auto* stack = w->findChild<QWidget*>(QStringLiteral("plMain"));
  ASSERT_NE(stack, nullptr);
  const int most = stack->height() + totals->height() - 20;
  panel1->onDrag(-100000);  // far up: plMain keeps 20 pixels
  EXPECT_EQ(totals->userHeight(), most);

  // With the previous runs shown, Panel4 dragged to the right end leaves the
  // main grid at least 100 pixels and the previous runs at least 40.
  w->spbReadZenClick(0);
  test::Settle(s.window());
  QSplitter* split = w->listView()->splitter();
  ASSERT_TRUE(w->listView()->zenPanel()->isVisible());
  ASSERT_TRUE(w->listView()->leftPanel()->isVisible());
  const int total = split->sizes()[0] + split->sizes()[1] + split->sizes()[2];
  split->setSizes({total, 0, 0});
  emit split->splitterMoved(total, 1);
  test::Settle(s.window());
  const QList<int> sizes = split->sizes();
  EXPECT_GE(sizes[0], 40);
  EXPECT_GE(sizes[2], 40);
  EXPECT_GE(sizes[1], 99);

  // "この画面の表以外の文字等をを拡大する": the buttons grow, the window keeps its size.
  auto* large = w->findChild<QAction*>(QStringLiteral("mmDlogLarge"));
  ASSERT_NE(large, nullptr);
  const QSize size = w->size();
  auto* execute = w->executeButton();
  const double before = execute->font().pointSizeF();
  large->setChecked(!large->isChecked());
  test::Settle(s.window());
  const bool on = w->flags().IsOn(dlog_flag::kLarge);
  EXPECT_EQ(w->size(), size);
  if (on) {
    EXPECT_GT(execute->font().pointSizeF(), before);
  } else {
    EXPECT_LT(execute->font().pointSizeF(), before);
  }
  large->setChecked(!large->isChecked());
  test::Settle(s.window());
  EXPECT_NEAR(execute->font().pointSizeF(), before, 0.01);
  EXPECT_EQ(w->size(), size);

  // Two columns fixed on the main grid: a width dragged on a fixed title is
  // the grid's width.
  w->listView()->SetFixedColumns(2);
  test::Settle(s.window());
  QTableView* main = w->ListGrid(kListGridMain);
  auto* fixed = main->findChild<QTableView*>(QStringLiteral("frozenColumns"));
  ASSERT_NE(fixed, nullptr);
  ASSERT_TRUE(fixed->isVisible());
  const int wide = main->columnWidth(1) + 17;
  fixed->horizontalHeader()->resizeSection(1, wide);
  EXPECT_EQ(main->columnWidth(1), wide);
  EXPECT_EQ(fixed->width(), main->columnWidth(0) + wide);
}

TEST_F(DlogFrameWindowTest, TheRowsAndThePreviousRunsAreClearedOnRequest) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDlog* w = OpenList(s);
  ASSERT_NE(w, nullptr);
  const size_t rows = w->search().Rows.size();
  w->spbReadZenClick(0);
  test::Settle(s.window());
  ASSERT_EQ(w->prevRuns().size(), rows);
  ASSERT_TRUE(w->listView()->zenPanel()->isVisible());
  // "前走データをクリアする": the previous-run grid goes, the rows stay.
  w->findChild<QAction*>(QStringLiteral("mmClearZenData"))->trigger();
  test::Settle(s.window());
  EXPECT_TRUE(w->prevRuns().empty());
  EXPECT_FALSE(w->listView()->zenPanel()->isVisible());
  EXPECT_EQ(w->search().Rows.size(), rows);
  // A given race list keeps its rows: "全データの削除" is off there.
  QAction* dayClear = w->findChild<QAction*>(QStringLiteral("mmClearData"));
  ASSERT_NE(dayClear, nullptr);
  EXPECT_FALSE(dayClear->isEnabled());
  // A race search's: it asks first; No keeps the rows.
  w = test::OpenEmptySearch(s);
  ASSERT_NE(w, nullptr);
  // The read ends at the oldest registered day: no three-month question.
  const size_t before = messenger_.texts().size();
  w->executeButton()->click();
  test::Settle(s.window());
  const size_t found = w->search().Rows.size();
  ASSERT_GT(found, 0u);
  EXPECT_EQ(messenger_.texts().size(), before);
  QAction* clear = w->findChild<QAction*>(QStringLiteral("mmClearData"));
  ASSERT_NE(clear, nullptr);
  ASSERT_TRUE(clear->isEnabled());
  const size_t asked = messenger_.texts().size();
  messenger_.Script(Answer::kNo);
  clear->trigger();
  test::Settle(s.window());
  ASSERT_EQ(messenger_.texts().size(), asked + 1);
  EXPECT_EQ(messenger_.texts().back(), SJ(u8" データをクリアしますか？  "));
  EXPECT_EQ(w->search().Rows.size(), found);
  messenger_.Script(Answer::kYes);
  clear->trigger();
  test::Settle(s.window());
  EXPECT_TRUE(w->search().Rows.empty());
  EXPECT_TRUE(w->mainPanel()->isVisible());
  EXPECT_EQ(w->totals()->prizeSum->text(), Q(u8"       0万円"));
  EXPECT_EQ(w->statusPanel(0)->text(), Q(u8"合計 0 件"));
  // An empty list clears without asking.
  clear->trigger();
  EXPECT_EQ(messenger_.texts().size(), asked + 2);
}

TEST_F(DlogFrameWindowTest, ARaceMarkReachesThePreviousRunsOfItsRace) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDlog* w = OpenList(s);
  ASSERT_NE(w, nullptr);
  w->spbReadZenClick(0);
  test::Settle(s.window());
  const std::vector<OS_UD>& prev = w->prevRuns();
  size_t at = prev.size();
  for (size_t i = 0; i < prev.size() && at == prev.size(); ++i) {
    if (prev[i].OSStatus == kRunLoaded) at = i;
  }
  ASSERT_LT(at, prev.size());
  const std::string race = RunRaceKey(prev[at]);
  const std::string mark = std::string("05") + SJ(u8"注目");
  ASSERT_TRUE(SetRaceMark(race, mark, 1, true));
  test::Settle(s.window());
  for (const OS_UD& z : w->prevRuns()) {
    if (z.OSStatus == kRunLoaded && RunRaceKey(z) == race) EXPECT_EQ(z.OSRaceMark[0], mark);
  }
}

}  // namespace
}  // namespace zelq
