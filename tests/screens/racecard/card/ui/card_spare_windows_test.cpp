// Race-day menu, race card, results and odds windows made ahead while the program is idle:
// the next window takes the spare only while it is what a new window would
// be.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTabBar>

#include "../../../../app/ui/session_fixture.h"
#include "../../../raceday/dden_race_day_fixture.h"
#include "app/race_day_openers.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/refresh_codes.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/odds/odds_settings.h"
#include "screens/odds/ui/odds_window.h"
#include "screens/racecard/card/card_settings.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/ui/results_window.h"

namespace zelq {
namespace {

class SpareWindowsTest : public test::SessionFixture {
 protected:
  // The hidden window of type W kept aside (none is shown before it is taken).
  template <class W>
  static W* Spare() {
    W* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* spare = qobject_cast<W*>(w)) {
        EXPECT_FALSE(spare->isVisible());
        found = spare;
      }
    }
    return found;
  }

  // Today's race-day menu, and its first card opened and closed again: the
  // spare made a moment later.
  TDden* MenuWithSpareCard(AppSession& s) {
    test::StoreCardDay("20240601");
    test::ChooseNextItem();  // today
    s.window().findAction(QStringLiteral("mmDenma"))->trigger();
    test::Settle(s.window());
    const std::vector<DdenWindow*> menus = test::ChildWindows<DdenWindow>(s);
    if (menus.size() != 1) return nullptr;
    TDden* menu = &menus[0]->core();
    EXPECT_TRUE(menu->OpenRaceCard(21, 0));
    QApplication::processEvents();
    EXPECT_EQ(Spare<TMden>(), nullptr);  // made after a card closes, not as it opens
    const std::vector<TMden*> cards = test::ChildWindows<TMden>(s);
    if (cards.size() != 1) return nullptr;
    cards[0]->CloseWindow();
    test::Settle(s.window(), 60);
    return menu;
  }

  // "ファイル" > "出馬表" on today: the race-day menu shown.
  static DdenWindow* OpenTodaysMenu(AppSession& s) {
    test::ChooseNextItem();  // today
    s.window().findAction(QStringLiteral("mmDenma"))->trigger();
    test::Settle(s.window());
    const std::vector<DdenWindow*> menus = test::ChildWindows<DdenWindow>(s);
    return menus.size() == 1 ? menus[0] : nullptr;
  }

  // The race-day menu closed: the spare made a moment later.
  static void CloseMenuForSpare(AppSession& s, DdenWindow* menu) {
    menu->CloseWindow();
    // Deleted as the program's event loop deletes a window the user closed
    // (processEvents leaves what the test itself closed).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    test::Settle(s.window(), 60);
  }

  // Today's race-day menu opened and closed, so that a spare follows it.
  static void CloseTodaysMenuForSpare(AppSession& s) {
    test::StoreCardDay("20240601");
    DdenWindow* menu = OpenTodaysMenu(s);
    ASSERT_NE(menu, nullptr);
    CloseMenuForSpare(s, menu);
  }

  static TMden* OpenCard(AppSession& s, TDden* menu, int index) {
    if (!menu->OpenRaceCard(index, 0)) return nullptr;
    QApplication::processEvents();
    const std::vector<TMden*> cards = test::ChildWindows<TMden>(s);
    return cards.size() == 1 ? cards[0] : nullptr;
  }
};

TEST_F(SpareWindowsTest, TheNextCardTakesTheSpareAndShowsItsRaceAsANewOne) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TDden* menu = MenuWithSpareCard(s);
  ASSERT_NE(menu, nullptr);
  const QPointer<TMden> spare = Spare<TMden>();
  ASSERT_NE(spare, nullptr);
  const size_t heard = s.vlm().receivers().size();

  TMden* w = OpenCard(s, menu, 22);
  ASSERT_EQ(w, spare.data());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->card().raceKey, "08243111");
  EXPECT_TRUE(s.vlm().History.IsHistoryNode(w->card().ownNode));
  // It hears the broadcast again, as a card made now would.
  EXPECT_EQ(s.vlm().receivers().size(), heard + 1);
  EXPECT_EQ(Spare<TMden>(), nullptr);
  // Closed, it is followed by another spare.
  w->CloseWindow();
  test::Settle(s.window(), 60);
  EXPECT_NE(Spare<TMden>(), nullptr);
}

