// The work data of the horse list and the bulk comment edits: the joining
// rule, the work list read from lines, the transfers, the copies into the
// comment stores and the bulk edits with their questions and notices.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/clipboard.h"
#include "foundation/messages.h"
#include "foundation/refresh.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/search/suma_bulk_comments.h"
#include "screens/horse/search/suma_layout.h"
#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_sort.h"
#include "screens/horse/search/suma_work_data.h"
#include "screens/horse/search/suma_work_join.h"
#include "screens/horse/search/suma_work_tools.h"
#include "suma_records.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_editor_dialog.h"
#include "userdata/comment_state.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// [MAIN_WINDOW] WindowFlag: skip identical texts; the strict deletion check.
constexpr int kWorkSkipIdenticalFlag = 105;
// With this flag on, a bulk deletion wants a displayed number typed in after the Yes.
constexpr int kWorkStrictFlag = 95;

// Stands in for the comment editor: hands back the preset text at once and keeps each title for
// checking. An empty text plays an editor closed without a change.
class WorkScriptedEditor final : public CommentEditorDialog {
 public:
  CommentEditorResult Edit(const CommentEditorRequest& r) override {
    titles.push_back(r.title);
    return {text, false};
  }
  std::string text;
  std::vector<std::string> titles;
};

// Answers "処理の選択" from a script (0 when it runs out).
class WorkScriptedChoice final : public CommentChoiceDialog {
 public:
  int Choose(const CommentChoiceRequest& r) override {
    // Recorded before the script is consulted, so a question that gets the default 0 is counted as
    // well.
    requests.push_back(r);
    if (answers.empty()) return 0;
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
  std::deque<int> answers;
  std::vector<CommentChoiceRequest> requests;
};

// Collects the refresh codes sent to the receivers, so that a test can tell how often a change was
// announced. The second argument is not kept.
class WorkNotices final : public RefreshReceiver {
 public:
  void OnRefresh(int code, intptr_t) override { codes.push_back(code); }
  int Count(int code) const { return static_cast<int>(std::count(codes.begin(), codes.end(), code)); }
  std::vector<int> codes;
};

// Pads the number to five digits behind "211": 1 gives 21100001 and 100 gives 21100100. The number
// must have at most five digits, otherwise the unsigned subtraction wraps round and the string
// constructor throws.
std::string WorkKey(int n) { return "211" + std::string(5 - std::to_string(n).size(), '0') + std::to_string(n); }

// Sets up the list together with scripted dialogs and a notice counter. The dialogs are plugged
// into the shared comment state by pointer, so the code under test reaches them without being
// passed anything.
class SumaWorkTest : public test::VlmTest {
 protected:
  SumaWorkTest() {
    Comments().editor = &editor_;
    Comments().choice = &choice_;
    Vlm().receivers().Add(&notices_);
    // Joined texts below depend on this separator: "A" and "B" become "A/B".
    Vlm().MainWindow.CommentSeparator = "/";
  }
  // Takes the pointers out again before the members they lead to are destroyed, so that nothing
  // shared is left pointing at them.
  ~SumaWorkTest() override {
    Vlm().receivers().Remove(&notices_);
    Comments().editor = nullptr;
    Comments().choice = nullptr;
  }
  // Horses 1..n stored and listed, named by Name().
  void ListHorses(int n) {
    // Horses are added in number order, so horse i stands at Horses[i - 1]; the tests index the
    // list on that basis.
    for (int i = 1; i <= n; ++i) {
      test::SumaHorse h;
      h.key = WorkKey(i);
      h.name = Name(i);
      ASSERT_TRUE(Vlm().StoreUmaRecord(test::SumaUmRecord(h)));
      ASSERT_TRUE(list_.AddHorseByKey(WorkKey(i)));
    }
  }
  // The five names are in kana order, which the sort test relies on. From the sixth horse on the
  // number is appended, for example アオイ6, so that names stay distinct when a horse is looked up by
  // name.
  static std::string Name(int i) {
    static const char8_t* const kNames[] = {u8"アオイ", u8"イロハ", u8"ウミネ", u8"エノキ", u8"オオゾラ"};
    return detail::SjisFromU8(kNames[(i - 1) % 5]) + (i > 5 ? std::to_string(i) : std::string());
  }
  // Needs at least one message to have been shown, since back() on an empty vector is undefined.
  const std::string& LastMessage() { return env_.messenger().texts().back(); }
  // The result of GetUmaComment is not looked at: a horse without a comment simply leaves the text
  // empty.
  std::string Comment(int n) {
    std::string t;
    GetUmaComment(WorkKey(n), &t);
    return t;
  }

