// The horse list's check-list commands in the started program: a card's
// runners registered with a type show in the main window's check-horse
// panel, and the list draws their type's badge; the owners of the runners go
// on the check-owner list with the type chosen in the check-type picker.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>

#include <set>
#include <string>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "../../../racecard/card/ui/card_window_fixture.h"
#include "foundation/messages.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_cell_model.h"
#include "screens/horse/search/ui/suma_grid.h"
#include "screens/horse/search/ui/suma_window.h"
#include "screens/raceday/ui/dden_window.h"
#include "userdata/check_horse_grid.h"
#include "userdata/check_lists_state.h"
#include "userdata/check_names.h"
#include "userdata/ui/check_horse_panel.h"
#include "userdata/ui/check_type_picker.h"

namespace zelq {
namespace {

// Drives the horse search window inside a started program and checks what its check-list commands
// leave in the shared lists, the main window's panel and the drawn cells. Each test opens a
// generated race card and sends its runners to the search through this helper, which returns
// nullptr if no card or search window came up. Answers to questions and modal dialogs must be
// scripted before the action that raises them is triggered. Settle runs in between so that windows
// and panels catch up before they are read.
TfmSuma* OpenRunnersInSearch(AppSession& s) {
  TDden* day = nullptr;
  TMden* card = test::OpenGeneratedCard(s, &day);
  if (card == nullptr) return nullptr;
  card->findChild<QAction*>("mmSuma")->trigger();
  test::Settle(s.window());
  TfmSuma* found = nullptr;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmSuma*>(sub)) found = w;
  }
  return found;
}

// Picks the type in the open check-type menu.
bool ChooseType(TfmSuma* w, int type) {
  auto* menu = w->findChild<QMenu*>("pmSelCUType");
  if (menu == nullptr) return false;
  for (QAction* a : menu->actions()) {
    // Each menu action carries its type number as data, so the choice does not depend on the
    // wording or order of the items.
    if (a->data().toInt() == type) {
      a->trigger();
      // Triggering an action from code does not close the pop-up as a click would, so it is closed
      // by hand.
      menu->close();
      return true;
    }
  }
  return false;
}

