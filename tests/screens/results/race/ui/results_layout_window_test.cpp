// The results window's item layouts on the offscreen platform: the user
// tab's item-layout dialog from the settings menu and from "★項目設定",
// kept in the settings file; copying the shown columns to a user tab; the
// temporary count of fixed columns and clicks on a fixed column.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include "../../../../app/ui/session_fixture.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "results_window_fixture.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/results_tabs.h"
#include "screens/results/race/ui/results_grid_view.h"
#include "screens/results/race/ui/results_menus.h"
#include "screens/results/race/ui/results_window.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

class ResultsLayoutWindowTest : public test::SessionFixture {
 protected:
  TfmDsei* Open(AppSession& s) {
    EXPECT_TRUE(s.Start({}));
    s.window().resize(1280, 860);
    s.window().show();
    TfmDsei* w = test::OpenTodaysResults(s);
    if (w != nullptr) {
      qobject_cast<QMdiSubWindow*>(w->parentWidget())->showMaximized();
      test::Settle(s.window());
    }
    return w;
  }
  std::string LastMessage() const { return messenger_.texts().empty() ? "" : messenger_.texts().back(); }
};

// The grid pop-up's item `name` (the `index`-th of that name), prepared as
// its showing prepares it.
QAction* PopUpItem(TfmDsei& w, QMenu& menu, const char* name, int index = 0) {
  PrepareResultsGridMenu(w, menu);
  const QList<QAction*> found = menu.findChildren<QAction*>(name);
  return index < found.size() ? found[index] : nullptr;
}

TEST_F(ResultsLayoutWindowTest, TheUserLayoutDialogFromTheMenuAndTheButtonIsKept) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  TfmDsei* w = Open(s);
  ASSERT_NE(w, nullptr) << LastMessage();
  EXPECT_FALSE(w->layoutButton()->isVisibleTo(w));  // a fixed tab
  QMenu menu;
  EXPECT_EQ(PopUpItem(*w, menu, "pmSetThisItem"), nullptr);

  // "ユーザー★２": the tab and its dialog; the second item unticked.
  QString title;
  test::AnswerModal<QDialog>([&title](QDialog* d) {
    title = d->windowTitle();
    auto* items = d->findChild<QListWidget*>(QStringLiteral("clbItems"));
    items->item(1)->setCheckState(Qt::Unchecked);
    d->accept();
  });
  w->ShowVoteView(true);
  w->findChild<QAction*>(QStringLiteral("mmSetUserDispItem2"))->trigger();
  test::Settle(s.window());
  EXPECT_EQ(title, Q(u8"項目選択画面"));
  EXPECT_EQ(w->tab(), 14);
  EXPECT_FALSE(w->voteViewShown());
  EXPECT_TRUE(w->layoutButton()->isVisibleTo(w));
  std::vector<int> shown = UserLayoutItems(DefaultUserLayout(2));
  shown.erase(shown.begin() + 1);
  const std::string layout = ResultsSettings().DispFieldFlag[1];
  EXPECT_EQ(UserLayoutItems(layout), shown);
  ASSERT_GE(w->columns().items.size(), 2u);
  EXPECT_EQ(w->columns().items[1], 48);  // item 49 is gone from the grid
  EXPECT_EQ(layout.substr(0, 6), "100049");  // item 49 hidden, kept in its place

  // "★項目設定" cancelled changes nothing.
  bool asked = false;
  test::AnswerModal<QDialog>([&asked](QDialog* d) {
    asked = true;
    d->reject();
  });
  w->layoutButton()->click();
  test::Settle(s.window());
  EXPECT_TRUE(asked);
  EXPECT_EQ(ResultsSettings().DispFieldFlag[1], layout);
  // The vote view hides the button.
  w->ShowVoteView(true);
  EXPECT_FALSE(w->layoutButton()->isVisibleTo(w));
  w->ShowVoteView(false);

  // The settings file keeps the layout.
  s.vlm().SaveIniFile();
  EXPECT_NE(test::ReadAll(dir_ / "config/ZELQ.INI").find("DispFieldFlag2=" + layout), std::string::npos);
}

