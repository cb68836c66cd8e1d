// The race card's "検索(&S)" menu in a started program: its items reach
// their screens through the screen registry, and a screen that is not built
// yet answers with its one message.
#include "screens/racecard/ui/card_link_menus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "../../../app/ui/session_fixture.h"
#include "../../raceday/race_day_fixture.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "register_screens.h"
#include "screens/racecard/ui/tmden.h"
#include "screens/raceday/race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "card_window_fixture.h"

namespace zelq {
namespace {

class CardLinkMenusTest : public test::SessionFixture {};

TEST_F(CardLinkMenusTest, ItemsReachTheirScreensOrSayTheyAreNotBuiltYet) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = test::OpenTodaysCard(s, 21);  // 京都 10R, 3 runners
  ASSERT_NE(w, nullptr);
  RaceCard& card = w->card();
  std::vector<RaceSearchCond> searches;
  s.vlm().Screens().Set<DispRaceSearchReq>([&](const DispRaceSearchReq& r, const OpenContext&) {
    searches.push_back(r.cond);
    return true;
  });
  QAction* sameCourse = w->findChild<QAction*>(QStringLiteral("mmRRSameCourse"));
  ASSERT_NE(sameCourse, nullptr);
  sameCourse->trigger();
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_EQ(searches[0].places, std::vector<int>{8});
  EXPECT_EQ(searches[0].distanceFrom, card.header.distance);
  EXPECT_EQ(searches[0].finishTo, 1);

  const size_t before = messenger_.texts().size();
  w->findChild<QAction*>(QStringLiteral("mmTimeRank"))->trigger();
  ASSERT_EQ(messenger_.texts().size(), before + 1);
  EXPECT_EQ(messenger_.texts().back(), ScreenRegistry::NotBuiltText(u8"タイムランク"));

  // Every item of the menu acts or says at most one message.
  QMenu* find = w->findChild<QMenu*>(QStringLiteral("mmFind"));
  ASSERT_NE(find, nullptr);
  int items = 0;
  for (QAction* a : find->findChildren<QAction*>()) {
    if (a->isSeparator() || a->menu() != nullptr || a->objectName().isEmpty()) continue;
    const size_t said = messenger_.texts().size();
    a->trigger();
    QApplication::processEvents();
    EXPECT_LE(messenger_.texts().size(), said + 1) << a->objectName().toStdString();
    ++items;
  }
  EXPECT_GT(items, 40);
}

}  // namespace
}  // namespace zelq
