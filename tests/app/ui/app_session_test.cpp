/*
 * Runs whole program sessions in a temporary folder: construct an AppSession, call Start, use the
 * window, close it, then look at the settings and data files or start again. Most persistence
 * tests put each run in a block of its own, so that one session has ended before the next reads
 * what it left. Questions go to a recording messenger. A scripted answer is meant for the next
 * question, so the yes for the exit is scripted after Start, which may itself ask about JV-Link.
 * The last test leaves AppSession out and checks the guard against a second running program.
 */
#include "app/ui/app_session.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <filesystem>

#include "app/data_folder_setup.h"
#include "app/plain_services.h"
#include "app/startup_steps.h"
#include "app/tvlm.h"
#include "app/ui/main_window.h"
#include "app/ui/menu_panel.h"
#include "app/ui/single_instance.h"
#include "foundation/clock.h"
#include "foundation/cp932.h"
#include "foundation/help_links.h"
#include "foundation/settings_sections.h"
#include "foundation/sjis_literal.h"
#include "register_screens.h"
#include "session_fixture.h"
#include "support/folder_lock_holder.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

class SessionTest : public test::SessionFixture {
 protected:
  // Looks at visible top-level dialogs, so one that was built but is hidden does not count.
  static bool AnyDialogOpen() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (qobject_cast<QDialog*>(w) != nullptr && w->isVisible()) return true;
    }
    return false;
  }
};

TEST_F(SessionTest, FirstStartSetsUpTheDataFolderAndExitSavesTheSettings) {
  {
    AppSession s(clock_, RegisterScreens, &messenger_);
    messenger_.Script(Answer::kNo);  // no JV-Link folder yet: not to the web site
    ASSERT_TRUE(s.Start({}));
    for (std::string_view sub : DataSubFolders()) {
      EXPECT_TRUE(fs::is_directory(dir_ / "DATA" / std::string(sub))) << sub;
    }
    s.window().show();
    QApplication::processEvents();
    EXPECT_FALSE(AnyDialogOpen());
    ASSERT_EQ(messenger_.texts().size(), 1u);
    EXPECT_NE(messenger_.texts()[0].find(SJ(u8"データ提供サービスのホームページを表示しますか？")),
              std::string::npos);
    EXPECT_FALSE(s.vlm().JvLinkRecognised);
    EXPECT_EQ(s.window().dateText()->text(), QString::fromUtf8("2024年 6月 1日"));
    EXPECT_TRUE(Status(s).contains(QString::fromUtf8("登録されているデータはありません")));
    EXPECT_TRUE(fs::is_directory(dir_ / "config"));

    messenger_.Script(Answer::kYes);
    // close() asks the exit question and, on yes, saves the settings; the file is read after the
    // session has ended.
    EXPECT_TRUE(s.window().close());
    ASSERT_EQ(messenger_.texts().size(), 2u);
    EXPECT_EQ(messenger_.texts()[1], SJ(u8"ZELQ を終了しますか？"));
  }
  const std::string ini = test::ReadAll(dir_ / "config/ZELQ.INI");
  EXPECT_NE(ini.find("VelmorDir=" + PathToSjis(dir_ / "DATA") + "/"), std::string::npos) << ini;
  // A later start finds the folder and asks nothing else.
  RecordingMessenger again;
  again.set_fallback(Answer::kNo);
  AppSession s(clock_, RegisterScreens, &again);
  ASSERT_TRUE(s.Start({}));
  // The one remaining question is the one about JV-Link, which is still missing.
  EXPECT_EQ(again.texts().size(), 1u);
}

// The first run lays out the data folder, the second loads a list put there by hand. Deleting the
// file before the exit shows that the saved list comes from memory, and it must match byte for
// byte.
TEST_F(SessionTest, YoungSireListIsLoadedAtTheStartAndSavedAtTheExit) {
  {
    AppSession first(clock_, RegisterScreens, &messenger_);
    ASSERT_TRUE(first.Start({}));
    messenger_.Script(Answer::kYes);
    ASSERT_TRUE(first.window().close());
  }
  const fs::path list = dir_ / "DATA/KT_DATA/KTList2024.IDX";
  const std::string lines = "0012,003,004,01234567,\r\n0009,000,002,07654321," +
                            SJ(u8"テスト") + "\r\n";
  test::WriteAll(list, lines);
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  ASSERT_EQ(s.vlm().YoungSireList.size(), 2u);
  // The number is looked up without its leading zero: 7654321 finds the record that holds
  // 07654321.
  EXPECT_EQ(s.vlm().GetYoungSireName(7654321, nullptr), SJ(u8"テスト"));
  fs::remove(list);  // the exit writes it again from memory
  messenger_.Script(Answer::kYes);
  ASSERT_TRUE(s.window().close());
  EXPECT_EQ(test::ReadAll(list), lines);
}

