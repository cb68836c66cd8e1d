// The race list window on the offscreen platform in a started program over a
// generated season: the race-day menu's winners link, a results window's
// "この成績をレース検索で一覧(&R)", and "ファイル" > "レース検索" followed by
// "継続/再検索"; the status panels, keys and closing question.
#include "screens/racelist/ui/dlog_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <set>
#include <string>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/ui/dlog_s1_dialog.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"
#include "screens/results/race/ui/results_window.h"
#include "support/batched_records.h"

namespace zelq {
namespace {

class TfmDlogWindowTest : public test::SessionFixture {
 protected:
  // The small generated season of 2024 stored through the store's writers;
  // the race ids whose final results were stored.
  static std::set<std::string> StoreSeason(TVLM& v) {
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
    EXPECT_EQ(season.problem, "");
    std::set<std::string> finals;
    test::BatchedRecords batched(v);
    for (const devtools::JvDataFile& f : season.files) {
      if (f.kind != "RA" && f.kind != "SE" && f.kind != "HR") continue;
      devtools::ForEachRecord(f, [&](std::string_view r) {
        EXPECT_GE(batched.Dispatch(r), 1);
        const jv::RaView ra(r);
        if (f.kind == "RA" && ra.Char(jv::Ra::DataKubun) == '7') {
          finals.insert(std::string(ra.Span(jv::Ra::Year, jv::Ra::RaceNum)));
        }
      });
    }
    batched.Finish();
    v.LoadCalendar();
    return finals;
  }
  static std::string Count(size_t n) { return SJ(u8"合計 ") + std::to_string(n) + SJ(u8" 件"); }
};

TEST_F(TfmDlogWindowTest, TheRaceDayWinnersAndAResultsRunnersAreListed) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  const std::set<std::string> finals = StoreSeason(s.vlm());
  ASSERT_FALSE(finals.empty());
  TVLM& v = s.vlm();

  // The race-day menu of the season's last final day, its "表示" link.
  const std::string lastDay = finals.rbegin()->substr(0, 8);
  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_EQ(days.size(), 1u);
  const TDden& day = days[0]->core();
  ASSERT_EQ(day.Day.DayDate, lastDay);
  size_t dayFinals = 0;
  for (const std::string& id : finals) dayFinals += id.starts_with(lastDay) ? 1 : 0;
  QAction* winners = days[0]->findChild<QAction*>(QStringLiteral("mmDlog1"));
  ASSERT_NE(winners, nullptr);
  winners->trigger();
  test::Settle(s.window());
  TfmDlog* w = test::NewestDlog(s);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->search().ListMode, 5);
  EXPECT_EQ(w->windowTitle(), Q(u8"レース一覧"));
  EXPECT_EQ(v.History.Find(w->node())->parent, days[0]->core().OwnNode);
  std::set<std::string> races;
  for (const OS_UD& r : w->search().Rows) {
    EXPECT_EQ(r.OSKakutei, 1);
    EXPECT_EQ(RunDate8(r), lastDay);
    races.insert(RunRaceKey(r));
  }
  EXPECT_EQ(races.size(), dayFinals);
  EXPECT_EQ(w->statusPanel(0)->text().toStdString(), ToQString(Count(w->search().Rows.size())).toStdString());
  EXPECT_TRUE(w->statusPanel(1)->text().startsWith(Q(u8"読み込み範囲 ")));
  // The search commands are off for a given list, which closes unasked.
  EXPECT_FALSE(w->executeButton()->isEnabled());
  EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 9), SJ(u8"読み込み"));
  EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kShift, 11), SJ(u8"前走読込"));
  const size_t asked = messenger_.texts().size();
  EXPECT_TRUE(w->close());
  EXPECT_EQ(messenger_.texts().size(), asked);

  // A results window's "この成績をレース検索で一覧(&R)": every runner.
  const std::string id = *finals.begin();
  const std::string key = RaceIdToRaceKey(id);
  ASSERT_TRUE(v.Screens().Call(DispRaceResultReq{key + "00", id.substr(4, 4), "", {}},
                               OpenContext{v.RaceCardRoot, &s.window()}));
  test::Settle(s.window());
  const std::vector<TfmDsei*> results = test::ChildWindows<TfmDsei>(s);
  ASSERT_FALSE(results.empty());
  QAction* thisRace = results.back()->findChild<QAction*>(QStringLiteral("mmDlogThis"));
  ASSERT_NE(thisRace, nullptr);
  thisRace->trigger();
  test::Settle(s.window());
  TfmDlog* runners = test::NewestDlog(s);
  ASSERT_NE(runners, nullptr);
  const int entered = jv::RaView(v.GetJraRaceData(key, 0)).Int(jv::Ra::TorokuTosu);
  ASSERT_EQ(static_cast<int>(runners->search().Rows.size()), entered);
  // Every runner, in the confirmed order (the option's default).
  std::set<std::string> keys;
  int before = 0;
  for (const OS_UD& r : runners->search().Rows) {
    keys.insert(RunRunnerKey(r));
    const int place = r.OSKakutei == 0 ? 99 : r.OSKakutei;
    EXPECT_GE(place, before);
    before = place;
  }
  EXPECT_EQ(keys.size(), static_cast<size_t>(entered));
  EXPECT_EQ(keys.begin()->substr(0, 8), key);
}

TEST_F(TfmDlogWindowTest, TheMainSearchWaitsForContinueAndListsWinners) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  const std::set<std::string> finals = StoreSeason(s.vlm());
  messenger_.set_fallback(Answer::kYes);  // go on over gaps between meetings
  QAction* search = s.window().findAction(QStringLiteral("mmRaceSearch"));
  ASSERT_NE(search, nullptr);
  // The conditions as they stand, the range dialog cancelled: the window waits.
  test::AnswerModal<TfmSrDlog>([](TfmSrDlog* d) {
    test::AnswerModal<TfmDlogS1>([](TfmDlogS1* r) { r->reject(); });
    d->button("spbNextRange")->click();
  });
  search->trigger();
  test::Settle(s.window());
  TfmDlog* w = test::NewestDlog(s);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), Q(u8"レース検索"));
  EXPECT_TRUE(w->search().Rows.empty());
  EXPECT_EQ(w->statusPanel(0)->text(), Q(u8"合計 0 件"));
  w->executeButton()->click();
  test::Settle(s.window());
  std::set<std::string> races;
  for (const OS_UD& r : w->search().Rows) {
    EXPECT_EQ(r.OSKakutei, 1);
    races.insert(RaceKeyToRaceId(RunRaceKey(r), r.OSMonth.str() + r.OSDay.str()));
  }
  EXPECT_EQ(races, finals);
  EXPECT_EQ(w->statusPanel(0)->text().toStdString(), ToQString(Count(w->search().Rows.size())).toStdString());
  // With rows the window asks before it closes; No keeps it.
  messenger_.set_fallback(Answer::kNo);
  EXPECT_FALSE(w->close());
  EXPECT_EQ(messenger_.texts().back(), SJ(u8" 戦歴・レース検索を終了しますか？  "));
  messenger_.set_fallback(Answer::kYes);
  EXPECT_TRUE(w->close());
}

}  // namespace
}  // namespace zelq
