#pragma once
// A results window of a started program: 東京 1R of 2024-06-01 (three
// runners, a stored result) opened from today's race-day menu, which
// "ファイル" > "出馬表" opens on today in the day chooser.

#include <QAction>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "../../../raceday/dden_race_day_fixture.h"
#include "../results_store_fixture.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/results/race/ui/results_window.h"

namespace zelq::test {

// The results window of that race; nullptr when it did not open.
inline TfmDsei* OpenTodaysResults(AppSession& s) {
  StoreCardDay("20240601");
  StoreResultRace("2024060105030101", '7', 3);
  ChooseNextItem();  // today
  s.window().findAction(QStringLiteral("mmDenma"))->trigger();
  Settle(s.window());
  const std::vector<DdenWindow*> menus = ChildWindows<DdenWindow>(s);
  if (menus.size() != 1 || menus[0]->core().OpenResultsAt(0) != 0) return nullptr;
  Settle(s.window());
  const std::vector<TfmDsei*> results = ChildWindows<TfmDsei>(s);
  return results.size() == 1 ? results[0] : nullptr;
}

}  // namespace zelq::test
