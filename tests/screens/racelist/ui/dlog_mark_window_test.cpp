// The race list's "ﾏｰｸ(&M)" menu on the offscreen platform in a started
// program over a generated season: the race-day menu's list of every runner
// of the day, then "着順を指定してマークする" > "１着" marks exactly the
// day's stored winners; a missing-data item says so and marks nothing;
// "レース・調教師の指定数以上の重複(多頭出し)" with 2 marks the runners whose
// trainer has another runner in the race by the stored records.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <map>
#include <set>
#include <string>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/ui/dlog_mark_menu.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
namespace {

class DlogMarkWindowTest : public test::SessionFixture {
 protected:
  // The small generated season of 2024 as a registration stores it; the
  // runner keys (race id + horse number) of the final results' winners.
  static std::set<std::string> StoreSeason(TVLM& v) {
    std::set<std::string> winners;
    test::StoreRaceSeason(v, [&](const devtools::JvDataFile& f, std::string_view r) {
      if (f.kind != "SE") return;
      const jv::SeView se(r);
      if (se.Char(jv::Se::DataKubun) == '7' && se.Int(jv::Se::KakuteiJyuni) == 1) {
        winners.insert(std::string(se.Span(jv::Se::Year, jv::Se::RaceNum)) +
                       std::string(se.Span(jv::Se::Umaban, jv::Se::Umaban)));
      }
    });
    return winners;
  }
  // The race list of every runner of the last final day, from the race-day
  // menu's "表示"; nullptr (after a failure) when it did not open.
  static TfmDlog* OpenDayList(AppSession& s) {
    const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
    EXPECT_EQ(days.size(), 1u);
    if (days.size() != 1) return nullptr;
    QAction* all = days[0]->findChild<QAction*>(QStringLiteral("mmDlog"));
    EXPECT_NE(all, nullptr);
    if (all == nullptr) return nullptr;
    EXPECT_EQ(all->text(), Q(u8"今回の全レースの全馬をレース検索で一覧(確定成績取得済みのみ)"));
    all->trigger();
    test::Settle(s.window());
    return test::NewestDlog(s);
  }
};

TEST_F(DlogMarkWindowTest, FirstPlaceMarksTheDaysStoredWinners) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  const std::set<std::string> winners = StoreSeason(s.vlm());
  ASSERT_FALSE(winners.empty());

  TfmDlog* w = OpenDayList(s);
  ASSERT_NE(w, nullptr);
  const std::vector<OS_UD>& rows = w->search().Rows;
  ASSERT_GT(rows.size(), 20u);
  std::set<std::string> dayWinners;
  const std::string day = RunDate8(rows.front());
  for (const std::string& key : winners) {
    if (key.starts_with(day)) dayWinners.insert(key);
  }
  ASSERT_FALSE(dayWinners.empty());

  // A missing-data item: its message alone.
  const size_t said = messenger_.texts().size();
  QAction* state = w->findChild<QAction*>(QStringLiteral("mmMarkNowCond_0"));
  ASSERT_NE(state, nullptr);
  state->trigger();
  ASSERT_EQ(messenger_.texts().size(), said + 1);
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"馬データを読み込んで下さい.(F11)"));

  QMenu* menu = w->findChild<QMenu*>(QStringLiteral("mmMark"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), Q(u8"ﾏｰｸ(&M)"));
  QAction* first = w->findChild<QAction*>(QStringLiteral("mmMarkChaku_1"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text(), Q(u8"１着"));
  ASSERT_NE(qobject_cast<QMenu*>(first->parent()), nullptr);
  EXPECT_EQ(qobject_cast<QMenu*>(first->parent())->title(), Q(u8"着順を指定してマークする"));
  first->trigger();
  test::Settle(s.window());
  std::set<std::string> markedKeys;
  for (const OS_UD& r : rows) {
    if ((r.OSRowFlag & kRowFlagMarked) == 0) continue;
    markedKeys.insert(RaceKeyToRaceId(RunRaceKey(r), r.OSMonth.str() + r.OSDay.str()) +
                      r.OSUmaban.str());
  }
  EXPECT_EQ(markedKeys, dayWinners);
  EXPECT_EQ(messenger_.texts().size(), said + 1);
}

TEST_F(DlogMarkWindowTest, TrainersWithTwoRunnersInARaceByTheStoredRecords) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreSeason(s.vlm());
  // Each runner's trainer as its final result record gives it.
  std::map<std::string, int> trainerOf;
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "SE") continue;
    devtools::ForEachRecord(f, [&](std::string_view r) {
      const jv::SeView se(r);
      if (se.Char(jv::Se::DataKubun) != '7') return;
      trainerOf[std::string(se.Span(jv::Se::Year, jv::Se::RaceNum)) +
                std::string(se.Span(jv::Se::Umaban, jv::Se::Umaban))] =
          se.Int(jv::Se::ChokyosiCode);
    });
  }
  TfmDlog* w = OpenDayList(s);
  ASSERT_NE(w, nullptr);
  const std::vector<OS_UD>& rows = w->search().Rows;
  ASSERT_GT(rows.size(), 20u);
  std::map<std::pair<std::string, int>, int> runnersOf;  // race id, trainer
  std::vector<std::pair<std::string, int>> rowTrainer;
  for (const OS_UD& r : rows) {
    const std::string race = RaceKeyToRaceId(RunRaceKey(r), r.OSMonth.str() + r.OSDay.str());
    const auto found = trainerOf.find(race + r.OSUmaban.str());
    ASSERT_NE(found, trainerOf.end()) << race << r.OSUmaban.str();
    rowTrainer.emplace_back(race, found->second);
    ++runnersOf[rowTrainer.back()];
  }
  std::set<size_t> expected;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (runnersOf[rowTrainer[i]] >= 2) expected.insert(i);
  }
  ASSERT_FALSE(expected.empty());
  ASSERT_LT(expected.size(), rows.size());

  QAction* item = w->findChild<QAction*>(QStringLiteral("mmMarkNxRaceChok_0"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), Q(u8"レース・調教師の指定数以上の重複(多頭出し)"));
  ASSERT_NE(qobject_cast<QMenu*>(item->parent()), nullptr);
  EXPECT_EQ(qobject_cast<QMenu*>(item->parent())->title(), Q(u8"重複データをマークする(&D)"));
  QString preset;
  test::AnswerModal<QDialog>([&](QDialog* d) {
    auto* edit = d->findChild<QLineEdit*>(QStringLiteral("edInput"));
    ASSERT_NE(edit, nullptr);
    preset = edit->text();
    edit->setText(QStringLiteral("2"));
    d->accept();
  });
  const size_t said = messenger_.texts().size();
  item->trigger();
  test::Settle(s.window());
  EXPECT_EQ(preset, QStringLiteral("3"));
  std::set<size_t> marked;
  for (size_t i = 0; i < rows.size(); ++i) {
    if ((rows[i].OSRowFlag & kRowFlagMarked) != 0) marked.insert(i);
  }
  EXPECT_EQ(marked, expected);
  EXPECT_EQ(messenger_.texts().size(), said);
}

}  // namespace
}  // namespace zelq
