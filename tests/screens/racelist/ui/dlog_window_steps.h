// Steps the race list's window tests share: a generated season stored, from
// the main window to the race-day menu of the next racing day, from that menu
// to the list of every runner of the day, and the items of the tally's kind
// menus.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QToolButton>

#include <functional>
#include <string_view>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "support/batched_records.h"
#include "support/shared_season.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "devtools/season_generator.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/ui/dlog_s1_dialog.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
class DdenWindow;
}

namespace zelq::test {

// The races, runners and payouts of the generated season of 2024 stored,
// with the racing calendar read again; `each` sees every stored record with
// its file, for what a test wants to know of the season.
inline void StoreRaceSeason(TVLM& v,
                            const std::function<void(const devtools::JvDataFile&, std::string_view)>& each = {}) {
  const devtools::GeneratedSeason& season = SharedSeason(2024, {1, true});
  ASSERT_EQ(season.problem, "");
  test::BatchedRecords batched(v);
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "RA" && f.kind != "SE" && f.kind != "HR") continue;
    devtools::ForEachRecord(f, [&](std::string_view r) {
      EXPECT_GE(batched.Dispatch(r), 1);
      if (each) each(f, r);
    });
  }
  batched.Finish();
  v.CloseStoreFiles();
  v.LoadCalendar();
}

// The race-day menus open after "mmDenma" with the preset day chosen.
// (A template so that tests whose list headers clash with the race-day
// menu's can use the other steps.)
template <class Day = DdenWindow>
std::vector<Day*> OpenRaceDayMenus(AppSession& s) {
  ChooseNextItem();
  s.window().findAction(QStringLiteral("mmDenma"))->trigger();
  Settle(s.window());
  return ChildWindows<Day>(s);
}

// The newest race list window in the workspace, or nullptr.
inline TfmDlog* NewestDlog(AppSession& s) {
  TfmDlog* w = nullptr;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* d = qobject_cast<TfmDlog*>(sub)) w = d;
  }
  return w;
}

// "レース検索" with the conditions as they stand and the range dialog
// cancelled: an empty list window waiting for "継続/再検索", or nullptr.
inline TfmDlog* OpenEmptySearch(AppSession& s) {
  AnswerModal<TfmSrDlog>([](TfmSrDlog* d) {
    AnswerModal<TfmDlogS1>([](TfmDlogS1* r) { r->reject(); });
    d->button("spbNextRange")->click();
  });
  s.window().findAction(QStringLiteral("mmRaceSearch"))->trigger();
  Settle(s.window());
  return NewestDlog(s);
}

// A search with the conditions as they stand, then "継続/再検索": the
// winners back from today, answering "no more" after the first three-month
// gap.
template <class Program>
TfmDlog* OpenWinnersBackFromToday(Program& p) {
  TfmDlog* w = OpenEmptySearch(p.session());
  if (w == nullptr) return nullptr;
  p.messenger().Script(Answer::kNo);
  w->executeButton()->click();
  Settle(p.window());
  return w;
}

// Closes every window of the workspace, the lists without asking (their rows
// dropped first), so a suite's next test starts from the bare main window.
inline void CloseWindowsUnasked(AppSession& s) {
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmDlog*>(sub)) w->search().Rows.clear();
  }
  s.window().mdiArea()->closeAllSubWindows();
  Settle(s.window());
}

// The list of every runner of `day` from its "mmDlog" item; nullptr when the
// item is missing or no list opened.
template <class Day>
TfmDlog* OpenDayList(AppSession& s, Day* day) {
  QAction* all = day->template findChild<QAction*>(QStringLiteral("mmDlog"));
  if (all == nullptr) return nullptr;
  all->trigger();
  Settle(s.window());
  return NewestDlog(s);
}

// The item `caption` of `menu`, or nullptr.
inline QAction* MenuItem(QMenu* menu, const char8_t* caption) {
  for (QAction* a : menu->actions()) {
    if (a->text() == Q(caption)) return a;
  }
  return nullptr;
}

// The item `caption` of the menu under the tally's tool button `button`
// ("馬データ▼" and the like), or nullptr.
inline QAction* SumKindItem(DlogSumView* view, const char8_t* button, const char8_t* caption) {
  for (QToolButton* b : view->findChildren<QToolButton*>()) {
    if (b->text() != Q(button) || b->menu() == nullptr) continue;
    if (QAction* a = MenuItem(b->menu(), caption)) return a;
  }
  return nullptr;
}

}  // namespace zelq::test
