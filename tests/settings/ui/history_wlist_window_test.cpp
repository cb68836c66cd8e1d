// Page 7 "履歴" and "画面文字等サイズ一覧" in the program as main starts it:
// a deletion is kept by Cancel and reaches the standard-time file box the
// next time it is entered; page 9's "全子画面の拡大設定一覧" opens the list,
// "◆成績" switched on there enlarges a results window opened afterwards.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "../../app/ui/session_fixture.h"
#include "../../app/ui/started_program.h"
#include "../../screens/results/race/ui/results_window_fixture.h"
#include "app/enlarge_switches.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "settings/setenv_pages.h"
#include "settings/ui/tfm_senv.h"
#include "settings/ui/tfm_wlist.h"
#include "support/mouse_click.h"

namespace zelq {
namespace {

template <class W>
W* HistoryChild(QWidget* d, const char* name) {
  // The lookup goes by object name through all levels below d. A miss only records a failure with
  // the name and still returns null, so the message appears before a caller uses the pointer.
  W* w = d->findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// Maps the page number to its node, then looks for the tree item whose column 0 holds that node
// under Qt::UserRole. The click goes to the viewport, because visualItemRect is in viewport
// coordinates.
void ClickHistoryTestPage(TfmSEnv* d, int page) {
  const int node = FindPageNode(d->model().tree(), page);
  for (QTreeWidgetItemIterator it(d->tree()); *it != nullptr; ++it) {
    if ((*it)->data(0, Qt::UserRole).toInt() == node) {
      test::LeftClick(d->tree()->viewport(), d->tree()->visualItemRect(*it).center());
      return;
    }
  }
  ADD_FAILURE() << "no tree row for page " << page;
}

QStringList HistoryLines(QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

class HistoryWListWindowTest : public ::testing::Test {
 protected:
  HistoryWListWindowTest() { env_.window().show(); }
  TVLM& v() { return env_.vlm(); }
  // Runs work inside the settings dialog and then presses the button named by close, Cancel unless
  // told otherwise. The handler is armed before ShowSetEnvDialog, because the dialog is answered
  // while that call runs. A failed ASSERT in work leaves only work itself, so the closing click
  // still follows and ran still becomes true.
  void InDialog(int page, const std::function<void(TfmSEnv*)>& work,
                const char* close = "btnCancel") {
    bool ran = false;
    test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
      work(d);
      ran = true;
      d->findChild<QPushButton*>(QString::fromLatin1(close))->click();
    });
    v().ShowSetEnvDialog(page, true);
    test::Settle(env_.window());
    EXPECT_TRUE(ran);
  }
  test::StartedProgram env_;
};

TEST_F(HistoryWListWindowTest, DeletionsOutliveCancelAndLeaveTheStandardTimeBox) {
  v().InputFileHistory.items = {"a.dat", "b.dat", "c.dat"};
  v().BameiHistory.items = {"x"};
  // The lists are copied out while the dialog is open and compared after it has closed, when its
  // widgets can no longer be asked.
  QStringList afterDelete, afterLast, offered;
  bool focusAfterLast = true;
  InDialog(7, [&](TfmSEnv* d) {
    auto* list = HistoryChild<QListWidget>(d, "lbxHistory");
    auto* del = HistoryChild<QPushButton>(d, "btnDelHistory");
    EXPECT_TRUE(HistoryLines(list).isEmpty());  // "フォルダ名", empty
    HistoryChild<QRadioButton>(d, "rgHistoryList_1")->click();
    EXPECT_EQ(HistoryLines(list), (QStringList{"a.dat", "b.dat", "c.dat"}));
    // Row 1 is "b.dat". After the deletion row 1 is "c.dat" and stays current, so a second
    // deletion at row 1 takes the last line and leaves only "a.dat".
    list->setCurrentRow(1);
    del->click();
    afterDelete = HistoryLines(list);
    EXPECT_EQ(list->currentRow(), 1);
    list->setCurrentRow(1);
    // The focus is put on a radio button first, so that hasFocus on the list would reveal a
    // deletion that pulled the focus over.
    HistoryChild<QRadioButton>(d, "rgHistoryList_0")->setFocus();
    del->click();  // the last line: nothing selected, the focus stays
    afterLast = HistoryLines(list);
    focusAfterLast = list->currentRow() < 0 && !list->hasFocus();

    // "全削除" of an empty list asks nothing.
    const size_t asked = env_.messenger().texts().size();
    HistoryChild<QRadioButton>(d, "rgHistoryList_2")->click();
    HistoryChild<QPushButton>(d, "spbDelHistoryAll")->click();
    EXPECT_EQ(env_.messenger().texts().size(), asked);
    HistoryChild<QRadioButton>(d, "rgHistoryList_4")->click();
    // The answer is queued before the click because the question is asked during it. Choice 4
    // shows BameiHistory, which is checked to be empty at the end.
    env_.messenger().Script(Answer::kYes);
    HistoryChild<QPushButton>(d, "spbDelHistoryAll")->click();
    EXPECT_TRUE(HistoryLines(list).isEmpty());

    // The standard-time box of page 3 was filled at the opening; entering it
    // again offers what is left.
    ClickHistoryTestPage(d, 3);
    auto* box = HistoryChild<QComboBox>(d, "cbxStimeFile");
    d->activateWindow();  // the clicks above left it inactive offscreen
    // A widget gets its focus only while its window is active, so the activation is processed
    // before setFocus. The items are read after that, once entering the box has refilled it.
    QApplication::processEvents();
    box->setFocus();
    for (int i = 0; i < box->count(); ++i) offered << box->itemText(i);
  });
  EXPECT_EQ(afterDelete, (QStringList{"a.dat", "c.dat"}));
  EXPECT_EQ(afterLast, (QStringList{"a.dat"}));
  EXPECT_TRUE(focusAfterLast);
  EXPECT_EQ(offered, (QStringList{"a.dat"}));
  // Cancel kept the deletions; leaving the box put its name first.
  EXPECT_EQ(v().InputFileHistory.items, (std::vector<std::string>{"STX.DAT", "a.dat"}));
  EXPECT_TRUE(v().BameiHistory.items.empty());
}

TEST_F(HistoryWListWindowTest, TheListSwitchesTheResultsWindowOn) {
  // The switch must start off, or finding it on at the end would prove nothing.
  ASSERT_FALSE(EnlargeSwitchOn(v(), 51));
  bool listed = false;
  QString shownBefore, shownAfter;
  InDialog(
      9,
      [&](TfmSEnv* d) {
        // Armed before spbWinList is clicked below, since the list opens on top of the settings
        // dialog and is answered during that click.
        test::AnswerModal<TfmWList>([&](TfmWList* list) {
          listed = true;
          QTableWidget* grid = list->grid();
          // The row is found by its text in column 0, so the test does not depend on the order of
          // the rows; -1 means not found.
          int row = -1;
          for (int r = 0; r < grid->rowCount(); ++r) {
            if (grid->item(r, 0)->text() == Q(u8"◆成績")) row = r;
          }
          ASSERT_GE(row, 0);
          EXPECT_EQ(grid->rowCount(), 96);
          EXPECT_EQ(grid->item(row, 3)->text(), Q(u8" 共通 (普通)"));
          shownBefore = grid->item(row, 2)->text();
          // A row scrolled out of view has its rectangle outside the viewport, and a click there
          // would miss the cell.
          grid->scrollToItem(grid->item(row, 2));
          test::LeftClick(grid->viewport(), grid->visualItemRect(grid->item(row, 2)).center());
          shownAfter = grid->item(row, 2)->text();
          env_.messenger().Script(Answer::kYes);
          list->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        HistoryChild<QPushButton>(d, "spbWinList")->click();
      },
      "btnOK");
  EXPECT_TRUE(listed);
  EXPECT_EQ(shownBefore, QStringLiteral("OFF"));
  EXPECT_EQ(shownAfter, Q(u8"◆ON"));
  EXPECT_EQ(env_.messenger().texts().back(),
            SJ(u8"変更された設定が 1 件あります．\r\n\r\n設定の変更を反映させますか？"));
  EXPECT_TRUE(EnlargeSwitchOn(v(), 51));

  // Opened only after both dialogs have closed, so the window is built with the switch already on.
  TfmDsei* results = test::OpenTodaysResults(env_.session());
  ASSERT_NE(results, nullptr);
  // Laid out enlarged: switching it off in the window shrinks the texts.
  QAction* large = results->findChild<QAction*>(QStringLiteral("mmDseiLarge"));
  ASSERT_NE(large, nullptr);
  // Runs the menus' handlers for opening without popping them up, so that the check mark is read
  // after they have had their turn.
  for (QMenu* menu : results->findChildren<QMenu*>()) emit menu->aboutToShow();
  EXPECT_TRUE(large->isChecked());
  // Measured before the trigger, because the same label is compared with itself afterwards. The
  // trigger also turns the stored switch 51 off again.
  const double enlarged = results->titleLabel()->font().pointSizeF();
  large->trigger();
  EXPECT_LT(results->titleLabel()->font().pointSizeF(), enlarged);
  EXPECT_FALSE(EnlargeSwitchOn(v(), 51));
}

}  // namespace
}  // namespace zelq