  SumaList list_;
  WorkScriptedEditor editor_;
  WorkScriptedChoice choice_;
  WorkNotices notices_;
};

TEST_F(SumaWorkTest, TheJoiningRuleByAnswer) {
  // The caption is passed as a function, so it need only be built when a question is really asked.
  const auto noCaption = [] { return std::string("?"); };
  struct Case {
    int answer;
    bool skip;
    const char* oldText;
    const char* newText;
    SumaJoin result;
    const char* stored;
  };
  // Answer 1 overwrites, 2 passes, 3 appends, 4 puts the new text in front and 7 ends the run. An
  // empty old text takes the new one even under answer 2, and an identical text is only singled
  // out when skip is set. The output stays empty whenever there is nothing to store.
  const Case cases[] = {
      {3, false, "A", "B", SumaJoin::kJoined, "A/B"},      {4, false, "A", "B", SumaJoin::kJoined, "B/A"},
      {1, false, "A", "B", SumaJoin::kOverwritten, "B"},   {2, false, "A", "B", SumaJoin::kPassed, ""},
      {2, false, "", "B", SumaJoin::kNew, "B"},            {3, true, "B", "B", SumaJoin::kIdentical, ""},
      {3, false, "B", "B", SumaJoin::kJoined, "B/B"},      {7, false, "A", "B", SumaJoin::kEndRun, ""},
  };
  for (const Case& c : cases) {
    SumaJoinRun run{c.answer, "/", c.skip};
    std::string out;
    EXPECT_EQ(JoinSumaText(run, c.oldText, c.newText, noCaption, &out), c.result) << c.answer << c.oldText;
    EXPECT_EQ(out, c.stored) << c.answer << c.oldText;
  }
  // None of the fixed answers opens the choice dialog; only answer 5, used next, asks for each
  // horse.
  EXPECT_TRUE(choice_.requests.empty());

  // "毎回選択": each horse asks with its caption; 0 ends the loop.
  choice_.answers = {4, 0};
  // One run serves all three calls, unlike the fresh run per case above, because the choice made
  // in one question has to reach the next.
  SumaJoinRun run{5, "/", true};
  std::string out;
  EXPECT_EQ(JoinSumaText(run, "A", "B", [] { return SJ(u8"[アオイ]の馬コメント"); }, &out), SumaJoin::kJoined);
  EXPECT_EQ(out, "B/A");
  // Identical texts are settled before any question, so the scripted 0 is still there for the next
  // call.
  EXPECT_EQ(JoinSumaText(run, "B", "B", noCaption, &out), SumaJoin::kIdentical);
  // A 0 given to a single horse's question yields kEndLoop, distinct from the kEndRun of answer 7.
  EXPECT_EQ(JoinSumaText(run, "A", "C", noCaption, &out), SumaJoin::kEndLoop);
  // Three calls but two questions, since the identical text asked nothing.
  ASSERT_EQ(choice_.requests.size(), 2u);
  EXPECT_EQ(choice_.requests[0].mode, 1);
  EXPECT_EQ(choice_.requests[0].title, SJ(u8"[アオイ]の馬コメント"));
  EXPECT_EQ(choice_.requests[0].oldComment, "A");
  EXPECT_EQ(choice_.requests[1].initialChoice, 4);  // the answer before keeps the focus
}

TEST_F(SumaWorkTest, TheWorkListOfLines) {
  ListHorses(3);
  struct Case {
    int source;
    const char8_t* line;
    const char8_t* entry;  // empty: the line adds nothing
  };
  // An entry is the eight-digit key followed directly by the value. A ten-digit number loses its
  // first two digits: 2021100003 becomes 21100003. A number is taken even if no such horse is
  // listed, as the first row shows, whereas a name must match a listed horse; イロハ is horse 2 and
  // gives 21100002.
  const Case cases[] = {
      {kSumaSrcClipboardTab, u8"UX1234567890\t値", u8"34567890値"},
      {kSumaSrcClipboardTab, u8"ux2021100003\t値", u8"21100003値"},
      {kSumaSrcClipboard, u8"イロハ,値", u8"21100002値"},
      {kSumaSrcClipboard, u8"カキク,値", u8""},                   // not listed
      {kSumaSrcClipboard, u8"イロハ,", u8""},                      // empty value
      {kSumaSrcClipboard, u8"メモ,21100001,値", u8"21100001値"},  // the next pair
      {kSumaSrcClipboard, u8"0000000000,値", u8""},               // reads as 0
      {kSumaSrcClipboard, u8"a,b,c,d,21100001,値", u8""},         // key beyond field 3
      {kSumaSrcClipboard, u8"a,b,c,21100001,値", u8"21100001値"},
      {kSumaSrcColumn, u8"イロハ,値", u8""},                      // names only from the outside
      {kSumaSrcColumn, u8"2021100003,[2]アネ", u8"21100003[2]アネ"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> work = BuildSumaWorkList(list_, {detail::SjisFromU8(c.line)}, c.source);
    // A blank expectation means no entry at all, which differs from a list holding one empty
    // string.
    const std::vector<std::string> wanted =
        *c.entry == 0 ? std::vector<std::string>{} : std::vector<std::string>{detail::SjisFromU8(c.entry)};
    // The cast is needed because a char8_t pointer cannot be written to an ordinary char stream in
    // C++20.
    EXPECT_EQ(work, wanted) << reinterpret_cast<const char*>(c.line);
  }
}

TEST_F(SumaWorkTest, RowNumbersWidenWithTheList) {
  // The width follows the size of the list, not the number itself: four digits up to 9999 rows,
  // six from 10000 and eight at 1000000. Numbers in one list therefore have equal width.
  EXPECT_EQ(SumaRowNumberText(1, 100), "0001");
  EXPECT_EQ(SumaRowNumberText(9999, 9999), "9999");
  EXPECT_EQ(SumaRowNumberText(1, 10000), "000001");
  EXPECT_EQ(SumaRowNumberText(12, 1000000), "00000012");
}

TEST_F(SumaWorkTest, RowNumbersAndATypedTextGoIntoTheWorkData) {
  ListHorses(100);
  list_.SortAscending = false;  // row 1 shows the last horse
  // Only this horse has data beforehand, so it alone shows the effect of answer 3, which appends
  // after the separator.
  list_.Horses[99].WorkData = "X";
  choice_.answers = {3};
  ASSERT_TRUE(CopyToSumaWork(list_, kSumaSrcRowNumber, {}));
  EXPECT_EQ(env_.messenger().texts().back(),
            SJ(u8"[現在の表示順番号] を [ワークデータ] にコピーしますか？\r\n\r\n"
               u8"コピー先にデータがある場合の処理(上書・追加・スキップ等)は次に指定します."));
  EXPECT_EQ(list_.Horses[99].WorkData, "X/0001");
  // In descending order index i is shown in row 100 - i, so the first horse stands in row 100.
  EXPECT_EQ(list_.Horses[0].WorkData, "0100");

  // Only the marked horses; a blank typed text does nothing.
  test::FakeCommonDialogs dialogs;
  // Captured by reference below, so a later change of this string changes what the dialog returns.
  std::string typed = SJ(u8"注目");
  dialogs.onText = [&typed](std::string* t) {
    *t = typed;
    return true;
  };
  list_.Horses[5].Mark = 1;
  choice_.answers = {1};
  // Adding the tag to the source limits the copy to marked horses; here that is Horses[5] alone.
  ASSERT_TRUE(CopyToSumaWork(list_, kSumaSrcText + kSumaWorkMarkedTag, {}));
  EXPECT_EQ(dialogs.captions.back(), SJ(u8"ワークデータ一括設定"));
  EXPECT_EQ(list_.Horses[5].WorkData, SJ(u8"注目"));
  // Unmarked, so it keeps the number of the first copy: index 4 was in row 100 - 4 = 96.
  EXPECT_EQ(list_.Horses[4].WorkData, "0096");
  typed = "  ";
  EXPECT_FALSE(CopyToSumaWork(list_, kSumaSrcText, {}));
  // The work data is the window's own: no screen is told.
  EXPECT_TRUE(notices_.codes.empty());
}

TEST_F(SumaWorkTest, ClipboardLinesWithoutHorsesSayNothingValid) {
  ListHorses(2);
  // Neither line yields an entry: the first names a horse that is not listed and the second has no
  // value. The copy ends with a message before the choice dialog is reached.
  CopyToClipboard(SJ(u8"カキク,値\r\nイロハ,\r\n"));
  EXPECT_FALSE(CopyToSumaWork(list_, kSumaSrcClipboard, {}));
  EXPECT_EQ(LastMessage(), SJ(u8"ワークデータとして有効なデータが見つかりません."));
  EXPECT_TRUE(choice_.requests.empty());
  // An empty clipboard stops without a word.
  const size_t said = env_.messenger().texts().size();
  CopyToClipboard("");
  EXPECT_FALSE(CopyToSumaWork(list_, kSumaSrcClipboard, {}));
  EXPECT_EQ(env_.messenger().texts().size(), said);

  CopyToClipboard(SJ(u8"UX2021100002\t値\r\n"));
  choice_.answers = {1};
  ASSERT_TRUE(CopyToSumaWork(list_, kSumaSrcClipboardTab, {}));
  EXPECT_EQ(list_.Horses[1].WorkData, SJ(u8"値"));
  // The clipboard line belongs to horse 2 only; a horse without a line keeps its work data, even
  // under the overwrite answer.
  EXPECT_EQ(list_.Horses[0].WorkData, "");
  // The entries read from the clipboard remain in the list object after the copy, still in the
  // form key plus value.
  EXPECT_EQ(list_.WorkList, std::vector<std::string>{"21100002" + SJ(u8"値")});
}

// Builds the record of a horse from dam 12000001 with the given number, name and wins. Prize money
// is stored in units of 100 yen, so 2000 * 100 stands for 2000 times 10,000 yen.
std::string WorkSibling(const std::string& ketto, const char8_t* name, int wins) {
  devtools::JvRecordBuilder b("UM");
  b.Header('1', "20240101").Set("KettoNum", ketto).Set("Bamei", detail::SjisFromU8(name)).Set("SexCD", 1);
  b.SetAt("Ketto3HansyokuNum", 1, 12000001);
  b.Set("RuikeiHonsyoHeiti", static_cast<int64_t>(2000) * 100);
  b.Set("RuikeiSyutokuHeichi", static_cast<int64_t>(2000) * 100);
  b.SetAt("ChakuSogo", 0, wins);
  // The builder's error text is reported here, where the bad field is still known, rather than
  // through a failed store later.
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

TEST_F(SumaWorkTest, TheCursorColumnGivesTheRaceCountAndTheSiblingsForm) {
  ListHorses(1);
  TXuma& h = list_.Horses[0];
  // The two counts differ on purpose: the expected "12" can only come from RaceCount and not from
  // RaceCounts[0].
  h.RaceCount = 12;
  h.RaceCounts[0] = 7;
  // The same dam number as in WorkSibling's record, which is what links the two horses. The
  // sibling is only stored, never listed.
  h.UXKtM1Code = 12000001;
  ASSERT_TRUE(Vlm().StoreUmaRecord(WorkSibling("2018100011", u8"アネ", 2)));
  SumaWorkContext context;
  // context.column counts these from zero: 1 picks item 35, the race count, and 2 picks item 46,
  // the siblings.
  context.write.columns = {{1, false}, {35, false}, {46, false}};

  context.column = 1;
  choice_.answers = {1};
  ASSERT_TRUE(CopyToSumaWork(list_, kSumaSrcColumn, context));
  EXPECT_EQ(h.WorkData, "12");
  context.column = 2;
  // The first copy used up the scripted answer, so the overwrite has to be scripted again;
  // otherwise the dialog would answer 0.
  choice_.answers = {1};
  ASSERT_TRUE(CopyToSumaWork(list_, kSumaSrcColumn, context));
  // The sibling's two wins stand in brackets before its name, and the earlier "12" is overwritten.
  EXPECT_EQ(h.WorkData, SJ(u8"[2]アネ"));
}

TEST_F(SumaWorkTest, WorkDataIntoHorseCommentsStopsAtAZeroAndStillAnnounces) {
  ListHorses(3);
  for (int i = 0; i < 3; ++i) list_.Horses[static_cast<size_t>(i)].WorkData = "W" + std::to_string(i + 1);
  // Horse 2 is the only one with a comment already, so it is the only one that can raise a
  // question of its own.
  ASSERT_TRUE(SetUmaComment(WorkKey(2), "old", false));
  // "毎回選択", then 0 for the second horse: the first keeps its comment.
  choice_.answers = {5, 0};
  // Stopping at a horse still counts as a run that was carried out, because horse 1 has already
  // been written.
  ASSERT_TRUE(CopySumaWorkToComments(list_, 0));
  EXPECT_EQ(Comment(1), "W1");
  EXPECT_EQ(Comment(2), "old");
  // The loop ended at horse 2, so horse 3 was not reached although it had work data and no
  // comment.
  EXPECT_EQ(Comment(3), "");
  EXPECT_EQ(choice_.requests.back().title, SJ(u8"[イロハ]の馬コメント"));
  // One notice covers the whole run, not one per horse written.
  EXPECT_EQ(notices_.Count(kRefreshComments), 1);

  // A No to the question changes nothing and announces nothing.
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(CopySumaWorkToComments(list_, 0));
  EXPECT_EQ(notices_.Count(kRefreshComments), 1);
}

TEST_F(SumaWorkTest, WorkDataIntoCheckCommentsOnlyForCheckHorses) {
  ListHorses(2);
  list_.Horses[0].WorkData = "W1";
  list_.Horses[1].WorkData = "W2";
  // Only horse 2 is a check horse; horse 1 has work data too but nowhere to store a check comment.
  ASSERT_TRUE(CheckHorses().AddCheckHorse(WorkKey(2), 0));
  choice_.answers = {1};
  ASSERT_TRUE(CopySumaWorkToComments(list_, 1));
  const std::vector<std::string>& said = env_.messenger().texts();
  ASSERT_GE(said.size(), 2u);
  // The notice comes last but one because another message follows it before the copy runs.
  EXPECT_EQ(said[said.size() - 2],
            SJ(u8"チェック馬コメントは、既にチェック馬として指定されている馬のみに設定可能です．\r\n"
               u8"チェック馬以外の馬には、コメントはコピーされませんのでご注意下さい."));
  EXPECT_EQ(CheckHorses().GetCheckHorseComment(CheckHorses().FindCheckHorse(WorkKey(2))), "W2");
  // A negative index means not on the list: the copy did not register horse 1 on its own.
  EXPECT_LT(CheckHorses().FindCheckHorse(WorkKey(1)), 0);
}

TEST_F(SumaWorkTest, OneHorseCommentForFiveHorsesCountsEachWay) {
  ListHorses(5);
  // Without this flag horse 3, whose comment equals the new text, would raise a question and use
  // up an answer meant for horse 4.
  Vlm().MainWindow.WindowFlag.SetOn(kWorkSkipIdenticalFlag, true);
  ASSERT_TRUE(SetUmaComment(WorkKey(3), SJ(u8"注目"), false));
  ASSERT_TRUE(SetUmaComment(WorkKey(4), "a", false));
  ASSERT_TRUE(SetUmaComment(WorkKey(5), "b", false));
  editor_.text = SJ(u8"注目");
  // "毎回選択": horse 4 overwritten, horse 5 passed; horse 3 asks nothing.
  choice_.answers = {5, 1, 2};
  ASSERT_TRUE(SetAllSumaHorseComments(list_));
  EXPECT_EQ(editor_.titles.back(), SJ(u8"一括して設定する [馬コメント]の内容を指定して下さい"));
  // One question for the method and one each for horses 4 and 5. Horses 1 and 2 have no comment
  // and horse 3 is identical, so they ask nothing.
  EXPECT_EQ(choice_.requests.size(), 3u);
  // The five ways add up to the horses handled: 2 new, 1 overwritten, 0 joined, 1 identical and 1
  // passed make 5.
  EXPECT_EQ(LastMessage(), SJ(u8"　　新規　：   2 件\r\n　　上書　：   1 件\r\n　　結合　：   0 件\r\n"
                              u8"　　同一　：   1 件\r\n　　パ ス 　：   1 件\r\n\r\n以上合計 5 件の馬コメントを処理しました."));
  EXPECT_EQ(Comment(1), SJ(u8"注目"));
  EXPECT_EQ(Comment(4), SJ(u8"注目"));
  EXPECT_EQ(Comment(5), "b");
  EXPECT_EQ(notices_.Count(kRefreshComments), 1);

  // An unchanged editor stops before the question.
  editor_.text.clear();
  EXPECT_FALSE(SetAllSumaHorseComments(list_));
  EXPECT_EQ(choice_.requests.size(), 3u);
}

TEST_F(SumaWorkTest, DeletionsNeedYesAndTheNumber) {
  ListHorses(2);
  ASSERT_TRUE(SetUmaComment(WorkKey(1), "a", false));
  ASSERT_TRUE(CheckHorses().AddCheckHorse(WorkKey(2), 0));
  CheckHorses().SetCheckHorseComment(CheckHorses().FindCheckHorse(WorkKey(2)), "c");
  Vlm().MainWindow.WindowFlag.SetOn(kWorkStrictFlag, true);
  test::FakeCommonDialogs dialogs;
  std::string typed;
  dialogs.onText = [&typed](std::string* t) {
    *t = typed;
    return true;
  };
  const RandomSource number = [](int) { return 1233; };  // shows 1234

  // The scripted No serves this one question; the later calls get past theirs without a script.
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(DeleteAllSumaHorseComments(list_, number));
  // A number other than the 1234 shown stops the deletion even after the Yes, leaving the comment
  // and sending no notice.
  typed = "1111";
  EXPECT_FALSE(DeleteAllSumaHorseComments(list_, number));
  EXPECT_EQ(dialogs.captions.back(), SJ(u8"処理実行の再確認"));
  EXPECT_NE(dialogs.prompts.back().find(SJ(u8"馬コメントの一括削除")), std::string::npos);
  EXPECT_EQ(Comment(1), "a");
  EXPECT_EQ(notices_.Count(kRefreshComments), 0);
  typed = "1234";
  EXPECT_TRUE(DeleteAllSumaHorseComments(list_, number));
  EXPECT_EQ(Comment(1), "");
  EXPECT_EQ(notices_.Count(kRefreshComments), 1);

  EXPECT_TRUE(DeleteAllSumaCheckComments(list_, number));
  EXPECT_NE(dialogs.prompts.back().find(SJ(u8"チェック馬コメントの一括削除")), std::string::npos);
  EXPECT_EQ(CheckHorses().GetCheckHorseComment(CheckHorses().FindCheckHorse(WorkKey(2))), "");
}

TEST_F(SumaWorkTest, OneCheckCommentAndOneDateForTheCheckHorses) {
  ListHorses(3);
  ASSERT_TRUE(CheckHorses().AddCheckHorse(WorkKey(1), 0));
  ASSERT_TRUE(CheckHorses().AddCheckHorse(WorkKey(3), 0));
  // Horse 3 has a comment and horse 1 has none, so one run shows both the joined and the new case.
  CheckHorses().SetCheckHorseComment(CheckHorses().FindCheckHorse(WorkKey(3)), "A");
  editor_.text = "B";
  // Answer 4 puts the new text first, giving "B/A" for horse 3; horse 1 simply receives "B".
  choice_.answers = {4};
  ASSERT_TRUE(SetAllSumaCheckComments(list_));
  EXPECT_EQ(CheckHorses().GetCheckHorseComment(CheckHorses().FindCheckHorse(WorkKey(1))), "B");
  EXPECT_EQ(CheckHorses().GetCheckHorseComment(CheckHorses().FindCheckHorse(WorkKey(3))), "B/A");
  EXPECT_LT(CheckHorses().FindCheckHorse(WorkKey(2)), 0);

  test::FakeCommonDialogs dialogs;
  // Five digits do not make a yymmdd date, so the input is refused with a message that repeats it.
  std::string typed = "24013";
  dialogs.onText = [&typed](std::string* t) {
    EXPECT_EQ(*t, "240601");  // today is preset
    *t = typed;
    return true;
  };
  EXPECT_FALSE(SetAllSumaCheckDates(list_));
  EXPECT_EQ(LastMessage(), SJ(u8"日付の書式が不正です  24013"));
  EXPECT_EQ(dialogs.prompts.back(), SJ(u8"全チェック馬の設定日を一括して同一日に変更します。 (yymmdd)  本日=240601"));
  typed = "240105";
  // The comment run above may already have sent notices, so only the increase is checked.
  const int before = notices_.Count(kRefreshComments);
  EXPECT_TRUE(SetAllSumaCheckDates(list_));
  EXPECT_EQ(CheckHorses().GetCheckHorseDate(CheckHorses().FindCheckHorse(WorkKey(1))), "240105");
  EXPECT_EQ(CheckHorses().GetCheckHorseDate(CheckHorses().FindCheckHorse(WorkKey(3))), "240105");
  EXPECT_EQ(notices_.Count(kRefreshComments), before + 1);
}

TEST_F(SumaWorkTest, TheDisplayedOrderBecomesTheLoadOrder) {
  ListHorses(5);
  const SumaSortOptions options;
  ASSERT_TRUE(SortByItem(list_, 1, options));  // by name
  list_.SortAscending = false;
  std::vector<std::string> shown;
  // RowToIndex takes a row counted from 1 and applies the current direction, so the keys are
  // gathered as displayed.
  for (int row = 1; row <= 5; ++row) shown.push_back(list_.Horses[list_.RowToIndex(row)].UXCode.str());
  // Turns the rows as now displayed into the load order, so that sorting by item 68 afterwards
  // brings the same sequence back.
  ASSERT_TRUE(SetSumaLoadOrderToRows(list_));
  ASSERT_TRUE(SortByItem(list_, 68, options));
  std::vector<std::string> again;
  for (int row = 1; row <= 5; ++row) again.push_back(list_.Horses[list_.RowToIndex(row)].UXCode.str());
  EXPECT_EQ(again, shown);
  // Names are sorted downwards, so the last one in kana order, that of horse 5, leads both times.
  EXPECT_EQ(list_.Horses[list_.RowToIndex(1)].UXCode.str(), WorkKey(5));
}

TEST_F(SumaWorkTest, MarkingByWorkDataKeepsMarksAndClearingEmpties) {
  ListHorses(4);
  list_.Horses[0].WorkData = "x";
  list_.Horses[1].WorkData = SJ(u8"　");  // blank counts as empty
  list_.Horses[2].Mark = 1;
  list_.Horses[2].WorkData = "y";
  // With 0 the horses without work data are marked: horse 2, whose text is only a full-width
  // space, and horse 4. Horse 3 has data but keeps the mark it had.
  ASSERT_TRUE(MarkSumaByWork(list_, 0));
  EXPECT_EQ(LastMessage(), SJ(u8" ワークデータが無い馬をマークしますか？ "));
  EXPECT_EQ(list_.Horses[0].Mark, 0);
  EXPECT_EQ(list_.Horses[1].Mark, 1);
  EXPECT_EQ(list_.Horses[2].Mark, 1);
  EXPECT_EQ(list_.Horses[3].Mark, 1);
  // Horses[2] was marked directly without touching MarkCount, so 3 shows that the count is taken
  // over the whole list.
  EXPECT_EQ(list_.MarkCount, 3);

  // The 1 limits the clearing to marked horses, so the unmarked first horse keeps its "x".
  ASSERT_TRUE(ClearSumaWork(list_, 1));
  EXPECT_EQ(LastMessage(), SJ(u8"マーク馬のワークデータを一括してクリアします。よろしいですか？"));
  EXPECT_EQ(list_.Horses[0].WorkData, "x");
  EXPECT_EQ(list_.Horses[2].WorkData, "");
}

TEST_F(SumaWorkTest, ReplacingInsideTheWorkData) {
  ListHorses(3);
  list_.Horses[0].WorkData = "abcABC";
  list_.Horses[2].WorkData = "xyz";
  test::FakeCommonDialogs dialogs;
  dialogs.onFind = [](FindTextRequest& r) {
    // The text passed to ReplaceSumaWork arrives as the preset search text; only the replacement
    // is filled in here.
    EXPECT_EQ(r.text1, "b");  // the condition search's comment text
    r.text2 = "-";
    return true;
  };
  ASSERT_TRUE(ReplaceSumaWork(list_, "b"));
  EXPECT_EQ(dialogs.finds.back().caption, SJ(u8"ワークデータ内一括置換"));
  EXPECT_EQ(list_.Horses[0].WorkData, "a-cA-C");  // case folded unless the option says
  EXPECT_EQ(list_.Horses[2].WorkData, "xyz");

  // A pattern that cannot run is said once and changes nothing.
  Vlm().MainWindow.WindowFlag.SetOn(73, true);
  dialogs.onFind = [](FindTextRequest& r) {
    // An opening parenthesis without its partner is not a valid regular expression.
    r.text1 = "(";
    return true;
  };
  const size_t said = env_.messenger().texts().size();
  ASSERT_TRUE(ReplaceSumaWork(list_, ""));
  // Two horses hold work data, yet the message comes once for the run and not once for each.
  EXPECT_EQ(env_.messenger().texts().size(), said + 1);
  EXPECT_EQ(list_.Horses[0].WorkData, "a-cA-C");
}

}  // namespace
}  // namespace zelq
