// The race card's race-day controls on the offscreen platform, on a card of
// today opened from the race-day menu of a started program: a body weight
// typed into the manual entry panel, the going and weather panels and the
// corrected-time bar.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QFont>
#include <QTabBar>

#include "../../../../app/ui/session_fixture.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/race_work_cells.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/racecard/card/card_commands.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_entry_panel.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_ht_bar_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "card_window_fixture.h"

namespace zelq {
namespace {

class CardEntryWindowTest : public test::SessionFixture {
 protected:
  // Types `text` into `w` key by key.
  static void Type(QWidget* w, const QString& text) {
    for (QChar ch : text) {
      QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(w, &down);
    }
    QApplication::processEvents();
  }
  static QAction* Action(TMden* w, const char* name) { return w->findChild<QAction*>(name); }
  // The text grid `g` shows for item `code` of runner `row`; empty when the
  // grid has no such column.
  static std::string ShownText(CardGridView* g, int code, int row) {
    for (int c = 0; c < g->model()->columnCount(); ++c) {
      if (g->CodeAt(c) == code) return g->CellAt(c, row, false, false).text;
    }
    return {};
  }
};

TEST_F(CardEntryWindowTest, ATypedBodyWeightShowsOnTheCardAndTheBarSwitches) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = test::OpenTodaysCard(s, 21);  // 京都 10R of today, a normal card
  ASSERT_NE(w, nullptr);
  RaceCard& card = w->card();
  ASSERT_GE(card.runnerCount, 3);

  // Typed values are refused until the setting allows them.
  QAction* series = Action(w, "mmEntBataiju");
  ASSERT_NE(series, nullptr);
  series->trigger();
  ASSERT_FALSE(messenger_.texts().empty());
  EXPECT_EQ(messenger_.texts().back(),
            SJ(u8"メニューの設定で「単勝オッズの手入力を認める」にチェックを入れてください"));
  CardEntryPanel* panel = w->entryPanel();
  EXPECT_TRUE(panel->isHidden());
  QAction* allow = Action(w, "mmCanEntTOdds");
  ASSERT_NE(allow, nullptr);
  allow->trigger();
  ASSERT_TRUE(allow->isChecked());

  // The series starts on runner 1; 476 is typed and confirmed with Enter,
  // the panel moves on to runner 2 and Escape ends it.
  const size_t before = messenger_.texts().size();
  series->trigger();
  QApplication::processEvents();
  ASSERT_FALSE(panel->isHidden());
  EXPECT_EQ(panel->findChild<QLabel*>("lbEntData")->text(), Q(u8"馬体重入力"));
  EXPECT_EQ(panel->findChild<QLabel*>("lbEntDataNo")->text(), Q(u8"1番馬"));
  QLineEdit* edit = panel->edit();
  Type(edit, "476");
  EXPECT_EQ(edit->text(), "476");
  Press(edit, Qt::Key_Return);
  EXPECT_EQ(messenger_.texts().size(), before);
  EXPECT_EQ(card.runners[0].OUBataiju, 476);
  EXPECT_FALSE(panel->isHidden());
  EXPECT_EQ(panel->row(), 2);
  EXPECT_EQ(panel->findChild<QLabel*>("lbEntDataNo")->text(), Q(u8"2番馬"));
  Press(edit, Qt::Key_Escape);
  EXPECT_TRUE(panel->isHidden());
  EXPECT_EQ(w->tabs()->count() > 0, true);  // the window's keys came back with it

  // The card shows the weight in its body-weight column.
  int weightTab = -1;
  for (int t = 0; t < w->tabs()->count() && weightTab < 0; ++t) {
    w->SelectTab(t);
    if (!ShownText(w->grid(), 9, 1).empty() || !ShownText(w->rightGrid(), 9, 1).empty()) weightTab = t;
  }
  ASSERT_GE(weightTab, 0);
  const std::string shown = ShownText(w->grid(), 9, 1) + ShownText(w->rightGrid(), 9, 1);
  EXPECT_NE(shown.find("476"), std::string::npos) << shown;
  // It was stored for the next load of the race.
  const std::string cells = ReadRaceWorkCells(card.raceKey, card.header.month + card.header.dayOfMonth);
  ASSERT_GE(cells.size(), 8u);
  EXPECT_EQ(cells.substr(4, 4), "476 ");

