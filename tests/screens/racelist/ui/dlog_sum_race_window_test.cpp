// The race and date kinds of the race list's tally on the offscreen
// platform in a started program over a generated season: the main race
// search lists the season's winners, then "レース条件▼" > "距離" shows its 35
// groups, each distance holding the stored winners of that distance,
// "その他▼" > "年・年月別履歴" the season's year and months, and "場所" regrouped
// by the meeting-area criterion.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <map>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/racelist/ui/dlog_s1_dialog.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
namespace {

class DlogSumRaceWindowTest : public test::SessionFixture {
 protected:
  struct Race {
    int distance = 0, trackCode = 0, month = 0;
  };
  // The small generated season of 2024 stored through the store's writers;
  // the final races, and the race ids of their winners (a dead heat twice).
  void StoreSeason(TVLM& v) {
    test::StoreRaceSeason(v, [&](const devtools::JvDataFile& f, std::string_view r) {
      if (f.kind == "RA") {
        const jv::RaView ra(r);
        if (ra.Char(jv::Ra::DataKubun) != '7') return;
        Race& race = races_[std::string(ra.Span(jv::Ra::Year, jv::Ra::RaceNum))];
        race.distance = ra.Int(jv::Ra::Kyori);
        race.trackCode = ra.Int(jv::Ra::TrackCD);
        race.month = std::stoi(std::string(ra.Span(jv::Ra::MonthDay, jv::Ra::MonthDay)).substr(0, 2));
      } else if (f.kind == "SE") {
        const jv::SeView se(r);
        const int abnormal = se.Int(jv::Se::IJyoCD);
        if (se.Char(jv::Se::DataKubun) != '7' || se.Int(jv::Se::KakuteiJyuni) != 1 || (abnormal >= 1 && abnormal <= 3)) {
          return;
        }
        winners_.emplace_back(se.Span(jv::Se::Year, jv::Se::RaceNum));
      }
    });
  }
  std::map<std::string, Race> races_;
  std::vector<std::string> winners_;
};

TEST_F(DlogSumRaceWindowTest, DistancesAndMonthsOfTheSeasonsWinners) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreSeason(s.vlm());
  messenger_.set_fallback(Answer::kYes);  // go on over gaps between meetings

  // "レース検索" with the conditions as they stand, then "継続/再検索".
  test::AnswerModal<TfmSrDlog>([](TfmSrDlog* d) {
    test::AnswerModal<TfmDlogS1>([](TfmDlogS1* r) { r->reject(); });
    d->button("spbNextRange")->click();
  });
  s.window().findAction(QStringLiteral("mmRaceSearch"))->trigger();
  test::Settle(s.window());
  TfmDlog* w = test::NewestDlog(s);
  ASSERT_NE(w, nullptr);
  w->executeButton()->click();
  test::Settle(s.window());
  ASSERT_EQ(w->search().Rows.size(), winners_.size());

  // The stored winners by flat distance (track codes 10-29) and by month.
  std::map<int, int64_t> byDistance, byMonth;
  for (const std::string& id : winners_) {
    const Race& race = races_.at(id);
    if (race.trackCode >= 10 && race.trackCode <= 29) ++byDistance[race.distance];
    ++byMonth[race.month];
  }

