// The horse-data and mark kinds of the race list's tally on the offscreen
// platform in a started program over a generated season with its horse
// records: every runner of the last racing day listed from the race-day
// menu, "馬データ▼" > "生産者" before and after F11 "馬データ読込", and
// "各馬条件▼" > "馬印1" after a mark is set on a run.
#include <gtest/gtest.h>

#include "screens/racelist/dlog_sum_grid_cells.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "foundation/width_convert.h"
#include "register_screens.h"
#include "foundation/shared_state.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"
#include "support/batched_records.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

constexpr int kHorseTrendAskFirstFlag = 59;

class DlogSumHorseWindowTest : public test::SessionFixture {
 protected:
  // The generated season of 2024 with its horse records; per horse key its
  // breeder as the horse data reads it.
  void StoreSeason(TVLM& v) {
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
    ASSERT_EQ(season.problem, "");
    test::BatchedRecords batched(v);
    for (const devtools::JvDataFile& f : season.files) {
      if (f.kind != "RA" && f.kind != "SE" && f.kind != "HR" && f.kind != "UM") continue;
      devtools::ForEachRecord(f, [&](std::string_view r) {
        EXPECT_GE(batched.Dispatch(r), 1);
        if (f.kind != "UM") return;
        const jv::UmView um(r);
        const std::string key = std::string(um[jv::Um::KettoNum]).substr(2);
        breeders_[key] = ZenkakuNameText(um[jv::Um::BreederName], static_cast<size_t>(jv::Um::BreederName.len));
        sires_[key] = ZenkakuFieldText(um.Text(jv::Um::Ketto3Bamei, 0), 36);
      });
    }
    batched.Finish();
    v.LoadCalendar();
  }
  // Runs per group key of the rows, by the horse's value in `of` ("不明"
  // for a horse without a record).
  static std::map<std::string, int64_t> RunsBy(const std::vector<OS_UD>& rows,
                                               const std::map<std::string, std::string>& of) {
    std::map<std::string, int64_t> runs;
    for (const OS_UD& r : rows) {
      if (RunDidNotStart(r) || r.OSRepeat != 0) continue;
      const auto at = of.find(r.OSUma.UXCode.str());
      ++runs[at == of.end() ? SJ(u8"不明") : at->second];
    }
    return runs;
  }
  static std::map<std::string, int64_t> Shown(const SumEngine& e) {
    std::map<std::string, int64_t> got;
    for (const TDLDosu& g : e.groups) got[g.key] = g.Runs();
    return got;
  }
  std::map<std::string, std::string> breeders_, sires_;
};

TEST_F(DlogSumHorseWindowTest, BreedersAfterTheHorseDataAndTheFirstMarkSet) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TVLM& v = s.vlm();
  StoreSeason(v);
  ASSERT_FALSE(breeders_.empty());

  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = test::OpenDayList(s, days[0]);
  ASSERT_NE(w, nullptr);
  const std::vector<OS_UD>& rows = w->search().Rows;
  ASSERT_FALSE(rows.empty());

  // Before F11 the horse-data kinds ask for it.
  DlogSumView* view = w->sumView();
  const SumEngine& e = view->engine();
  QAction* breeder = test::SumKindItem(view, u8"馬データ▼", u8"生産者");
  ASSERT_NE(breeder, nullptr);
  breeder->trigger();
  test::Settle(s.window());
  EXPECT_EQ(e.kind, 23);
  EXPECT_TRUE(e.groups.empty());
  auto* message = view->findChild<QLabel*>(QStringLiteral("plSubGrid"));
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->text(), Q(u8"馬データを読み込んで下さい (F11)"));

  // F11 reads the horse data; the breeders' groups hold each breeder's runs.
  w->FunctionKey(11);
  test::Settle(s.window());
  ASSERT_TRUE(w->search().GroupLoaded);
  EXPECT_EQ(e.kind, 23);
  const std::map<std::string, int64_t> want = RunsBy(rows, breeders_);
  ASSERT_GT(want.size(), 2u);
  EXPECT_EQ(Shown(e), want);
  EXPECT_EQ(view->grid()->rowCount(), static_cast<int>(e.groups.size()));
  EXPECT_TRUE(message->isHidden());

  // "各馬条件▼" > "馬印1": every run in "(他)" until a mark is set on one.
  test::SumKindItem(view, u8"各馬条件▼", u8"馬印1")->trigger();
  test::Settle(s.window());
  EXPECT_EQ(e.kind, 28);
  const int n = UmaMarkCount(1);
  ASSERT_GT(n, 0);
  ASSERT_EQ(e.groups.size(), static_cast<size_t>(n + 1));
  EXPECT_EQ(e.groups[0].Runs(), 0);
  size_t first = 0;
  while (first < rows.size() && RunDidNotStart(rows[first])) ++first;
  ASSERT_LT(first, rows.size());
  const std::string mark = GetUmaMarkChars(1).substr(0, 2);
  ASSERT_TRUE(SetUmaMark(RunRunnerKey(rows[first]), mark, false, 1));
  test::Settle(s.window());
  EXPECT_EQ(e.groups[0].key, " " + mark);
  EXPECT_EQ(e.groups[0].Runs(), 1);

  w->search().Rows.clear();  // closes without its question
  w->CloseWindow();
}

