/*
 * Drives the real-time fetch of the started program, first through the main window's menu action
 * and then on a window the test builds itself. The first test lays a generated racing day in the
 * JV-Link folder, triggers the action and reads the window from a zero timer while the action
 * still runs, then checks the store and the messages. The second asks for a race with no data and
 * expects the window to stay up until it is closed.
 */
#include "intake/ui/ent_jvrd_window.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "../../app/ui/started_program.h"
#include "app/tvlm.h"
#include "app/ui/main_window.h"
#include "devtools/jv_folder_writer.h"
#include "devtools/season_generator.h"
#include "foundation/file_system.h"
#include "foundation/number_parse.h"
#include "intake/realtime_fetch.h"

namespace zelq {
namespace {

// The real-time window shown now, nullptr when none.
QWidget* ShownFetchWindow() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QStringLiteral("fmEntJVRD") && w->isVisible()) return w;
  }
  return nullptr;
}

TEST(RealtimeWindowTest, RealtimeCommandFetchesTodaysResultsInItsWindowWhichThenCloses) {
  // Today is the season's first racing day; the JV-Link folder has its results.
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
  ASSERT_TRUE(season.problem.empty()) << season.problem;
  std::string date, day;
  for (const devtools::JvDataFile& f : season.files) {
    // A file is named by its kind and eight date digits, so a name such as RA20240106 gives
    // 20240106; the first RA file sets the day.
    if (f.kind == "RA" && date.empty()) date = f.name.substr(2, 8);
  }
  for (const devtools::JvDataFile& f : season.files) {
    if ((f.kind == "RA" || f.kind == "SE" || f.kind == "HR") && f.name == f.kind + date) {
      day += f.records;
    }
  }
  ASSERT_FALSE(day.empty());
  test::StartedProgram env(true, {StrToIntZ(date.substr(0, 4)), StrToIntZ(date.substr(4, 2)),
                                  StrToIntZ(date.substr(6, 2)), 17, 0, 0, 0});
  std::string error;
  ASSERT_TRUE(devtools::WriteSeasonFolder(RealFileSystem(), season, env.jvFolder(), &error)) << error;
  std::filesystem::create_directories(env.jvFolder() / "realtime/0B12");
  test::WriteAll(env.jvFolder() / ("realtime/0B12/" + date + ".txt"), day);
  // The race ID is the 16 characters from offset 11 of the first record. The store must not hold
  // the race yet, or the check after the fetch would prove nothing.
  const std::string raceId = day.substr(11, 16);
  ASSERT_TRUE(env.vlm().GetDayRaceRecords(raceId).empty());

  QString caption, stop;
  bool stopEnabled = false;
  // Queued before the trigger, because the window is gone again when trigger() returns. If no
  // window were up, the strings would stay empty and the checks below would fail.
  QTimer::singleShot(0, [&] {
    if (QWidget* w = ShownFetchWindow()) {
      caption = w->windowTitle();
      auto* button = w->findChild<QPushButton*>(QStringLiteral("btnStop"));
      stop = button->text();
      stopEnabled = button->isEnabled();
    }
  });
  env.window().findAction(QStringLiteral("mmEntJvRealtime"))->trigger();
  EXPECT_EQ(caption, QString::fromUtf8("リアルタイムデータのダウンロード"));
  EXPECT_EQ(stop, QString::fromUtf8(" 中止"));
  EXPECT_TRUE(stopEnabled);
  EXPECT_EQ(ShownFetchWindow(), nullptr);
  EXPECT_FALSE(env.vlm().GetDayRaceRecords(raceId).empty());
  // One message says what came.
  ASSERT_EQ(env.messenger().texts().size(), 1u);
  EXPECT_TRUE(env.messenger().texts()[0].starts_with(SJ(u8"速報データを登録しました ( "))) << env.messenger().texts()[0];
}

TEST(RealtimeWindowTest, RealtimeWindowCanStayOpenForItsCaller) {
  test::StartedProgram env;  // its JV-Link folder offers nothing
  ASSERT_TRUE(env.vlm().JvLinkRecognised);
  EntJvrdWindow window(&env.window());
  window.SetRequest(11, "2024060105030811");  // nothing offered for the race
  // Set before the fetch, since the fetch is over by the time RealtimeFetch returns.
  window.SetKeepOpen(true);
  EXPECT_EQ(window.RealtimeFetch(), kRealtimeNoData);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.stopButton()->isEnabled());
  window.close();
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace zelq
