// The drill-down into a summary group on the offscreen platform, in a
// started program over a generated season: every runner of the last racing
// day listed from the race-day menu, "騎手", then the pop-up's "該当データの
// 一覧" and "該当データをマークする" on a jockey, the range items of a
// selection (the work-data copy among them), and "マーク行★を別画面で一覧する".
#include <gtest/gtest.h>

#include "screens/racelist/dlog_sum_grid_cells.h"

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/ui/dlog_sum_drill.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_work_menu.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/racelist/dlog_work_data.h"
#include "userdata/comment_editor_dialog.h"
#include "userdata/comment_state.h"
#include "store/os_ud.h"

namespace zelq {
namespace {

// The processing choice, answered from a script.
class ScriptedChoice final : public CommentChoiceDialog {
 public:
  std::deque<int> answers;
  std::vector<CommentChoiceRequest> requests;
  int Choose(const CommentChoiceRequest& r) override {
    requests.push_back(r);
    if (answers.empty()) return 0;
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
};

class DlogSumDrillWindowTest : public test::SessionFixture {
 protected:
  static std::vector<TfmDlog*> Lists(AppSession& s) {
    std::vector<TfmDlog*> out;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* d = qobject_cast<TfmDlog*>(sub); d != nullptr && d->isVisible()) out.push_back(d);
    }
    return out;
  }
  static QAction* Named(QWidget* w, const char* name) { return w->findChild<QAction*>(QLatin1String(name)); }
  // The pop-up opened over grid row `row` and closed again.
  static void PopupAt(DlogSumView* view, int row) {
    QTableWidget* grid = view->grid();
    grid->setCurrentCell(row, 0);
    const QRect cell = grid->visualRect(grid->model()->index(row, 0));
    emit grid->customContextMenuRequested(cell.center());
    QApplication::processEvents();
    view->gridPopup()->close();
  }
  // The trimmed first cell of grid row `row`; the tally writer pads it.
  static std::string CellText(const DlogSumView* view, int row) {
    return std::string(TrimBlanks(SumGroupCell(view->gridData(), 0, row + 1, false).text));
  }
  // The work texts (blanks cut) of one jockey's rows.
  static std::set<std::string> WorkTexts(TfmDlog* w, int list, int jockey) {
    std::set<std::string> texts;
    const std::vector<OS_UD>& rows = w->search().Rows;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].OSKisi.KCCode == jockey) texts.insert(std::string(TrimBlanks(w->workMenu()->Rows().Text(list, i))));
    }
    return texts;
  }
  static std::set<std::string> KeysOf(const std::vector<OS_UD>& rows, int jockey) {
    std::set<std::string> keys;
    for (const OS_UD& r : rows) {
      if (jockey < 0 || r.OSKisi.KCCode == jockey) keys.insert(RunRunnerKey(r));
    }
    return keys;
  }
};

