// The race list's summary view on the offscreen platform in a started
// program over a generated season: a race card's F4 "傾向検索" >
// "同コース成績　：　騎手" shows the jockeys' tally of the course, which
// equals the counts of the stored runner records; the track filter, the
// period, the double click and Esc.
#include "screens/racelist/dlog_sum_grid_cells.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/ui/dlog_sum_view.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"

namespace zelq {
namespace {

constexpr int kTrendAskFirstFlag = 59;

struct StoredRace {
  int place = 0, distance = 0, trackCode = 0;
  std::string date8;
};
struct StoredRun {
  std::string raceId;
  int jockey = 0, abnormal = 0, placed = 0;
};
// Runs and wins of a jockey.
using Tally = std::map<int, std::pair<int64_t, int64_t>>;

class DlogSumWindowTest : public test::SessionFixture {
 protected:
  // The small generated season of 2024, stored as a registration stores it;
  // the final races and their runners as the records give them.
  void StoreSeason(TVLM& v) {
    test::StoreRaceSeason(v, [&](const devtools::JvDataFile& f, std::string_view r) {
      if (f.kind == "RA") {
        const jv::RaView ra(r);
        if (ra.Char(jv::Ra::DataKubun) != '7') return;
        StoredRace& race = races_[std::string(ra.Span(jv::Ra::Year, jv::Ra::RaceNum))];
        race.place = ra.Int(jv::Ra::JyoCD);
        race.distance = ra.Int(jv::Ra::Kyori);
        race.trackCode = ra.Int(jv::Ra::TrackCD);
        race.date8 = std::string(ra.Span(jv::Ra::Year, jv::Ra::MonthDay));
      } else if (f.kind == "SE") {
        const jv::SeView se(r);
        if (se.Char(jv::Se::DataKubun) != '7') return;
        runs_.push_back({std::string(se.Span(jv::Se::Year, jv::Se::RaceNum)), se.Int(jv::Se::KisyuCode),
                         se.Int(jv::Se::IJyoCD), se.Int(jv::Se::KakuteiJyuni)});
      }
    });
  }
  // The jockeys' runs and wins on the card's course before its day, from
  // the stored records; `turfOnly` keeps turf courses (track codes 10-22).
  Tally Expected(const RaceCard& card, bool turfOnly = false) const {
    std::set<int> jockeys;
    for (int n = 0; n < card.runnerCount; ++n) jockeys.insert(card.runners[static_cast<size_t>(n)].OUKisi.KCCode);
    const std::string day = "20" + card.header.Date6();
    Tally t;
    for (const StoredRun& r : runs_) {
      const auto race = races_.find(r.raceId);
      if (race == races_.end() || jockeys.count(r.jockey) == 0) continue;
      const StoredRace& c = race->second;
      if (c.place != card.header.place || c.distance != card.header.distance ||
          c.trackCode != card.header.trackCode || c.date8 >= day) {
        continue;
      }
      if (turfOnly && !(c.trackCode >= 10 && c.trackCode <= 22)) continue;
      if (r.abnormal >= 1 && r.abnormal <= 3) continue;
      t[r.jockey].first += 1;
      t[r.jockey].second += r.placed == 1 ? 1 : 0;
    }
    return t;
  }
  static Tally Shown(const SumEngine& e) {
    Tally t;
    for (const TDLDosu& g : e.groups) {
      if (g.Runs() > 0) t[std::stoi(g.key)] = {g.Runs(), g.place[0]};
    }
    return t;
  }
  static QMenu* OpenPopup(const char* name) {
    QApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu != nullptr && menu->objectName() == QLatin1String(name) ? menu : nullptr;
  }
  static QAbstractButton* ButtonOf(QWidget* w, const char8_t* text) {
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
      if (b->text() == Q(text)) return b;
    }
    return nullptr;
  }

  std::map<std::string, StoredRace> races_;
  std::vector<StoredRun> runs_;
};

TEST_F(DlogSumWindowTest, TheCardsSameCourseJockeysShowTheirTallyOfTheStore) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TVLM& v = s.vlm();
  StoreSeason(v);
  Shared().DenmaMain.WindowFlag.SetOn(kTrendAskFirstFlag, false);

