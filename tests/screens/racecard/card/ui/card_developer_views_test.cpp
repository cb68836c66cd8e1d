// The race card's developer views in a started program: "JRA-VANﾃﾞｰﾀの表示"
// of the view menu and "この項目の属性" of the grids' pop-up, offered in
// developer mode only, each showing its text in the data dump window.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

#include "../../../../app/ui/session_fixture.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "card_window_fixture.h"
#include "foundation/ui/data_dump_dialog.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/racecard/card/card_item_property.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_grid_input.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"

namespace zelq {
namespace {

using CardDeveloperViewsTest = test::SessionFixture;

// The pop-up's item "この項目の属性" over a cell; nullptr when not offered.
QAction* ItemPropertyAction(TMden* w, CardGridView* grid, const QModelIndex& cell) {
  grid->setCurrentIndex(cell);
  w->gridInput()->PopupMenuAt(grid, grid->visualRect(cell).center());
  auto* menu = w->findChild<QMenu*>(QStringLiteral("pmKetto"));
  if (menu == nullptr) return nullptr;
  // The menu is closed before its actions are read; they stay owned by it, so the caller can still
  // trigger the returned one afterwards.
  menu->close();
  for (QAction* a : menu->actions()) {
    if (a->text() == Q(u8"この項目の属性")) return a;
  }
  return nullptr;
}

// One session runs both halves: with the mode off neither view is offered, then with it on each is
// triggered and its dialog's text compared with the card's own data.
TEST_F(CardDeveloperViewsTest, TheRaceRecordAndTheItemPropertiesInDeveloperModeOnly) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = test::OpenTodaysCard(s, 21);
  ASSERT_NE(w, nullptr);
  RaceCard& card = w->card();
  ASSERT_GE(test::SelectSplitTab(w), 0);
  CardGridView* right = w->rightGrid();
  // Row 0 holds the captions, so row 2 is a runner's row.
  const QModelIndex cell = right->model()->index(2, 1);
  QAction* dump = w->findChild<QAction*>(QStringLiteral("mmDispJvData"));
  ASSERT_NE(dump, nullptr);

  s.vlm().DeveloperMode = false;
  auto* view = w->findChild<QMenu*>(QStringLiteral("mmView"));
  ASSERT_NE(view, nullptr);
  // The menu is not really opened; the signal stands in for that, and is sent again after the flag
  // changes so that the item's visibility is brought up to date.
  emit view->aboutToShow();
  EXPECT_FALSE(dump->isVisible());
  EXPECT_EQ(ItemPropertyAction(w, right, cell), nullptr);

  s.vlm().DeveloperMode = true;
  emit view->aboutToShow();
  EXPECT_TRUE(dump->isVisible());
  QString title, text;
  // Title and text are copied out before the dialog is rejected, as it may be gone once trigger()
  // returns.
  auto answer = [&](DataDumpDialog* d) {
    title = d->windowTitle();
    text = d->view()->toPlainText();
    d->reject();
  };
  // Set up before the trigger, because a modal dialog holds trigger() until something closes it.
  test::AnswerModal<DataDumpDialog>(answer);
  dump->trigger();
  EXPECT_EQ(title, ToQString(card.caption));
  EXPECT_EQ(text, ToQString(card.raceRecord));

  QAction* property = ItemPropertyAction(w, right, cell);
  ASSERT_NE(property, nullptr);
  test::AnswerModal<DataDumpDialog>(answer);
  property->trigger();
  EXPECT_EQ(title, Q(u8"項目属性"));
  const CardCellPlace place{false, 2, 1, right->model()->columnCount()};
  // The text edit gives back line ends as a bare \n, so the expected text's \r\n is reduced to
  // match.
  EXPECT_EQ(text, ToQString(ItemPropertyText(card, place)).replace("\r\n", "\n"));
  EXPECT_TRUE(text.contains(Q(u8"【副グリッド ( Row= 2 , Col= 1 / 横計 ")));
  s.vlm().DeveloperMode = false;
}

}  // namespace
}  // namespace zelq
