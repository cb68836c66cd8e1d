#include "app/ui/main_menus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>

#include "app/command_registry.h"
#include "app/screen_registry.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "ui_vlm.h"

namespace zelq {
namespace {

TEST(MainMenus, RegistrationCommandsOpenTheRegisteredWindowInTheirMode) {
  test::UiVlm env;
  env.vlm().JvLinkRecognised = true;
  std::vector<int> modes;
  void* owner = nullptr;
  env.vlm().Screens().Set<JvRegistrationReq>([&](const JvRegistrationReq& r,
                                                 const OpenContext& c) {
    modes.push_back(r.mode);
    owner = c.owner;
    return true;
  });
  for (const char* name : {"mmEntJvDiff", "mmEntJvWeek", "mmEntJvSetup", "mmEntJvSetup15"}) {
    QAction* a = env.window().findAction(QString::fromLatin1(name));
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
  }
  EXPECT_EQ(modes, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(owner, &env.window());
  EXPECT_TRUE(env.messenger().texts().empty());
}

TEST(MainMenus, RegistrationWithoutJvLinkOffersTheDataServiceInstead) {
  test::UiVlm env;
  int opened = 0;
  env.vlm().Screens().Set<JvRegistrationReq>([&](const JvRegistrationReq&, const OpenContext&) {
    ++opened;
    return true;
  });
  env.messenger().Script(Answer::kNo);
  env.window().findAction(QStringLiteral("mmEntJvSetup"))->trigger();
  EXPECT_EQ(opened, 0);
  ASSERT_EQ(env.messenger().texts().size(), 1u);
  EXPECT_NE(env.messenger().texts()[0].find("JV-Link"), std::string::npos);
}

TEST(MainMenus, TheMenusComeFromTheCommandRegistry) {
  test::UiVlm env;
  int runs = 0;
  EXPECT_TRUE(Commands().Add({"mmTestCommand", 7, SJ(u8"テスト(&Z)"), SJ(u8"試す"), false, false,
                              [&](const OpenContext& c) { runs += c.owner == &env.window(); }}));
  EXPECT_FALSE(Commands().Add({"mmTestCommand", 7, "", "", false, false, [](const OpenContext&) {}}));
  BuildMainMenus(env.window());
  QAction* a = env.window().findAction(QStringLiteral("mmTestCommand"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(), QStringLiteral("試す"));
  a->trigger();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(Commands().Run("mmTestCommand", 7, OpenContext{0, &env.window()}));
  EXPECT_FALSE(Commands().Run("mmTestCommand", 8));
  EXPECT_EQ(runs, 2);
  // The registry outlives the test: its command goes again.
  EXPECT_TRUE(Commands().Remove("mmTestCommand", 7));
  EXPECT_FALSE(Commands().Remove("mmTestCommand", 7));
  EXPECT_EQ(Commands().Find("mmTestCommand", 7), nullptr);
}

TEST(MainMenus, RealtimeCommandFetchesTodaysResults) {
  test::UiVlm env;
  RealtimeFetchReq seen;
  env.vlm().Screens().Set<RealtimeFetchReq>([&](const RealtimeFetchReq& r, const OpenContext&) {
    seen = r;
    return 0;
  });
  env.window().findAction(QStringLiteral("mmEntJvRealtime"))->trigger();
  EXPECT_EQ(seen.kind, 1);
  EXPECT_EQ(seen.key, "20240601");
}

TEST(MainMenus, CommandWithoutItsScreenSaysItIsNotBuilt) {
  test::UiVlm env;
  env.window().findAction(QStringLiteral("mmEntJvRealtime"))->trigger();
  env.window().findAction(QStringLiteral("mmEntFromFile"))->trigger();
  ASSERT_EQ(env.messenger().texts().size(), 2u);
  EXPECT_EQ(env.messenger().texts()[0], ScreenRegistry::NotBuiltText(RealtimeFetchReq::kScreen));
  EXPECT_EQ(env.messenger().texts()[1],
            SJ(u8"「ファイルからのデータ登録」の画面はまだ作られていません"));
}

TEST(MainMenus, DeveloperMenuOnlyInDeveloperMode) {
  test::UiVlm env;
  EXPECT_FALSE(env.window().developerMenu()->menuAction()->isVisible());
  env.window().SetDeveloperMode(true);
  EXPECT_TRUE(env.window().developerMenu()->menuAction()->isVisible());
}

TEST(MainWindowStatus, StoppableJobShowsStopAndRefusesClosing) {
  test::UiVlm env;
  MainWindow& w = env.window();
  w.show();
  EXPECT_EQ(w.dateText()->text(), QString::fromUtf8("2024年 6月 1日"));
  QAction* stop = w.findAction(QStringLiteral("tbStop"));
  EXPECT_EQ(stop->text(), QString::fromUtf8(" 中止"));
  EXPECT_FALSE(stop->isVisible());

  const int n = env.vlm().BeginProgress(25000, 5000);
  EXPECT_EQ(n, 3);
  EXPECT_TRUE(w.progressBar()->isVisible());
  EXPECT_EQ(w.progressBar()->maximum(), 8333);
  env.vlm().BeginStoppable();
  EXPECT_TRUE(stop->isVisible());
  EXPECT_FALSE(w.findAction(QStringLiteral("tbExit"))->isEnabled());
  EXPECT_FALSE(w.findAction(QStringLiteral("mmExit"))->isEnabled());
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(w.isVisible());

  stop->trigger();
  EXPECT_TRUE(env.vlm().StopRequested);
  env.vlm().EndStoppable();
  env.vlm().EndProgress();
  EXPECT_FALSE(stop->isVisible());
  EXPECT_FALSE(w.progressBar()->isVisible());
  EXPECT_TRUE(w.findAction(QStringLiteral("tbExit"))->isEnabled());
  EXPECT_TRUE(w.close());
}

}  // namespace
}  // namespace zelq
