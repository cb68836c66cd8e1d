#include "intake/ui/ent_jvrd_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/main_window.h"
#include "app/ui/register_intake_screens.h"
#include "foundation/number_parse.h"
#include "intake/realtime_fetch.h"
#include "intake_fixture.h"

namespace zelq {
namespace {

using test::IntakeTest;

// The real-time window shown now, nullptr when none.
QWidget* ShownFetchWindow() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QStringLiteral("fmEntJVRD") && w->isVisible()) return w;
  }
  return nullptr;
}

TEST_F(IntakeTest, RealtimeCommandFetchesTodaysResultsInItsWindowWhichThenCloses) {
  // Today is the season's first racing day; the local JV-Link has its results.
  const devtools::GeneratedSeason& season = WriteSmallSeason();
  std::string date, day;
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind == "RA" && date.empty()) date = f.name.substr(2, 8);
  }
  for (const devtools::JvDataFile& f : season.files) {
    if ((f.kind == "RA" || f.kind == "SE" || f.kind == "HR") && f.name == f.kind + date) {
      day += f.records;
    }
  }
  ASSERT_FALSE(day.empty());
  PutJvFile("realtime/0B12/" + date + ".txt", day);
  env_.clock().Set({StrToIntZ(date.substr(0, 4)), StrToIntZ(date.substr(4, 2)),
                    StrToIntZ(date.substr(6, 2)), 17, 0, 0, 0});
  vlm().UpdateToday();
  ASSERT_TRUE(vlm().CheckJvLink());
  const std::string raceId = day.substr(11, 16);
  ASSERT_TRUE(vlm().GetDayRaceRecords(raceId).empty());

  MainWindow window;
  RegisterIntakeScreens(vlm().Screens());
  InstallRealtimeWindow(&window);
  QString caption, stop;
  bool stopEnabled = false;
  QTimer::singleShot(0, [&] {
    if (QWidget* w = ShownFetchWindow()) {
      caption = w->windowTitle();
      auto* button = w->findChild<QPushButton*>(QStringLiteral("btnStop"));
      stop = button->text();
      stopEnabled = button->isEnabled();
    }
  });
  window.findAction(QStringLiteral("mmEntJvRealtime"))->trigger();
  EXPECT_EQ(caption, QString::fromUtf8("リアルタイムデータのダウンロード"));
  EXPECT_EQ(stop, QString::fromUtf8(" 中止"));
  EXPECT_TRUE(stopEnabled);
  EXPECT_EQ(ShownFetchWindow(), nullptr);
  EXPECT_FALSE(vlm().GetDayRaceRecords(raceId).empty());
  EXPECT_TRUE(env_.messenger().texts().empty());
  RemoveRealtimeWindow();
}

TEST_F(IntakeTest, RealtimeWindowCanStayOpenForItsCaller) {
  vlm().JvLinkRecognised = true;
  EntJvrdWindow window;
  window.SetRequest(11, "2024060105030811");  // nothing offered for the race
  window.SetKeepOpen(true);
  EXPECT_EQ(window.RealtimeFetch(), kRealtimeNoData);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.stopButton()->isEnabled());
  window.close();
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace zelq
