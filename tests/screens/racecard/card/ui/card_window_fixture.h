#pragma once
// A race card window of a started program: the card day of the race-day
// fixture stored for today (2024-06-01), its race-day menu opened through
// "ファイル" > "出馬表" on today in the day chooser and a card opened from it;
// or the first card of a small generated season.

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "../../../raceday/dden_race_day_fixture.h"
#include "support/batched_records.h"
#include "support/shared_season.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "devtools/season_generator.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"

namespace zelq::test {

// The card of race `index` of today's race-day menu; nullptr when none.
inline TMden* OpenTodaysCard(AppSession& s, int index) {
  StoreCardDay("20240601");
  ChooseNextItem();  // today
  s.window().findAction(QStringLiteral("mmDenma"))->trigger();
  Settle(s.window());
  const std::vector<DdenWindow*> menus = ChildWindows<DdenWindow>(s);
  if (menus.size() != 1 || !menus[0]->core().OpenRaceCard(index, 0)) return nullptr;
  QApplication::processEvents();
  const std::vector<TMden*> cards = ChildWindows<TMden>(s);
  return cards.size() == 1 ? cards[0] : nullptr;
}

// A small generated season stored as a registration stores it; the card of
// the first race of its oldest day (or of the day on chooser line `line`,
// newest first), opened through "出馬表" and the menu (`menu` gets the
// race-day menu when given). Nullptr when none opened. `options` are the
// generated season's (a small one unless given).
inline TMden* OpenGeneratedCard(AppSession& s, TDden** menu = nullptr, int line = -1,
                                devtools::SeasonOptions options = {.small = true}) {
  const devtools::GeneratedSeason& season = SharedSeason(2023, options);
  EXPECT_TRUE(season.problem.empty()) << season.problem;
  test::BatchedRecords batched(s.vlm());
  for (const devtools::JvDataFile& f : season.files) {
    devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
  }
  batched.Finish();
  s.vlm().CloseStoreFiles();
  AnswerModal<QDialog>([line](QDialog* d) {
    ChooseLine(d, line);
    d->accept();
  });
  s.window().findAction(QStringLiteral("mmDenma"))->trigger();
  Settle(s.window());
  const std::vector<DdenWindow*> menus = ChildWindows<DdenWindow>(s);
  if (menus.size() != 1 || !menus[0]->core().OpenRaceCard(0, 0)) return nullptr;
  if (menu != nullptr) *menu = &menus[0]->core();
  QApplication::processEvents();
  const std::vector<TMden*> cards = ChildWindows<TMden>(s);
  return cards.size() == 1 ? cards[0] : nullptr;
}

// Selects the first tab of `w` whose columns split into a left grid and a
// right grid of more than one column; its index, or -1 when none does.
inline int SelectSplitTab(TMden* w) {
  const RaceCard& card = w->card();
  for (int t = 0; t < w->tabs()->count(); ++t) {
    w->SelectTab(t);
    if (card.columns.splitCount > 0 && card.columns.count > card.columns.splitCount + 1) return t;
  }
  return -1;
}

}  // namespace zelq::test
