// Which window is in front as screens open and close in the started
// program: a screen closed gives the front back to the window that opened
// it, a new screen opens in front and active, and Escape after closing a
// card's screen closes only the card.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableView>
#include <QTableWidget>

#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/race_day_openers.h"
#include "app/ui/child_windows.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_rankings/other/ui/derk_grid.h"
#include "screens/betmemo/ui/bet_memo_window.h"
#include "screens/matchups/ui/taisen_window.h"
#include "screens/analysis/card_rankings/other/ui/derk_window.h"
#include "screens/horse/opponents/ui/luma_window.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/racelist/ui/dlog_output_menu.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/raceday/ui/dden_parallel_view.h"
#include "screens/simulation/ui/simx_window.h"
#include "screen_checks.h"
#include "session_fixture.h"
#include "started_program.h"

namespace zelq {
namespace {

class WindowFrontTest : public ::testing::Test {
 protected:
  WindowFrontTest() {
    program_.window().resize(1400, 900);
    program_.window().show();
    day_ = program_.RegisterSmallSeason();
  }
  QMdiArea* area() { return program_.window().mdiArea(); }
  template <class W>
  std::vector<W*> Windows() {
    std::vector<W*> out;
    for (QMdiSubWindow* sub : area()->subWindowList()) {
      if (auto* w = qobject_cast<W*>(sub->widget())) {
        out.push_back(w);
      } else if (auto* self = qobject_cast<W*>(static_cast<QObject*>(sub))) {
        out.push_back(self);
      }
    }
    return out;
  }
  void Settle() { test::Settle(program_.window()); }
  // "ファイル" > "出馬表" on the newest day, then the card of its first race.
  TMden* OpenCard() {
    test::AnswerModal<QDialog>([](QDialog* d) {
      test::ChooseLine(d, 0);
      d->accept();
    });
    program_.window().findAction(QStringLiteral("mmDenma"))->trigger();
    Settle();
    const std::vector<DdenWindow*> menus = Windows<DdenWindow>();
    if (menus.size() != 1) return nullptr;
    menu_ = menus[0];
    emit menu_->grid(0)->doubleClicked(menu_->grid(0)->model()->index(1, 0));
    Settle();
    const std::vector<TMden*> cards = Windows<TMden>();
    return cards.size() == 1 ? cards[0] : nullptr;
  }

  // What the window's scrolled parts show as scroll bars while its content
  // fits the room the workspace has: one line each.
  static std::string ScrollFaults(QWidget* window) {
    std::string out;
    for (const QString& fault : test::OpenedScreenFaults(window)) {
      if (fault.contains(QStringLiteral("shows scroll bars"))) out += fault.toStdString() + "\n";
    }
    return out;
  }