// A start while another process holds the data folder (a tool registering)
// writes nothing into it at the exit: no young-sire list made from the
// store half registered, which later starts would read instead of building.
TEST_F(SessionTest, ARunStartedWhileAToolRegistersSavesNoYoungSireList) {
  {
    AppSession first(clock_, RegisterScreens, &messenger_);
    ASSERT_TRUE(first.Start({}));
    messenger_.Script(Answer::kYes);
    ASSERT_TRUE(first.window().close());
  }
  const fs::path list = dir_ / "DATA/KT_DATA/KTList2024.IDX";
  fs::create_directories(list.parent_path());
  // The first run may have saved a list, so it is removed; otherwise the check at the end could
  // not tell an old file from a new one.
  fs::remove(list);
  const pid_t tool = test::ChildHoldingTheLock(dir_ / "DATA");
  ASSERT_GT(tool, 0);
  {
    AppSession s(clock_, RegisterScreens, &messenger_);
    ASSERT_TRUE(s.Start({}));
    // Gives the exit something it could save, so a missing file is not just the result of an empty
    // list.
    s.vlm().YoungSireList = {"0012,003,004,01234567,"};
    messenger_.Script(Answer::kYes);
    ASSERT_TRUE(s.window().close());
  }
  // The lock is held until the session has ended, so it covers the start and the exit alike.
  test::EndChild(tool);
  EXPECT_FALSE(fs::exists(list));
}

TEST_F(SessionTest, OnlineHelpChosenDuringARunSurvivesTheRestart) {
  std::string flag = kMainWindowFlagDefault;
  // Index 121 is character 122, the last of the flag string, from which the start takes HelpMode.
  flag[121] = '2';
  fs::create_directories(dir_ / "config");
  test::WriteAll(dir_ / "config/ZELQ.INI", "[MAIN_WINDOW]\r\nWindowFlag=" + flag + "\r\n");
  {
    AppSession s(clock_, RegisterScreens, &messenger_);
    ASSERT_TRUE(s.Start({}));
    ASSERT_EQ(s.vlm().HelpMode, 2);
    // Changes the mode in the running program, not in the settings; the exit has to carry it back
    // into the flag string.
    InitHelp(1);
    messenger_.Script(Answer::kYes);
    ASSERT_TRUE(s.window().close());
  }
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  EXPECT_EQ(s.vlm().HelpMode, 1);
  EXPECT_EQ(s.vlm().HelpFile, "");
  EXPECT_EQ(s.vlm().MainWindow.WindowFlag.At(122), '1');
}

