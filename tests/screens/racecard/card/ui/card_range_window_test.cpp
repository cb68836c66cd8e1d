// The grid pop-up's range copy on a card window: the selection of the right
// grid of a split tab is written with the card's column positions (after the
// left grid's columns).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QMenu>

#include "../../../../app/ui/session_fixture.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "card_window_fixture.h"
#include "foundation/clipboard.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/racecard/card/card_screen_image.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_grid_input.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"

namespace zelq {
namespace {

using CardRangeWindowTest = test::SessionFixture;

TEST_F(CardRangeWindowTest, TheRightGridsSelectionIsCopiedAsCsv) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = test::OpenTodaysCard(s, 21);
  ASSERT_NE(w, nullptr);
  RaceCard& card = w->card();
  ASSERT_GE(test::SelectSplitTab(w), 0);
  CardGridView* right = w->rightGrid();
  QAbstractItemModel* m = right->model();
  ASSERT_GE(m->rowCount(), 3);
  right->selectionModel()->setCurrentIndex(m->index(1, 0), QItemSelectionModel::NoUpdate);
  right->selectionModel()->select(QItemSelection(m->index(1, 0), m->index(2, 1)),
                                  QItemSelectionModel::ClearAndSelect);
  w->gridInput()->PopupMenuAt(right, right->visualRect(m->index(1, 0)).center());
  auto* menu = w->findChild<QMenu*>(QStringLiteral("pmKetto"));
  ASSERT_NE(menu, nullptr);
  QAction* copy = nullptr;
  for (QAction* a : menu->actions()) {
    if (a->text() == Q(u8"選択範囲をクリップボードにコピー(CSV)")) copy = a;
  }
  ASSERT_NE(copy, nullptr);
  menu->close();
  copy->trigger();
  std::string clip;
  ClipboardText(&clip);
  // The same rows and card columns written directly, every option off.
  StoreScreenImageOptions(ScreenImageOptions{.csvLimit = false, .htmlLimit = false, .raceComment = false});
  const int first = card.columns.splitCount;
  EXPECT_EQ(clip, OutputScreenImage(card, 150, {1, 2, first, first + 1}));
  EXPECT_FALSE(clip.empty());
}

}  // namespace
}  // namespace zelq
