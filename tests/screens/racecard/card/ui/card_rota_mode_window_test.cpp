// The rotation tabs' options on the offscreen platform, on the first card of
// a small generated season: the panel shows with the rotation tab only, and
// each option is stored and builds the week columns again.
#include "screens/racecard/card/ui/card_rota_mode_panel.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTabBar>
#include <set>

#include "../../../../app/ui/session_fixture.h"
#include "app/ui/app_session.h"
#include "card_window_fixture.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/racecard/card/ui/card_window.h"

namespace zelq {
namespace {

class CardRotaModeWindowTest : public test::SessionFixture {
 protected:
  // The items of the card's past-run columns (code mod 1000).
  static std::set<int> PastItems(const RaceCard& card) {
    std::set<int> items;
    for (int c = 0; c < card.columns.count; ++c) {
      const int code = card.columns.codes[static_cast<size_t>(c)];
      if (code >= 1000) items.insert(code % 1000);
    }
    return items;
  }
};

TEST_F(CardRotaModeWindowTest, TheOptionsAreStoredAndBuildTheWeekColumnsAgain) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = test::OpenGeneratedCard(s);
  ASSERT_NE(w, nullptr);
  RaceCard& card = w->card();
  auto* panel = w->findChild<CardRotaModePanel*>("plRotaMode");
  ASSERT_NE(panel, nullptr);
  w->SelectTab(0);
  EXPECT_FALSE(panel->isVisibleTo(w));
  int rotaTab = -1;
  for (int t = 0; t < w->tabs()->count() && rotaTab < 0; ++t) {
    w->SelectTab(t);
    if (card.layout.tabs.content == 6) rotaTab = t;
  }
  ASSERT_GE(rotaTab, 0);
  EXPECT_TRUE(panel->isVisibleTo(w));
  auto* rota = panel->findChild<QComboBox*>("cbxRota");
  auto* width = panel->findChild<QComboBox*>("cbxRotaWidth");
  auto* press = panel->findChild<QCheckBox*>("ckbPressRota");
  auto* chaku = panel->findChild<QCheckBox*>("ckbRotaChaku");
  ASSERT_TRUE(rota && width && press && chaku);
  // The stored defaults: 着順, 自動, neither box ticked.
  EXPECT_EQ(rota->count(), 30);
  EXPECT_EQ(rota->currentText(), Q(u8"着順"));
  EXPECT_EQ(rota->itemText(29), Q(u8"着差"));
  EXPECT_EQ(width->currentText(), Q(u8"自動"));
  EXPECT_FALSE(press->isChecked());
  EXPECT_FALSE(chaku->isChecked());
  EXPECT_EQ(PastItems(card), std::set<int>{58});

  // "外部指数[A]": the wide week columns.
  rota->setCurrentIndex(19);
  emit rota->activated(19);
  const FlagString& f = Shared().DenmaMain.WindowFlag;
  EXPECT_EQ(f.Number(54, 2), 19);
  EXPECT_EQ(PastItems(card), std::set<int>{60});
  // "日付" at 8 characters: the middle columns, their width stored.
  rota->setCurrentIndex(28);
  emit rota->activated(28);
  width->setCurrentIndex(4);
  emit width->activated(4);
  EXPECT_EQ(f.Number(56, 2), 4);
  EXPECT_EQ(PastItems(card), std::set<int>{59});
  press->click();
  EXPECT_TRUE(f.IsOn(52));
  chaku->click();
  EXPECT_TRUE(f.IsOn(53));
  EXPECT_EQ(card.layout.tabs.content, 6);

  // A card opened afterwards shows the stored options.
  CardRotaModePanel again({}, nullptr);
  EXPECT_EQ(again.findChild<QComboBox*>("cbxRota")->currentIndex(), 28);
  EXPECT_EQ(again.findChild<QComboBox*>("cbxRotaWidth")->currentText(), Q(u8"8桁"));
  EXPECT_TRUE(again.findChild<QCheckBox*>("ckbPressRota")->isChecked());
  EXPECT_TRUE(again.findChild<QCheckBox*>("ckbRotaChaku")->isChecked());
}

}  // namespace
}  // namespace zelq
