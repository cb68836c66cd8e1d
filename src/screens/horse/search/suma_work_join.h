#pragma once
// The joining rule of the horse list's bulk writes (work data, horse
// comments, check-horse comments): how a new text meets one already there.
// The run's answer is asked once ("処理の選択"); with "毎回選択" every horse
// with a different text asks again. The answers, the join text and the
// option "同一内容は自動的にスキップする" are the comment dialogs' own.

#include <functional>
#include <string>
#include <string_view>

namespace zelq {

// Answers of the run: 1 上書き, 2 スキップ, 3 後に結合, 4 前に結合, 5 毎回選択.
struct SumaJoinRun {
  int answer = 0;
  std::string joinText;        // [MAIN_WINDOW] CommentSeparator
  bool skipIdentical = false;  // a stored text equal to the new one is left
  int focus = 3;               // the per-horse dialog's first button
};

// Asks the run's answer (AskCommentImportMode with 3) and then takes the
// join text and the option as the dialog left them; answer 0 when cancelled.
SumaJoinRun AskSumaJoinRun();

enum class SumaJoin {
  kNew,          // no text there: the new one stored
  kOverwritten,  // answer 1
  kJoined,       // answers 3 and 4
  kIdentical,    // the same text, skipped by the option
  kPassed,       // answer 2
  kEndLoop,      // answer 0 in the per-horse dialog: the run ends normally
  kEndRun,       // any other answer: the run ends at once
};

// The rule for one horse: *out gets the text to store when the result is
// kNew, kOverwritten or kJoined. `caption` makes the per-horse dialog's
// caption; it is called only when that dialog is asked.
SumaJoin JoinSumaText(SumaJoinRun& run, std::string_view oldText, std::string_view newText,
                      const std::function<std::string()>& caption, std::string* out);

// True for the results that store a text.
inline bool SumaJoinStores(SumaJoin r) {
  return r == SumaJoin::kNew || r == SumaJoin::kOverwritten || r == SumaJoin::kJoined;
}

// What a bulk comment run did, horse by horse.
struct SumaJoinCounts {
  int added = 0, overwritten = 0, joined = 0, identical = 0, passed = 0;
  void Add(SumaJoin r);
  int total() const { return added + overwritten + joined + identical + passed; }
};

// The end message of "全馬の馬コメントを一括して設定する": five count lines, an
// empty line and "以上合計 n 件の馬コメントを処理しました.".
std::string SumaHorseCommentSummary(const SumaJoinCounts& c);

}  // namespace zelq
