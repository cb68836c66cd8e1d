#include "app/ui/main_menus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <memory>

#include "app/command_registry.h"
#include "app/screen_registry.h"
#include "app/ui/main_progress.h"
#include "app/ui/main_window.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "intake/ui/ent_jvsd_dialog.h"
#include "screens/racelist/ui/dlog_date_edit8.h"
#include "screens/racelist/ui/dlog_ent_date_r_dialog.h"
#include "session_fixture.h"
#include "started_program.h"
#include "store/file_registration.h"
#include "support/paint_counter.h"

namespace zelq {
namespace {

TEST(MainMenus, RegistrationCommandsOpenTheRegisteredWindowInTheirMode) {
  test::StartedProgram env;  // its settings name a JV-Link folder
  ASSERT_TRUE(env.vlm().JvLinkRecognised);
  std::vector<int> modes;
  std::vector<QWidget*> owners;
  for (const char* name : {"mmEntJvDiff", "mmEntJvWeek", "mmEntJvSetup", "mmEntJvSetup15"}) {
    QAction* a = env.window().findAction(QString::fromLatin1(name));
    ASSERT_NE(a, nullptr) << name;
    test::AnswerModal<EntJvsdDialog>([&](EntJvsdDialog* d) {
      modes.push_back(d->mode());
      owners.push_back(d->parentWidget());
      d->close();
    });
    a->trigger();
  }
  EXPECT_EQ(modes, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(owners, std::vector<QWidget*>(4, &env.window()));
  EXPECT_TRUE(env.messenger().texts().empty());
}

TEST(MainMenus, RegistrationWithoutJvLinkOffersTheDataServiceInstead) {
  test::StartedProgram env(false);
  // The start asked once already.
  ASSERT_EQ(env.messenger().texts().size(), 1u);
  EXPECT_FALSE(env.vlm().JvLinkRecognised);
  // A registration window that opened anyway is counted and closed (the
  // count outlives the test if none opens).
  auto opened = std::make_shared<int>(0);
  test::AnswerModal<EntJvsdDialog>(
      [opened](EntJvsdDialog* d) {
        ++*opened;
        d->close();
      },
      200);
  env.messenger().Script(Answer::kNo);
  env.window().findAction(QStringLiteral("mmEntJvSetup"))->trigger();
  test::Settle(env.window(), 300);
  EXPECT_EQ(*opened, 0);
  ASSERT_EQ(env.messenger().texts().size(), 2u);
  EXPECT_NE(env.messenger().texts()[1].find("JV-Link"), std::string::npos);
}

TEST(MainMenus, TheMenusComeFromTheCommandRegistry) {
  test::StartedProgram env;
  int runs = 0;
  EXPECT_TRUE(Commands().Add({"mmTestCommand", 7, SJ(u8"テスト(&Z)"), SJ(u8"試す"), false, false,
                              [&](const OpenContext& c) { runs += c.owner == &env.window(); }}));
  EXPECT_FALSE(
      Commands().Add({"mmTestCommand", 7, "", "", false, false, [](const OpenContext&) {}}));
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
  test::StartedProgram env;
  QString request;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == QStringLiteral("fmEntJVRD") && w->isVisible()) {
        request = w->findChild<QLabel*>(QStringLiteral("lbStatus"))->text();
      }
    }
  });
  env.window().findAction(QStringLiteral("mmEntJvRealtime"))->trigger();
  // Kind 1 (results) of today.
  EXPECT_EQ(request, QStringLiteral("1 : 20240601"));
}

TEST(MainMenus, CommandsOpenTheirScreens) {
  test::StartedProgram env;
  // "期間指定レース収支検索" asks its period first, from 1 January to today;
  // a cancelled period leaves no window and says nothing.
  std::string from, to;
  test::AnswerModal<TfmEntDateR>([&](TfmEntDateR* d) {
    from = d->edit(EntDateRModel::kStart)->date();
    to = d->edit(EntDateRModel::kEnd)->date();
    d->button("spbCancel")->click();
  });
  env.window().findAction(QStringLiteral("mmPlogPeriod"))->trigger();
  EXPECT_EQ(from, "20240101");
  EXPECT_EQ(to, "20240601");
  EXPECT_TRUE(env.window().mdiArea()->subWindowList().isEmpty());
  EXPECT_TRUE(env.messenger().texts().empty());
  // The settings command opens its dialog.
  QString settings;
  test::AnswerModal<QDialog>([&](QDialog* d) {
    settings = d->windowTitle();
    d->reject();
  });
  env.window().findAction(QStringLiteral("mnSetEnv"))->trigger();
  EXPECT_EQ(settings, QStringLiteral("環境設定"));
  EXPECT_TRUE(env.messenger().texts().empty());
  // A built one opens its screen: the file registration asks for its file,
  // and a cancelled choice says nothing.
  QString title;
  test::AnswerModal<QFileDialog>([&](QFileDialog* d) {
    title = d->windowTitle();
    d->close();
  });
  env.window().findAction(QStringLiteral("mmEntFromFile"))->trigger();
  EXPECT_EQ(title, ToQString(RegisterFileDialogTitle()));
  EXPECT_TRUE(env.messenger().texts().empty());
}

TEST(MainMenus, DeveloperMenuOnlyInDeveloperMode) {
  test::StartedProgram env;
  EXPECT_FALSE(env.window().developerMenu()->menuAction()->isVisible());
  env.window().SetDeveloperMode(true);
  EXPECT_TRUE(env.window().developerMenu()->menuAction()->isVisible());
}

// The bar paints at once (and with it whatever else of the main window waits
// to be painted) at most every MainProgress::kStepMs; sooner, it takes its
// last position and a step back without painting, to be painted with the
// window's next painting.
TEST(MainWindowStatus, ProgressPaintsAtOnceOnlyAfterAPause) {
  test::StartedProgram env;
  MainWindow& w = env.window();
  w.show();
  QProgressBar* bar = w.progressBar();
  env.vlm().BeginProgress(100, 0);
  QCoreApplication::processEvents();
  test::PaintCounter counter;
  bar->installEventFilter(&counter);
  EXPECT_EQ(bar->value(), 0);
  for (int i = 1; i < 100; ++i) env.vlm().SetProgressPosition(i);
  env.vlm().SetProgressPosition(100);
  EXPECT_EQ(bar->value(), 100);
  env.vlm().SetProgressPosition(10);
  EXPECT_EQ(bar->value(), 10);
  EXPECT_EQ(counter.paints, 0) << "a quick step painted the window at once";
  QThread::msleep(MainProgress::kStepMs + 10);
  env.vlm().SetProgressPosition(12);
  EXPECT_EQ(bar->value(), 12);
  EXPECT_EQ(counter.paints, 1) << "a step after a pause waits for the event loop";
  env.vlm().SetProgressPosition(100);
  EXPECT_EQ(bar->value(), 100);
  EXPECT_EQ(counter.paints, 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, 2) << "the waiting step was not painted";
  env.vlm().EndProgress();
  EXPECT_FALSE(bar->isVisible());
}

TEST(MainWindowStatus, StoppableJobShowsStopAndRefusesClosing) {
  test::StartedProgram env;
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
  env.messenger().Script(Answer::kYes);  // "ZELQ を終了しますか？"
  EXPECT_TRUE(w.close());
}

}  // namespace
}  // namespace zelq
