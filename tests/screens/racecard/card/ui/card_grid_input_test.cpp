// The race card's runner grids under the mouse and the keys, on a card of a
// generated season opened from the race-day menu of a started program:
// double clicks send the open requests of the clicked names, the two grids
// scroll together, a mark is set from the mark pop-up and cleared by Delete.
#include "screens/racecard/card/ui/card_grid_input.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include "../../../../app/ui/session_fixture.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "card_window_fixture.h"
#include "devtools/season_generator.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/horse/data/ui/uma_window.h"
#include "screens/people/ui/kc_kcdata_window.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"
#include "userdata/ui/comment_edit_dialog.h"

namespace zelq {
namespace {

class CardGridInputTest : public test::SessionFixture {
 protected:
  static TMden* OpenGeneratedCard(AppSession& s) { return test::OpenGeneratedCard(s, &menu_); }
  static TDden* menu_;
  static int ColumnOf(CardGridView* g, int code) {
    for (int c = 0; c < g->model()->columnCount(); ++c) {
      if (g->CodeAt(c) == code) return c;
    }
    return -1;
  }
  static void DoubleClick(CardGridView* g, int col, int row) {
    const QPointF at = g->visualRect(g->model()->index(row, col)).center();
    QMouseEvent e(QEvent::MouseButtonDblClick, at, g->viewport()->mapToGlobal(at), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &e);
  }
};

TDden* CardGridInputTest::menu_ = nullptr;

TEST_F(CardGridInputTest, DoubleClicksScrollingAndDeleteOnAGeneratedCard) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = OpenGeneratedCard(s);
  ASSERT_NE(w, nullptr);
  RaceCard& card = w->card();
  ASSERT_GE(card.runnerCount, 2);

  // Double clicks on runner 2's horse and jockey cells: the horse data window
  // of the card's runner, the jockey data.
  const auto opened = [&s] {
    std::vector<std::string> codes;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* d = qobject_cast<TfmKCData*>(sub))
        codes.push_back("jockey " + std::to_string(d->data().person.KCCode));
    }
    return codes;
  };
  CardGridView* left = w->grid();
  const int horse = ColumnOf(left, 3), jockey = ColumnOf(left, 6), mark = ColumnOf(left, 2);
  ASSERT_GE(horse, 0);
  ASSERT_GE(jockey, 0);
  ASSERT_GE(mark, 0);
  const O_UD& r2 = card.runners[1];
  DoubleClick(left, horse, 2);
  test::Settle(s.window());
  const std::vector<TfmDUMA*> horses = Windows<TfmDUMA>(s);
  ASSERT_EQ(horses.size(), 1u);
  EXPECT_EQ(&horses[0]->screen().Horse(), &r2);
  horses[0]->CloseWindow();
  test::Settle(s.window());
  DoubleClick(left, jockey, 2);
  test::Settle(s.window());
  EXPECT_EQ(opened(), (std::vector<std::string>{"jockey " + std::to_string(r2.OUKisi.KCCode)}))
      << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  DoubleClick(left, horse, 0);  // the captions: nothing
  test::Settle(s.window());
  EXPECT_EQ(opened().size(), 1u);
  EXPECT_TRUE(Windows<TfmDUMA>(s).empty());

  // A mark from the mark pop-up of runner 2's mark cell is stored and shown;
  // Delete on that cell clears it in the store and on the row.
  DoubleClick(left, mark, 2);
  auto* pmUMark = w->findChild<QMenu*>(QStringLiteral("pmUMark"));
  ASSERT_NE(pmUMark, nullptr);
  QToolButton* first = MenuColumnButton(pmUMark, 0);
  ASSERT_NE(first, nullptr);
  first->click();
  const std::string key = card.raceKey + "02";
  const std::string stored = GetUmaMark(key, 1);
  EXPECT_NE(stored, "  ");
  EXPECT_EQ(card.runners[1].OUUmaMark[0], stored);
  pmUMark->close();
  left->setFocus();
  left->setCurrentIndex(left->model()->index(2, mark));
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(left, &del);
  EXPECT_EQ(GetUmaMark(key, 1), "  ");
  EXPECT_EQ(card.runners[1].OUUmaMark[0], "  ");

  // A tab with a right part, the window low enough to scroll: the left grid
  // follows the right one's top row, and the other way round.
  int splitTab = -1;
  for (int t = 0; t < w->tabs()->count() && splitTab < 0; ++t) {
    w->SelectTab(t);
    if (card.columns.splitCount > 0 && card.columns.count > card.columns.splitCount) splitTab = t;
  }
  ASSERT_GE(splitTab, 0);
  auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  ASSERT_NE(frame, nullptr);
  frame->resize(frame->width(), 160);
  QApplication::processEvents();
  CardGridView* right = w->rightGrid();
  ASSERT_TRUE(right->isVisibleTo(w));
  ASSERT_GT(right->verticalScrollBar()->maximum(), 0);
  right->verticalScrollBar()->setValue(right->verticalScrollBar()->maximum());
  EXPECT_EQ(left->verticalScrollBar()->value(), right->verticalScrollBar()->value());
  left->verticalScrollBar()->setValue(0);
  EXPECT_EQ(right->verticalScrollBar()->value(), 0);

  // Ctrl+A in the right grid selects its runner cells only.
  right->setFocus();
  left->clearSelection();
  QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
  QApplication::sendEvent(right, &all);
  EXPECT_EQ(right->selectionModel()->selectedIndexes().size(),
            card.runnerCount * right->model()->columnCount());
  EXPECT_TRUE(left->selectionModel()->selectedIndexes().isEmpty());
}

