// The horses behind a group of the race list's horse-data tally on the
// offscreen platform, in a started program over a generated season with its
// horse records: the results window's "検索(&S)" > "同開催内" > "全馬", F11
// "馬データ読込", the "馬データ" tab, "馬データ▼" > "種牡馬" and a double
// click on a sire's counts opening "戦歴・該当馬リスト".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "foundation/width_convert.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/dlog_sum_group.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/racelist/ui/dlog_window_ul.h"
#include "screens/results/race/ui/results_window.h"
#include "support/batched_records.h"

namespace zelq {
namespace {

// The matched-horses windows (each its own sub-window) of the workspace.
std::vector<TfmDlogUL*> MatchedLists(AppSession& s) {
  std::vector<TfmDlogUL*> out;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmDlogUL*>(sub)) out.push_back(w);
  }
  return out;
}

struct MatchedHorseText {
  std::string owner, breeder, sire;
};

class DlogMatchedHorsesWindowTest : public test::SessionFixture {
 protected:
  // The generated season of 2024 with its horse records; per horse key
  // what its record says.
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
        MatchedHorseText& h = horses_[std::string(um[jv::Um::KettoNum]).substr(2)];
        h.owner = ZenkakuNameText(um[jv::Um::BanusiName], static_cast<size_t>(jv::Um::BanusiName.len));
        h.breeder = ZenkakuNameText(um[jv::Um::BreederName], static_cast<size_t>(jv::Um::BreederName.len));
        h.sire = ZenkakuFieldText(um.Text(jv::Um::Ketto3Bamei, 0), 36);
      });
    }
    batched.Finish();
    v.LoadCalendar();
  }
  std::map<std::string, MatchedHorseText> horses_;
};

TEST_F(DlogMatchedHorsesWindowTest, ASiresCountsListExactlyThatSiresHorses) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreSeason(s.vlm());
  ASSERT_FALSE(horses_.empty());

  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_EQ(days.size(), 1u);
  ASSERT_EQ(days[0]->core().OpenResultsAt(0), 0);
  test::Settle(s.window());
  const std::vector<TfmDsei*> results = test::ChildWindows<TfmDsei>(s);
  ASSERT_EQ(results.size(), 1u);
  QAction* meeting = results[0]->findChild<QAction*>(QStringLiteral("N68"));
  ASSERT_NE(meeting, nullptr);
  EXPECT_EQ(meeting->text(), Q(u8"全馬"));
  meeting->trigger();
  test::Settle(s.window());
  TfmDlog* w = test::NewestDlog(s);
  ASSERT_NE(w, nullptr);
  const std::vector<OS_UD>& rows = w->search().Rows;
  ASSERT_FALSE(rows.empty());

  // F11, then the "馬データ" tab: the first row shows its horse's owner,
  // breeder and sire as its record holds them.
  w->FunctionKey(11);
  test::Settle(s.window());
  ASSERT_TRUE(w->search().GroupLoaded);
  auto* tabs = w->findChild<QTabBar*>(QStringLiteral("tcDlog"));
  ASSERT_NE(tabs, nullptr);
  int horseTab = -1;
  for (int t = 0; t < tabs->count(); ++t) {
    if (tabs->tabText(t) == Q(u8"馬データ")) horseTab = t;
  }
  ASSERT_GE(horseTab, 0);
  tabs->setCurrentIndex(horseTab);
  test::Settle(s.window());
  const auto first = horses_.find(rows[0].OSUma.UXCode.str());
  ASSERT_NE(first, horses_.end());
  std::set<std::string> shown;
  for (QTableView* g : w->findChildren<QTableView*>()) {
    if (!g->objectName().startsWith(QStringLiteral("dgDlog")) || g->model()->rowCount() == 0) continue;
    for (int c = 0; c < g->model()->columnCount(); ++c) {
      shown.insert(std::string(TrimBlanks(FromQString(g->model()->index(0, c).data().toString()))));
    }
  }
  for (const std::string& want : {first->second.owner, first->second.breeder, first->second.sire}) {
    EXPECT_EQ(shown.count(std::string(TrimBlanks(want))), 1u) << want;
  }

  // "馬データ▼" > "種牡馬", a double click on the first sire's counts.
  QAction* sires = test::SumKindItem(w->sumView(), u8"馬データ▼", u8"種牡馬");
  ASSERT_NE(sires, nullptr);
  sires->trigger();
  test::Settle(s.window());
  DlogSumView* view = w->sumView();
  ASSERT_EQ(view->engine().kind, 24);
  ASSERT_FALSE(view->engine().groups.empty());
  const std::string sire = view->engine().groups[0].key;
  const std::vector<int>& items = view->columnItems();
  const auto counts = std::find_if(items.begin(), items.end(), [](int item) { return item != 1; });
  ASSERT_NE(counts, items.end());
  view->dgDlog3DblClick(0, static_cast<int>(counts - items.begin()));
  test::Settle(s.window());
  std::vector<TfmDlogUL*> lists = MatchedLists(s);
  ASSERT_EQ(lists.size(), 1u);
  TfmDlogUL* ul = lists[0];
  EXPECT_EQ(ul->windowTitle(), Q(u8"該当馬一覧 【種牡馬】") + ToQString(sire));

  std::set<std::string> want;
  for (const OS_UD& r : rows) {
    const auto h = horses_.find(r.OSUma.UXCode.str());
    if (!RunDidNotStart(r) && h != horses_.end() && h->second.sire == sire) want.insert(h->first);
  }
  ASSERT_FALSE(want.empty());
  std::set<std::string> got;
  for (const TUList& u : ul->list().Horses) got.emplace(u.Key());
  EXPECT_EQ(got, want);
  EXPECT_EQ(ul->grid()->model()->rowCount(), static_cast<int>(want.size()));
  EXPECT_EQ(ul->statusPanel(0)->text(), Q(u8" ") + QString::number(want.size()) + Q(u8" 頭"));

  // A click on the prize's title sorts highest first; F11 turns it round.
  ul->grid()->horizontalHeader()->sectionClicked(5);
  EXPECT_EQ(ul->statusPanel(1)->text(), Q(u8"ソート：本賞金順(降順)"));
  ul->grid()->setCurrentIndex(ul->grid()->model()->index(0, 5));
  ul->FunctionKey(11);
  EXPECT_EQ(ul->statusPanel(1)->text(), Q(u8"ソート：本賞金順(昇順)"));

  // A double click on the sire opens the pedigree table or says that no
  // breeding horse has its name; Esc closes the list.
  ul->grid()->setCurrentIndex(ul->grid()->model()->index(0, 7));
  const size_t before = messenger_.texts().size();
  const int windows = static_cast<int>(s.window().mdiArea()->subWindowList().size());
  ul->dgDlogULDblClick();
  test::Settle(s.window());
  const bool said =
      messenger_.texts().size() == before + 1 &&
      messenger_.texts().back().ends_with(SJ(u8" の血統データが見つかりませんでした"));
  EXPECT_TRUE(said || static_cast<int>(s.window().mdiArea()->subWindowList().size()) > windows);
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(ul->grid(), &esc);
  test::Settle(s.window());
  EXPECT_TRUE(MatchedLists(s).empty());

  test::CloseWindowsUnasked(s);
}