// The main window comes back where it was, and maximised when it was; a
// kept place larger than the screen is fitted to it.
TEST_F(SessionTest, TheMainWindowKeepsItsPlaceAndMaximisedState) {
  // Outlives the first session, because the second compares its window with it.
  QSize kept;
  {
    AppSession s(clock_, RegisterScreens, &messenger_);
    ASSERT_TRUE(s.Start({}));
    s.window().setGeometry(40, 30, 700, 500);  // or as small as it may be
    s.window().show();
    test::Settle(s.window());
    // (no larger than the screen, which is what comes back)
    kept = s.window().size().boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size());
    messenger_.Script(Answer::kYes);
    ASSERT_TRUE(s.window().close());
  }
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  {
    AppSession s(clock_, RegisterScreens, &messenger_);
    ASSERT_TRUE(s.Start({}));
    // The kept size, or as much of it as fits the screen with the window's
    // frame (a border and a title bar at most).
    const QSize back = s.window().size();
    // The restored size may not exceed the kept one and may fall short by up to 16 pixels in width
    // and 48 in height. A kept 700 x 500 thus allows widths of 684 to 700 and heights of 452 to
    // 500.
    EXPECT_TRUE(back.width() <= kept.width() && back.width() >= kept.width() - 16) << back.width();
    EXPECT_TRUE(back.height() <= kept.height() && back.height() >= kept.height() - 48) << back.height();
    EXPECT_FALSE(s.window().windowState() & Qt::WindowMaximized);
    s.window().show();
    s.window().showMaximized();
    test::Settle(s.window());
    messenger_.Script(Answer::kYes);
    ASSERT_TRUE(s.window().close());
  }
  {
    AppSession s(clock_, RegisterScreens, &messenger_);
    ASSERT_TRUE(s.Start({}));
    EXPECT_TRUE(s.window().windowState() & Qt::WindowMaximized);
    EXPECT_EQ(s.vlm().MainWindow.MainMaximized, 1);
    // Plants a place that cannot fit, four screens wide and 300 pixels too high, and saves it
    // directly instead of through the exit.
    s.vlm().MainWindow.MainMaximized = 0;
    s.vlm().MainWindow.MainWidth = available.width() * 4;
    s.vlm().MainWindow.MainHeight = available.height() + 300;
    s.vlm().SaveIniFile();
    // With both callbacks cleared, a close of this window neither asks the exit question nor runs
    // the exit step, so the planted size stays in the file for the next start.
    s.window().CanClose = nullptr;
    s.window().Closed = nullptr;
  }
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  EXPECT_LE(s.window().width(), available.width());
  EXPECT_LE(s.window().height(), available.height());
  // Fitting the size is not enough: the window's position must keep it wholly on the screen as
  // well.
  EXPECT_TRUE(available.contains(s.window().geometry()));
}

TEST_F(SessionTest, ExitRefusedKeepsTheWindowAndWritesNothing) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  messenger_.Script(Answer::kNo);
  EXPECT_FALSE(s.window().close());
  EXPECT_TRUE(s.window().isVisible());
  // Start does not write the settings file, so its absence shows that the refused exit saved
  // nothing.
  EXPECT_FALSE(fs::exists(dir_ / "config/ZELQ.INI"));
  messenger_.Script(Answer::kYes);
  EXPECT_TRUE(s.window().close());
}

// Declines every request. A start that consults it ends with false, so in tests where Start must
// succeed it also proves that the dialog was not needed.
class CancelledDialog final : public DataFolderDialog {
 public:
  bool ChooseDataFolder(const std::string&) override { return false; }
  void ShowCreating(bool) override {}
};

TEST_F(SessionTest, MissingDataFolderWithSettingsAndNoChoiceEndsTheStart) {
  qunsetenv("ZELQ_DATA_DIR");  // the settings file's folder, not the environment's
  fs::create_directories(dir_ / "config");
  test::WriteAll(dir_ / "config/ZELQ.INI",
                 "[VELMOR_ENV]\r\nVelmorDir=" + (dir_ / "gone").string() + "/\r\n");
  CancelledDialog dialog;
  AppSession s(clock_, RegisterScreens, &messenger_, &dialog);
  // The log is asked for because this start ends early; it must be on disk although no main window
  // came up.
  EXPECT_FALSE(s.Start({}, /*logAsked=*/true));
  // The single message is about the missing folder; the start ends before the JV-Link question.
  EXPECT_EQ(messenger_.texts().size(), 1u);
  const std::string log = test::ReadAll(dir_ / "config/StartUp.log");
  EXPECT_NE(log.find("==== START UP LOG ===="), std::string::npos);
  EXPECT_NE(log.find("Data Folder Not Found."), std::string::npos);
}

// A program started on a copied configuration, whose settings file names the
// first program's data folder, opens the folder the environment gives.
TEST_F(SessionTest, TheEnvironmentsDataFolderWinsOverTheSettingsFiles) {
  const fs::path first = dir_ / "first";
  // The folder named in the settings is complete, so it would be accepted if the environment did
  // not win.
  for (std::string_view sub : DataSubFolders()) fs::create_directories(first / std::string(sub));
  fs::create_directories(dir_ / "config");
  test::WriteAll(dir_ / "config/ZELQ.INI", "[VELMOR_ENV]\r\nVelmorDir=" + first.string() +
                                               "/\r\n[ENTD]\r\nJvDataDir=/nowhere/\r\n");
  CancelledDialog dialog;
  {
    AppSession s(clock_, RegisterScreens, &messenger_, &dialog);
    ASSERT_TRUE(s.Start({}));
    EXPECT_EQ(s.vlm().VelmorDir, PathToSjis(dir_ / "DATA") + "/");
    EXPECT_EQ(s.vlm().SeDataDir, PathToSjis(dir_ / "DATA/SE_DATA") + "/");
    EXPECT_EQ(s.vlm().ExDataDir, PathToSjis(dir_ / "DATA/EX_DATA") + "/");  // "%FD" is it too
    // Missing, it is set up as on a first start, without a question about it.
    EXPECT_TRUE(fs::is_directory(dir_ / "DATA/SE_DATA"));
    EXPECT_EQ(messenger_.texts().size(), 1u);  // only that JV-Link is missing
  }
  // Without the variable the settings file's folder holds.
  qunsetenv("ZELQ_DATA_DIR");
  // The session above ended without its window being closed, so the settings file still names the
  // first folder.
  AppSession s(clock_, RegisterScreens, &messenger_, &dialog);
  ASSERT_TRUE(s.Start({}));
  EXPECT_EQ(s.vlm().VelmorDir, PathToSjis(first) + "/");
}