TEST_F(SpareWindowsTest, ASettingChangedOrABroadcastSendsTheSpareAway) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TDden* menu = MenuWithSpareCard(s);
  ASSERT_NE(menu, nullptr);

  // The horizontal lines switched on after the spare was made: the card is
  // made anew and its menu item says so.
  QPointer<TMden> spare = Spare<TMden>();
  ASSERT_NE(spare, nullptr);
  FlagString& flags = s.vlm().DenmaMain.WindowFlag;
  const bool lines = flags.IsOn(card_flag::kHorizontalLines);
  flags.SetOn(card_flag::kHorizontalLines, !lines);
  TMden* w = OpenCard(s, menu, 22);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(spare.isNull());
  auto* item = w->findChild<QAction*>(QStringLiteral("mmYokokei"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->isChecked(), !lines);
  w->CloseWindow();
  test::Settle(s.window(), 60);

  // Any broadcast: the spare may not show what it tells.
  spare = Spare<TMden>();
  ASSERT_NE(spare, nullptr);
  s.vlm().receivers().Deliver(kRefreshMarks);
  EXPECT_TRUE(spare.isNull());
  w = OpenCard(s, menu, 22);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->card().raceKey, "08243111");
}

TEST_F(SpareWindowsTest, TheNextRaceDayMenuTakesTheSpareAndShowsItsDayAsANewOne) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreCardDay("20240601");
  DdenWindow* first = OpenTodaysMenu(s);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Spare<DdenWindow>(), nullptr);  // made after a menu closes, not as it opens
  CloseMenuForSpare(s, first);
  const QPointer<DdenWindow> spare = Spare<DdenWindow>();
  ASSERT_NE(spare, nullptr);
  const size_t heard = s.vlm().receivers().size();

  DdenWindow* w = OpenTodaysMenu(s);
  ASSERT_EQ(w, spare.data());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), Q(u8"出馬表レース選択・2024年 6月 1日(土)"));
  EXPECT_EQ(w->grid(0)->rowCount(), 13);  // the titles and 12 races
  EXPECT_EQ(w->grid(1)->rowCount(), 13);
  EXPECT_TRUE(s.vlm().History.IsHistoryNode(w->core().OwnNode));
  // It hears the broadcast again, as a menu made now would.
  EXPECT_EQ(s.vlm().receivers().size(), heard + 1);
  EXPECT_EQ(Spare<DdenWindow>(), nullptr);
  // Its cards open as from a new menu.
  TMden* card = OpenCard(s, &w->core(), 22);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->card().raceKey, "08243111");
  card->CloseWindow();
  test::Settle(s.window(), 60);
  // Closed, it is followed by another spare.
  CloseMenuForSpare(s, w);
  EXPECT_NE(Spare<DdenWindow>(), nullptr);
}

TEST_F(SpareWindowsTest, ARaceDaySpareShowsADayOfOneMeetingInOneColumn) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  CloseTodaysMenuForSpare(s);
  const QPointer<DdenWindow> spare = Spare<DdenWindow>();
  ASSERT_NE(spare, nullptr);

  // The spare made the second meeting's column ahead; a day of one meeting
  // leaves it hidden, as after a day of two.
  test::StoreResultDay("20240525", {"05"}, 3);
  ASSERT_TRUE(OpenDdenForDay("240525"));
  QApplication::processEvents();
  const std::vector<DdenWindow*> menus = test::ChildWindows<DdenWindow>(s);
  ASSERT_EQ(menus.size(), 1u);
  DdenWindow* w = menus[0];
  EXPECT_EQ(w, spare.data());
  EXPECT_TRUE(w->grid(0)->isVisible());
  EXPECT_EQ(w->grid(0)->rowCount(), 4);  // the titles and 3 races
  ASSERT_NE(w->grid(1), nullptr);
  EXPECT_FALSE(w->grid(1)->isVisible());
  w->CloseWindow();
}