TEST_F(DlogMatchedHorsesWindowTest, CtrlCCopiesTheCurrentCellsText) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreSeason(s.vlm());
  ASSERT_FALSE(horses_.empty());

  // The first sire's horses of the meeting, as above.
  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_EQ(days.size(), 1u);
  ASSERT_EQ(days[0]->core().OpenResultsAt(0), 0);
  test::Settle(s.window());
  const std::vector<TfmDsei*> results = test::ChildWindows<TfmDsei>(s);
  ASSERT_EQ(results.size(), 1u);
  QAction* meeting = results[0]->findChild<QAction*>(QStringLiteral("N68"));
  ASSERT_NE(meeting, nullptr);
  meeting->trigger();
  test::Settle(s.window());
  TfmDlog* w = test::NewestDlog(s);
  ASSERT_NE(w, nullptr);
  w->FunctionKey(11);
  test::Settle(s.window());
  QAction* sires = test::SumKindItem(w->sumView(), u8"馬データ▼", u8"種牡馬");
  ASSERT_NE(sires, nullptr);
  sires->trigger();
  test::Settle(s.window());
  DlogSumView* view = w->sumView();
  ASSERT_FALSE(view->engine().groups.empty());
  const std::vector<int>& items = view->columnItems();
  const auto counts = std::find_if(items.begin(), items.end(), [](int item) { return item != 1; });
  ASSERT_NE(counts, items.end());
  view->dgDlog3DblClick(0, static_cast<int>(counts - items.begin()));
  test::Settle(s.window());
  const std::vector<TfmDlogUL*> lists = MatchedLists(s);
  ASSERT_EQ(lists.size(), 1u);
  TfmDlogUL* ul = lists[0];
  ASSERT_GE(ul->grid()->model()->rowCount(), 1);
  const auto stored = horses_.find(std::string(ul->list().Horses[0].Key()));
  ASSERT_NE(stored, horses_.end());

  // Ctrl+C on the grid: the owner's cell puts the owner's name on the
  // clipboard, the sire's cell the sire's name.
  const auto copyAt = [&](int col) {
    ul->grid()->setCurrentIndex(ul->grid()->model()->index(0, col));
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(ul->grid(), &copy);
    // A key without Ctrl after it, so that Ctrl is not left held (the
    // application keeps the modifiers of the last key) for the tests that follow.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent none(type, Qt::Key_F35, Qt::NoModifier);
      QApplication::sendEvent(ul->grid(), &none);
    }
    std::string copied;
    ClipboardText(&copied);
    return copied;
  };
  CopyToClipboard("before");
  std::string copied = copyAt(6);
  EXPECT_EQ(copied, ul->list().EditText(6, 1));
  EXPECT_EQ(TrimBlanks(copied), TrimBlanks(stored->second.owner));
  copied = copyAt(7);
  EXPECT_EQ(TrimBlanks(copied), TrimBlanks(stored->second.sire));

  // The horse's name cell gives the name; the prize cell has no text to
  // copy and leaves the clipboard as it was.
  copied = copyAt(0);
  EXPECT_FALSE(copied.empty());
  EXPECT_EQ(copied, ul->list().EditText(0, 1));
  EXPECT_EQ(copyAt(5), copied);

  test::CloseWindowsUnasked(s);
}

}  // namespace
}  // namespace zelq