TEST_F(DlogSumDrillWindowTest, ListsMarksAndPicksUpTheRowsOfAJockey) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TVLM& v = s.vlm();
  test::StoreRaceSeason(v);
  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_FALSE(days.empty());
  days.back()->findChild<QAction*>(QStringLiteral("mmDlog"))->trigger();
  test::Settle(s.window());
  ASSERT_EQ(Lists(s).size(), 1u);
  TfmDlog* w = Lists(s)[0];
  ASSERT_FALSE(w->search().Rows.empty());
  DlogSumView* view = w->sumView();
  const SumEngine& e = view->engine();
  w->ShowSumKind(1);
  test::Settle(s.window());
  ASSERT_EQ(e.kind, 1);
  ASSERT_FALSE(e.groups.empty());

  // "該当データの一覧" on the first jockey: a new list of his runs.
  const TDLDosu jockey = e.groups[0];
  const int code = std::stoi(jockey.key);
  // Without the pop-up opened over a group its commands are off.
  emit view->gridPopup()->aboutToShow();
  EXPECT_FALSE(Named(view->gridPopup(), "pmDispContents0")->isEnabled());
  PopupAt(view, 0);
  EXPECT_EQ(view->popupRow(), 0);
  EXPECT_TRUE(Named(view->gridPopup(), "pmDispContents0")->isEnabled());
  Named(view->gridPopup(), "pmDispContents0")->trigger();
  test::Settle(s.window());
  ASSERT_EQ(Lists(s).size(), 2u);
  TfmDlog* drilled = Lists(s)[0] == w ? Lists(s)[1] : Lists(s)[0];
  const std::string name(TrimBlanks(v.GetKisiByCodeStr(jockey.key).KCName.view()));
  const std::string part = SJ(u8"騎手：") + name;
  const std::string& before = w->search().GroupTitle;
  EXPECT_EQ(drilled->search().GroupTitle, before.empty() ? part : before + SJ(u8"／") + part);
  EXPECT_EQ(drilled->search().ListMode, 5);
  EXPECT_EQ(KeysOf(drilled->search().Rows, -1), KeysOf(w->search().Rows, code));

  // "該当データをマークする": his rows are marked, and "マーク行★を別画面で
  // 一覧する" lists them again under "マークデータ".
  PopupAt(view, 0);
  Named(view->gridPopup(), "pmDispContents10")->trigger();
  test::Settle(s.window());
  std::set<std::string> marked;
  for (const OS_UD& r : w->search().Rows) {
    if ((r.OSRowFlag & kRowFlagMarked) != 0) marked.insert(RunRunnerKey(r));
  }
  EXPECT_EQ(marked, KeysOf(w->search().Rows, code));
  QAction* pick = nullptr;
  for (QMenu* m : w->findChildren<QMenu*>()) {
    if (m->objectName() == QStringLiteral("mmMark")) pick = Named(m, "mmMarkPickUp");
  }
  ASSERT_NE(pick, nullptr);
  pick->trigger();
  test::Settle(s.window());
  ASSERT_EQ(Lists(s).size(), 3u);
  TfmDlog* picked = nullptr;
  for (TfmDlog* d : Lists(s)) {
    if (d != w && d != drilled) picked = d;
  }
  ASSERT_NE(picked, nullptr);
  EXPECT_TRUE(picked->search().GroupTitle.ends_with(SJ(u8"マークデータ")));
  EXPECT_EQ(KeysOf(picked->search().Rows, -1), marked);

  // A selection of several rows shows the range items alone; the range
  // clear takes the marks of both groups away.
  QTableWidget* grid = view->grid();
  grid->clearSelection();
  grid->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 0), true);
  emit view->gridPopup()->aboutToShow();
  EXPECT_TRUE(Named(view->gridPopup(), "pmRangeMark20")->isVisible());
  EXPECT_FALSE(Named(view->gridPopup(), "pmDispContents0")->isVisible());
  Named(view->gridPopup(), "pmRangeMark20")->trigger();
  test::Settle(s.window());
  for (const OS_UD& r : w->search().Rows) EXPECT_EQ(r.OSRowFlag & kRowFlagMarked, 0);

  // "選択範囲を該当元データのワークデータに整形テキスト形式でコピー": each
  // group's rows take the formatted text of their summary row; the choice
  // is asked once with "後に結合" focused and the clipboard stays as it was.
  ScriptedChoice choice;
  Comments().choice = &choice;
  grid->clearSelection();
  grid->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 0), true);
  const int second = std::stoi(e.groups[1].key);
  const std::string firstLine = CellText(view, 0), secondLine = CellText(view, 1);
  ASSERT_FALSE(firstLine.empty());
  CopyToClipboard("keep");
  // "中止" writes nothing.
  choice.answers = {0};
  Named(view->gridPopup(), "pmRangeMark100")->trigger();
  EXPECT_EQ(WorkTexts(w, 1, code), std::set<std::string>{""});
  choice.answers = {1};
  Named(view->gridPopup(), "pmRangeMark90")->trigger();
  test::Settle(s.window());
  ASSERT_EQ(choice.requests.size(), 2u);
  EXPECT_EQ(choice.requests[1].mode, 0);
  EXPECT_EQ(choice.requests[1].initialChoice, 3);
  EXPECT_EQ(WorkTexts(w, 0, code), std::set<std::string>{firstLine});
  EXPECT_EQ(WorkTexts(w, 0, second), std::set<std::string>{secondLine});
  std::string clip;
  ClipboardText(&clip);
  EXPECT_EQ(clip, "keep");
  // "この項目を該当データのワークデータに整形テキスト形式でコピー" >
  // "ワークデータ２" over the second group's caption: only its rows.
  PopupAt(view, 1);
  choice.answers = {1};
  Named(view->gridPopup(), "pmCopyToWork100")->trigger();
  test::Settle(s.window());
  EXPECT_EQ(choice.requests.size(), 3u);
  EXPECT_EQ(WorkTexts(w, 1, second), std::set<std::string>{secondLine});
  EXPECT_EQ(WorkTexts(w, 1, code), std::set<std::string>{""});
  Comments().choice = nullptr;

  // "該当データを削除する" asks once; Yes deletes the jockey's rows, says
  // how many and shows the groups again.
  const size_t rows = w->search().Rows.size();
  const size_t his = KeysOf(w->search().Rows, code).size();
  PopupAt(view, 0);
  ASSERT_EQ(e.groups[0].key, jockey.key);
  messenger_.Script(Answer::kYes);
  const size_t asked = messenger_.texts().size();
  Named(view->gridPopup(), "pmDispContents50")->trigger();
  test::Settle(s.window());
  ASSERT_EQ(messenger_.texts().size(), asked + 2);
  EXPECT_EQ(messenger_.texts()[asked], SJ(u8"該当データを削除しますか？"));
  EXPECT_EQ(messenger_.texts()[asked + 1], std::to_string(his) + SJ(u8" 件 のデータを削除しました"));
  EXPECT_EQ(w->search().Rows.size(), rows - his);
  EXPECT_TRUE(KeysOf(w->search().Rows, code).empty());
  EXPECT_EQ(e.kind, 1);
  for (const TDLDosu& g : e.groups) EXPECT_NE(g.key, jockey.key);
}

}  // namespace
}  // namespace zelq