  // The corrected-time bar: shown on the corrected-time tab, its surface
  // buttons and item boxes switch the bar, and each tab keeps its items.
  int hoseiTab = -1, classTab = -1;
  for (int t = 0; t < w->tabs()->count(); ++t) {
    w->SelectTab(t);
    if (card.layout.tabs.content == 1 && hoseiTab < 0) hoseiTab = t;
    if (card.layout.tabs.content == 2 && classTab < 0) classTab = t;
  }
  ASSERT_GE(hoseiTab, 0);
  ASSERT_GE(classTab, 0);
  w->SelectTab(hoseiTab);
  CardHtBarView* bar = w->hoseiTimeBar();
  EXPECT_FALSE(bar->isHidden());
  bar->surfaceButton(2)->click();  // "ダ"
  EXPECT_EQ(card.htBar.surface, 2);
  EXPECT_TRUE(bar->surfaceButton(2)->isChecked());
  EXPECT_FALSE(bar->surfaceButton(0)->isChecked());
  bar->leftItem()->setCurrentIndex(1);  // "クラス": the middle box waits
  EXPECT_EQ(card.htBar.left, 1);
  EXPECT_FALSE(bar->middleItem()->isEnabled());
  w->SelectTab(classTab);
  EXPECT_EQ(bar->leftItem()->currentIndex(), 0);
  EXPECT_EQ(bar->rightItem()->currentIndex(), 1);  // "着順" on the class tab
  EXPECT_TRUE(bar->middleItem()->isEnabled());
  w->SelectTab(hoseiTab);
  EXPECT_EQ(bar->leftItem()->currentIndex(), 1);
  EXPECT_FALSE(bar->middleItem()->isEnabled());
  // "表示"'s pop-up sets the right item.
  for (QAction* a : bar->dispItemMenu()->actions()) {
    if (a->data().toInt() == 43) a->trigger();  // "人気"
  }
  EXPECT_EQ(bar->rightItem()->currentIndex(), 3);
  EXPECT_EQ(card.htBar.right, 3);
  w->SelectTab(0);
  EXPECT_TRUE(bar->isHidden());
}

TEST_F(CardEntryWindowTest, GoingPanelsShowTheRaceDayMenusRow) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = test::OpenTodaysCard(s, 21);
  ASSERT_NE(w, nullptr);
  // The card shows what its row holds; the fixture's day has no meeting
  // information yet, so both panels follow the card's going state.
  const RaceCard& card = w->card();
  EXPECT_EQ(!w->goingPanel()->isHidden(), card.going.going.visible);
  EXPECT_EQ(!w->weatherPanel()->isHidden(), card.going.weather.visible);
  if (card.going.going.visible) EXPECT_EQ(FromQString(w->goingPanel()->text()), card.going.going.caption);
  // "取得済みマイニングのデータ区分" tells what the card holds.
  QAction* kinds = Action(w, "mmDispMiningKind");
  ASSERT_NE(kinds, nullptr);
  kinds->trigger();
  ASSERT_FALSE(messenger_.texts().empty());
  EXPECT_NE(messenger_.texts().back().find(SJ(u8"対戦型マイニング")), std::string::npos);
}

// The corrected-time bar is made when a tab first shows it: a card that
// never shows it has none; made on a card in the large mode, its texts are
// enlarged as the card's other texts are, and a key pressed in it reaches
// the card as one pressed elsewhere does.
TEST_F(CardEntryWindowTest, TheCorrectedTimeBarIsMadeWhenATabFirstShowsIt) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = test::OpenTodaysCard(s, 21);
  ASSERT_NE(w, nullptr);
  RaceCard& card = w->card();
  ASSERT_NE(card.layout.tabs.content, 1);
  EXPECT_EQ(w->hoseiTimeBar(), nullptr);

  const qreal point = w->titleLabel()->font().pointSizeF();
  w->largeModeAction()->trigger();
  ASSERT_EQ(w->scalePercent(), 130);
  int hoseiTab = -1;
  for (int t = 0; t < w->tabs()->count() && hoseiTab < 0; ++t) {
    w->SelectTab(t);
    if (card.layout.tabs.content == 1) hoseiTab = t;
  }
  ASSERT_GE(hoseiTab, 0);
  CardHtBarView* bar = w->hoseiTimeBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->isHidden());
  EXPECT_NEAR(bar->leftItem()->font().pointSizeF(), point * 1.3, 0.01);
  EXPECT_TRUE(bar->surfaceButton(card.htBar.surface)->isChecked());  // shows the card's state

  // Space in the bar steps the card's tabs, as it does in the grid.
  Press(bar->surfaceButton(0), Qt::Key_Space);
  EXPECT_NE(w->tabs()->currentIndex(), hoseiTab);
  w->SelectTab(0);
  EXPECT_TRUE(bar->isHidden());
  EXPECT_EQ(w->hoseiTimeBar(), bar);  // made once
  w->largeModeAction()->trigger();
  EXPECT_NEAR(bar->leftItem()->font().pointSizeF(), point, 0.01);
}

}  // namespace
}  // namespace zelq
