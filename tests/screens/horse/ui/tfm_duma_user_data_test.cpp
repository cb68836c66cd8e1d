// The user's data on the horse data window in the program as main() starts
// it: a runner of a generated card opened by a double click, mark 1 set
// through Shift+F2, the horse comment edited with F2 and the horse made a
// check horse with "ﾁｪｯｸ馬".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <string>
#include <vector>

#include "../../racecard/ui/card_window_fixture.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/horse/ui/tfm_duma.h"
#include "screens/horse/ui/uma_user_panels.h"
#include "screens/horse/uma_data_flags.h"
#include "screens/racecard/card_cell_style.h"
#include "screens/racecard/ui/card_grid_view.h"
#include "screens/racecard/ui/tmden.h"
#include "support/answering_editor.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_state.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

// Works on a full session with a generated race card. The helpers find grid cells by column code
// and send mouse and key events straight to widgets, so the test needs no keyboard focus and no
// fixed column position.
class TfmDumaUserDataTest : public test::SessionFixture {
 protected:
  // Compares each column's code and returns the first match, or -1 when the grid's present tab
  // does not show that code. Callers must test for -1 before they use the result as a column.
  static int ColumnOf(CardGridView* g, int code) {
    for (int c = 0; c < g->model()->columnCount(); ++c) {
      if (g->CodeAt(c) == code) return c;
    }
    return -1;
  }
  // The event goes to the viewport because an item view takes its mouse input there, and
  // visualRect gives its rectangle in viewport coordinates. Row 0 is not a runner: row 1 belongs
  // to runners[0].
  static void DoubleClick(CardGridView* g, int col, int row) {
    const QPointF at = g->visualRect(g->model()->index(row, col)).center();
    QMouseEvent e(QEvent::MouseButtonDblClick, at, g->viewport()->mapToGlobal(at), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &e);
  }
  // sendEvent delivers at once, so the window's handler has returned when this method returns. No
  // key release follows.
  static void PressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &press);
  }
};