TEST_F(SpareWindowsTest, ARaceDaySpareFollowsTheSettingsTheDayAndKeepsNone) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  CloseTodaysMenuForSpare(s);

  // Another menu sorted the list meanwhile: the spare, made before, goes
  // without writing its own sort over it, and the new menu takes the sort.
  QPointer<DdenWindow> spare = Spare<DdenWindow>();
  ASSERT_NE(spare, nullptr);
  DenmaMenuSettings& saved = s.vlm().DenmaMenu;
  const int sort = saved.SortType + 3;
  saved.SortType = sort;
  DdenWindow* w = OpenTodaysMenu(s);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(spare.isNull());
  EXPECT_EQ(saved.SortType, sort);
  EXPECT_EQ(w->core().SortKinds[0], sort);
  CloseMenuForSpare(s, w);

  // The parallel view's hidden items are read as a menu is made: changed,
  // the spare goes.
  spare = Spare<DdenWindow>();
  ASSERT_NE(spare, nullptr);
  ASSERT_FALSE(saved.HideFlag2.empty());
  saved.HideFlag2[0] = saved.HideFlag2[0] == '1' ? '0' : '1';
  const std::string hidden = saved.HideFlag2;
  w = OpenTodaysMenu(s);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(spare.isNull());
  EXPECT_EQ(w->core().ParallelHidden, hidden);
  CloseMenuForSpare(s, w);

  // Made the day before: a menu opened after midnight takes the new day and
  // makes its window anew.
  spare = Spare<DdenWindow>();
  ASSERT_NE(spare, nullptr);
  clock_.Set(DateTime{2024, 6, 2, 0, 5, 0, 0});
  test::StoreCardDay("20240602");
  w = OpenTodaysMenu(s);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(spare.isNull());
  EXPECT_EQ(s.vlm().Today, "20240602");
  w->CloseWindow();
}

TEST_F(SpareWindowsTest, AResultsSpareSentAwayLeavesTheSettingsAsTheyAre) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDsei* first = NewResultsWindow(&s.window(), 0);
  ASSERT_NE(first, nullptr);
  first->CloseWindow();
  test::Settle(s.window(), 60);
  const QPointer<TfmDsei> spare = Spare<TfmDsei>();
  ASSERT_NE(spare, nullptr);
  EXPECT_EQ(spare->tabs()->currentIndex(), 0);

  // Another window chose tab 3 meanwhile: the spare, made on tab 0, goes
  // without writing its tab over that choice, and the new window opens on 3.
  ResultsSettings().WindowFlag.SetSlice(results_flag::kOpenTab + 1, "03");
  TfmDsei* w = NewResultsWindow(&s.window(), 0);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(spare.isNull());
  EXPECT_EQ(ResultsSettings().WindowFlag.Number(results_flag::kOpenTab + 1, 2), 3);
  EXPECT_EQ(w->tabs()->currentIndex(), 3);
  w->CloseWindow();
}

TEST_F(SpareWindowsTest, AnOddsSpareFollowsTheHiddenBoxItemsAndKeepsNoSettings) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  NewOddsWindow(&s.window())->CloseWindow();
  test::Settle(s.window(), 60);
  QPointer<TfmDods> spare = Spare<TfmDods>();
  ASSERT_NE(spare, nullptr);

  // Another window left a filter meanwhile: the spare goes without writing
  // its own over it, and the new window takes the filter.
  OddsWindowState& st = OddsWindowSettings();
  st.FilterLow = st.FilterLow + 150;
  TfmDods* w = NewOddsWindow(&s.window());
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(spare.isNull());
  EXPECT_EQ(w->screen().FilterLow, st.FilterLow);
  w->CloseWindow();
  test::Settle(s.window(), 60);

  // The hidden box items are read as an odds window is made: changed, the
  // spare goes.
  spare = Spare<TfmDods>();
  ASSERT_NE(spare, nullptr);
  ASSERT_FALSE(st.BoxHideFlag.empty());
  const bool hidden = st.BoxHideFlag[0] == '1';
  st.BoxHideFlag[0] = hidden ? '0' : '1';
  w = NewOddsWindow(&s.window());
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(spare.isNull());
  EXPECT_EQ(w->screen().BoxHideFlags[0], !hidden);
  w->CloseWindow();
}

}  // namespace
}  // namespace zelq
