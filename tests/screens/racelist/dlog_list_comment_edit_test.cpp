// Comments of the race list through the real comment stores: the bulk
// setting with its choices, counters and summary, the bulk deletion, the
// texts of the comment cells, their editing by a double click and the
// search-text test that paints them red.
#include "screens/racelist/dlog_list_comment_edit.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "../../userdata/comment_test_env.h"
#include "app/tvlm.h"
#include "foundation/race_key_text.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "dlog_row_marker_fixture.h"
#include "screens/racelist/dlog_work_data.h"
#include "store/os_ud.h"
#include "support/fake_common_dialogs.h"
#include "userdata/comment_state.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// Stands in for the list window and records what the editing reports. busy counts only the
// switches to on, and own stays true once set, so a later reset cannot hide that the call came.
// Ctrl is never held.
class CommentEditHost : public RowEditHost {
 public:
  void SetBusy(bool on) override { busy += on ? 1 : 0; }
  void SetOwnMarkChange(bool on) override { own = own || on; }
  void RowsChanged(int changed) override { changes.push_back(changed); }
  void RepaintRows() override {}
  bool CtrlHeld() override { return false; }
  int busy = 0;
  bool own = false;
  std::vector<int> changes;
};

// The processing choices in turn; 0 (中止) when the script is empty.
class ChoiceScript : public CommentChoiceDialog {
 public:
  // The request is recorded before the script is looked at, so a question that finds no answer
  // still counts in requests.
  int Choose(const CommentChoiceRequest& r) override {
    requests.push_back(r);
    if (answers.empty()) return 0;
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
  std::deque<int> answers;
  std::vector<CommentChoiceRequest> requests;
};

constexpr const char* kRace = "05242311";

// Joins the comment stores of the base class to scripted dialogs. edit_ works on host_ and rows_,
// which are declared before it and so exist when it is built. Tests add rows after construction
// and edit_ sees them, so rows_ must stay the same object.
class ListCommentEditTest : public test::CommentTest {
 protected:
  ListCommentEditTest() {
    Comments().choice = &choices_;
    env_.vlm().MainWindow.CommentSeparator = "/";
  }
  // Appends rows for horses 1 to n, so row i holds horse i + 1. Existing rows stay: a test that
  // needs a new count clears the list first.
  void MakeRows(int n, const std::string& race = kRace) {
    for (int h = 1; h <= n; ++h) rows_.push_back(RowRun(race, h));
  }
  // The text typed into "一括設定".
  void Type(const std::string& text) {
    // The lambda holds its own copy of the text, because it runs after Type has returned.
    // Returning true confirms the input. A test that never calls Type gets a cancelled input.
    dialogs_.onText = [text](std::string* t) {
      *t = text;
      return true;
    };
  }
  // Reads kind 1, the result comment; kind 0 is the forecast comment. The return value is not
  // looked at, so a horse without a comment simply reads as "".
  std::string Result(size_t row) {
    std::string text;
    GetYosKekComment(RunRunnerKey(rows_[row]), 1, &text);
    return text;
  }
  void SkipSame(bool on) { env_.vlm().MainWindow.WindowFlag.SetOn(105, on); }
  const std::string& LastSaid() { return Messages().back(); }

