// Marks and comments edited on the race list window of a started program:
// with today's race card open, the race-day menu's list of every runner
// with a result; a horse mark chosen through the cell's pop-up reaches the
// mark file and the card in one refresh, and "コメントの一括設定・追加" >
// "結果コメント" stores one text for every row.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QModelIndex>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "../../raceday/dden_race_day_fixture.h"
#include "../../results/race/results_store_fixture.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "dlog_window_steps.h"
#include "foundation/refresh.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/racelist/ui/dlog_window_marks.h"
#include "store/os_ud.h"
#include "support/mouse_click.h"
#include "userdata/comment_import.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"
#include "userdata/ui/comment_choice_dialog.h"
#include "userdata/ui/comment_edit_dialog.h"

namespace zelq {
namespace {

// Drives the list window with simulated mouse, key and menu input, then checks the outcome both in
// the stored user data and in what the widgets hold. Both tests fill the store first, open the
// race-day menu on that day and open the list from it, since each window is built from the one
// before. The counter listens beside the windows for mark refreshes, and the fixture supplies the
// raw events of a double click. Answers to modal dialogs are set up before the action that opens
// them.
class MarkNoticeCounter : public RefreshReceiver {
 public:
  // Other refresh codes add nothing, so unrelated notices cannot disturb the count.
  void OnRefresh(int code, intptr_t) override { count += code == kRefreshMarks ? 1 : 0; }
  int count = 0;
};

class DlogMarkEditWindowTest : public test::SessionFixture {
 protected:
  // A mouse event of `type` at the centre of `cell`.
  static void Mouse(QTableView* grid, const QModelIndex& cell, QEvent::Type type) {
    const QPoint at = grid->visualRect(cell).center();
    // Qt reports the buttons still held after the event: none on a release, though the left button
    // remains the one that caused it.
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton, buttons,
                  Qt::NoModifier);
    // Item views take mouse input on their viewport, and `at` is in its coordinates. The call
    // returns only after the event is handled, so a local event object is enough.
    QApplication::sendEvent(grid->viewport(), &e);
  }
};

TEST_F(DlogMarkEditWindowTest, HorseMarkFromTheCellPopupAndResultCommentsInBulk) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreCardDay("20240601");
  test::StoreResultRace("2024060105030101", '7', 3);
  test::ChooseNextItem();  // today
  s.window().findAction(QStringLiteral("mmDenma"))->trigger();
  test::Settle(s.window());
  const std::vector<DdenWindow*> days = test::ChildWindows<DdenWindow>(s);
  ASSERT_EQ(days.size(), 1u);
  // The card has to be open before the mark is set, as the test later looks for the mark in this
  // already loaded card.
  ASSERT_TRUE(days[0]->core().OpenRaceCard(0, 0));
  test::Settle(s.window());
  const std::vector<TMden*> cards = test::ChildWindows<TMden>(s);
  ASSERT_EQ(cards.size(), 1u);
  TfmDlog* w = test::OpenDayList(s, days[0]);
  ASSERT_NE(w, nullptr);
  // A reference, not a copy: the checks below see the edits in the window's own rows.
  const std::vector<OS_UD>& rows = w->search().Rows;
  ASSERT_GE(rows.size(), 2u);

