// The work data of the race list and its copies: the store's sorted
// entries, the merge rule and counters of the copy back into comments,
// race comments and horse marks, the texts the user sees, the column copy's
// entries taken by key, and replacing.
#include "screens/racelist/dlog_work_copy.h"

#include <gtest/gtest.h>

#include <deque>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/sjis_literal.h"
#include "dlog_row_marker_fixture.h"
#include "screens/racelist/dlog_work_data.h"
#include "store/os_ud.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Texts are stored and compared as Shift-JIS bytes, so the literals are converted first.
std::string W(const char8_t* t) { return detail::SjisFromU8(t); }

// Comments and marks in memory; records every question and announcement.
class FakeWorkHost : public WorkCopyHost {
 public:
  bool Confirm(std::string_view q) override {
    questions.emplace_back(q);
    return yes;
  }
  void Say(std::string_view m) override { said.emplace_back(m); }
  int AskImportMode() override {
    ++modeAsks;
    return mode;
  }
  // Keeps the focus as it was on entry, before the caller can change it. With no answers left it
  // returns 0, which cancels the copy, so a question a test did not expect stops it.
  int AskOverwrite(int* focus, std::string_view title, std::string_view, std::string_view) override {
    titles.emplace_back(title);
    focuses.push_back(*focus);
    if (answers.empty()) return 0;
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
  bool SkipSameText() override { return skipSame; }
  std::string Separator() override { return W(u8"▼"); }
  std::string SourceText(int source, const OS_UD& row) override {
    // A race comment is shared by the runners of a race and is stored under the race key; the
    // other sources go by runner.
    const std::string key = source == kWorkSrcRace ? RunRaceKey(row) : RunRunnerKey(row);
    return comments[{source, key}];
  }
  bool WriteComment(int dest, const OS_UD& row, std::string_view text) override {
    comments[{dest, RunRunnerKey(row)}] = text;  // dest 0-3 matches source 0-3
    ++writes;
    return true;
  }
  bool WriteRaceComment(std::string_view raceKey, std::string_view text) override {
    comments[{kWorkSrcRace, std::string(raceKey)}] = text;
    ++writes;
    return true;
  }
  // The set comes last in the call but first in the map's key. Marks are not counted in writes.
  bool WriteUmaMark(std::string_view key, std::string_view mark, int set) override {
    marks[{set, std::string(key)}] = mark;
    return true;
  }
  bool IndexLoaded() override { return index; }
  void WorkChanged() override { ++workRefreshes; }
  void CommentsChanged() override { ++commentRefreshes; }
  void MarksChanged(int set) override { markRefreshes.push_back(set); }

  std::string Stored(int kind, const std::string& key) { return comments[{kind, key}]; }
  std::string Mark(int set, const std::string& key) { return marks[{set, key}]; }

  bool yes = true, skipSame = true, index = false;
  // Mode 5 asks at each row that already has a different text. 1 overwrites, 2 skips, 3 puts the
  // new text after the old one, 4 puts it before, and 0 cancels.
  int mode = 5, modeAsks = 0, writes = 0, workRefreshes = 0, commentRefreshes = 0;
  std::deque<int> answers;
  std::vector<int> focuses, markRefreshes;
  std::vector<std::string> questions, said, titles;
  std::map<std::pair<int, std::string>, std::string> comments, marks;
};

// Five runners of one race, with w_ pointing at the rows and lists of the fixture. Rows a test
// adds later are seen through the same pointers.
class WorkCopyTest : public test::VlmTest {
 protected:
  WorkCopyTest() {
    // The runner key is the race key and a two-digit horse number: 0526120101 to 0526120105.
    for (int h = 1; h <= 5; ++h) rows_.push_back(RowRun("05261201", h));
    w_.lists = &lists_;
    w_.rows = &rows_;
  }
  std::string Key(int i) const { return RunRunnerKey(rows_[static_cast<size_t>(i)]); }
  // Work list 0 and the result comments of the five rows.
  void Given(const std::vector<std::string>& work, const std::vector<std::string>& old) {
    for (size_t i = 0; i < work.size(); ++i) w_.SetText(0, i, work[i]);
    for (size_t i = 0; i < old.size(); ++i) {
      // An empty old text leaves no comment at all, so the copy counts such a row as new.
      if (!old[i].empty()) host_.comments[{kWorkSrcResult, Key(static_cast<int>(i))}] = old[i];
    }
  }
  std::string Result(int i) { return host_.comments[{kWorkSrcResult, Key(i)}]; }

