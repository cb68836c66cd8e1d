// The market kinds of the race list's tally on the offscreen platform in a
// started program over a generated season: every runner of the last racing
// day listed from the race-day menu, then "各馬条件▼" > "人気", "その他▼" >
// "単勝配当" and the time-series and trend kinds with their buttons.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <map>
#include <string>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/odds_timing.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
namespace {

class DlogSumMarketWindowTest : public test::SessionFixture {
 protected:
  // The generated season of 2024 stored through the store's writers; per
  // final race id (16 characters) its started runners and favourites.
  void StoreSeason(TVLM& v) {
    test::StoreRaceSeason(v, [&](const devtools::JvDataFile& f, std::string_view r) {
      if (f.kind != "SE") return;
      const jv::SeView se(r);
      if (se.Char(jv::Se::DataKubun) != '7') return;
      const int abnormal = se.Int(jv::Se::IJyoCD);
      if (abnormal >= 1 && abnormal <= 3) return;
      Race& race = races_[std::string(se.Span(jv::Se::Year, jv::Se::RaceNum))];
      ++race.started;
      race.favourites += se.Int(jv::Se::Ninki) == 1 ? 1 : 0;
    });
  }
  // Answers the next range dialog with the two texts.
  static void AnswerRange(const QString& low, const QString& high) {
    test::AnswerModal<QDialog>([low, high](QDialog* d) {
      d->findChild<QLineEdit*>(QStringLiteral("edLow"))->setText(low);
      d->findChild<QLineEdit*>(QStringLiteral("edHigh"))->setText(high);
      for (QPushButton* b : d->findChildren<QPushButton*>()) {
        if (b->text() == QStringLiteral("OK") || b->text() == QStringLiteral("&OK")) b->click();
      }
    });
  }
  struct Race {
    int64_t started = 0, favourites = 0;
  };
  std::map<std::string, Race> races_;
};

TEST_F(DlogSumMarketWindowTest, PopularityPayoutsAndTimeSeriesKindsFromTheKindMenus) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TVLM& v = s.vlm();
  StoreSeason(v);

  // The race-day menu of the last day: "今回の全レースの全馬をレース検索で一覧".
  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_EQ(days.size(), 1u);
  const std::string day = days[0]->core().Day.DayDate;
  TfmDlog* w = test::OpenDayList(s, days[0]);
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(w->search().Rows.empty());
  int64_t favourites = 0, centralStarted = 0;
  for (const auto& [id, race] : races_) {
    if (!id.starts_with(day)) continue;
    favourites += race.favourites;
    const int place = std::stoi(id.substr(8, 2));
    if (place >= 1 && place <= 10) centralStarted += race.started;
  }
  ASSERT_GT(favourites, 0);

  // "各馬条件▼" > "人気": 40 groups, the first holding the store's favourites.
  DlogSumView* view = w->sumView();
  const SumEngine& e = view->engine();
  QAction* ninki = test::SumKindItem(view, u8"各馬条件▼", u8"人気");
  ASSERT_NE(ninki, nullptr);
  ninki->trigger();
  test::Settle(s.window());
  ASSERT_FALSE(view->isHidden());
  EXPECT_EQ(e.kind, 9);
  ASSERT_EQ(e.groups.size(), 40u);
  EXPECT_EQ(e.groups[0].key, SJ(u8"１番人気"));
  EXPECT_EQ(e.groups[0].Runs(), favourites);
  EXPECT_EQ(view->grid()->rowCount(), 40);
  auto* range = view->findChild<QToolButton*>(QStringLiteral("spbEnterPriceRange"));
  EXPECT_FALSE(range->isHidden());
  EXPECT_EQ(range->text(), Q(u8"単人気範囲指定"));
  AnswerRange(QStringLiteral("2"), QStringLiteral("3"));
  range->click();
  test::Settle(s.window());
  EXPECT_EQ(e.groups[39].key, SJ(u8"指2-3人"));
  EXPECT_EQ(e.groups[39].Runs(), e.groups[22].Runs());  // "2～3人気"

  // "その他▼" > "単勝配当": 27 groups; each central run that started has its
  // payout group or " (無し)".
  QAction* pay = test::SumKindItem(view, u8"その他▼", u8"単勝配当");
  ASSERT_NE(pay, nullptr);
  pay->trigger();
  test::Settle(s.window());
  EXPECT_EQ(e.kind, 83);
  ASSERT_EQ(e.groups.size(), 27u);
  int64_t placed = e.groups[26].Runs();
  for (int g = 0; g <= 19; ++g) placed += e.groups[static_cast<size_t>(g)].Runs();
  EXPECT_EQ(placed, centralStarted);
  // Only winners hold a win payout.
  EXPECT_GT(e.groups[26].Runs(), 0);
  EXPECT_LT(e.groups[26].Runs(), centralStarted);
  // Kinds 82 and 83 are offered only by "その他▼".
  EXPECT_TRUE(test::SumKindItem(view, u8"各馬条件▼", u8"単勝配当") == nullptr);

  // "指定時系列１・単オッズ": the kind panel names the condition of slot 1.
  QAction* timed = test::SumKindItem(view, u8"各馬条件▼", u8"指定時系列１・単オッズ");
  ASSERT_NE(timed, nullptr);
  timed->trigger();
  test::Settle(s.window());
  EXPECT_EQ(e.kind, 120);
  EXPECT_EQ(e.groups.size(), 15u);
  const std::string timing = OddsTimingText(Shared().OddsFile.JikeiCond[1], 2);
  ASSERT_FALSE(timing.empty());
  auto* panel = view->findChild<QLabel*>(QStringLiteral("plSumKind"));
  EXPECT_EQ(panel->text(), ToQString(std::string(SumKindCaption(120)) + "[" + timing + "]"));
  auto* odds = view->findChild<QToolButton*>(QStringLiteral("spbEnterOddsRange"));
  EXPECT_FALSE(odds->isHidden());
  AnswerRange(QStringLiteral("2.0"), QStringLiteral("5.0"));
  odds->click();
  test::Settle(s.window());
  EXPECT_EQ(e.ranges.tanOdds.low, 20);
  EXPECT_EQ(e.ranges.tanOdds.high, 50);
  EXPECT_EQ(e.groups[14].key, SJ(u8"指定 2.0～ 5.0"));

  // "人気推移" with its trend selector.
  test::SumKindItem(view, u8"各馬条件▼", u8"人気推移")->trigger();
  test::Settle(s.window());
  EXPECT_EQ(e.kind, 138);
  EXPECT_EQ(e.groups.size(), 39u);
  auto* trend = view->findChild<QComboBox*>(QStringLiteral("cbxSelNinkiTrend"));
  EXPECT_FALSE(trend->isHidden());
  EXPECT_EQ(trend->currentText(), Q(u8"指定時系列１→確定"));
  trend->setCurrentIndex(5);
  EXPECT_EQ(e.ninkiTrend, 5);
  EXPECT_EQ(panel->text(), ToQString(std::string(SumKindCaption(138)) + SJ(u8"[指時3→指時1]")));

  w->search().Rows.clear();  // closes without its question
  w->CloseWindow();
}

}  // namespace
}  // namespace zelq
