// Thinning the race list in a started program over a generated season: the
// results window's "検索(&S)" > "同開催内" > "全馬" opens every runner of the
// meeting; Ctrl+M over three selected rows and "マーク行★の削除" remove
// exactly them; "最新データを残す" leaves each horse's newest run and
// "最先着馬を残す" the runner that passed the post first in each race, by
// the stored runner records.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "app/tvlm.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/results/race/ui/results_window.h"

namespace zelq {
namespace {

class DlogThinningWindowTest : public test::SessionFixture {
 protected:
  // The meeting's runners from the first results window of the last day.
  TfmDlog* OpenMeetingList(AppSession& s, DdenWindow* day) {
    if (Windows<TfmDsei>(s).empty()) {
      EXPECT_EQ(day->core().OpenResultsAt(0), 0);
      test::Settle(s.window());
    }
    const std::vector<TfmDsei*> results = Windows<TfmDsei>(s);
    EXPECT_EQ(results.size(), 1u);
    if (results.empty()) return nullptr;
    QAction* all = results[0]->findChild<QAction*>(QStringLiteral("N68"));
    EXPECT_NE(all, nullptr);
    if (all == nullptr) return nullptr;
    const QList<QMdiSubWindow*> before = s.window().mdiArea()->subWindowList();
    all->trigger();
    test::Settle(s.window());
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* d = qobject_cast<TfmDlog*>(sub); d != nullptr && !before.contains(sub)) return d;
    }
    return nullptr;
  }
  void Run(TfmDlog* w, const char* name) {
    messenger_.Script(Answer::kYes);
    QAction* a = w->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
  }
  // Runner id (race id + horse number) to the stored order past the post.
  std::map<std::string, int> arrivals_;
};

TEST_F(DlogThinningWindowTest, TheMeetingListIsThinnedByHorseAndByRace) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreRaceSeason(s.vlm(), [this](const devtools::JvDataFile& f, std::string_view r) {
    if (f.kind != "SE") return;
    const jv::SeView se(r);
    if (se.Char(jv::Se::DataKubun) != '7') return;
    arrivals_[std::string(se.Span(jv::Se::Year, jv::Se::RaceNum)) + std::string(se.Span(jv::Se::Umaban, jv::Se::Umaban))] =
        se.Int(jv::Se::NyusenJyuni);
  });
  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = OpenMeetingList(s, days[0]);
  ASSERT_NE(w, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  std::vector<OS_UD>& rows = w->search().Rows;
  ASSERT_GT(rows.size(), 100u);
  auto runnerId = [](const OS_UD& r) { return RaceKeyToRaceId(RunRunnerKey(r), r.OSMonth.str() + r.OSDay.str()); };

  // Ctrl+M over grid rows 1-3, then "マーク行★の削除".
  QTableView* grid = w->ListGrid(kListGridMain);
  grid->setFocus();
  const std::set<std::string> three = {runnerId(rows[0]), runnerId(rows[1]), runnerId(rows[2])};
  grid->selectionModel()->select(QItemSelection(grid->model()->index(0, 0), grid->model()->index(2, 1)),
                                 QItemSelectionModel::ClearAndSelect);
  QKeyEvent ctrlM(QEvent::KeyPress, Qt::Key_M, Qt::ControlModifier);
  QApplication::sendEvent(grid, &ctrlM);
  int marked = 0;
  for (const OS_UD& r : rows) marked += (r.OSRowFlag & kRowFlagMarked) != 0 ? 1 : 0;
  EXPECT_EQ(marked, 3);
  const size_t all = rows.size();
  Run(w, "mmDeleteMark");
  test::Settle(s.window());
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"マーク★した行を削除しますか？"));
  ASSERT_EQ(rows.size(), all - 3);
  for (const OS_UD& r : rows) EXPECT_FALSE(three.contains(runnerId(r)));

  // "最新データを残す": one row per horse, its newest date.
  std::map<std::string, std::string> newest;
  for (const OS_UD& r : rows) {
    std::string& d = newest[r.OSUma.UXCode.str()];
    d = std::max(d, RunDate8(r));
  }
  Run(w, "mmDelSameUmaData");
  test::Settle(s.window());
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"同一馬の最新のデータ以外のデータを削除しますか？"));
  ASSERT_EQ(rows.size(), newest.size());
  for (const OS_UD& r : rows) EXPECT_EQ(RunDate8(r), newest[r.OSUma.UXCode.str()]) << runnerId(r);

  // A fresh list of the meeting: "最先着馬を残す" keeps each race's first past the post.
  w->search().Rows.clear();
  w->CloseWindow();
  test::Settle(s.window());
  w = OpenMeetingList(s, days[0]);
  ASSERT_NE(w, nullptr);
  std::set<std::string> races;
  for (const OS_UD& r : w->search().Rows) races.insert(RunRaceKey(r));
  Run(w, "mmDelSameRace");
  test::Settle(s.window());
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"同一レースの最先着馬のデータ以外のデータを削除しますか？"));
  ASSERT_EQ(w->search().Rows.size(), races.size());
  for (const OS_UD& r : w->search().Rows) {
    ASSERT_TRUE(arrivals_.contains(runnerId(r))) << runnerId(r);
    EXPECT_EQ(arrivals_[runnerId(r)], 1) << runnerId(r);
  }
  w->search().Rows.clear();
  test::CloseWindowsUnasked(s);
}

