// The standard-time guide of a started program's race card: on the index
// tab, with a horse whose recent runs carry no standard times, the panel
// shows the guide's message; its download
// button asks first and says the download is not built yet, its help button
// opens the guide's help.
#include <gtest/gtest.h>

#include "app/ui/window_help_view.h"

#include <QLabel>
#include <QPushButton>

#include "../../../app/ui/session_fixture.h"
#include "app/screen_registry.h"
#include "app/ui/app_session.h"
#include "card_window_fixture.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/racecard/card_vlx_guide.h"
#include "screens/racecard/race_card.h"
#include "screens/racecard/ui/tmden.h"
#include "support/fake_launcher.h"

namespace zelq {
namespace {

class CardVlxGuideWindowTest : public test::SessionFixture {};

TEST_F(CardVlxGuideWindowTest, TheIndexTabShowsTheGuideAndItsButtons) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = test::OpenTodaysCard(s, 0);
  ASSERT_NE(w, nullptr);
  RaceCard& card = w->card();
  // The first horse's three recent central runs, none with a standard time
  // (the stored test day has no earlier races); the index is computed again.
  O_UD& horse = card.runners[0];
  horse.OURuns.clear();
  for (const char* day : {"11", "18", "25"}) {
    OS_UD run;
    run.OSJyoCD = "05";
    run.OSYear = "24";
    run.OSMonth = "05";
    run.OSDay = day;
    run.OSKai = '2';
    run.OSNichi = '1';
    run.OSRaceNum = "11";
    run.OSUmaban = "01";
    run.OSStatus = kRunLoaded;
    run.OSKakutei = run.OSNyusen = 3;
    run.OSKyori = 1600;
    run.OSTrackCD = 11;
    run.OSClass = 23;
    horse.OURuns.push_back(run);
  }
  horse.OURuns.push_back(MakeEndEntry());
  card.indexes.rows.clear();
  auto* panel = w->findChild<QWidget*>("plVLXGuide");
  ASSERT_NE(panel, nullptr);

  w->SelectTab(0);
  EXPECT_FALSE(panel->isVisibleTo(w));
  int indexTab = -1;
  for (int t = 0; t < w->tabs()->count() && indexTab < 0; ++t) {
    w->SelectTab(t);
    if (card.layout.tabs.content == 5) indexTab = t;
  }
  ASSERT_GE(indexTab, 0);
  ASSERT_EQ(card.indexes.guideState, 5);
  EXPECT_TRUE(panel->isVisibleTo(w));
  auto* label = panel->findChild<QLabel*>("lbNeedStMes");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), ToQString(VlxGuideMessage(card)));
  EXPECT_FALSE(label->text().isEmpty());

  // Download: the question unless nothing had a standard time, then the
  // download's own word.
  auto* download = panel->findChild<QPushButton*>("spbDownloadStFile");
  ASSERT_NE(download, nullptr);
  const size_t before = messenger_.texts().size();
  messenger_.Script(Answer::kYes);
  download->click();
  ASSERT_GT(messenger_.texts().size(), before);
  EXPECT_EQ(messenger_.texts().back(), ScreenRegistry::NotBuiltText(u8"基準タイムファイルのダウンロード"));
  EXPECT_EQ(messenger_.texts().size() - before, 1u) << "no question when nothing had a standard time";

  // Help: the guide's topic through the program's help handler.
  test::FakeLauncher launcher;
  auto* help = panel->findChild<QPushButton*>("spbDownloadStHelp");
  ASSERT_NE(help, nullptr);
  const size_t messages = messenger_.texts().size();
  help->click();
  // No help address named: the program's own help of the window.
  EXPECT_TRUE(launcher.urls.empty());
  EXPECT_EQ(messenger_.texts().size(), messages);
  ASSERT_NE(ShownWindowHelp(), nullptr);
  ShownWindowHelp()->close();

  // Another tab hides the guide.
  w->SelectTab(0);
  EXPECT_FALSE(panel->isVisibleTo(w));
}

}  // namespace
}  // namespace zelq
