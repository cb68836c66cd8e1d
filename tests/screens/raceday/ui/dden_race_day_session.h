#pragma once
// The race-day menu of a program started as main starts it, opened on today's
// card day (2024-06-01) the way the user opens it: "ファイル" > "出馬表",
// today chosen in the day chooser.

#include <QAction>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

#include "../dden_race_day_fixture.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "screens/raceday/ui/dden_window.h"
#include "../../../app/ui/session_fixture.h"

namespace zelq::test {

// Starts the program of `s` (its settings file written before, if any),
// stores the card day as today's and opens the race-day menu on it; the
// menu's window, null when none opened.
inline DdenWindow* OpenTodaysRaceDay(AppSession& s) {
  EXPECT_TRUE(s.Start({}));
  s.window().show();
  // The main window at its designed size, wider than the test's screen.
  s.window().resize(1024, 720);
  StoreCardDay("20240601");
  ChooseNextItem();  // today
  s.window().findAction(QStringLiteral("mmDenma"))->trigger();
  Settle(s.window());
  const std::vector<DdenWindow*> menus = ChildWindows<DdenWindow>(s);
  return menus.empty() ? nullptr : menus.front();
}

}  // namespace zelq::test