TEST_F(DlogSumHorseWindowTest, TheCardsSameCourseSiresShowTheirTallyAndOpenThePedigree) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TVLM& v = s.vlm();
  StoreSeason(v);
  Shared().DenmaMain.WindowFlag.SetOn(kHorseTrendAskFirstFlag, false);

  // The last day's first card whose runners' sires ran on its course before.
  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = nullptr;
  for (int i = 0; i < days[0]->core().Day.RaceCount && w == nullptr; ++i) {
    ASSERT_TRUE(days[0]->core().OpenRaceCard(i, 0));
    QApplication::processEvents();
    const std::vector<TMden*> cards = test::ChildWindows<TMden>(s);
    ASSERT_FALSE(cards.empty());
    TMden* card = cards.back();
    // F4 "傾向検索" > "：　種牡馬".
    Press(card->grid(), Qt::Key_F4);
    QApplication::processEvents();
    QPointer<QMenu> trend = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_FALSE(trend.isNull());
    trend->findChild<QAction*>(QStringLiteral("pmDlogCourseSire"))->trigger();
    if (!trend.isNull()) trend->close();
    test::Settle(s.window());
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      auto* d = qobject_cast<TfmDlog*>(sub);
      if (d == nullptr) continue;
      if (d->search().Rows.empty()) {
        d->CloseWindow();
      } else {
        w = d;
      }
    }
    test::Settle(s.window(), 5);
  }
  ASSERT_NE(w, nullptr);

  // Kind 24 at once, each sire with the runs the store's horse records give.
  DlogSumView* view = w->sumView();
  const SumEngine& e = view->engine();
  ASSERT_FALSE(view->isHidden());
  EXPECT_EQ(e.kind, 24);
  EXPECT_TRUE(w->search().GroupLoaded);
  const std::map<std::string, int64_t> want = RunsBy(w->search().Rows, sires_);
  ASSERT_FALSE(want.empty());
  EXPECT_EQ(want.count(SJ(u8"不明")), 0u);
  EXPECT_EQ(Shown(e), want);

  // A double click on a sire's name opens its pedigree table by name, or
  // says that no breeding horse has that name.
  int nameColumn = -1;
  for (int c = 0; c < static_cast<int>(view->columnItems().size()); ++c) {
    if (view->columnItems()[static_cast<size_t>(c)] == 1) nameColumn = c;
  }
  ASSERT_GE(nameColumn, 0);
  const size_t before = messenger_.texts().size();
  const size_t windows = s.window().mdiArea()->subWindowList().size();
  view->dgDlog3DblClick(0, nameColumn);
  test::Settle(s.window());
  const bool said =
      messenger_.texts().size() == before + 1 &&
      messenger_.texts().back().ends_with(SJ(u8" の血統データが見つかりませんでした"));
  EXPECT_TRUE(said ||
              s.window().mdiArea()->subWindowList().size() > static_cast<qsizetype>(windows));

  w->search().Rows.clear();  // closes without its question
  w->CloseWindow();
}