  // The horse-mark column ("印", mark set 1) of the first row.
  QTableView* grid = nullptr;
  int column = -1;
  ASSERT_TRUE(FindListItemColumn(*w, 12, &grid, &column))
      << "no horse-mark column on the first tab";
  // The cell's rectangle is measured after scrolling; a cell outside the visible part would give a
  // point the click cannot reach.
  grid->scrollTo(grid->model()->index(0, column));
  const QPoint at = grid->visualRect(grid->model()->index(0, column)).center();
  MarkNoticeCounter notices;
  s.vlm().receivers().Add(&notices);
  test::LeftClick(grid->viewport(), at);
  test::Settle(s.window());
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->objectName(), QStringLiteral("pmUMark"));
  // Entry 0 of the palette belongs to button 0 of the pop-up, so the same index is used for both.
  const std::string mark = UmaMarkText(1, 0);
  QToolButton* first = MenuColumnButton(popup, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text(), ToQString(mark));
  first->click();
  test::Settle(s.window());
  // The counter is a local declared after the session and is destroyed before it, so it must leave
  // the receiver list first.
  s.vlm().receivers().Remove(&notices);

  const OS_UD& row = rows[0];
  // Mark sets count from 1 in the store but from 0 in the row: set 1 is `OSUmaMark[0]`.
  EXPECT_EQ(GetUmaMark(RunRunnerKey(row), 1), mark);
  EXPECT_EQ(row.OSUmaMark[0].view(), mark);
  EXPECT_EQ(notices.count, 1);
  const RaceCard& card = cards[0]->card();
  bool shown = false;
  for (const O_UD& r : card.runners) {
    // The list keeps the horse number as text and the card as a number, so "01" has to become 1 to
    // match. With no matching runner `shown` stays false and the test fails.
    if (r.OUUmaban == static_cast<uint8_t>(std::stoi(row.OSUmaban.str())))
      shown = r.OUUmaMark[0].view() == mark;
  }
  EXPECT_TRUE(shown) << "the card shows the mark after the refresh";

  // "コメントの一括設定・追加" > "結果コメント": the text typed, "上書き".
  test::AnswerModal<QDialog>([](QDialog* d) {
    QLineEdit* edit = d->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("bulk"));
    // The overwrite question follows the text dialog, so its answer is prepared before `accept()`.
    test::AnswerModal<CommentChoiceWindow>(
        [](CommentChoiceWindow* mode) { mode->button(kImportOverwrite)->click(); });
    d->accept();
  });
  QAction* comments = w->findChild<QAction*>(QStringLiteral("mmSetAllRaceComm_1"));
  ASSERT_NE(comments, nullptr);
  EXPECT_EQ(comments->text(), Q(u8"結果コメント"));
  comments->trigger();
  test::Settle(s.window());
  for (const OS_UD& r : rows) {
    // Declared inside the loop, so a text read for one row cannot pass for the next.
    std::string text;
    EXPECT_TRUE(GetYosKekComment(RunRunnerKey(r), 1, &text));
    EXPECT_EQ(text, "bulk");
  }
  ASSERT_FALSE(messenger_.texts().empty());
  EXPECT_TRUE(messenger_.texts().back().ends_with(SJ(u8"件の結果コメントを処理しました.")))
      << messenger_.texts().back();
  test::CloseWindowsUnasked(s);
}

// A double click on the first row's result comment cell (on the first tab
// that shows one) opens the comment editor; the text typed there is stored
// and the cell shows it.
TEST_F(DlogMarkEditWindowTest, DoubleClickOnAResultCommentCellEditsIt) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreCardDay("20240601");
  test::StoreResultRace("2024060105030101", '7', 3);
  test::ChooseNextItem();  // today
  s.window().findAction(QStringLiteral("mmDenma"))->trigger();
  test::Settle(s.window());
  const std::vector<DdenWindow*> days = test::ChildWindows<DdenWindow>(s);
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = test::OpenDayList(s, days[0]);
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(w->search().Rows.empty());
  QTableView* grid = nullptr;
  // Below any valid column, so the check after the search can tell that no tab had the item.
  int column = -1;
  // Space steps through the list tabs.
  for (int tab = 0; tab < 20 && !FindListItemColumn(*w, 74, &grid, &column); ++tab)
    Press(w, Qt::Key_Space);
  ASSERT_GE(column, 0) << "no tab shows the result comment";
  // Taken only once the tab search has ended, because `grid` and `column` belong to the tab found
  // last.
  const QModelIndex cell = grid->model()->index(0, column);
  grid->scrollTo(cell);
  test::AnswerModal<CommentEditDialog>([](CommentEditDialog* d) {
    d->memo()->setPlainText(QStringLiteral("double"));
    d->accept();
  });
  // Qt's order for a double click: the second press arrives as the double-click event, between two
  // releases.
  Mouse(grid, cell, QEvent::MouseButtonPress);
  Mouse(grid, cell, QEvent::MouseButtonRelease);
  Mouse(grid, cell, QEvent::MouseButtonDblClick);
  Mouse(grid, cell, QEvent::MouseButtonRelease);
  test::Settle(s.window());
  std::string text;
  EXPECT_TRUE(GetYosKekComment(RunRunnerKey(w->search().Rows[0]), 1, &text));
  EXPECT_EQ(text, "double");
  // The cell is checked apart from the store, since a saved comment alone would not prove that the
  // list was updated.
  EXPECT_EQ(grid->model()->data(cell, Qt::DisplayRole).toString(), QStringLiteral("double"));
  test::CloseWindowsUnasked(s);
}

}  // namespace
}  // namespace zelq