TEST_F(DlogThinningWindowTest, APressOnTheMarkColumnTogglesItsRowAndAscendingDatesReadInHorseOrder) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreRaceSeason(s.vlm());
  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = test::OpenDayList(s, days[0]);
  ASSERT_NE(w, nullptr);
  std::vector<OS_UD>& rows = w->search().Rows;
  ASSERT_GT(rows.size(), 10u);
  // The column of "Ｍ" (item 0) or "No." (97) in any grid of the tab.
  QTableView* grid = nullptr;
  int column = -1;
  for (int tag : {kListGridLeft, kListGridMain}) {
    QAbstractItemModel* m = w->ListGrid(tag)->model();
    for (int c = 0; c < m->columnCount() && column < 0; ++c) {
      const QString title = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
      if (title == Q(u8"Ｍ") || title == QStringLiteral("No.")) grid = w->ListGrid(tag), column = c;
    }
    if (column >= 0) break;
  }
  ASSERT_GE(column, 0);
  auto press = [&](int modelRow) {
    const QPoint at = grid->visualRect(grid->model()->index(modelRow, column)).center();
    QMouseEvent e(QEvent::MouseButtonPress, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &e);
  };
  press(2);
  EXPECT_NE(rows[2].OSRowFlag & kRowFlagMarked, 0);
  press(2);
  EXPECT_EQ(rows[2].OSRowFlag & kRowFlagMarked, 0);
  // "日付昇順に表示する": the first race's horses still read from the top in
  // the list's horse order (confirmed order), now from the end of the list.
  const std::string firstRace = RunRaceKey(rows.front());
  QAction* direct = w->findChild<QAction*>(QStringLiteral("mmDispDirect"));
  ASSERT_NE(direct, nullptr);
  const bool was = direct->isChecked();
  direct->trigger();
  test::Settle(s.window());
  EXPECT_EQ(w->flags().IsOn(2), !was);
  auto shownOrders = [&] {
    std::vector<int> orders;
    const int n = static_cast<int>(rows.size());
    for (int r = 1; r <= n; ++r) {
      const OS_UD& row = rows[static_cast<size_t>(w->flags().IsOn(2) ? n - r : r - 1)];
      if (RunRaceKey(row) == firstRace) orders.push_back(row.OSKakutei == 0 ? 99 : row.OSKakutei);
    }
    return orders;
  };
  const std::vector<int> ascending = shownOrders();
  ASSERT_GT(ascending.size(), 2u);
  EXPECT_TRUE(std::is_sorted(ascending.begin(), ascending.end()));
  direct->trigger();
  test::Settle(s.window());
  const std::vector<int> back = shownOrders();
  EXPECT_TRUE(std::is_sorted(back.begin(), back.end()));
  w->search().Rows.clear();
  test::CloseWindowsUnasked(s);
}

}  // namespace
}  // namespace zelq