TEST_F(ResultsLayoutWindowTest, CopiesTheShownColumnsAndFixesColumnsForAWhile) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  TfmDsei* w = Open(s);
  ASSERT_NE(w, nullptr) << LastMessage();
  ResultsSettings().TabTitle[2] = SJ(u8"A&B");
  // Tab 0's columns as shown go to user tab 3; the tab stays.
  QMenu menu;
  QAction* copy = PopUpItem(*w, menu, "pmCopyItemOrder", 2);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->text(), Q(u8"★A&&B"));
  copy->trigger();
  EXPECT_EQ(w->tab(), 0);
  EXPECT_EQ(UserLayoutItems(ResultsSettings().DispFieldFlag[2]), w->columns().items);

  // Item 0 first: one fixed column, laid over the grid's first column.
  ResultsGridView* grid = w->grid();
  EXPECT_EQ(grid->fixedColumns(), 1);
  auto* fixed = grid->findChild<QTableView*>(QStringLiteral("frozenColumns"));
  ASSERT_NE(fixed, nullptr);
  EXPECT_TRUE(fixed->isVisible());
  EXPECT_EQ(fixed->width(), grid->columnWidth(0));

  // Three for a while; a count beyond the columns in view is refused.
  const auto answer = [](const char* text) {
    test::AnswerModal<QDialog>([text](QDialog* d) {
      d->findChild<QLineEdit*>(QStringLiteral("edInput"))->setText(QString::fromLatin1(text));
      d->accept();
    });
  };
  answer("3");
  PopUpItem(*w, menu, "pmSetFixedCol")->trigger();
  test::Settle(s.window());
  EXPECT_EQ(grid->fixedColumns(), 3);
  EXPECT_EQ(fixed->width(), grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2));
  answer("99");
  PopUpItem(*w, menu, "pmSetFixedCol")->trigger();
  test::Settle(s.window());
  EXPECT_EQ(LastMessage(), SJ(u8"項目数 [99] の指定は無効です"));
  EXPECT_EQ(grid->fixedColumns(), 3);

  // A click on a fixed column's cell acts on the grid's cell.
  grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
  const QRect cell = fixed->visualRect(fixed->model()->index(2, 1));
  QMouseEvent press(QEvent::MouseButtonPress, cell.center(), fixed->viewport()->mapToGlobal(cell.center()),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(fixed->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, cell.center(), fixed->viewport()->mapToGlobal(cell.center()),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(fixed->viewport(), &release);
  EXPECT_EQ(grid->currentIndex(), grid->model()->index(2, 1));

  // The next layout ends the temporary count.
  w->SelectTab(1);
  w->SelectTab(0);
  EXPECT_EQ(grid->fixedColumns(), 1);
}

TEST_F(ResultsLayoutWindowTest, TheCommentColumnTakesTheFreeWidthAsTheWindowChanges) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  TfmDsei* w = Open(s);
  ASSERT_NE(w, nullptr) << LastMessage();
  w->SelectTab(6);  // "結果コメ": the result comment last
  ResultsGridView* grid = w->grid();
  const int last = grid->model()->columnCount() - 1;
  ASSERT_EQ(w->columns().ColumnItem(last), 37);
  // What the other columns and the scroll bar leave, less a pixel a column and 7.
  const auto room = [&] {
    int others = 0;
    for (int c = 0; c < last; ++c) others += grid->columnWidth(c);
    return grid->width() - others - grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - (last + 1) - 7;
  };
  ASSERT_GE(room(), 80);
  EXPECT_EQ(grid->columnWidth(last), room());
  // A narrower window: narrower again.
  const int wide = grid->columnWidth(last);
  qobject_cast<QMdiSubWindow*>(w->parentWidget())->showNormal();
  w->parentWidget()->resize(w->parentWidget()->width() - 200, w->parentWidget()->height());
  test::Settle(s.window());
  ASSERT_GE(room(), 80);
  EXPECT_EQ(grid->columnWidth(last), room());
  EXPECT_LT(grid->columnWidth(last), wide);
}

}  // namespace
}  // namespace zelq