  test::StartedProgram program_;
  std::string day_;
  DdenWindow* menu_ = nullptr;
};

TEST_F(WindowFrontTest, AClosedScreenGivesTheFrontBackToTheCardThatOpenedIt) {
  TMden* card = OpenCard();
  ASSERT_NE(card, nullptr);
  auto* cardFrame = qobject_cast<QMdiSubWindow*>(card->parentWidget());
  ASSERT_NE(cardFrame, nullptr);
  EXPECT_EQ(area()->activeSubWindow(), cardFrame);
  card->grid()->setFocus();
  test::PressKey(card->grid(), Qt::Key_F5);
  Settle();
  const std::vector<TfmDERK*> ranks = Windows<TfmDERK>();
  ASSERT_EQ(ranks.size(), 1u);
  EXPECT_EQ(area()->activeSubWindow(), ranks[0]);
  test::PressKey(ranks[0]->rightGrid(), Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(Windows<TfmDERK>().empty());
  EXPECT_EQ(area()->activeSubWindow(), cardFrame);
  // One more Escape closes the card only.
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  test::PressKey(focus, Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(Windows<TMden>().empty());
  EXPECT_EQ(Windows<DdenWindow>().size(), 1u);
}

// A card maximised, as a user keeps it on a small screen: the workspace
// hides and shows it as it maximises it and the screens opened over it, and
// the screen closed still gives the front back to the card, whose Escape
// then closes the card alone.
TEST_F(WindowFrontTest, AMaximisedCardTakesTheFrontBackFromItsScreens) {
  struct Screen {
    int open;   // the card's key
    int close;  // the screen's key that closes it
  };
  for (const Screen& screen :
       {Screen{Qt::Key_F5, Qt::Key_Escape}, Screen{Qt::Key_F6, Qt::Key_Escape},
        Screen{Qt::Key_F7, Qt::Key_F12}}) {
    SCOPED_TRACE(screen.open - Qt::Key_F1 + 1);
    TMden* card = Windows<TMden>().empty() ? OpenCard() : Windows<TMden>()[0];
    ASSERT_NE(card, nullptr);
    auto* cardFrame = qobject_cast<QMdiSubWindow*>(card->parentWidget());
    ASSERT_NE(cardFrame, nullptr);
    cardFrame->showMaximized();
    Settle();
    EXPECT_EQ(area()->activeSubWindow(), cardFrame);
    card->grid()->setFocus();
    test::PressKey(card->grid(), screen.open);
    Settle();
    QMdiSubWindow* opened = area()->activeSubWindow();
    ASSERT_NE(opened, nullptr);
    ASSERT_NE(opened, cardFrame);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    test::PressKey(QApplication::focusWidget(), screen.close);
    Settle();
    EXPECT_FALSE(area()->subWindowList().contains(opened));
    EXPECT_EQ(area()->activeSubWindow(), cardFrame);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(cardFrame->isAncestorOf(focus));
    test::PressKey(focus, Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(Windows<TMden>().empty());
    ASSERT_EQ(Windows<DdenWindow>().size(), 1u);
    // The race-day menu opens the next card.
    area()->setActiveSubWindow(menu_->subWindow());
    emit menu_->grid(0)->doubleClicked(menu_->grid(0)->model()->index(1, 0));
    Settle();
  }
}

// The race-day menu takes its cards with it: asked first, No keeps them all.
TEST_F(WindowFrontTest, ClosingTheRaceDayMenuWithItsCardsAsksFirst) {
  TMden* card = OpenCard();
  ASSERT_NE(card, nullptr);
  area()->setActiveSubWindow(menu_->subWindow());
  const size_t said = program_.messenger().texts().size();
  program_.messenger().Script(Answer::kNo);
  test::PressKey(menu_->grid(0), Qt::Key_Escape);
  Settle();
  ASSERT_EQ(program_.messenger().texts().size(), said + 1);
  EXPECT_NE(program_.messenger().texts().back().find(SJ(u8"この画面を閉じますか？")),
            std::string::npos);
  EXPECT_EQ(Windows<DdenWindow>().size(), 1u);
  EXPECT_EQ(Windows<TMden>().size(), 1u);
  program_.messenger().Script(Answer::kYes);
  test::PressKey(menu_->grid(0), Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(Windows<DdenWindow>().empty());
  EXPECT_TRUE(Windows<TMden>().empty());
  // Without a card it closes without a question.
  ASSERT_NE(OpenCard(), nullptr);
  Windows<TMden>()[0]->CloseWindow();
  Settle();
  const size_t before = program_.messenger().texts().size();
  test::PressKey(menu_->grid(0), Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(Windows<DdenWindow>().empty());
  EXPECT_EQ(program_.messenger().texts().size(), before);
}

// A screen opened while another window of the program is active (the wait
// window of a screen that loads as it opens, the horse search sent a list): the main window, active again, gives
// the keys to the new screen, not back to the card's grid that had them.
TEST_F(WindowFrontTest, AScreenOpenedWhileAnotherWindowIsActiveKeepsTheFront) {
  TMden* card = OpenCard();
  ASSERT_NE(card, nullptr);
  card->grid()->setFocus();
  Settle();
  QDialog other;
  other.show();
  other.activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &other);
  program_.window().findAction(QStringLiteral("mmSimulation"))->trigger();
  other.hide();
  Settle();
  const std::vector<TfmSIMX*> simulations = Windows<TfmSIMX>();
  ASSERT_EQ(simulations.size(), 1u);
  EXPECT_EQ(area()->activeSubWindow(), simulations[0]);
  simulations[0]->close();
  Settle();
}

// A screen opens at least as large as its scrolled content where the
// workspace has room: the race-day menu's meeting grids, the bet memo's side
// panel and the race list's totals show no scroll bar.
TEST_F(WindowFrontTest, ScreensOpenAsLargeAsTheirScrolledContent) {
  TMden* card = OpenCard();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(ScrollFaults(menu_->subWindow()), "");
  card->grid()->setFocus();
  test::PressKey(card->grid(), Qt::Key_F11);
  Settle();
  const std::vector<TfmPmem*> memos = Windows<TfmPmem>();
  ASSERT_EQ(memos.size(), 1u);
  EXPECT_EQ(ScrollFaults(memos[0]), "");
  memos[0]->mmNoSaveCloseClick();
  Settle();
  area()->setActiveSubWindow(menu_->subWindow());
  menu_->findChild<QAction*>(QStringLiteral("mmDlog"))->trigger();
  Settle();
  const std::vector<TfmDlog*> lists = Windows<TfmDlog>();
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(ScrollFaults(lists[0]), "");
  lists[0]->search().Rows.clear();
  lists[0]->CloseWindow();
  Settle();
}

// A screen opened from the main menu while another window is active opens
// in front of it and takes the keys.
TEST_F(WindowFrontTest, AScreenOpenedFromTheMainMenuOpensInFront) {
  ASSERT_NE(OpenCard(), nullptr);
  // The race-day menu maximised in front, as a user keeps it.
  area()->setActiveSubWindow(menu_->subWindow());
  menu_->subWindow()->showMaximized();
  Settle();
  program_.window().findAction(QStringLiteral("mmSimulation"))->trigger();
  Settle();
  const std::vector<TfmSIMX*> simulations = Windows<TfmSIMX>();
  ASSERT_EQ(simulations.size(), 1u);
  EXPECT_EQ(area()->activeSubWindow(), simulations[0]);
  EXPECT_EQ(area()->subWindowList(QMdiArea::StackingOrder).back(), simulations[0]);
  EXPECT_EQ(program_.vlm().FunctionKeys.window(), simulations[0]);
  // Closed, it gives the front back to the race-day menu it opened over.
  simulations[0]->close();
  Settle();
  EXPECT_EQ(area()->activeSubWindow(), menu_->subWindow());
}

// The opponent list of a horse without runs shows "データ無し"; Escape closes
// it as it closes the list.
TEST_F(WindowFrontTest, EscapeClosesTheEmptyOpponentList) {
  ASSERT_TRUE(program_.vlm().Screens().Call(ShowOpponentsReq{O_UD{}, ""},
                                            OpenContext{0, &program_.window()}));
  Settle();
  const std::vector<TfmLuma*> lists = Windows<TfmLuma>();
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_FALSE(lists[0]->grid()->isVisibleTo(lists[0]));
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(lists[0]->isAncestorOf(focus));
  test::PressKey(focus, Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(Windows<TfmLuma>().empty());
}

// Screens opened from a card and left open behind it: closing the one
// opened last gives the front back to the card, not to one of the others,
// and one more Escape closes the card alone. The walk's look at the close
// judges the front the close left, not the screen the next step opened.
TEST_F(WindowFrontTest, AClosedScreenGivesTheFrontToTheCardNotToItsOtherScreens) {
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "normal");
    TMden* card = OpenCard();
    ASSERT_NE(card, nullptr);
    auto* cardFrame = qobject_cast<QMdiSubWindow*>(card->parentWidget());
    ASSERT_NE(cardFrame, nullptr);
    if (maximised) cardFrame->showMaximized();
    Settle();
    card->grid()->setFocus();
    test::PressKey(card->grid(), Qt::Key_F5);
    Settle();
    ASSERT_EQ(Windows<TfmDERK>().size(), 1u);
    area()->setActiveSubWindow(cardFrame);
    card->grid()->setFocus();
    test::PressKey(card->grid(), Qt::Key_F7);
    Settle();
    ASSERT_EQ(Windows<TfmDtai>().size(), 1u);
    TfmDtai* table = Windows<TfmDtai>()[0];
    EXPECT_EQ(area()->activeSubWindow(), table);
    test::CheckOpenedScreen(table, "the head-to-head table");
    // Closed, and the rankings brought back at once by the card's F5.
    table->CloseWindow();
    test::PressKey(card->grid(), Qt::Key_F5);
    Settle();
    EXPECT_TRUE(Windows<TfmDtai>().empty());
    ASSERT_EQ(Windows<TfmDERK>().size(), 1u);
    EXPECT_EQ(area()->activeSubWindow(), Windows<TfmDERK>()[0]);
    area()->setActiveSubWindow(cardFrame);
    card->grid()->setFocus();
    test::PressKey(card->grid(), Qt::Key_F7);
    Settle();
    ASSERT_EQ(Windows<TfmDtai>().size(), 1u);
    test::PressKey(Windows<TfmDtai>()[0]->runnerGrid(), Qt::Key_F12);
    Settle();
    EXPECT_TRUE(Windows<TfmDtai>().empty());
    EXPECT_EQ(area()->activeSubWindow(), cardFrame);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(cardFrame->isAncestorOf(focus));
    test::PressKey(focus, Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(Windows<TMden>().empty());
    ASSERT_EQ(Windows<DdenWindow>().size(), 1u);
    menu_->CloseWindow();
    Settle();
  }
}

// "このレースの出馬表" opens a race-day menu for the card of one race and
// the card over it: the card is in front with the keys, and the menu, not
// in front, is no fault of the menu.
TEST_F(WindowFrontTest, ARaceDayMenuOpenedForOneCardLeavesTheFrontToTheCard) {
  TMden* first = OpenCard();
  ASSERT_NE(first, nullptr);
  const std::string raceId =
      RaceKeyToRaceId(first->card().raceKey, menu_->core().Day.DayDate.substr(4, 4));
  first->CloseWindow();
  menu_->CloseWindow();
  Settle();
  // A screen of the main menu open before it.
  program_.window().findAction(QStringLiteral("mmSimulation"))->trigger();
  Settle();
  const std::vector<TfmSIMX*> simulations = Windows<TfmSIMX>();
  ASSERT_EQ(simulations.size(), 1u);
  ASSERT_TRUE(OpenDdenForRaceId(raceId, 0, &program_.window())) << raceId;
  Settle();
  // The race-day menu shown (the workspace keeps a spare one hidden).
  DdenWindow* day = nullptr;
  for (DdenWindow* d : Windows<DdenWindow>()) {
    if (d->subWindow()->isVisible()) day = d;
  }
  ASSERT_NE(day, nullptr);
  ASSERT_EQ(Windows<TMden>().size(), 1u);
  QMdiSubWindow* menu = day->subWindow();
  auto* cardFrame = qobject_cast<QMdiSubWindow*>(Windows<TMden>()[0]->parentWidget());
  EXPECT_EQ(area()->activeSubWindow(), cardFrame);
  EXPECT_EQ(OpenerOf(cardFrame), menu);
  EXPECT_TRUE(test::OpenedScreenFaults(menu).filter(QStringLiteral("front")).isEmpty());
  EXPECT_TRUE(test::OpenedScreenFaults(menu).filter(QStringLiteral("active")).isEmpty());
  EXPECT_TRUE(test::OpenedScreenFaults(cardFrame).filter(QStringLiteral("active")).isEmpty());
  // Another window in front that the menu did not open is a fault of the menu.
  area()->setActiveSubWindow(simulations[0]);
  EXPECT_FALSE(
      test::OpenedScreenFaults(menu).filter(QStringLiteral("not the active window")).isEmpty());
  simulations[0]->close();
  day->CloseWindow();
  Settle();
}

// A batch output of the race list writes through a results window made for
// it and closed again: the list keeps the front, not the race-day menu.
TEST_F(WindowFrontTest, TheRaceListKeepsTheFrontThroughItsBatchOutput) {
  ASSERT_NE(OpenCard(), nullptr);
  Windows<TMden>()[0]->CloseWindow();
  Settle();
  area()->setActiveSubWindow(menu_->subWindow());
  menu_->findChild<QAction*>(QStringLiteral("mmDlog"))->trigger();
  Settle();
  const std::vector<TfmDlog*> lists = Windows<TfmDlog>();
  ASSERT_EQ(lists.size(), 1u);
  ASSERT_EQ(area()->activeSubWindow(), lists[0]);
  QAction* item = nullptr;
  for (QAction* a : lists[0]->outputMenu()->extendedMenu()->findChildren<QAction*>()) {
    if (a->objectName() == QLatin1String("pmDseiOutHtml400")) item = a;
  }
  ASSERT_NE(item, nullptr);
  const std::string file = (program_.dir().path() / "batch.html").string();
  test::AnswerModal<FileChooserDialog>([&file](FileChooserDialog* d) {
    d->nameEdit()->setText(QString::fromStdString(file));
    d->accept();
  });
  item->trigger();
  Settle();
  EXPECT_EQ(area()->activeSubWindow(), lists[0])
      << (area()->activeSubWindow() ? area()->activeSubWindow()->windowTitle().toStdString()
                                    : "none");
  lists[0]->search().Rows.clear();
  lists[0]->CloseWindow();
  Settle();
}

// A screen hidden and shown again comes to the front and takes the keys.
TEST_F(WindowFrontTest, AScreenShownAgainComesToTheFront) {
  TMden* card = OpenCard();
  ASSERT_NE(card, nullptr);
  auto* cardFrame = qobject_cast<QMdiSubWindow*>(card->parentWidget());
  card->grid()->setFocus();
  test::PressKey(card->grid(), Qt::Key_F5);
  Settle();
  ASSERT_EQ(Windows<TfmDERK>().size(), 1u);
  TfmDERK* ranks = Windows<TfmDERK>()[0];
  ranks->hide();
  Settle();
  EXPECT_EQ(area()->activeSubWindow(), cardFrame);
  ranks->show();
  Settle();
  EXPECT_EQ(area()->activeSubWindow(), ranks);
  EXPECT_EQ(area()->subWindowList(QMdiArea::StackingOrder).back(), ranks);
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(ranks->isAncestorOf(focus));
  menu_->CloseWindow();
  Settle();
}

}  // namespace
}  // namespace zelq