TEST_F(SessionTest, QtsOwnButtonsAndDialogsSpeakJapanese) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  // Built after Start, since the buttons get their texts when they are made and the Japanese ones
  // must be in place by then.
  QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Close);
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8("キャンセル"));
  EXPECT_EQ(box.button(QDialogButtonBox::Close)->text(), QString::fromUtf8("閉じる"));
  QFileDialog files(&s.window());
  // A native dialog would not have the label widgets searched for below.
  files.setOption(QFileDialog::DontUseNativeDialog);
  for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
    auto* label = files.findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(label, nullptr) << name;
    // The pattern matches a text made up wholly of printable ASCII, which is what an untranslated
    // label would be.
    EXPECT_FALSE(label->text().contains(QRegularExpression(QStringLiteral("^[ -~]+$"))))
        << name << ": " << label->text().toStdString();
  }
}

TEST_F(SessionTest, SettingsWithoutADataFolderStillSetItUpSilently) {
  fs::create_directories(dir_ / "config");
  test::WriteAll(dir_ / "config/ZELQ.INI", "[ENTD]\r\nJvDataDir=/nowhere/\r\n");
  CancelledDialog dialog;
  // Answers the JV-Link question, as /nowhere/ is no usable folder.
  messenger_.set_fallback(Answer::kNo);
  AppSession s(clock_, RegisterScreens, &messenger_, &dialog);
  EXPECT_TRUE(s.Start({}));
  EXPECT_TRUE(fs::is_directory(dir_ / "DATA/SE_DATA"));
  EXPECT_EQ(messenger_.texts().size(), 1u);  // only that JV-Link is missing
}

TEST_F(SessionTest, DeveloperSwitchShowsTheDeveloperMenu) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({"-DEVELOPER"}));
  EXPECT_TRUE(s.vlm().DeveloperMode);
  EXPECT_TRUE(s.window().developerMenu()->menuAction()->isVisible());
}

// Three guards with one lock name stand for three starts. The first gets the lock without a
// question, the second is refused and raises the first one's window, and the third is let in
// beside it by a yes.
TEST_F(SessionTest, SecondStartAsksAndOnNoRaisesTheRunningWindow) {
  const std::string name = InstanceLockName(PathToSjis(dir_ / "config") + "/");
  SingleInstance first(name);
  ASSERT_TRUE(MayStart(first, messenger_));
  EXPECT_TRUE(messenger_.texts().empty());
  QWidget running;
  running.showMinimized();
  // From here on a raise request that reaches the first guard acts on this window, which stands in
  // for the main window.
  first.ServeRaise(&running);

  SingleInstance second(name);
  messenger_.Script(Answer::kNo);
  EXPECT_FALSE(MayStart(second, messenger_));
  ASSERT_EQ(messenger_.texts().size(), 1u);
  // No is the preselected button, so a hasty Enter does not start a second program.
  EXPECT_EQ(messenger_.lastFocus(), Answer::kNo);
  QElapsedTimer t;
  // The request is served by this same process, so events must be processed until the window is
  // restored; after two seconds the wait gives up and the check below fails.
  t.start();
  while (running.isMinimized() && t.elapsed() < 2000) QApplication::processEvents();
  EXPECT_FALSE(running.isMinimized());

  SingleInstance third(name);
  messenger_.Script(Answer::kYes);
  EXPECT_TRUE(MayStart(third, messenger_));
}

}  // namespace
}  // namespace zelq
