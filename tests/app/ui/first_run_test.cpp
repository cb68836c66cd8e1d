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

#include "app/clock.h"
#include "app/plain_services.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "app/ui/menu_panel.h"
#include "devtools/jv_folder_writer.h"
#include "devtools/season_generator.h"
#include "foundation/file_system.h"
#include "session_fixture.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

class FirstRunTest : public test::SessionFixture {
 protected:
  FirstRunTest() {
    season_ = devtools::GenerateSeason(2023, devtools::SeasonOptions{.small = true});
  }
  // Answers the next modal window of type T with `answer` once it is open.
  template <class T>
  static void AnswerModal(std::function<void(T*)> answer) {
    QTimer::singleShot(0, qApp, [answer] {
      auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
      if (w == nullptr) {
        AnswerModal<T>(answer);  // not open yet
        return;
      }
      answer(w);
    });
  }
  // With ZELQ_SCREENSHOT_DIR set, the window is saved there as <name>.png
  // (how the pictures of the README are made).
  static void Screenshot(AppSession& s, const char* name) {
    const QByteArray dir = qgetenv("ZELQ_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QApplication::processEvents();
    s.window().grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') +
                           QString::fromLatin1(name) + QStringLiteral(".png"));
  }

  devtools::GeneratedSeason season_;
};

TEST_F(FirstRunTest, DeveloperRegistrationFromAFileFillsTheStoreAndTheStatus) {
  const fs::path file = dir_ / "season.txt";
  std::string error;
  ASSERT_TRUE(devtools::WriteSeasonFile(RealFileSystem(), season_, file, &error)) << error;

  AppSession s(clock_, &messenger_);
  ASSERT_TRUE(s.Start({"-developer"}));
  s.window().show();
  EXPECT_TRUE(Status(s).contains(QString::fromUtf8("登録されているデータはありません")));
  EXPECT_EQ(s.window().statusText()->text(), QString::fromUtf8("登録されているデータはありません"));
  Screenshot(s, "file-before");

  AnswerModal<QFileDialog>([&](QFileDialog* d) {
    d->selectFile(QString::fromStdString(file.string()));
    QMetaObject::invokeMethod(d, "accept");
  });
  s.window().findAction(QStringLiteral("mmEntFromFile"))->trigger();

  EXPECT_FALSE(Status(s).contains(QString::fromUtf8("登録されているデータはありません")));
  EXPECT_TRUE(Status(s).contains(QString::fromUtf8("登録済みの開催日 : "))) << Status(s).toStdString();
  EXPECT_TRUE(s.window().statusText()->text().startsWith(QString::fromUtf8("登録済みの開催日")));
  EXPECT_GT(s.vlm().KisiTable.size(), 0u);
  Screenshot(s, "file-after");
  EXPECT_FALSE(fs::is_empty(dir_ / "DATA/SE_DATA"));
  EXPECT_TRUE(fs::exists(dir_ / "DATA/CALENDAR.DAT"));
}

}  // namespace
}  // namespace zelq