  // The season's last day; its first card whose course was run before.
  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_EQ(days.size(), 1u);
  TMden* card = nullptr;
  Tally want;
  for (int i = 0; i < days[0]->core().Day.RaceCount && card == nullptr; ++i) {
    ASSERT_TRUE(days[0]->core().OpenRaceCard(i, 0));
    QApplication::processEvents();
    const std::vector<TMden*> cards = test::ChildWindows<TMden>(s);
    ASSERT_EQ(cards.size(), 1u);
    want = Expected(cards[0]->card());
    if (want.size() >= 2) {
      card = cards[0];
    } else {
      for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
        if (sub->widget() == cards[0] || sub == static_cast<QWidget*>(cards[0])) sub->close();
      }
      test::Settle(s.window(), 5);
    }
  }
  ASSERT_NE(card, nullptr);

  // F4 "傾向検索" > "同コース成績　：　騎手".
  Press(card->grid(), Qt::Key_F4);
  QPointer<QMenu> trend = OpenPopup("pmDlog");
  ASSERT_FALSE(trend.isNull());
  trend->findChild<QAction*>(QStringLiteral("pmDlogCourseKisi"))->trigger();
  if (!trend.isNull()) trend->close();
  test::Settle(s.window());
  TfmDlog* w = test::NewestDlog(s);
  ASSERT_NE(w, nullptr);
  DlogSumView* view = w->sumView();
  ASSERT_FALSE(view->isHidden());
  const SumEngine& e = view->engine();
  EXPECT_EQ(e.kind, 1);
  EXPECT_EQ(Shown(e), want);
  // The grid shows the groups: on "シェア" the first row's runs in "総数".
  QTableWidget* grid = view->grid();
  ASSERT_EQ(grid->rowCount(), static_cast<int>(e.groups.size()));
  // "成績": row 1's " 着別度数" and " 勝率" as the store's records count them,
  // the jockey's name in the key column.
  {
    const std::vector<int>& items = view->columnItems();
    const auto columnOf = [&](int item) {
      for (size_t c = 0; c < items.size(); ++c) {
        if (items[c] == item) return static_cast<int>(c);
      }
      return -1;
    };
    ASSERT_GE(columnOf(2), 0);
    ASSERT_GE(columnOf(3), 0);
    const auto& [runs, wins] = want.at(std::stoi(e.groups[0].key));
    const std::string counts = SumGroupCell(view->gridData(), columnOf(2), 1, false).text;
    EXPECT_EQ(std::stoll(counts.substr(0, counts.find('-'))), wins) << counts;
    EXPECT_EQ(std::stoll(counts.substr(counts.find('/') + 1)), runs) << counts;
    EXPECT_EQ(SumGroupCell(view->gridData(), columnOf(3), 1, false).text,
              StrFormat("%5.1f%%", static_cast<double>(wins) * 100.0 / static_cast<double>(runs)));
    EXPECT_EQ(SumTitleCell(view->gridData(), columnOf(3)).text, SJ(u8" 勝率"));
    EXPECT_EQ(SumGroupCell(view->gridData(), columnOf(1), 1, false).text,
              SumGridEditText(view->gridData(), columnOf(1), 1));
    // "背景色をストライプ表示にする" stripes the summary rows at once.
    QAction* stripes = w->findChild<QAction*>(QStringLiteral("mmUseStripe"));
    ASSERT_NE(stripes, nullptr);
    stripes->setChecked(!stripes->isChecked());
    EXPECT_EQ(view->gridData().stripes, stripes->isChecked());
    stripes->setChecked(!stripes->isChecked());
    EXPECT_EQ(view->gridData().stripes, stripes->isChecked());
  }
  view->tabs()->setCurrentIndex(1);
  const int runsColumn = 2;
  ASSERT_EQ(view->columnItems()[runsColumn], 29);
  EXPECT_EQ(std::stoll(SumGroupCell(view->gridData(), runsColumn, 1, false).text), e.groups[0].Runs());
  view->tabs()->setCurrentIndex(0);

  // The sub-condition menu stands in four columns, each a menu of its own;
  // an item of the second narrows the tally.
  QMenu* sub = view->subCondMenu();
  for (auto [column, first] : {std::pair{0, 0}, std::pair{1, 11}, std::pair{2, 61}, std::pair{3, 0}}) {
    auto* m = sub->findChild<QMenu*>(QStringLiteral("pmSubCondColumn%1").arg(column));
    ASSERT_NE(m, nullptr) << column;
    ASSERT_FALSE(m->actions().isEmpty()) << column;
    EXPECT_EQ(m->actions().first()->data().toInt(), first) << column;
  }
  sub->findChild<QMenu*>(QStringLiteral("pmSubCondColumn1"))
      ->findChild<QAction*>(QStringLiteral("pmSelSubCond12"))
      ->trigger();
  EXPECT_EQ(view->engine().filters.subCond, 12);
  view->pmSelSubCondClick(0);

  // A group's name may be dragged out as text, unless the drag selects
  // cells ("ドラッグは範囲選択を優先する", on by default); other columns are not.
  QAction* dragSelects = w->findChild<QAction*>(QStringLiteral("mmUseDragRangeSel"));
  ASSERT_NE(dragSelects, nullptr);
  EXPECT_TRUE(dragSelects->isChecked());
  EXPECT_EQ(view->DragData(0, 1), nullptr);
  dragSelects->setChecked(false);
  std::unique_ptr<QMimeData> name(view->DragData(0, 1));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), ToQString(SumGridEditText(view->gridData(), 1, 1)).trimmed());
  EXPECT_FALSE(name->text().isEmpty());
  EXPECT_EQ(view->DragData(0, 3), nullptr);

  // "芝" keeps the turf runs; the other surface's button none of them.
  const bool turf = card->card().header.trackCode >= 10 && card->card().header.trackCode <= 22;
  ButtonOf(view, turf ? u8"ダート" : u8"芝")->click();
  EXPECT_EQ(Shown(e), (turf ? Tally{} : Expected(card->card(), true)));
  ButtonOf(view, turf ? u8"芝" : u8"ダート")->click();
  EXPECT_EQ(Shown(e), want);
  ButtonOf(view, u8"全")->click();

  // The period entered in reverse is swapped by "実行" and keeps every row.
  ButtonOf(view, u8"指定範囲")->click();
  auto* start = view->findChild<QLineEdit*>(QStringLiteral("meStartDate"));
  auto* end = view->findChild<QLineEdit*>(QStringLiteral("meEndDate"));
  const std::string newest = RunDate6(w->search().Rows.front());
  const std::string oldest = RunDate6(w->search().Rows.back());
  start->setText(ToQString(newest));
  end->setText(ToQString(oldest));
  ButtonOf(view, u8"実行")->click();
  EXPECT_EQ(start->text(), ToQString(oldest));
  EXPECT_EQ(end->text(), ToQString(newest));
  EXPECT_EQ(Shown(e), want);

  // A double click opens the jockey's data or says in one message that it cannot.
  const int windows = static_cast<int>(s.window().mdiArea()->subWindowList().size());
  const size_t said = messenger_.texts().size();
  emit grid->cellDoubleClicked(0, 1);
  test::Settle(s.window());
  const int opened = static_cast<int>(s.window().mdiArea()->subWindowList().size()) - windows;
  EXPECT_EQ(opened + static_cast<int>(messenger_.texts().size() - said), 1);
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (sub != w && qobject_cast<TfmDlog*>(sub) == nullptr && sub->widget() != card &&
        qobject_cast<DdenWindow*>(sub->widget()) == nullptr) {
      sub->close();
    }
  }
  test::Settle(s.window());

  // Esc goes back to the list; "項目集計→" comes back to the jockeys.
  grid->setFocus();
  Press(grid, Qt::Key_Escape);
  EXPECT_TRUE(view->isHidden());
  w->findChild<QPushButton*>(QStringLiteral("spbRaceSum"))->click();
  EXPECT_FALSE(view->isHidden());
  EXPECT_EQ(e.kind, 1);
  w->search().Rows.clear();  // closes without its question
  w->CloseWindow();
}

}  // namespace
}  // namespace zelq
