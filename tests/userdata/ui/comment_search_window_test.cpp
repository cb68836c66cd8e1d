// Forecast comments in the started program from start to end: old files
// converted at the start-up offer show on the race card, the comment search
// of "コメント(&C)" lists their race on the race list's comment tab with the
// searched text marked, and "予想コメントの一括削除" after both of its
// confirmations takes them off the card again.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>

#include "../../app/ui/started_program.h"
#include "../../screens/racecard/card/ui/card_window_fixture.h"
#include "../comment_test_env.h"
#include "foundation/blank_text.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/racecard/card/card_runner_item_text.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/dlog_row_marker.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_mark_menu.h"
#include "screens/racelist/ui/dlog_s1_dialog.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"
#include "screens/racelist/ui/dlog_window.h"
#include "support/fake_common_dialogs.h"
#include "userdata/comment_stores.h"
#include "userdata/old_comment_files.h"

namespace zelq {
namespace {

constexpr int kForecastCommentItem = 37;  // "予想コメント"

// The item `caption` of the sub-menu `menu` of the main menu "コメント(&C)".
QAction* CommentCommand(MainWindow& main, const QString& menu, const QString& caption) {
  for (QAction* top : main.menuBar()->actions()) {
    if (top->menu() == nullptr || top->text() != QStringLiteral("コメント(&C)")) continue;
    for (QAction* sub : top->menu()->actions()) {
      if (sub->menu() == nullptr || sub->text() != menu) continue;
      for (QAction* a : sub->menu()->actions()) {
        if (a->text() == caption) return a;
      }
    }
  }
  return nullptr;
}

TEST(CommentSearchWindowTest, ConvertedAtTheStartSearchedAndDeletedInBulk) {
  test::StartedProgram program;
  program.window().show();
  TMden* card = test::OpenGeneratedCard(program.session());
  ASSERT_NE(card, nullptr);
  RaceCard& race = card->card();
  const int number = StrToIntZ(TrimBlanks(RunnerItemText(race, 1, 1, 0)));
  const std::string runner = race.raceKey + StrFormat("%2.2d", number);
  const std::string text = SJ(u8"差し脚上々");
  test::WriteAll(SjisToPath(OldCommentFileName(runner + "0")),
                 test::OldRecord(runner + "0" + text));

  // The start-up offer, taken: the card shows the comment.
  program.messenger().Script(Answer::kYes);
  program.session().Shown();
  test::Settle(program.window());
  EXPECT_EQ(RunnerItemText(race, kForecastCommentItem, 1, 0), text);

  // "コメント内を検索して一覧" > forecast comments: the race list on the comment
  // tab, its conditions and its range dialog accepted, the text marked.
  test::FakeCommonDialogs dialogs;
  const int year = 2000 + StrToIntZ(race.raceKey.substr(2, 2));
  dialogs.onRange = [year](RangeInputRequest& r) {
    r.low = r.high = year;
    return true;
  };
  dialogs.onFind = [](FindTextRequest& r) {
    r.text1 = SJ(u8"差し脚");
    return true;
  };
  bool conditioned = false, ranged = false;
  test::AnswerModal<TfmSrDlog>([&](TfmSrDlog* d) {
    conditioned = true;
    test::AnswerModal<TfmDlogS1>([&](TfmDlogS1* r) {
      ranged = true;
      r->button("spbExecute")->click();
    });
    d->button("spbNextRange")->click();
  });
  QAction* search = CommentCommand(program.window(), QStringLiteral("コメント内を検索して一覧"),
                                   QStringLiteral("予想コメント(レース検索で一覧)"));
  ASSERT_NE(search, nullptr);
  search->trigger();
  test::Settle(program.window());
  EXPECT_TRUE(conditioned);
  EXPECT_TRUE(ranged);
  std::vector<TfmDlog*> lists;
  for (QMdiSubWindow* sub : program.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmDlog*>(sub)) lists.push_back(w);
  }
  ASSERT_EQ(lists.size(), 1u);
  TfmDlog* list = lists[0];
  EXPECT_TRUE(list->search().RangeFixed);
  EXPECT_EQ(list->listView()->tab(), kListTabAllComments);
  ASSERT_NE(list->markMenu(), nullptr);
  EXPECT_EQ(list->markMenu()->marker().searchText, SJ(u8"差し脚"));
  ASSERT_EQ(list->search().Rows.size(), 1u);
  list->search().Rows.clear();
  list->CloseWindow();
  test::Settle(program.window());

  // "予想コメントの一括削除": the question and the typed number, then gone.
  program.vlm().MainWindow.WindowFlag.Set(95, true);
  dialogs.onText = [&dialogs](std::string* typed) {
    const std::string& prompt = dialogs.prompts.back();  // the number stands in 【 】
    *typed = prompt.substr(prompt.find_first_of("0123456789"), 4);
    return true;
  };
  program.messenger().Script(Answer::kYes);
  QAction* erase = CommentCommand(program.window(), QStringLiteral("コメントの一括削除"),
                                  QStringLiteral("予想コメントの一括削除"));
  ASSERT_NE(erase, nullptr);
  erase->trigger();
  test::Settle(program.window());
  std::string stored;
  EXPECT_FALSE(GetYosKekComment(runner, 0, &stored));
  EXPECT_EQ(RunnerItemText(race, kForecastCommentItem, 1, 0), "");
}

}  // namespace
}  // namespace zelq