TEST(SumaCheckListsWindowTest, RunnersRegisteredWithATypeShowInTheCheckHorsePanel) {
  test::StartedProgram p;
  p.window().show();
  TfmSuma* w = OpenRunnersInSearch(p.session());
  ASSERT_NE(w, nullptr);
  const int runners = w->list().count();
  // With no runners the loops and counts below would pass without checking anything.
  ASSERT_GT(runners, 0);

  w->findChild<QAction*>("mmSetCUTypeAll")->trigger();
  // The type menu opens below "マーク".
  auto* menu = w->findChild<QMenu*>("pmSelCUType");
  ASSERT_NE(menu, nullptr);
  auto* label = w->findChild<QLabel*>("lbMark");
  ASSERT_NE(label, nullptr);
  // Both positions are compared in screen coordinates, because the menu is a window of its own and
  // the label is placed within its parent.
  EXPECT_EQ(menu->pos().x(), label->mapToGlobal(QPoint(0, 0)).x());
  EXPECT_EQ(menu->actions().size(), CheckHorseList::kTypes);
  // Scripted before the type is picked, since picking it is what raises the question.
  p.messenger().Script(Answer::kYes);
  ASSERT_TRUE(ChooseType(w, 3));
  test::Settle(p.window());
  EXPECT_EQ(p.messenger().texts().back(), std::to_string(runners) + SJ(u8" 頭　チェック馬に新たに登録しました"));

  auto* panel = p.window().findChild<CheckHorsePanel*>();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->grid()->rowCount(), runners);
  for (int row = 1; row <= runners; ++row) EXPECT_EQ(CheckHorseCellOf(row, 4, 0).type, 3) << row;

  int column = -1;
  // Where an item is shown depends on the column layout, so the column is searched by its item
  // number, 2, instead of being fixed.
  for (int c = 0; c < w->model()->columnCount(); ++c) {
    if (w->model()->ItemAt(c) == 2) column = c;
  }
  ASSERT_GE(column, 0);
  EXPECT_EQ(w->model()->CellAt(w->model()->index(0, column)).badgeType, 3);

  // Marking type 3 marks every listed horse.
  QAction* markType = w->findChild<QAction*>("mmMarkCheckUmaT");
  ASSERT_NE(markType, nullptr);
  EXPECT_TRUE(markType->isEnabled());
  markType->trigger();
  // ChooseType takes the first menu of this name it finds, so a leftover from the earlier opening
  // could be picked by mistake.
  ASSERT_EQ(w->findChildren<QMenu*>("pmSelCUType").size(), 1);
  ASSERT_TRUE(ChooseType(w, 3));
  EXPECT_EQ(w->list().MarkCount, runners);
  EXPECT_TRUE(w->findChild<QAction*>("mmDelCUmaMark")->isEnabled());

  // Taking the marked ones off empties the panel.
  p.messenger().Script(Answer::kYes);
  w->findChild<QAction*>("mmDelCUmaMark")->trigger();
  test::Settle(p.window());
  EXPECT_EQ(CheckHorses().count(), 0);
  EXPECT_EQ(panel->grid()->rowCount(), 0);

  // The pop-up's items act on the cursor row alone.
  test::Settle(p.window());
  // The model counts rows from 0 and RowToIndex from 1, so model row 1 and list row 2 are the same
  // horse.
  w->grid()->setCurrentIndex(w->model()->index(1, column));
  const std::string key(w->list().Horses[static_cast<size_t>(w->list().RowToIndex(2))].UXCode.view());
  w->findChild<QAction*>("pmEntryCheckUma")->trigger();
  ASSERT_TRUE(ChooseType(w, 5));
  EXPECT_EQ(CheckHorses().count(), 1);
  EXPECT_EQ(CheckHorses().CheckHorseType(key), 5);
  w->findChild<QAction*>("pmDelCheckUma")->trigger();
  EXPECT_EQ(CheckHorses().count(), 0);
}

// The settings' "チェック馬の馬名の背景色を水色で表示する" and "コメントを詰めて
// 表示する" ([MAIN_WINDOW] WindowFlag 25 and 39), as the other lists read them.
TEST(SumaCheckListsWindowTest, TheCheckHorseNameAndCommentSwitchesOfTheSettings) {
  test::StartedProgram p;
  p.window().show();
  TfmSuma* w = OpenRunnersInSearch(p.session());
  ASSERT_NE(w, nullptr);
  // Searches the columns of the tab shown at the moment, so the result holds only until the tab
  // changes; -1 means the item is not on it.
  const auto column = [&](int item) {
    for (int c = 0; c < w->model()->columnCount(); ++c) {
      if (w->model()->ItemAt(c) == item) return c;
    }
    return -1;
  };
  const int name = column(1);
  ASSERT_GE(name, 0);
  const int row = w->list().RowToIndex(1);
  const std::string key(w->list().Horses[static_cast<size_t>(row)].UXCode.view());
  ASSERT_TRUE(CheckHorses().AddCheckHorse(key, 0));
  FlagString& flags = Shared().MainWindow.WindowFlag;
  flags.SetOn(25, false);
  // Taken with the switch off, as the reference colour for the return at the end. The horse is
  // already a check horse here, so only the switch can cause the difference.
  const Color plain = w->model()->CellAt(w->model()->index(0, name)).background;
  EXPECT_NE(plain, Color{0xFFFF80});
  flags.SetOn(25, true);
  EXPECT_EQ(w->model()->CellAt(w->model()->index(0, name)).background, Color{0xFFFF80});
  flags.SetOn(25, false);
  EXPECT_EQ(w->model()->CellAt(w->model()->index(0, name)).background, plain);

  // A tab with a comment column.
  int comment = -1;
  // Goes through the tabs until one shows a comment item and stays on it, because the cells read
  // below belong to the current tab.
  for (int t = 0; t < w->tabs()->count() && comment < 0; ++t) {
    w->tabs()->setCurrentIndex(t);
    test::Settle(p.window());
    // The first item found is kept; the check inside the loop stops a later miss from resetting it
    // to -1.
    for (int item : {26, 28, 45, 65, 69}) {
      if (comment < 0) comment = column(item);
    }
  }
  ASSERT_GE(comment, 0);
  flags.SetOn(39, true);
  EXPECT_TRUE(w->model()->CellAt(w->model()->index(0, comment)).narrow);
  flags.SetOn(39, false);
  EXPECT_FALSE(w->model()->CellAt(w->model()->index(0, comment)).narrow);
}

