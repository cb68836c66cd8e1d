// The program from its first start to a filled store, on the offscreen
// platform: a temporary configuration and data folder, a generated sample,
// the registration started from the menu, the status read back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "app/plain_services.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "app/ui/menu_panel.h"
#include "devtools/jv_folder_writer.h"
#include "devtools/season_generator.h"
#include "foundation/clock.h"
#include "foundation/file_system.h"
#include "intake/ui/ent_jvsd_dialog.h"
#include "register_screens.h"
#include "session_fixture.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

// Adds a small generated season to the session fixture. The tests write it to disk in one of two
// forms, register it through a menu action of a running session, and read the result from the
// status text and the data folder. The season is made in the constructor, so each test has its own
// copy.
class FirstRunTest : public test::SessionFixture {
 protected:
  FirstRunTest() {
    season_ = devtools::GenerateSeason(2023, devtools::SeasonOptions{.small = true});
  }
  // Forwards to the helper in the test namespace, so that a test can pass a lambda and name just
  // the dialog type.
  template <class T>
  static void AnswerModal(std::function<void(T*)> answer) {
    test::AnswerModal<T>(answer);
  }
  devtools::GeneratedSeason season_;
};

// Covers the developer's way in: the whole season as one text file, picked in a file dialog. The
// store must be empty before the action and filled after it.
TEST_F(FirstRunTest, DeveloperRegistrationFromAFileFillsTheStoreAndTheStatus) {
  const fs::path file = dir_ / "season.txt";
  std::string error;
  ASSERT_TRUE(devtools::WriteSeasonFile(RealFileSystem(), season_, file, &error)) << error;

  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({"-developer"}));
  s.window().show();
  EXPECT_TRUE(Status(s).contains(QString::fromUtf8("登録されているデータはありません")));
  EXPECT_EQ(s.window().statusText()->text(), QString::fromUtf8("登録されているデータはありません"));

  // Has to be in place before trigger(), which blocks while the file dialog is open.
  AnswerModal<QFileDialog>([&](QFileDialog* d) {
    d->selectFile(QString::fromStdString(file.string()));
    // accept() is protected in QFileDialog, so it is called by name through the meta-object
    // system.
    QMetaObject::invokeMethod(d, "accept");
  });
  s.window().findAction(QStringLiteral("mmEntFromFile"))->trigger();

  // The registration has finished when trigger() returns, so the status can be checked without
  // waiting.
  EXPECT_FALSE(Status(s).contains(QString::fromUtf8("登録されているデータはありません")));
  EXPECT_TRUE(Status(s).contains(QString::fromUtf8("登録済みの開催日 : "))) << Status(s).toStdString();
  EXPECT_TRUE(s.window().statusText()->text().startsWith(QString::fromUtf8("登録済みの開催日")));
  EXPECT_GT(s.vlm().KisiTable.size(), 0u);
  EXPECT_FALSE(fs::is_empty(dir_ / "DATA/SE_DATA"));
  EXPECT_TRUE(fs::exists(dir_ / "DATA/CALENDAR.DAT"));
}

// Covers the user's way in: the season as a JV-Link data folder, registered by the setup dialog.
TEST_F(FirstRunTest, SetupRegistrationFromTheMenuFillsTheStoreAndTheStatus) {
  const fs::path jv = dir_ / "jv";
  std::string error;
  ASSERT_TRUE(devtools::WriteSeasonFolder(RealFileSystem(), season_, jv, &error)) << error;
  fs::create_directories(dir_ / "config");
  // Naming the folder before the start lets the session recognise JV-Link, which is why no
  // question is expected below.
  test::WriteAll(dir_ / "config/ZELQ.INI", "[ENTD]\r\nJvDataDir=" + jv.string() + "/\r\n");

  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  EXPECT_TRUE(fs::is_directory(dir_ / "DATA/SE_DATA"));
  EXPECT_TRUE(s.vlm().JvLinkRecognised);
  EXPECT_TRUE(messenger_.texts().empty());
  EXPECT_EQ(s.window().statusText()->text(), QString::fromUtf8("登録されているデータはありません"));
  EXPECT_EQ(s.window().dateText()->text(), QString::fromUtf8("2024年 6月 1日"));

  AnswerModal<EntJvsdDialog>([&](EntJvsdDialog* d) {
    // The menu action must open the shared registration dialog in its setup mode.
    EXPECT_EQ(d->mode(), 3);
    // Runs the registration inside the open dialog; closing it afterwards lets trigger() return.
    d->spbExecuteClick();
    d->close();
  });
  s.window().findAction(QStringLiteral("mmEntJvSetup"))->trigger();

  EXPECT_TRUE(s.window().statusText()->text().startsWith(QString::fromUtf8("登録済みの開催日 : 4日")))
      << s.window().statusText()->text().toStdString();
  EXPECT_TRUE(Status(s).contains(QString::fromUtf8("騎手 : 150人")));
  EXPECT_FALSE(fs::is_empty(dir_ / "DATA/SE_DATA"));
  EXPECT_FALSE(fs::is_empty(dir_ / "DATA/UM_DATA"));

  // A fallback answers whatever the exit asks, without a scripted answer for each question.
  messenger_.set_fallback(Answer::kYes);
  EXPECT_TRUE(s.window().close());
  const std::string ini = test::ReadAll(dir_ / "config/ZELQ.INI");
  EXPECT_NE(ini.find("JvDataDir="), std::string::npos);
  // Saving must keep the JvDataDir entry the test wrote and add the data folder that this first
  // start created.
  EXPECT_NE(ini.find("VelmorDir="), std::string::npos);
}

}  // namespace
}  // namespace zelq