// Kind 3 over the last day's runners: "馬データ表示項目" appears once F11 has
// read the horse data, and "父" shows each horse's sire beside its name;
// "起走レースを反映する" stays away from a list that is not an interval list.
TEST_F(DlogSumHorseWindowTest, TheHorseTallyShowsTheChosenHorseDataItem) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreSeason(s.vlm());

  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = test::OpenDayList(s, days[0]);
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(w->search().Rows.empty());
  DlogSumView* view = w->sumView();
  const SumEngine& e = view->engine();
  QAction* horse = test::SumKindItem(view, u8"各馬条件▼", u8"馬");
  ASSERT_NE(horse, nullptr);
  horse->trigger();
  test::Settle(s.window());
  ASSERT_EQ(e.kind, 3);
  auto* items = view->findChild<QWidget*>(QStringLiteral("rgDispUdItem"));
  auto* startRace = view->findChild<QCheckBox*>(QStringLiteral("cbUseStartRace"));
  ASSERT_NE(items, nullptr);
  ASSERT_NE(startRace, nullptr);
  EXPECT_TRUE(items->isHidden());
  EXPECT_TRUE(startRace->isHidden());

  w->FunctionKey(11);
  test::Settle(s.window());
  ASSERT_TRUE(w->search().GroupLoaded);
  ASSERT_EQ(e.kind, 3);
  EXPECT_FALSE(items->isHidden());
  EXPECT_TRUE(startRace->isHidden());
  QRadioButton* sire = nullptr;
  for (QRadioButton* b : items->findChildren<QRadioButton*>()) {
    if (b->text() == Q(u8"父")) sire = b;
  }
  ASSERT_NE(sire, nullptr);
  sire->click();
  test::Settle(s.window());
  EXPECT_EQ(view->dispUdItem(), 3);
  int nameColumn = -1;
  for (int c = 0; c < static_cast<int>(view->columnItems().size()); ++c) {
    if (view->columnItems()[static_cast<size_t>(c)] == 1) nameColumn = c;
  }
  ASSERT_GE(nameColumn, 0);
  ASSERT_EQ(view->grid()->rowCount(), static_cast<int>(e.groups.size()));
  int withSire = 0;
  for (int r = 0; r < view->grid()->rowCount(); ++r) {
    const TDLDosu& g = e.groups[static_cast<size_t>(r)];
    const auto at = sires_.find(StrFormat("%8.8d", g.keyNum));
    if (at == sires_.end()) continue;
    EXPECT_EQ(SumGroupCell(view->gridData(), nameColumn, r + 1, false).text, g.key + "  " + at->second) << r;
    ++withSire;
  }
  EXPECT_GT(withSire, 0);
  // "無し" shows the names alone again.
  items->findChildren<QRadioButton*>().front()->click();
  test::Settle(s.window());
  EXPECT_EQ(SumGridEditText(view->gridData(), nameColumn, 1), e.groups[0].key);

  // An interval list shows "起走レースを反映する", which the tally then takes.
  const size_t groups = e.groups.size();
  view->engine().listMode = 6;
  view->RefreshSumKind();
  EXPECT_FALSE(startRace->isHidden());
  startRace->click();
  test::Settle(s.window());
  EXPECT_TRUE(e.useStartRace);
  EXPECT_EQ(e.kind, 3);
  // Without starting races read the horses group as before.
  EXPECT_EQ(e.groups.size(), groups);

  w->search().Rows.clear();  // closes without its question
  w->CloseWindow();
}

// "基本" shows the owner (item 57) in its left grid only after the F11 key
// has read the horse data, and without a change of tab; the button reads it
// as well.
TEST_F(DlogSumHorseWindowTest, F11BringsTheOwnerToTheBasicTabsLeftGrid) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreSeason(s.vlm());
  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = test::OpenDayList(s, days[0]);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->ListTab(), 0);
  // Of the left grid's items only the owner waits for the horse data (the
  // external index items wait for an index).
  QTableView* left = w->ListGrid(kListGridLeft);
  const int before = left->model()->columnCount();
  QTableView* main = w->ListGrid(kListGridMain);
  main->setFocus();
  Press(main, Qt::Key_F11);
  test::Settle(s.window());
  ASSERT_TRUE(w->search().GroupLoaded);
  EXPECT_EQ(w->ListTab(), 0);
  EXPECT_EQ(left->model()->columnCount(), before + 1);

  auto* button = w->findChild<QPushButton*>(QStringLiteral("spbReadUma"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), Q(u8"馬データ読込"));
  EXPECT_TRUE(button->isEnabled());
  w->search().GroupLoaded = false;
  button->click();
  test::Settle(s.window());
  EXPECT_TRUE(w->search().GroupLoaded);
  EXPECT_EQ(left->model()->columnCount(), before + 1);
}

}  // namespace
}  // namespace zelq
