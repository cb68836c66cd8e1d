// Choosing and laying out a tally in the race list window on the offscreen
// platform, in a started program over a generated season: F3 "項目別集計",
// the kind menus' checks, "次集計" (Shift+F6), the grid position kept per
// kind, the summary tabs' columns and a user layout that outlives the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QPointer>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>

#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/dlog_sum_columns.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/racelist/ui/dlog_same_day.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"
#include "support/fake_item_dialogs.h"

namespace zelq {
namespace {

class DlogSumLayoutWindowTest : public test::SessionFixture {
 protected:
  // Every runner of the season's last day from the race-day menu's "表示" list.
  static TfmDlog* OpenDayList(AppSession& s) {
    const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
    if (days.empty()) return nullptr;
    days.back()->findChild<QAction*>(QStringLiteral("mmDlog"))->trigger();
    test::Settle(s.window());
    TfmDlog* w = nullptr;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* d = qobject_cast<TfmDlog*>(sub); d != nullptr && d->isVisible()) w = d;
    }
    return w;
  }
};

TEST_F(DlogSumLayoutWindowTest, PickingKindsTabsAndAUserLayout) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreRaceSeason(s.vlm());
  TfmDlog* w = OpenDayList(s);
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(w->search().Rows.empty());
  DlogSumView* view = w->sumView();
  const SumEngine& e = view->engine();

  // F3 "項目別集計" pops up the full menu; "騎手" shows kind 1, checked when
  // the menu opens again.
  w->FunctionKey(3);
  QApplication::processEvents();
  auto* full = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->objectName(), QStringLiteral("pmShukei"));
  full->close();
  QAction* kisi = test::MenuItem(view->kindMenu(SumMenu::kAll), u8"騎手");
  ASSERT_NE(kisi, nullptr);
  kisi->setChecked(false);
  kisi->trigger();
  test::Settle(s.window());
  ASSERT_FALSE(view->isHidden());
  EXPECT_EQ(e.kind, 1);
  emit view->kindMenu(SumMenu::kAll)->aboutToShow();
  EXPECT_TRUE(kisi->isChecked());
  ASSERT_GE(e.groups.size(), 8u);

  // "成績" of an open kind begins with the rank; "シェア" shows 10 columns.
  QTabBar* tabs = view->tabs();
  EXPECT_EQ(tabs->count(), kSumTabCount);
  EXPECT_EQ(tabs->tabText(0), Q(u8"成績"));
  EXPECT_EQ(view->columnItems().front(), 0);
  tabs->setCurrentIndex(1);
  EXPECT_EQ(view->grid()->columnCount(), 10);
  EXPECT_EQ(view->grid()->rowCount(), static_cast<int>(e.groups.size()));
  tabs->setCurrentIndex(0);
  EXPECT_EQ(view->grid()->columnCount(), 21);

  // Shift+F6 "次集計" shows kind 2; "↑" goes back.
  w->FunctionKey(26);
  EXPECT_EQ(e.kind, 2);
  view->findChild<QToolButton*>(QStringLiteral("spbBackSumType"))->click();
  EXPECT_EQ(e.kind, 1);
  EXPECT_FALSE(view->findChild<QToolButton*>(QStringLiteral("spbBackSumType"))->isEnabled());

  // "調教師" from "各馬条件▼" and back to "騎手": kind 1's current row again.
  view->grid()->setCurrentCell(6, 1);
  test::MenuItem(view->kindMenu(SumMenu::kUma), u8"調教師")->trigger();
  EXPECT_EQ(e.kind, 2);
  test::MenuItem(view->kindMenu(SumMenu::kUma), u8"騎手")->trigger();
  EXPECT_EQ(e.kind, 1);
  EXPECT_EQ(view->grid()->currentRow(), 6);

  // "★項目設定" on "★１": the rates and the runs only; the layout comes
  // back when the window is opened again.
  auto* setItems = w->findChild<QPushButton*>(QStringLiteral("spbSumSetDispItem"));
  EXPECT_TRUE(setItems->isHidden());
  tabs->setCurrentIndex(kSumFirstUserTab);
  EXPECT_FALSE(setItems->isHidden());
  test::FakeItemDialogs items;
  items.onEdit = [](ItemSettingsDialogRequest& r) {
    for (ItemLine& l : r.lines) l.ticked = l.item == 0 || l.item == 3 || l.item == 29;
    return true;
  };
  setItems->click();
  ASSERT_EQ(items.calls, 1);
  ASSERT_EQ(items.lastEdit.lines.size(), 54u);
  EXPECT_TRUE(items.lastEdit.lines[0].fixed);
  EXPECT_EQ(view->columnItems(), (std::vector<int>{0, 3, 29}));
  EXPECT_EQ(view->grid()->columnCount(), 3);
  w->search().Rows.clear();  // closes without its question
  const QPointer<TfmDlog> closed = w;
  w->CloseWindow();
  test::Settle(s.window());

  TfmDlog* again = OpenDayList(s);
  ASSERT_NE(again, nullptr);
  ASSERT_TRUE(closed.isNull());  // the new window may take the old one's address
  EXPECT_EQ(again->sumView()->tabs()->currentIndex(), kSumFirstUserTab);
  again->ShowSumKind(1);
  EXPECT_EQ(again->sumView()->columnItems(), (std::vector<int>{0, 3, 29}));
  again->search().Rows.clear();
  again->CloseWindow();
}

// "　[設定] 対象を同一日に限定する" keeps its state in the window's flags and
// opens its submenu again by itself.
TEST(DlogSameDayItem, TogglesItsFlagAndReopensItsSubmenu) {
  FlagString flags(DefaultDlogWindowFlag());
  QMenu top;
  QMenu* sub = top.addMenu(QStringLiteral("Z"));
  QAction* a = AddInSameDayItem(sub, flags);
  EXPECT_EQ(a->isChecked(), flags.IsOn(dlog_flag::kInSameDay));
  const bool was = a->isChecked();
  a->trigger();
  EXPECT_EQ(flags.IsOn(dlog_flag::kInSameDay), !was);
  QApplication::processEvents();
  EXPECT_TRUE(sub->isVisible());
  sub->close();
  a->trigger();
  EXPECT_EQ(flags.IsOn(dlog_flag::kInSameDay), was);
}

}  // namespace
}  // namespace zelq
