// The race list's work data copied back into result comments on the
// offscreen platform, in a started program: today's results window and the
// race-day menu's list of every runner with a result, "ワークデータ １ を
// コピーする" > "結果コメント" with "毎回選択" and one conflict answered
// "後に結合".
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QPushButton>

#include <map>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "../../results/race/ui/results_window_fixture.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "foundation/refresh.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_work_menu.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/dlog_sum_group.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/racelist/dlog_work_data.h"
#include "screens/results/race/ui/results_window.h"
#include "store/os_ud.h"
#include "userdata/comment_import.h"
#include "userdata/comment_stores.h"
#include "userdata/ui/comment_choice_dialog.h"

namespace zelq {
namespace {

// Each test starts a session, opens a results window and then a runner list from the race-day
// window, puts short texts into that list's work column 0 and checks what they become: result
// comments in the first test, tally groups in the other two. Answers to modal dialogs are queued
// before the action that raises them, and Settle runs before the outcome is read. The counter adds
// up kRefreshComments alone, so other refresh codes cannot disturb the count.
class CommentRefreshCounter : public RefreshReceiver {
 public:
  void OnRefresh(int code, intptr_t) override { count += code == kRefreshComments ? 1 : 0; }
  int count = 0;
};

class DlogWorkWindowTest : public test::SessionFixture {};

TEST_F(DlogWorkWindowTest, CopiesWorkDataIntoResultCommentsWithOneRefresh) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDsei* results = test::OpenTodaysResults(s);
  ASSERT_NE(results, nullptr);
  const std::vector<DdenWindow*> days = test::ChildWindows<DdenWindow>(s);
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = test::OpenDayList(s, days[0]);
  ASSERT_NE(w, nullptr);
  const std::vector<OS_UD>& rows = w->search().Rows;
  ASSERT_GE(rows.size(), 2u);
  const WorkDataRows work = w->workMenu()->Rows();
  // Every row gets its own text, so a comment written to the wrong runner would show: row 1 must
  // end up with "w1", not "w0".
  for (size_t i = 0; i < rows.size(); ++i) work.SetText(0, i, "w" + std::to_string(i));
  const std::string first = RunRunnerKey(rows[0]);
  // This gives the first runner an earlier comment for the copy to collide with. It is stored
  // before the counter is added, so a refresh from this write cannot enter the count.
  ASSERT_TRUE(SetYosKekComment(first, "old", 1, false));

  CommentRefreshCounter counter;
  s.vlm().receivers().Add(&counter);
  messenger_.Script(Answer::kYes);  // the confirmation
  bool asked = false;
  // Both questions use the same window class, so only their order tells them apart. The handler
  // for the row question is installed before the mode button is clicked, so it is ready when the
  // copy reaches the conflict.
  test::AnswerModal<CommentChoiceWindow>([&asked](CommentChoiceWindow* mode) {
    test::AnswerModal<CommentChoiceWindow>([&asked](CommentChoiceWindow* row) {
      asked = true;
      row->button(kImportAfter)->click();
    });
    mode->button(kImportAsk)->click();
  });
  QAction* item = w->findChild<QAction*>(QStringLiteral("mmCopyFromWork_0_1"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), Q(u8"結果コメント"));
  item->trigger();
  test::Settle(s.window());
  // Removed ahead of the checks below, since a failing ASSERT returns at once and the counter,
  // declared after the session, is destroyed before it.
  s.vlm().receivers().Remove(&counter);