  test::FakeCommonDialogs dialogs_;
  ChoiceScript choices_;
  CommentEditHost host_;
  std::vector<OS_UD> rows_;
  ListCommentEdit edit_{host_, rows_};
};

TEST_F(ListCommentEditTest, BulkSettingCountsAndSummarises) {
  MakeRows(4);
  // Row 1 has a different text and row 2 the very text to be set, while rows 0 and 3 have none.
  // That gives one overwritten, one identical and two new.
  ASSERT_TRUE(SetYosKekComment(RunRunnerKey(rows_[1]), "old", 1, false));
  ASSERT_TRUE(SetYosKekComment(RunRunnerKey(rows_[2]), "new", 1, false));
  SkipSame(true);
  Type("new");
  choices_.answers = {1};  // 上書き
  const WorkCopyCounts c = edit_.mmSetAllRaceCommClick(kListCommResult);
  EXPECT_EQ(dialogs_.captions.back(), SJ(u8"[結果コメント] 一括設定"));
  EXPECT_EQ(dialogs_.prompts.back(), SJ(u8"一括して設定する [結果コメント] の内容を指定して下さい"));
  ASSERT_EQ(choices_.requests.size(), 1u);
  EXPECT_EQ(choices_.requests[0].initialChoice, 3);  // "後に結合" focused
  EXPECT_EQ(LastSaid(), SJ(u8"　　新規　：   2 件\r\n"
                           u8"　　上書　：   1 件\r\n"
                           u8"　　結合　：   0 件\r\n"
                           u8"　　同一　：   1 件\r\n"
                           u8"　　パ ス 　：   0 件\r\n\r\n"
                           u8"以上合計 4 件の結果コメントを処理しました."));
  // The total includes the identical row, though nothing had to change there: 2 + 1 + 0 + 1 + 0 =
  // 4.
  EXPECT_EQ(c.total, 4);
  for (size_t i = 0; i < rows_.size(); ++i) EXPECT_EQ(Result(i), "new") << i;
  // One notice for every key, after the list was redrawn.
  ASSERT_FALSE(notices_.entries.empty());
  EXPECT_EQ(notices_.entries.back(), std::to_string(kRefreshComments) + "/0 ");
  // The host hears of the whole operation once, with 0, and not once for each row written. Setting
  // comments does not raise the own-mark flag either.
  EXPECT_EQ(host_.changes, std::vector<int>{0});
  EXPECT_FALSE(host_.own);
}

TEST_F(ListCommentEditTest, IdenticalTextIsAConflictWithoutTheSkipSetting) {
  MakeRows(1);
  ASSERT_TRUE(SetYosKekComment(RunRunnerKey(rows_[0]), "same", 1, false));
  SkipSame(false);
  Type("same");
  choices_.answers = {2};  // スキップ
  const WorkCopyCounts c = edit_.mmSetAllRaceCommClick(kListCommResult);
  // With the skip setting off, identical text raises the question like any other existing comment.
  // The answer 2 then counts the row as skipped and leaves the identical counter at 0.
  EXPECT_EQ(c.skipped, 1);
  EXPECT_EQ(c.same, 0);
}

TEST_F(ListCommentEditTest, JoinsPutTheTextAfterOrBeforeWithTheSeparator) {
  MakeRows(2);
  for (size_t i = 0; i < 2; ++i) ASSERT_TRUE(SetYosKekComment(RunRunnerKey(rows_[i]), "old", 0, false));
  Type("add");
  // 毎回選択: the last row is asked first (後に結合), then the first (前に結合).
  choices_.answers = {5, 3, 4};
  const WorkCopyCounts c = edit_.mmSetAllRaceCommClick(kListCommForecast);
  EXPECT_EQ(c.joined, 2);
  std::string first, second;
  GetYosKekComment(RunRunnerKey(rows_[0]), 0, &first);
  GetYosKekComment(RunRunnerKey(rows_[1]), 0, &second);
  EXPECT_EQ(second, "old/add");
  EXPECT_EQ(first, "add/old");
  // One question for the whole operation, whose answer 5 asks for a choice per row, and then one
  // for each of the two rows.
  ASSERT_EQ(choices_.requests.size(), 3u);
  // The race heading and the (empty) horse name, trimmed.
  EXPECT_EQ(choices_.requests[1].title, "[" + RaceKeyText(kRace, 8) + SJ(u8"]の予想コメント"));
  // The answer before is the next question's focus.
  EXPECT_EQ(choices_.requests[2].initialChoice, 3);
}

TEST_F(ListCommentEditTest, StopInThePerRowQuestionStillSummarises) {
  MakeRows(3);
  // All three rows must hold a comment already, since the question is asked about existing text.
  for (size_t i = 0; i < 3; ++i) ASSERT_TRUE(SetYosKekComment(RunRunnerKey(rows_[i]), "old", 1, false));
  Type("new");
  choices_.answers = {5, 1, 0};  // 毎回選択, 上書き, 中止
  const WorkCopyCounts c = edit_.mmSetAllRaceCommClick(kListCommResult);
  // Stopping midway is not a cancelled operation. Rows are taken from the last: row 2 is
  // overwritten, row 1 gets the stop and row 0 is not reached, so the summary counts 1.
  EXPECT_FALSE(c.cancelled);
  EXPECT_EQ(c.overwritten, 1);
  EXPECT_EQ(Result(2), "new");  // written before the stop stays
  EXPECT_EQ(Result(1), "old");
  EXPECT_EQ(Result(0), "old");
  EXPECT_TRUE(LastSaid().ends_with(SJ(u8"以上合計 1 件の結果コメントを処理しました.")));
}

TEST_F(ListCommentEditTest, RaceCommentOfOneRaceIsWrittenOnce) {
  MakeRows(3);
  Type("race");
  choices_.answers = {1};
  const WorkCopyCounts c = edit_.mmSetAllRaceCommClick(kListCommRace);
  // The three rows share one race key. Later rows of the same race are not counted at all, neither
  // as identical nor as skipped, so the total is 1 too.
  EXPECT_EQ(c.added, 1);
  EXPECT_EQ(c.total, 1);
  std::string text;
  ASSERT_TRUE(GetRaceComment(kRace, &text));
  EXPECT_EQ(text, "race");
}

TEST_F(ListCommentEditTest, KolCommentsAreSetByRaceDate) {
  MakeRows(1);
  Type("memo");
  choices_.answers = {1};
  const WorkCopyCounts c = edit_.mmSetAllRaceCommClick(kListCommKolMemo);
  EXPECT_EQ(c.added, 1);
  std::string text;
  // This comment is looked up with the month and day of the race beside the runner key, so the
  // reader must pass the same date as the row carries.
  ASSERT_TRUE(GetKolComment(RunRunnerKey(rows_[0]), "0602", 1, false, &text));
  EXPECT_EQ(text, "memo");
}

TEST_F(ListCommentEditTest, CancelledOrBlankInputWritesNothing) {
  MakeRows(1);
  // The first pass has no text handler, so the input is cancelled. The second confirms two blanks.
  // Both must end before the choice question, without a write and without a notice.
  for (const bool typed : {false, true}) {
    if (typed) Type("  ");
    const WorkCopyCounts c = edit_.mmSetAllRaceCommClick(kListCommResult);
    EXPECT_EQ(c.total, 0);
  }
  EXPECT_TRUE(choices_.requests.empty());
  EXPECT_EQ(Result(0), "");
  EXPECT_TRUE(notices_.entries.empty());
}

TEST_F(ListCommentEditTest, DeleteAsksAndDeletesEachKeyOnce) {
  MakeRows(3);
  ASSERT_TRUE(SetRaceComment(kRace, "gone", false));
  // The result counts keys and not rows: three horses of one race make one deletion.
  EXPECT_EQ(edit_.mmDelAllRaceCommClick(kListCommRace), 1);
  EXPECT_EQ(Messages().back(), SJ(u8"全データの [レースコメント] を一括して削除しますか？"));
  std::string text;
  EXPECT_FALSE(GetRaceComment(kRace, &text));
  EXPECT_EQ(notices_.entries.back(), std::to_string(kRefreshComments) + "/0 ");
}

TEST_F(ListCommentEditTest, DeleteAsksForTheTypedNumberAboveTwentyRows) {
  // Flag 95 turns on the stronger confirmation. The limit is tested from both sides, with 20 rows
  // and with 21.
  env_.vlm().MainWindow.WindowFlag.SetOn(95, true);
  for (const auto& [rows, typed] : {std::pair{20, false}, std::pair{21, true}}) {
    rows_.clear();
    MakeRows(rows);
    // The dialogs outlive the loop's passes, so only the growth in prompts belongs to this pass.
    const size_t asked = dialogs_.prompts.size();
    const int deletes = edit_.mmDelAllRaceCommClick(kListCommForecast);
    EXPECT_EQ(dialogs_.prompts.size() - asked, typed ? 1u : 0u) << rows;
    // With 20 rows the result is 20 although no comment was stored, so it counts the keys handled,
    // not the texts found. With 21 the number is asked for, nothing is typed, and -1 reports that
    // the deletion was given up.
    EXPECT_EQ(deletes, typed ? -1 : rows) << rows;
  }
}

TEST_F(ListCommentEditTest, RaceCommentCellsReadTheRaceKey) {
  MakeRows(2);
  ASSERT_TRUE(SetRaceComment(kRace, "race text", false));
  ASSERT_TRUE(SetYosKekComment(RunRunnerKey(rows_[1]), "result", 1, false));
  WorkDataLists lists;
  const WorkDataRows w{&lists, &rows_, nullptr};
  for (const int item : {76, 81}) {
    // Both rows show the text because it hangs on the race key they share, not on the horse.
    EXPECT_EQ(RowCommentText(w, item, 0), "race text") << item;
    EXPECT_EQ(RowCommentText(w, item, 1), "race text") << item;
  }
  // Item 74 reads by runner key, so row 1 has its text and row 0 of the same race stays empty.
  EXPECT_EQ(RowCommentText(w, 74, 1), "result");
  EXPECT_EQ(RowCommentText(w, 74, 0), "");
  EXPECT_EQ(RowCommentText(w, 74, 2), "");   // outside the list
  EXPECT_EQ(RowCommentText(w, 145, 0), "");  // no previous runs read
  EXPECT_EQ(RowCommentText(w, 152, 0), "");  // work data has its own reader
  // The previous run's race comment, only for a loaded race.
  std::vector<OS_UD> prev = {RowRun(kRace, 5), RowRun(kRace, 6)};
  // Both previous runs have the same race key, so the comment exists for either. Only the status
  // of 0 keeps the second cell empty.
  prev[1].OSStatus = 0;
  const WorkDataRows z{&lists, &rows_, &prev};
  EXPECT_EQ(RowCommentText(z, 145, 0), "race text");
  EXPECT_EQ(RowCommentText(z, 145, 1), "");
}

TEST_F(ListCommentEditTest, EditingPreviousRunWorkTwoChangesListThreeOnly) {
  MakeRows(1);
  std::vector<OS_UD> prev = {RowRun("06241101", 3)};
  WorkDataLists lists;
  const WorkDataRows w{&lists, &rows_, &prev};
  editor_.answers = {{"work text", false}};
  EXPECT_TRUE(EditListComment(w, 201, 0));
  EXPECT_EQ(w.Text(3, 0), "work text");
  // The other lists must stay empty: item 201 belongs to list 3 alone.
  for (int n : {0, 1, 2}) EXPECT_TRUE(lists.Empty(n)) << n;
  ASSERT_EQ(editor_.requests.size(), 1u);
  // The row's own race has course code 05 and the previous run 06, which is 中山. Finding that name
  // shows that the heading comes from the previous run.
  EXPECT_NE(editor_.requests[0].title.find(SJ(u8"中山")), std::string::npos) << "the run's heading";
  // Without previous runs it says so and changes nothing.
  const WorkDataRows none{&lists, &rows_, nullptr};
  EXPECT_FALSE(EditListComment(none, 203, 0));
  EXPECT_EQ(Messages().back(), SJ(u8"入力するためには、前走成績を読み込んで下さい (Shift+F11)"));
  // The refusal comes before the editor opens, so the number of requests has not grown.
  EXPECT_EQ(editor_.requests.size(), 1u);
}

TEST_F(ListCommentEditTest, EditingAResultCommentStoresIt) {
  MakeRows(1);
  WorkDataLists lists;
  const WorkDataRows w{&lists, &rows_, nullptr};
  editor_.answers = {{"typed", false}};
  EXPECT_TRUE(EditListComment(w, 79, 0));
  // Read back from the store by runner key, so the text went to the result comment and not just to
  // the cell.
  EXPECT_EQ(Result(0), "typed");
  ASSERT_EQ(editor_.requests.size(), 1u);
  EXPECT_TRUE(editor_.requests[0].title.starts_with("[" + RaceKeyText(kRace, 8) + "] ")) << editor_.requests[0].title;
  // A horse off the check list is refused with its message.
  EXPECT_FALSE(EditListComment(w, 233, 0));
  EXPECT_EQ(Messages().back(), SJ(u8"チェック馬コメントは、チェック馬に対してのみ入力できます\r\n"
                                  u8"コメントを入力した場合は、まずチェック馬に登録して下さい"));
}

TEST_F(ListCommentEditTest, SearchTextMatchesAndAnInvalidOneIsClearedOnce) {
  std::string text = "abc";
  // The search holds a pointer to the text, which is how a match test can clear the caller's
  // string even through a const object. The first flag makes the search case-sensitive, the second
  // makes it a regular expression.
  const CommentSearch plain{&text, false, false, {}};
  EXPECT_TRUE(CommentMatchesSearch(plain, "xxABCxx"));
  EXPECT_FALSE(CommentMatchesSearch(CommentSearch{&text, true, false, {}}, "xxABCxx"));
  EXPECT_FALSE(CommentMatchesSearch(plain, ""));
  std::string blank = "  ";
  // A search text of blanks counts as no search, even though the cell does contain those two
  // blanks.
  EXPECT_FALSE(CommentMatchesSearch(CommentSearch{&blank, false, false, {}}, "  x  "));
  // A pattern that does not compile, and one that runs out of its match
  // limits: the message once, the text cleared, nothing red afterwards.
  for (const std::string& pattern : {std::string("("), std::string("(a+)+$")}) {
    std::string search = pattern;
    const CommentSearch regex{&search, false, true, {}};
    const size_t said = Messages().size();
    // Made for the second pattern: the final b keeps $ from matching, and 40 letters a can be
    // split into groups in 2^39 ways, so backtracking runs into the limit. The first pattern fails
    // whatever the cell holds.
    const std::string cell = std::string(40, 'a') + "b";
    EXPECT_FALSE(CommentMatchesSearch(regex, cell)) << pattern;
    ASSERT_EQ(Messages().size(), said + 1) << pattern;
    EXPECT_EQ(Messages().back(), SJ(u8"設定済みの検索/置換文字列が不正あるいは未対応ですのでクリアします 「") + pattern +
                                     SJ(u8"」"));
    EXPECT_TRUE(search.empty());
    // The same cell is tested again. The text is now empty, so the search ends quietly without a
    // second message, which matters when many cells are painted in turn.
    EXPECT_FALSE(CommentMatchesSearch(regex, cell));
    EXPECT_EQ(Messages().size(), said + 1);
  }
}

}  // namespace
}  // namespace zelq
