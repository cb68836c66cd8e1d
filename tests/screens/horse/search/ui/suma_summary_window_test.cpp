// The summary view of the horse search window in the program as main()
// starts it: F9 on a generated season's horses, the head-count table, the
// sire tab's rows against the listed horses, marking a row's horses, the
// filter boxes, the share mode and the way back to the list.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTableView>
#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_summary.h"
#include "screens/horse/search/ui/suma_summary_view.h"
#include "screens/horse/search/ui/suma_window.h"
#include "support/batched_records.h"

namespace zelq {
namespace {

namespace Um = jv::Um;

// sendEvent delivers the key straight to the widget and returns when it has been handled, so
// neither focus nor a running event loop is needed, and the event may live on the stack.
void Key(QWidget* w, int key) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &down);
}

// Gives null when no search window is open, which the caller checks. If there were several, the
// last in the list would be taken.
TfmSuma* OnlySuma(test::StartedProgram& p) {
  TfmSuma* found = nullptr;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmSuma*>(sub)) found = w;
  }
  return found;
}

// One window is taken through the whole summary in a single run, so each step builds on the state
// left by the one before: the share mode, then the sire tab, the marks and the filter.
TEST(SumaSummaryWindowTest, F9SummarisesTheListAndMarksARowsHorses) {
  test::StartedProgram p;
  p.window().show();
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2023, devtools::SeasonOptions{.small = true});
  std::map<std::string, bool> keys;  // the season's horses (their last record)
  test::BatchedRecords batched(p.vlm());
  for (const devtools::JvDataFile& f : season.files) {
    devtools::ForEachRecord(f, [&](std::string_view r) {
      batched.Dispatch(r);
      // The key is the registration number without its century, so 2021100001 becomes 21100001. A
      // later record for the same horse overwrites the flag, and one with DataKubun '0' takes the
      // horse out of the list to send.
      if (f.kind == "UM") keys[std::string(jv::UmView(r).Text(Um::KettoNum.Part(2, 8)))] = jv::UmView(r).Char(Um::DataKubun) != '0';
    });
  }
  // The batch has to be finished and the store files closed before the request, which loads these
  // horses from the store.
  batched.Finish();
  p.vlm().CloseStoreFiles();
  std::string joined;
  for (const auto& [key, live] : keys) {
    if (live) joined += key;
  }
  // At eight characters a key this asks for more than ten horses, enough for the sire tab to have
  // several rows.
  ASSERT_GT(joined.size(), 80u);
  TVLM& v = p.vlm();
  v.Screens().Call(SendToSumaReq{joined, false}, OpenContext{v.GeneralRoot, nullptr});
  test::Settle(p.window());
  TfmSuma* w = OnlySuma(p);
  ASSERT_NE(w, nullptr);
  const SumaList& list = w->list();
  // Every key sent must give one listed horse, with none dropped or doubled.
  ASSERT_EQ(list.count() * 8, static_cast<int>(joined.size()));

  // F9: the head-count table of 8 columns, without "中央登録馬のみ".
  w->FunctionKey(9);
  test::Settle(p.window());
  ASSERT_TRUE(w->summaryShown());
  SumaSummaryView* sv = w->summaryView();
  EXPECT_TRUE(sv->isVisibleTo(w));
  EXPECT_FALSE(w->grid()->isVisibleTo(w));
  EXPECT_TRUE(sv->headGrid()->isVisibleTo(w));
  EXPECT_EQ(sv->headGrid()->model()->columnCount(), kAumaColumnsJra);
  EXPECT_EQ(sv->headGrid()->model()->headerData(7, Qt::Horizontal).toString(), Q(u8"登録馬計"));
  EXPECT_FALSE(sv->filterBox(2)->isVisibleTo(w));
  EXPECT_TRUE(w->summaryButton()->isChecked());
  EXPECT_TRUE(w->statusPanel(2)->text().startsWith(Q(u8"　各馬の最新の所属状態で過去")));
  // A reference to the view's own summary, so the checks further down see the state after each
  // key, mark and filter.
  const SumaSummary& s = sv->summary();
  int registered = 0;
  // The three status tests are evaluated together before the ?:, so a horse adds 1 if its status
  // is 1, 2 or 4 and 0 otherwise. This independent count is what the summary must reach.
  for (const TXuma& h : list.Horses) registered += h.Status == 1 || h.Status == 2 || h.Status == 4 ? 1 : 0;
  EXPECT_EQ(s.counted(), registered);
  // The cell pads its number with spaces, hence the trim.
  EXPECT_EQ(sv->headGrid()->model()->index(0, 7).data().toString().trimmed(), QString::number(registered));
  // Insert: shares.
  Key(sv->headGrid(), Qt::Key_Insert);
  EXPECT_TRUE(s.shareMode);
  EXPECT_EQ(sv->headGrid()->model()->index(0, 7).data().toString(), Q(u8"100.0%"));

  // Tab "種牡馬": each row counts the listed horses of its sire.
  sv->tabs()->setCurrentIndex(4);
  test::Settle(p.window());
  EXPECT_TRUE(sv->categoryGrid()->isVisibleTo(w));
  ASSERT_GT(s.rowCount(), 1);
  EXPECT_EQ(sv->categoryGrid()->model()->headerData(1, Qt::Horizontal).toString(), Q(u8"種牡馬"));
  EXPECT_EQ(w->statusPanel(0)->text(), Q(u8"ソート状態：頭数/シェア順(降順)"));
  const TAumaRec top = *s.RowAtGrid(1);  // a copy: marking rebuilds the rows
  // Holds positions in the list, not keys, so the same numbers can later be held against the Mark
  // of each horse.
  std::vector<int> ofSire;
  for (int i = 0; i < list.count(); ++i) {
    const TXuma& h = list.Horses[static_cast<size_t>(i)];
    if (h.FatherName == top.key && (h.Status == 1 || h.Status == 2 || h.Status == 4)) ofSire.push_back(i);
  }
  EXPECT_EQ(top.count, static_cast<int>(ofSire.size()));
  // Grid rows count from 1 while model rows count from 0, so RowAtGrid(1) and model row 0 are the
  // same sire. Sorted by head count, no later row may exceed the first.
  for (int g = 2; g <= s.rowCount(); ++g) EXPECT_LE(s.RowAtGrid(g)->count, top.count);
  EXPECT_EQ(sv->categoryGrid()->model()->index(0, 1).data().toString(), ToQString(top.key));
  EXPECT_EQ(sv->countLabel()->text(), Q(u8"絞り込み頭数\r\n\r\n") + QString::number(registered) + Q(u8" 頭/ ") +
                                          QString::number(list.count()) + Q(u8" 頭"));

  // "この行に該当する馬をマークする": exactly those horses are marked.
  sv->categoryGrid()->setCurrentIndex(sv->categoryGrid()->model()->index(0, 1));
  QAction* mark = sv->rowMenu()->findChild<QAction*>(QStringLiteral("pmAumaMark"));
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->text(), Q(u8"この行に該当する馬をマークする"));
  mark->trigger();
  for (int i = 0; i < list.count(); ++i) {
    const bool wanted = std::find(ofSire.begin(), ofSire.end(), i) != ofSire.end();
    // Checked in both directions: a horse of the sire without a mark fails, and so does a marked
    // horse of another sire.
    EXPECT_EQ(list.Horses[static_cast<size_t>(i)].Mark == 1, wanted) << i;
  }
  EXPECT_EQ(list.MarkCount, static_cast<int>(ofSire.size()));
  // The row is fetched anew because marking rebuilt the rows; all of its horses must now count as
  // marked.
  EXPECT_EQ(s.RowAtGrid(1)->marked, top.count);
  EXPECT_EQ(w->statusPanel(1)->text(), Q(u8"合計 ") + QString::number(list.count()) + Q(u8" 頭 / マーク数 ") +
                                           QString::number(static_cast<int>(ofSire.size())) + Q(u8" "));

  // "マーク馬のみ": the sire's horses alone remain.
  sv->filterBox(3)->setChecked(true);
  test::Settle(p.window());
  // The marks belong to one sire, so the filter leaves his horses as the whole count and a single
  // row on this tab.
  EXPECT_EQ(s.counted(), static_cast<int>(ofSire.size()));
  EXPECT_EQ(s.rowCount(), 1);

  // Space goes on to the next tab; Esc returns to the list.
  Key(sv->categoryGrid(), Qt::Key_Space);
  EXPECT_EQ(sv->tabs()->currentIndex(), 5);
  Key(sv->categoryGrid(), Qt::Key_Escape);
  test::Settle(p.window());
  EXPECT_FALSE(w->summaryShown());
  EXPECT_TRUE(w->grid()->isVisibleTo(w));
  EXPECT_FALSE(sv->isVisibleTo(w));
  EXPECT_EQ(w->statusPanel(0)->text(), Q(u8"カーソル位置 1 頭目"));
}

}  // namespace
}  // namespace zelq