  EXPECT_TRUE(asked);
  std::string text;
  ASSERT_TRUE(GetYosKekComment(first, 1, &text));
  // Joining after keeps the old text in front, with the separator taken from the main window's
  // setting.
  EXPECT_EQ(text, "old" + s.vlm().MainWindow.CommentSeparator + "w0");
  ASSERT_TRUE(GetYosKekComment(RunRunnerKey(rows[1]), 1, &text));
  EXPECT_EQ(text, "w1");
  // The quiet writes reach the results window in one refresh.
  EXPECT_EQ(counter.count, 1);
  ASSERT_FALSE(messenger_.texts().empty());
  EXPECT_TRUE(messenger_.texts().back().ends_with(SJ(u8"件の結果コメントを処理しました.")));
  EXPECT_NE(messenger_.texts().back().find(SJ(u8"　　結合　：   1 件")), std::string::npos);
}

// The tally by work text reads the window's work data: first its message,
// then, after "ワークデータ の 一括設定" fills ワーク１ and one row is
// changed, one group per text holding the runs of its rows.
TEST_F(DlogWorkWindowTest, TallyByWorkTextReadsTheWindowsWorkData) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  ASSERT_NE(test::OpenTodaysResults(s), nullptr);
  const std::vector<DdenWindow*> days = test::ChildWindows<DdenWindow>(s);
  ASSERT_EQ(days.size(), 1u);
  days[0]->findChild<QAction*>(QStringLiteral("mmDlog"))->trigger();
  test::Settle(s.window());
  TfmDlog* w = nullptr;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* d = qobject_cast<TfmDlog*>(sub)) w = d;
  }
  ASSERT_NE(w, nullptr);
  const std::vector<OS_UD>& rows = w->search().Rows;
  ASSERT_GE(rows.size(), 2u);
  // A reference, so the checks after each ShowSumKind read the current tally without fetching the
  // engine again.
  const SumEngine& e = w->sumView()->engine();

  w->ShowSumKind(90);
  test::Settle(s.window());
  EXPECT_TRUE(e.groups.empty());

  test::AnswerModal<QDialog>([](QDialog* d) {
    QLineEdit* edit = d->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("A"));
    d->accept();
  });
  messenger_.Script(Answer::kYes);  // the confirmation
  w->findChild<QAction*>(QStringLiteral("mmSetWorkText_0_0"))->trigger();
  test::Settle(s.window());
  const WorkDataRows work = w->workMenu()->Rows();
  ASSERT_EQ(work.Text(0, 0), "A");
  // Row 1 leaves the common text, which gives the tally a second group to find.
  work.SetText(0, 1, "B");

  w->ShowSumKind(90);
  test::Settle(s.window());
  EXPECT_EQ(e.kind, 90);
  std::map<std::string, int64_t> want;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Non-starters are skipped before the map is touched, so a text held only by them gets no
    // entry. Three started rows with A, B, A would give A 2 and B 1.
    if (!RunDidNotStart(rows[i])) ++want[work.Text(0, i)];
  }
  ASSERT_EQ(want.size(), 2u);
  std::map<std::string, int64_t> got;
  for (const TDLDosu& g : e.groups) {
    // Groups without runs are dropped, because the expected map has no zero entries.
    if (g.Runs() > 0) got[g.key] = g.Runs();
  }
  EXPECT_EQ(got, want);

  w->search().Rows.clear();  // closes without its question
  w->CloseWindow();
}

// "前後のスペースを削除する" shows for the work kinds only; ticked, texts that
// differ only by surrounding blanks make one group, unticked they part.
TEST_F(DlogWorkWindowTest, TrimmedWorkTextsGroupTogetherWhenTicked) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  ASSERT_NE(test::OpenTodaysResults(s), nullptr);
  const std::vector<DdenWindow*> days = test::ChildWindows<DdenWindow>(s);
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = test::OpenDayList(s, days[0]);
  ASSERT_NE(w, nullptr);
  const std::vector<OS_UD>& rows = w->search().Rows;
  const WorkDataRows work = w->workMenu()->Rows();
  int64_t started = 0, blanks = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Even rows get the plain text and odd rows the padded one. With five rows, all started,
    // started is 5 and blanks 2: unticked expects 3 and 2, ticked a single group of 5.
    const std::string text = i % 2 == 0 ? "A" : " A ";
    work.SetText(0, i, text);
    if (RunDidNotStart(rows[i])) continue;
    ++started;
    blanks += i % 2;
  }
  // Both spellings need at least one starter; otherwise there would be just one group even without
  // trimming.
  ASSERT_GT(blanks, 0);
  ASSERT_LT(blanks, started);
  const SumEngine& e = w->sumView()->engine();
  auto* trim = w->sumView()->findChild<QCheckBox*>(QStringLiteral("ckbTriming"));
  ASSERT_NE(trim, nullptr);
  EXPECT_EQ(trim->text(), QString::fromUtf8(u8"前後のスペースを削除する"));
  auto groups = [&e] {
    std::map<std::string, int64_t> got;
    for (const TDLDosu& g : e.groups) {
      if (g.Runs() > 0) got[g.key] = g.Runs();
    }
    return got;
  };

  w->ShowSumKind(1);
  test::Settle(s.window());
  // isVisibleTo asks about the box relative to the tally view, so the answer does not depend on
  // the view itself being on screen.
  EXPECT_FALSE(trim->isVisibleTo(w->sumView()));

  w->ShowSumKind(90);
  test::Settle(s.window());
  EXPECT_TRUE(trim->isVisibleTo(w->sumView()));
  EXPECT_EQ(groups(), (std::map<std::string, int64_t>{{"A", started - blanks}, {" A ", blanks}}));

  // The click alone must redo the tally; ShowSumKind is not called again.
  trim->click();
  test::Settle(s.window());
  EXPECT_EQ(e.kind, 90);
  EXPECT_EQ(groups(), (std::map<std::string, int64_t>{{"A", started}}));

  // Two groups coming back shows that trimming affected the grouping only and left the stored work
  // texts with their blanks.
  trim->click();
  test::Settle(s.window());
  EXPECT_EQ(groups().size(), 2u);

  // Done last, because rows refers to this same vector and is empty from here on.
  w->search().Rows.clear();  // closes without its question
  w->CloseWindow();
}

}  // namespace
}  // namespace zelq