  DlogSumView* view = w->sumView();
  const SumEngine& e = view->engine();
  QAction* distance = test::SumKindItem(view, u8"レース条件▼", u8"距離");
  ASSERT_NE(distance, nullptr);
  distance->trigger();
  test::Settle(s.window());
  ASSERT_FALSE(view->isHidden());
  EXPECT_EQ(e.kind, 7);
  const std::vector<const char8_t*> captions = {
      u8"1000m", u8"1150m", u8"1200m", u8"1300m", u8"1400m", u8"1500m", u8"1600m", u8"1700m", u8"1800m",
      u8"1900m", u8"2000m", u8"2100m", u8"2200m", u8"2300m", u8"2400m", u8"2500m", u8"2600m", u8"2800m",
      u8"3000m", u8"3200m", u8"3400m", u8"3600m", u8"1000m～1300m", u8"1400m～1600m", u8"1700m～2000m",
      u8"2100m～2400m", u8"2500m～", u8"～1500m", u8"1600m～", u8"コーナー0回", u8"1回(90度)", u8"2回(180度)",
      u8"3回(270度)", u8"4回(360度)", u8"5回(450度)～"};
  ASSERT_EQ(e.groups.size(), captions.size());
  EXPECT_EQ(view->grid()->rowCount(), 35);
  int64_t counted = 0;
  for (size_t g = 0; g < captions.size(); ++g) {
    EXPECT_EQ(e.groups[g].key, detail::SjisFromU8(captions[g])) << g;
    if (g < 22) {
      const int d = std::stoi(std::string(e.groups[g].key));
      EXPECT_EQ(e.groups[g].Runs(), byDistance[d]) << d;
      counted += e.groups[g].Runs();
    }
  }
  ASSERT_GT(counted, 0);
  // Every flat winner counts in exactly one of the five bands.
  int64_t flat = 0, banded = 0;
  for (const auto& [d, n] : byDistance) flat += n;
  for (size_t g = 22; g <= 26; ++g) banded += e.groups[g].Runs();
  EXPECT_EQ(banded, flat);

  // "その他▼" > "年・年月別履歴": 2024, then its months newest first, each
  // holding that month's winners.
  QAction* history = test::SumKindItem(view, u8"その他▼", u8"年・年月別履歴");
  ASSERT_NE(history, nullptr);
  history->trigger();
  test::Settle(s.window());
  EXPECT_EQ(e.kind, 18);
  ASSERT_FALSE(byMonth.empty());
  const int newest = byMonth.rbegin()->first, oldest = byMonth.begin()->first;
  ASSERT_EQ(e.groups.size(), static_cast<size_t>(1 + newest - oldest + 1));
  EXPECT_EQ(e.groups[0].key, SJ(u8"2024年"));
  EXPECT_EQ(e.groups[0].Runs(), static_cast<int64_t>(winners_.size()));
  for (int m = newest; m >= oldest; --m) {
    const TDLDosu& g = e.groups[static_cast<size_t>(1 + newest - m)];
    EXPECT_EQ(g.key, SJ(u8"2024年") + ZenkakuNum2(m) + SJ(u8"月"));
    EXPECT_EQ(g.Runs(), byMonth.count(m) != 0 ? byMonth[m] : 0) << m;
  }
  EXPECT_EQ(view->grid()->rowCount(), static_cast<int>(e.groups.size()));

  // "この画面の設定" > "表裏開催の判定基準" regroups "場所" at once.
  test::SumKindItem(view, u8"レース条件▼", u8"場所")->trigger();
  test::Settle(s.window());
  EXPECT_EQ(e.kind, 6);
  ASSERT_EQ(e.groups.size(), 27u);
  const int64_t sides = e.groups[10].Runs() + e.groups[11].Runs();
  QAction* byPlan = w->findChild<QAction*>(QStringLiteral("mmCheckPlacePos1"));
  QAction* byDay = w->findChild<QAction*>(QStringLiteral("mmCheckPlacePos0"));
  ASSERT_NE(byPlan, nullptr);
  ASSERT_NE(byDay, nullptr);
  EXPECT_TRUE(byDay->isChecked());
  byPlan->trigger();
  EXPECT_TRUE(e.meetingAreaByPlan);
  EXPECT_FALSE(byDay->isChecked());
  EXPECT_EQ(e.kind, 6);
  ASSERT_EQ(e.groups.size(), 27u);
  EXPECT_EQ(e.groups[10].Runs() + e.groups[11].Runs(), sides);
  byDay->trigger();
  EXPECT_FALSE(e.meetingAreaByPlan);

  w->search().Rows.clear();  // closes without its question
  w->CloseWindow();
}

}  // namespace
}  // namespace zelq