// The steps build on each other: the horse window comes from the card, the mark and comment are
// set in it, and the horse is then registered and removed twice, by two different menus.
TEST_F(TfmDumaUserDataTest, MarkCommentAndCheckHorseFromTheWindowOfACardRunner) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* cardWindow = test::OpenGeneratedCard(s);
  ASSERT_NE(cardWindow, nullptr);
  // A reference to the window's own card, not a copy, so a mark set in the horse window can be
  // seen in the runner record below.
  RaceCard& card = cardWindow->card();
  CardGridView* left = cardWindow->grid();
  // The horse column is required for the double click, while the mark column may be -1 and its
  // check is then skipped.
  const int horse = ColumnOf(left, 3), markColumn = ColumnOf(left, 2);
  ASSERT_GE(horse, 0);
  DoubleClick(left, horse, 1);
  test::Settle(s.window());
  const std::vector<TfmDUMA*> windows = test::ChildWindows<TfmDUMA>(s);
  ASSERT_EQ(windows.size(), 1u);
  TfmDUMA* w = windows[0];
  ASSERT_TRUE(w->screen().CardMode());
  O_UD& runner = card.runners[0];
  const std::string umaKey = runner.OUIndex.UXCode.str();
  UmaUserPanels* user = w->userPanels();
  ASSERT_NE(user, nullptr);

  // Shift+F2: the mark pop-up of set 1 under its panel; its first mark.
  EXPECT_TRUE(user->markPanel(1)->isVisibleTo(w));
  PressKey(w, Qt::Key_F2, Qt::ShiftModifier);
  auto* pmUMark = w->findChild<QMenu*>(QStringLiteral("pmUMark"));
  ASSERT_NE(pmUMark, nullptr);
  EXPECT_NE(pmUMark->findChild<QAction*>(), nullptr);
  auto* first = pmUMark->findChild<QToolButton*>(QStringLiteral("pmUMarkS0"));
  ASSERT_NE(first, nullptr);
  first->click();
  test::Settle(s.window());
  // A mark is one double-byte character, so the first two bytes of set 1's characters are its
  // first mark.
  const std::string mark = GetUmaMarkChars(1).substr(0, 2);
  // Marks are stored for a race and horse number: number 5 adds "05" to the race key. The runner
  // record, the panel and the card's cell must then show the same mark.
  EXPECT_EQ(GetUmaMark(card.raceKey + StrFormat("%2.2d", runner.OUUmaban), 1), mark);
  EXPECT_EQ(runner.OUUmaMark[0].str(), mark);
  EXPECT_EQ(user->markPanel(1)->text(), ToQString(mark));
  if (markColumn >= 0) {
    EXPECT_EQ(left->CellAt(markColumn, 1, false, false).text, mark);
  }

  // F2: the horse comment in the editor; the bar at the bottom shows it.
  w->screen().SetFlag(uma_flag::kStatusBar, true);
  test::AnsweringEditor editor;
  CommentEditorDialog* before = Comments().editor;
  // The editor is swapped for one that answers from a queue, so F2 opens no dialog that would wait
  // for a user. The answer has to be queued before the key press, which runs the edit to its end.
  Comments().editor = &editor;
  editor.answers.push_back(SJ(u8"先行力あり|注目"));
  PressKey(w, Qt::Key_F2);
  // Restored before the first assertion that could leave the test, because the shared state would
  // otherwise keep a pointer to a local object.
  Comments().editor = before;
  ASSERT_EQ(editor.requests.size(), 1u);
  EXPECT_TRUE(editor.requests[0].title.starts_with(SJ(u8"【"))) << editor.requests[0].title;
  std::string stored;
  ASSERT_TRUE(GetUmaComment(umaKey, &stored));
  EXPECT_EQ(stored, SJ(u8"先行力あり|注目"));
  EXPECT_TRUE(user->bottom()->isVisibleTo(w));
  EXPECT_EQ(user->label("lbUmaComm")->text(), Q(u8"先行力あり|注目"));
  // The tooltip shows the half-width bar as a full-width one; the stored text and the label keep
  // it as typed.
  EXPECT_EQ(user->label("lbUmaComm")->toolTip(), Q(u8"先行力あり｜注目"));

  // "ﾁｪｯｸ馬": the type pop-up; type 2 registers the horse.
  QToolButton* check = user->checkButton();
  EXPECT_EQ(check->text(), Q(u8"ﾁｪｯｸ馬OFF"));
  check->click();
  QMenu* types = user->checkMenu();
  // The horse is not registered yet, so the item that removes it is hidden.
  EXPECT_FALSE(types->findChild<QAction*>(QStringLiteral("pmDelCUma"))->isVisible());
  QAction* type2 = types->findChild<QAction*>(QStringLiteral("pmEntryCUma2"));
  ASSERT_NE(type2, nullptr);
  EXPECT_FALSE(type2->icon().isNull());
  // The pop-up is closed first and the action is then triggered directly, without a click on the
  // menu.
  types->close();
  type2->trigger();
  test::Settle(s.window());
  const int index = CheckHorses().FindCheckHorse(umaKey);
  ASSERT_GE(index, 0);
  EXPECT_EQ(CheckHorses().entry(index).type, 2);
  EXPECT_EQ(check->text(), Q(u8"ﾁｪｯｸ馬"));
  EXPECT_FALSE(check->icon().isNull());
  EXPECT_TRUE(w->nameLabel()->styleSheet().contains(QStringLiteral("aqua")));
  EXPECT_TRUE(user->label("lbCheckUma")->isVisibleTo(w));

  // Removed from the main window's list: the button is off again.
  CheckHorses().DeleteCheckHorse(umaKey);
  // No Settle comes before this check: the window has to follow the change within the delete call
  // itself.
  EXPECT_EQ(check->text(), Q(u8"ﾁｪｯｸ馬OFF"));
  EXPECT_FALSE(user->label("lbCheckUma")->isVisibleTo(w));
  EXPECT_FALSE(w->nameLabel()->styleSheet().contains(QStringLiteral("aqua")));

  // The grid's pop-up registers and removes it too.
  QMenu* ketto = w->gridMenu();
  auto* entry = ketto->findChild<QMenu*>(QStringLiteral("pmEntryCheckUma"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->actions().size(), 36);
  EXPECT_FALSE(ketto->findChild<QAction*>(QStringLiteral("pmDelCheckUma"))->isVisible());
  // Entry 1 of the submenu registers type 1, as the check below shows.
  entry->actions()[1]->trigger();
  ASSERT_GE(CheckHorses().FindCheckHorse(umaKey), 0);
  EXPECT_EQ(CheckHorses().entry(CheckHorses().FindCheckHorse(umaKey)).type, 1);
  // The menu is asked for again because the visibility of its remove item depends on whether the
  // horse is registered now.
  ketto = w->gridMenu();
  QAction* remove = ketto->findChild<QAction*>(QStringLiteral("pmDelCheckUma"));
  EXPECT_TRUE(remove->isVisible());
  remove->trigger();
  EXPECT_LT(CheckHorses().FindCheckHorse(umaKey), 0);
  w->CloseWindow();
  test::Settle(s.window());
}

}  // namespace
}  // namespace zelq