TEST(SumaCheckListsWindowTest, OwnersOfAllRunnersTakeTheTypeChosenInThePicker) {
  test::StartedProgram p;
  p.window().show();
  TfmSuma* w = OpenRunnersInSearch(p.session());
  ASSERT_NE(w, nullptr);
  // A set, because an owner with several runners is registered once; the expected growth of the
  // list is the number of different names.
  std::set<std::string> owners;
  for (const TXuma& h : w->list().Horses) {
    const std::string name(TrimView(h.OwnerName));
    // Runners with a blank owner name add nothing to the list and are left out of the expectation
    // too.
    if (!name.empty()) owners.insert(name);
  }
  ASSERT_FALSE(owners.empty());
  CheckNameList& list = CheckOwners();
  const int before = list.count();

  // Yes, then the picker in its list-wide mode: no name, no "Type指定無し",
  // the first type preselected; type 04 chosen.
  QString caption, first;
  int preset = -1;
  bool noType = true;
  p.messenger().Script(Answer::kYes);
  // The handler has to be in place before the trigger below, since a modal dialog holds up the
  // code that opened it until it is closed.
  test::AnswerModal<TfmSelColor>([&](TfmSelColor* d) {
    caption = d->windowTitle();
    preset = d->list()->currentRow();
    // isVisibleTo asks whether the button is hidden within the dialog itself, whatever the state
    // of the dialog on screen.
    noType = d->deleteButton()->isVisibleTo(d);
    first = d->list()->item(0)->text();
    // Rows start at 0 while the labels start at 01, so row 3 is type 04 and is stored as 3.
    d->list()->setCurrentRow(3);
    d->btnOKClick();
  });
  w->findChild<QAction*>("mmSetCOTypeAll")->trigger();
  test::Settle(p.window());
  EXPECT_EQ(caption, Q(u8"チェック馬主・背景色の選択"));
  EXPECT_EQ(preset, 0);
  EXPECT_FALSE(noType);
  EXPECT_EQ(first, Q(u8" [ 01 ]  TEST テスト  　  (タイプ 01)"));
  // The sum only fits if none of these owners was on the list before.
  EXPECT_EQ(list.count(), before + static_cast<int>(owners.size()));
  for (const std::string& name : owners) EXPECT_EQ(list.Type(name), 3) << name;

  // Cancel after Yes on the marked breeders' item changes nothing.
  int bred = 0;
  for (TXuma& h : w->list().Horses) {
    h.Mark = 1;
    if (!TrimView(h.BreederName).empty()) ++bred;
  }
  // At least one marked horse must have a breeder, or an unchanged list would say nothing about
  // the cancel.
  ASSERT_GT(bred, 0);
  const int breeders = CheckBreeders().count();
  p.messenger().Script(Answer::kYes);
  // Rejecting the picker comes after the Yes, so it shows that the Yes alone does not register
  // anyone.
  test::AnswerModal<TfmSelColor>([](TfmSelColor* d) { d->reject(); });
  w->findChild<QAction*>("N193")->trigger();
  test::Settle(p.window());
  EXPECT_EQ(CheckBreeders().count(), breeders);
}

}  // namespace
}  // namespace zelq