  std::vector<OS_UD> rows_;
  WorkDataLists lists_;
  WorkDataRows w_;
  FakeWorkHost host_;
};

// An entry is the ten-character key followed by its text, and the sorting goes by that string. An
// empty text does two things: it adds a missing key and removes an existing one.
TEST(WorkDataListsTest, KeepsEntriesSortedAndReplacesByKey) {
  WorkDataLists l;
  l.Store(0, "0526120103", "c");
  l.Store(0, "0526120101", "a");
  l.Store(0, "0526120102", "");  // a missing key is added even without text
  ASSERT_EQ(l.Count(0), 3u);
  EXPECT_EQ(*l.Entries(0).begin(), "0526120101a");
  EXPECT_EQ(*std::next(l.Entries(0).begin()), "0526120102");
  EXPECT_EQ(l.Lookup(0, "0526120103"), "c");
  // A missing key and an entry without text both read as empty, so Count is what tells them apart.
  EXPECT_EQ(l.Lookup(0, "0526120104"), "");
  EXPECT_EQ(l.Lookup(1, "0526120103"), "");
  l.Store(0, "0526120103", "d");
  EXPECT_EQ(l.Lookup(0, "0526120103"), "d");
  l.Store(0, "0526120101", "");  // an empty text removes the entry
  EXPECT_EQ(l.Count(0), 2u);
  EXPECT_EQ(l.Lookup(0, "0526120101"), "");
}

TEST_F(WorkCopyTest, PreviousRunListsUseThePreviousRunKeys) {
  std::vector<OS_UD> prev = {RowRun("05261101", 7), RowRun("05261101", 8)};
  w_.prev = &prev;
  w_.SetText(2, 1, "p");
  // List 2 takes its key from the previous run at the same index: index 1 is horse 8 of race
  // 05261101, not the current run.
  EXPECT_EQ(lists_.Lookup(2, "0526110108"), "p");
  EXPECT_EQ(w_.Text(2, 1), "p");
  EXPECT_EQ(w_.Text(2, 3), "");  // beyond the previous-run list
  // Index 3 has no previous run among the two given, so nothing is stored and the count stays at
  // 1.
  w_.SetText(2, 3, "q");
  EXPECT_EQ(lists_.Count(2), 1u);
}

// The counters over five rows: 新規, 上書, 結合, 同一, パス.
TEST_F(WorkCopyTest, CopyBackCountsEachOutcomeAndSaysTheSummary) {
  struct Case {
    int mode;
    std::deque<int> answers;
    bool skipSame;
    WorkCopyCounts want;
    std::vector<std::string> results;
  };
  const std::string j = W(u8"▼");
  // In the first case A is new and needs no question. Answer 1 overwrites X with B, 3 joins Y and
  // C, D is identical and is not asked about, and 2 leaves Z. That makes one of each outcome, five
  // rows in total.
  const std::vector<Case> cases = {
      {5, {1, 3, 2}, true, {1, 1, 1, 1, 1, 5}, {"A", "B", "Y" + j + "C", "D", "Z"}},
      {1, {}, true, {1, 3, 0, 1, 0, 5}, {"A", "B", "C", "D", "E"}},
      {2, {}, true, {1, 0, 0, 1, 3, 5}, {"A", "X", "Y", "D", "Z"}},
      {3, {}, true, {1, 0, 3, 1, 0, 5}, {"A", "X" + j + "B", "Y" + j + "C", "D", "Z" + j + "E"}},
      {4, {}, true, {1, 0, 3, 1, 0, 5}, {"A", "B" + j + "X", "C" + j + "Y", "D", "E" + j + "Z"}},
      // Identical text goes through the merge choice when the option is off.
      {1, {}, false, {1, 4, 0, 0, 0, 5}, {"A", "B", "C", "D", "E"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // Assigned in place, because w_ keeps the address of lists_.
    lists_ = WorkDataLists();
    host_ = FakeWorkHost();
    host_.mode = c.mode;
    host_.answers = c.answers;
    host_.skipSame = c.skipSame;
    Given({"A", "B", "C", "D", "E"}, {"", "X", "Y", "D", "Z"});
    const WorkCopyCounts got = CopyFromWork(w_, host_, 0, kWorkDestResult);
    EXPECT_FALSE(got.cancelled);
    EXPECT_EQ(got.added, c.want.added);
    EXPECT_EQ(got.overwritten, c.want.overwritten);
    EXPECT_EQ(got.joined, c.want.joined);
    EXPECT_EQ(got.same, c.want.same);
    EXPECT_EQ(got.skipped, c.want.skipped);
    EXPECT_EQ(got.total, 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Result(i), c.results[static_cast<size_t>(i)]) << i;
    // One refresh for the whole copy, not one for each row.
    EXPECT_EQ(host_.commentRefreshes, 1);
    ASSERT_EQ(host_.said.size(), 1u);
  }
}

TEST_F(WorkCopyTest, CopyBackTextsAreTheUsersOwn) {
  Given({"A", "B", "C", "D", "E"}, {"", "X", "Y", "D", "Z"});
  // The focus starts at 1 and then follows the answers, so the three questions show 1, 1 and 3.
  // The last answer, 2, would show at a fourth.
  host_.answers = {1, 3, 2};
  CopyFromWork(w_, host_, 0, kWorkDestResult);
  ASSERT_EQ(host_.questions.size(), 1u);
  // One confirmation comes before any row is touched, and it names both ends of the copy.
  EXPECT_EQ(host_.questions[0], W(u8"[ワークデータ1] を [結果コメント] にコピーしますか？\r\n\r\n"
                                  u8"コピー先にコメントがある場合の処理(上書・追加・スキップ等)は次に指定します."));
  ASSERT_EQ(host_.said.size(), 1u);
  EXPECT_EQ(host_.said[0], W(u8"　　新規　：   1 件\r\n　　上書　：   1 件\r\n　　結合　：   1 件\r\n"
                             u8"　　同一　：   1 件\r\n　　パ ス 　：   1 件\r\n\r\n以上合計 5 件の結果コメントを処理しました."));
  // The per-row question remembers the answer before as its focus.
  EXPECT_EQ(host_.focuses, (std::vector<int>{1, 1, 3}));
  ASSERT_FALSE(host_.titles.empty());
  EXPECT_TRUE(host_.titles[0].ends_with(W(u8"]の結果コメント")));
}

TEST_F(WorkCopyTest, CancelInTheRowQuestionAnnouncesWhatWasWrittenOnce) {
  Given({"A", "B", "C", "D", "E"}, {"", "X", "Y", "D", "Z"});
  // The first row is new and is not asked about, so answer 1 belongs to the second row and the 0
  // cancels at the third.
  host_.answers = {1, 0};
  const WorkCopyCounts c = CopyFromWork(w_, host_, 0, kWorkDestResult);
  EXPECT_TRUE(c.cancelled);
  // Rows written before the cancel stay written; nothing is rolled back.
  EXPECT_EQ(Result(0), "A");
  EXPECT_EQ(Result(1), "B");
  EXPECT_EQ(Result(2), "Y");
  // The screen must still show those two writes, so the refresh comes even though the summary does
  // not.
  EXPECT_EQ(host_.commentRefreshes, 1);
  EXPECT_TRUE(host_.said.empty());

  // Nothing written before the cancel: no announcement.
  host_ = FakeWorkHost();
  lists_ = WorkDataLists();
  // The first row has no work text and an empty comment, so it writes nothing. The cancel at the
  // second row then finds nothing to announce.
  Given({"", "B"}, {"", "X"});
  host_.answers = {0};
  EXPECT_TRUE(CopyFromWork(w_, host_, 0, kWorkDestResult).cancelled);
  EXPECT_EQ(host_.commentRefreshes, 0);
  EXPECT_EQ(host_.writes, 0);
}

TEST_F(WorkCopyTest, DeclinedOrCancelledChoiceChangesNothing) {
  Given({"A"}, {});
  // Two ways out before the first row: declining the confirmation, and choosing 0 when asked for
  // the mode. Both count as cancelled and write nothing.
  host_.yes = false;
  EXPECT_TRUE(CopyFromWork(w_, host_, 0, kWorkDestResult).cancelled);
  host_.yes = true;
  host_.mode = 0;
  EXPECT_TRUE(CopyFromWork(w_, host_, 0, kWorkDestResult).cancelled);
  EXPECT_EQ(host_.writes, 0);
  EXPECT_EQ(host_.commentRefreshes, 0);
  EXPECT_TRUE(host_.said.empty());
}

TEST_F(WorkCopyTest, PreviousRunWorkNeedsThePreviousRuns) {
  Given({"A"}, {});
  const std::string want = W(u8"前走成績を読み込んで下さい (Shift+F11)");
  // The fixture sets no previous runs. They are needed for a previous-run comment as the
  // destination, for work list 2 as the destination and for work list 2 as the source.
  EXPECT_TRUE(CopyFromWork(w_, host_, 0, kWorkDestPrev1).cancelled);
  WorkCopySource s;
  s.source = kWorkSrcWork;
  s.sub = 0;
  EXPECT_EQ(CopyToWork(w_, host_, s, 2, false), -1);
  s.sub = 2;
  EXPECT_EQ(CopyToWork(w_, host_, s, 1, false), -1);
  EXPECT_EQ(host_.said, (std::vector<std::string>{want, want, want}));
  // The requirement is checked before the confirmation, so the user is not asked about a copy that
  // cannot run.
  EXPECT_TRUE(host_.questions.empty());
}

TEST_F(WorkCopyTest, RaceCommentTakesTheFirstNonBlankRowOfItsRace) {
  // Two more runners of a second race, so the copy has to start afresh when the race changes.
  rows_.push_back(RowRun("05261202", 1));
  rows_.push_back(RowRun("05261202", 2));
  // In the first race the blank row is passed over and "x" is taken, so "y" is ignored; in the
  // second "z" is taken and "w" ignored.
  Given({"  ", "x", "y", "", "", "z", "w"}, {});
  host_.mode = 1;
  const WorkCopyCounts c = CopyRaceFromWork(w_, host_, 0);
  EXPECT_EQ(host_.Stored(kWorkSrcRace, "05261201"), "x");
  EXPECT_EQ(host_.Stored(kWorkSrcRace, "05261202"), "z");
  // The counts are of races, not rows: seven rows give two.
  EXPECT_EQ(c.added, 2);
  EXPECT_EQ(c.total, 2);
  ASSERT_EQ(host_.questions.size(), 1u);
  EXPECT_EQ(host_.questions[0],
            W(u8"[ワークデータ1] を [レースコメント] にコピーしますか？\r\n(同一レースのデータが複数ある場合は最初のデータが対象)"
              u8"\r\n\r\nコピー先にコメントがある場合の処理(上書・追加・スキップ等)は次に指定します."));
  EXPECT_EQ(host_.commentRefreshes, 1);
}

TEST_F(WorkCopyTest, MarksTakeTwoBytesAndBlankLeavesTheMark) {
  // The row's array starts at 0 while mark sets start at 1, so set 3 is element 2. The third row's
  // mark must outlast its blank work text.
  rows_[2].OSUmaMark[2] = W(u8"△");
  Given({W(u8"◎本命"), "ab c", "   "}, {});
  // The result is the number of marks written. ◎ is one double-byte character and fills the two
  // bytes; "ab c" is cut to "ab".
  EXPECT_EQ(CopyMarkFromWork(w_, host_, 0, 3), 2);
  EXPECT_EQ(host_.Mark(3, Key(0)), W(u8"◎"));
  EXPECT_EQ(host_.Mark(3, Key(1)), "ab");
  // Looks with count because the bracket operator would create the entry it is checking for.
  EXPECT_EQ(host_.marks.count({3, Key(2)}), 0u);
  // The rows in memory take the mark as well as the store, so the list shows it without loading
  // again.
  EXPECT_EQ(rows_[0].OSUmaMark[2].str(), W(u8"◎"));
  EXPECT_EQ(rows_[1].OSUmaMark[2].str(), "ab");
  EXPECT_EQ(rows_[2].OSUmaMark[2].str(), W(u8"△"));
  EXPECT_EQ(host_.markRefreshes, (std::vector<int>{3}));
  ASSERT_EQ(host_.said.size(), 1u);
  EXPECT_EQ(host_.said[0], W(u8" 2 件のデータを登録しました."));
  ASSERT_EQ(host_.questions.size(), 1u);
  EXPECT_TRUE(host_.questions[0].starts_with(W(u8"[ワークデータ1] を [馬印3:")));
  EXPECT_TRUE(host_.questions[0].ends_with(
      W(u8"] にコピーしますか？\r\n\r\nコピー先に印がある場合は[上書き]されます.空白は上書きしません.\r\n"
        u8"文字は、先頭から半角2字、あるいは全角1字までが有効です.")));
}

TEST_F(WorkCopyTest, CopyIntoWorkMergesAndAsksOnlyOverExistingData) {
  host_.comments[{kWorkSrcForecast, Key(0)}] = "f0";
  host_.comments[{kWorkSrcForecast, Key(2)}] = "f2";
  WorkCopySource s;
  s.source = kWorkSrcForecast;
  // The result is the number of rows copied: two of the five have a forecast comment. The fourth
  // argument is the destination list, and the last limits the copy to marked rows.
  EXPECT_EQ(CopyToWork(w_, host_, s, 0, false), 2);
  EXPECT_EQ(host_.modeAsks, 0);  // an empty destination is overwritten
  EXPECT_EQ(host_.questions[0], W(u8"[予想コメント] を [ワークデータ1] にコピーしますか？\r\n\r\n"
                                  u8"コピー先にデータがある場合の処理(上書・追加・スキップ等)は次に指定します."));
  EXPECT_EQ(w_.Text(0, 0), "f0");
  host_.comments[{kWorkSrcForecast, Key(2)}] = "g2";
  // Now the destination holds data, so the mode is asked for. Mode 3 joins f2 and g2 with the
  // separator between them.
  host_.mode = 3;
  EXPECT_EQ(CopyToWork(w_, host_, s, 0, false), 1);  // f0 identical: skipped
  EXPECT_EQ(host_.modeAsks, 1);
  EXPECT_EQ(w_.Text(0, 2), "f2" + W(u8"▼") + "g2");
  // One refresh for each of the two copies.
  EXPECT_EQ(host_.workRefreshes, 2);
}

TEST_F(WorkCopyTest, TypedTextGoesToMarkedRowsWithoutConfirmation) {
  rows_[1].OSRowFlag |= kRowFlagMarked;
  rows_[3].OSRowFlag |= kRowFlagMarked;
  WorkCopySource s;
  s.source = kWorkSrcText;
  s.text = "  ";
  // A blank text ends with -1, which differs from a copy that ran and found no rows.
  EXPECT_EQ(CopyToWork(w_, host_, s, 1, true), -1);  // a blank text ends
  s.text = "t";
  // Typed text is the source here, so the two marked rows take it and the unmarked ones stay
  // empty.
  EXPECT_EQ(CopyToWork(w_, host_, s, 1, true), 2);
  EXPECT_TRUE(host_.questions.empty());
  EXPECT_EQ(w_.Text(1, 1), "t");
  EXPECT_EQ(w_.Text(1, 0), "");
}

TEST_F(WorkCopyTest, IndexRankNeedsAnIndex) {
  // Rank 3 is written as "03", with two digits. Rank 0 means no rank and is not copied, so one row
  // counts.
  rows_[0].OSIndexRank = 3;
  rows_[1].OSIndexRank = 0;
  WorkCopySource s;
  s.source = kWorkSrcIndexRank;
  // Without a loaded index the copy refuses with -1 and a message, even though a row carries a
  // rank.
  EXPECT_EQ(CopyToWork(w_, host_, s, 0, false), -1);
  EXPECT_EQ(host_.said, (std::vector<std::string>{W(u8"外部指数が読み込まれていません")}));
  host_.index = true;
  EXPECT_EQ(CopyToWork(w_, host_, s, 0, false), 1);
  EXPECT_EQ(w_.Text(0, 0), "03");
}

TEST_F(WorkCopyTest, ColumnEntriesAreTakenByKeyEachOnce) {
  // The sixth row has the key of the second, so that key stands in two rows and in two entries of
  // the text below.
  rows_.push_back(RowRun("05261201", 2));  // a repeat of the same run
  const std::string out = "0526120102,\"b1 \"\r\n0526120101,\"a  \"\r\n0526120102,\"b2 \"\r\n0526120104,\"   \"\r\n";
  WorkCopySource s;
  s.source = kWorkSrcColumn;
  s.entries = WorkColumnEntries(out);
  ASSERT_EQ(s.entries.size(), 4u);
  // Three rows are written: "a  " and one entry for each of the two rows with key 02. The blank
  // entry for horse 4 copies nothing.
  EXPECT_EQ(CopyToWork(w_, host_, s, 0, false), 3);
  // Blanks after the text are part of the column's value and are kept.
  EXPECT_EQ(w_.Text(0, 0), "a  ");
  // Compares just the start of the question, which names the source as the item at the cursor.
  EXPECT_EQ(host_.questions[0].substr(0, W(u8"[カーソル位置の項目]").size()), W(u8"[カーソル位置の項目]"));
  EXPECT_EQ(lists_.Count(0), 2u);  // the repeat's b2 overwrote b1
  EXPECT_EQ(w_.Text(0, 3), "");

  s.entries.clear();
  host_.said.clear();
  // No entries at all is a refusal with its own message, given before anything is written.
  EXPECT_EQ(CopyToWork(w_, host_, s, 1, false), -1);
  EXPECT_EQ(host_.said, (std::vector<std::string>{W(u8"ワークデータとして有効なデータが見つかりません.")}));
}

TEST_F(WorkCopyTest, ReplacingCanEmptyAndRemoveAnEntry) {
  Given({"abc", "xabcx", "q"}, {});
  // Replaces "abc" by nothing in the whole list. Two entries change: "xabcx" becomes "xx", and
  // "abc" becomes empty and is thereby removed, leaving two of three.
  EXPECT_EQ(ReplaceWork(w_, 0, false, "abc", "", false, true), 2);
  EXPECT_EQ(w_.Text(0, 1), "xx");
  EXPECT_EQ(lists_.Count(0), 2u);
  EXPECT_EQ(lists_.Lookup(0, Key(0)), "");
  // Marked rows only.
  rows_[2].OSRowFlag |= kRowFlagMarked;
  // Row 1 holds "xx" but is not marked, and the marked row holds just "q", so nothing changes.
  EXPECT_EQ(ReplaceWork(w_, 0, true, "X", "y", false, true), 0);
  // "Q" finds "q": with these options upper and lower case count as the same.
  EXPECT_EQ(ReplaceWork(w_, 0, true, "Q", "r", false, true), 1);
  EXPECT_EQ(w_.Text(0, 2), "r");
}

}  // namespace
}  // namespace zelq
