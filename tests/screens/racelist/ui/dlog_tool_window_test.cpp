// The race list's small commands on the offscreen platform in a started
// program over a generated season: the race-day menu's list of every runner
// of the day; a listed horse put on the check-horse list takes the race's
// date from "ツール(&T)" > "各チェック馬の「チェック日」に当該レースの日付(最新優先)を設定する",
// and the check-horse panel shows it; "馬連ボックス" opens the bet simulation
// over the quinella box of each race's listed runners.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableWidget>
#include <set>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "dlog_window_steps.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/simulation/ui/simx_window.h"
#include "support/batched_records.h"
#include "userdata/check_horse_grid.h"
#include "userdata/check_lists_state.h"
#include "userdata/ui/check_horse_panel.h"

namespace zelq {
namespace {

class DlogToolWindowTest : public test::SessionFixture {
 protected:
  // The small generated season of 2024 with its horses, as a registration stores it.
  static void StoreSeason(TVLM& v) {
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
    EXPECT_EQ(season.problem, "");
    test::BatchedRecords batched(v);
    for (const devtools::JvDataFile& f : season.files) {
      if (f.kind != "RA" && f.kind != "SE" && f.kind != "HR" && f.kind != "UM") continue;
      devtools::ForEachRecord(f, [&](std::string_view r) { EXPECT_GE(batched.Dispatch(r), 1); });
    }
    batched.Finish();
    v.LoadCalendar();
  }
  // The race list of every runner of the last final day, from the race-day menu.
  static TfmDlog* OpenDayList(AppSession& s) {
    const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
    if (days.size() != 1) return nullptr;
    return test::OpenDayList(s, days[0]);
  }
};

TEST_F(DlogToolWindowTest, CheckDatesReachThePanelAndTheSimulationBuysTheListedBoxes) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreSeason(s.vlm());
  TfmDlog* w = OpenDayList(s);
  ASSERT_NE(w, nullptr);
  const std::vector<OS_UD>& rows = w->search().Rows;
  ASSERT_FALSE(rows.empty());

  const std::string horse = rows.front().OSUma.UXCode.str();
  ASSERT_TRUE(CheckHorses().AddCheckHorse(horse, 0));
  auto* panel = s.window().findChild<CheckHorsePanel*>();
  ASSERT_NE(panel, nullptr);
  panel->LayOut();
  ASSERT_EQ(panel->grid()->rowCount(), 1);
  CheckHorses().SetCheckHorseDate(0, "200101");

  QAction* dates = w->findChild<QAction*>(QStringLiteral("mmSetCheckUmaDate"));
  ASSERT_NE(dates, nullptr);
  EXPECT_EQ(qobject_cast<QMenu*>(dates->parent())->title(), Q(u8"ツール(&T)"));
  const size_t said = messenger_.texts().size();
  messenger_.Script(Answer::kYes);
  dates->trigger();
  test::Settle(s.window());
  ASSERT_EQ(messenger_.texts().size(), said + 1);
  EXPECT_EQ(messenger_.texts().back(),
            SJ(u8"各チェック馬の「チェック日」を当該レースの日付に一括変更しますか？"));
  EXPECT_TRUE(w->isEnabled());
  const std::string date = RunDate6(rows.front());
  EXPECT_EQ(CheckHorses().GetCheckHorseDate(0), date);
  // The panel draws the cell and the current row's line from the list.
  EXPECT_EQ(CheckHorseCellOf(1, 5, 0).text, date);
  panel->SelectRow(0);
  const std::string line = FromQString(panel->summaryLabel()->text());
  const std::string jp = "20" + date.substr(0, 2) + SJ(u8"年") +
                         StrFormat("%2d", std::stoi(date.substr(2, 2))) + SJ(u8"月") +
                         StrFormat("%2d", std::stoi(date.substr(4, 2))) + SJ(u8"日");
  EXPECT_NE(line.find(jp), std::string::npos) << line;

  QAction* quinella = w->findChild<QAction*>(QStringLiteral("mmSimx_3"));
  ASSERT_NE(quinella, nullptr);
  EXPECT_EQ(quinella->text(), Q(u8"馬連ボックス"));
  quinella->trigger();
  test::Settle(s.window());
  // The simulation window is its own sub-window.
  std::vector<TfmSIMX*> simulations;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* sim = qobject_cast<TfmSIMX*>(sub)) simulations.push_back(sim);
  }
  ASSERT_EQ(simulations.size(), 1u) << messenger_.texts().back();
  const SimxScreen& sim = simulations[0]->screen();
  std::set<std::string> races;
  for (const OS_UD& r : rows) races.insert(RunRaceKey(r));
  EXPECT_EQ(static_cast<size_t>(sim.RowCount()), races.size());
  for (const TSimxData& row : sim.run().Rows) {
    SCOPED_TRACE(row.RaceKey());
    EXPECT_EQ(races.count(row.RaceKey()), 1u);
    // Every pair of the race's listed horses once, as quinella tickets.
    std::set<int> horses;
    std::set<std::pair<int, int>> pairs;
    for (const TSimxTicket& t : row.Tickets) {
      EXPECT_EQ(t.Kind, 3);
      EXPECT_LT(t.Uma1, t.Uma2);
      horses.insert(t.Uma1);
      horses.insert(t.Uma2);
      pairs.insert({t.Uma1, t.Uma2});
    }
    EXPECT_EQ(pairs.size(), row.Tickets.size());
    EXPECT_EQ(pairs.size(), horses.size() * (horses.size() - 1) / 2);
    EXPECT_EQ(row.TicketCount, row.Tickets.size());
  }
  simulations[0]->screen().ClearRows();
  simulations[0]->close();
  test::Settle(s.window());
}

}  // namespace
}  // namespace zelq