TEST_F(CardGridInputTest, AMarkFromThePopUpAndARaceCommentReachASecondCardOfTheRace) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = OpenGeneratedCard(s);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(menu_->OpenRaceCard(0, 0));
  QApplication::processEvents();
  const std::vector<TMden*> cards = Windows<TMden>(s);
  ASSERT_EQ(cards.size(), 2u);
  TMden* other = cards[0] == w ? cards[1] : cards[0];
  ASSERT_EQ(other->card().raceKey, w->card().raceKey);

  // A mark from the pop-up of runner 1's mark cell: in the meeting's mark
  // file and on the other card's row.
  CardGridView* left = w->grid();
  const int mark = ColumnOf(left, 2);
  ASSERT_GE(mark, 0);
  DoubleClick(left, mark, 1);
  auto* pmUMark = w->findChild<QMenu*>(QStringLiteral("pmUMark"));
  ASSERT_NE(pmUMark, nullptr);
  QToolButton* second = MenuColumnButton(pmUMark, 1);
  ASSERT_NE(second, nullptr);
  const std::string chosen = UmaMarkText(1, 1);
  second->click();
  const std::string key = w->card().raceKey + "01";
  EXPECT_EQ(GetUmaMark(key, 1), chosen);
  EXPECT_EQ(ReadUmaMarkRecord(w->card().raceKey, 1).substr(6, 2), chosen);
  EXPECT_EQ(w->card().runners[0].OUUmaMark[0], chosen);
  EXPECT_EQ(other->card().runners[0].OUUmaMark[0], chosen);

  // A race comment typed after Shift+F9: both cards show the panel; its
  // "編集" button edits the comment again.
  QWidget* panel = w->raceCommentPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isHidden());
  test::AnswerModal<CommentEditDialog>([](CommentEditDialog* d) {
    d->memo()->setPlainText(QString::fromUtf8("内枠有利"));
    d->accept();
  });
  w->card().FunctionKeyPressed(29);
  QApplication::processEvents();
  std::string stored;
  ASSERT_TRUE(GetRaceComment(w->card().raceKey, &stored));
  EXPECT_EQ(stored, SJ(u8"内枠有利"));
  EXPECT_FALSE(panel->isHidden());
  EXPECT_FALSE(other->raceCommentPanel()->isHidden());
  test::AnswerModal<CommentEditDialog>([](CommentEditDialog* d) {
    d->memo()->setPlainText(QString::fromUtf8("外差し"));
    d->accept();
  });
  panel->findChild<QPushButton*>(QStringLiteral("spbEditRaceComm"))->click();
  QApplication::processEvents();
  ASSERT_TRUE(GetRaceComment(w->card().raceKey, &stored));
  EXPECT_EQ(stored, SJ(u8"外差し"));
  auto* label = other->findChild<QLabel*>(QStringLiteral("lbRaceComm"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QString::fromUtf8("外差し"));
}

// A right click on the race title pops up the grids' menu with the copy of
// the title's text.
TEST_F(CardGridInputTest, TheRaceTitlesPopUpCopiesItsText) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = test::OpenTodaysCard(s, 21);
  ASSERT_NE(w, nullptr);
  auto* title = w->findChild<QLabel*>(QStringLiteral("lbTitle"));
  ASSERT_NE(title, nullptr);
  ASSERT_FALSE(title->text().trimmed().isEmpty());
  emit title->customContextMenuRequested(QPoint(2, 2));
  auto* menu = w->findChild<QMenu*>(QStringLiteral("pmKetto"));
  ASSERT_NE(menu, nullptr);
  QAction* copy = nullptr;
  for (QAction* a : menu->actions()) {
    if (a->text().endsWith(Q(u8" をクリップボードにコピー(&C)"))) copy = a;
  }
  ASSERT_NE(copy, nullptr);
  menu->close();
  copy->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), title->text().trimmed());
}

}  // namespace
}  // namespace zelq
