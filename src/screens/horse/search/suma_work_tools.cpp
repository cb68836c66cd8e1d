/*
 * Runs the bulk commands on the work data of the listed horses: copy to comments, clear, replace,
 * mark, and number by display order. Each command puts its question or dialog first and returns
 * false before changing anything when the user declines. The two longer loops, copy and replace,
 * switch the caller's busy state on, show a progress bar and switch busy off again after the bar
 * is gone. Copying passes each text through JoinSumaText and broadcasts one refresh at the end.
 */
#include "screens/horse/search/suma_work_tools.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_regex.h"
#include "screens/horse/search/suma_work_join.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_notice.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

bool WorkToolConfirm(std::string_view question) {
  return Vlm().messenger().Ask(question, Buttons::kYesNo, Answer::kYes) == Answer::kYes;
}

bool WorkToolBlank(std::string_view text) { return TrimBlanks(text).empty(); }

// Grid rows count from 1 and follow the display order; RowToIndex turns one into the index in
// Horses, so callers loop from 1 to count() inclusive.
TXuma& WorkToolRow(SumaList& list, int row) { return list.Horses[static_cast<size_t>(list.RowToIndex(row))]; }

void WorkToolBusy(const SumaBusy& busy, bool on) {
  // The callback defaults to an empty one, which must not be called.
  if (busy) busy(on);
}

// The progress bar over the rows for the length of a run.
class WorkRowProgress {
 public:
  // At() divides by this, so it is kept at 1 or more; with a divisor of 10, row 57 sets position
  // 5.
  explicit WorkRowProgress(int rows) : divisor_(std::max(1, Vlm().BeginProgress(rows))) {}
  ~WorkRowProgress() { Vlm().EndProgress(); }
  void At(int row) { Vlm().SetProgressPosition(row / divisor_); }

 private:
  int divisor_;
};

}  // namespace

bool CopySumaWorkToComments(SumaList& list, int tag, const SumaBusy& busy) {
  if (list.Horses.empty()) return false;
  TVLM& v = Vlm();
  const bool check = tag == 1;
  const std::string label = check ? SJ(u8"チェック馬コメント") : SJ(u8"馬コメント");
  if (check) {
    v.messenger().Show(label + SJ(u8"は、既にチェック馬として指定されている馬のみに設定可能です．") + "\r\n" +
                       SJ(u8"チェック馬以外の馬には、コメントはコピーされませんのでご注意下さい."));
  }
  if (!WorkToolConfirm(SJ(u8"[ワークデータ] を [") + label + SJ(u8"] にコピーしますか？") + "\r\n\r\n" +
               SJ(u8"コピー先にデータがある場合の処理(上書・追加・スキップ等)は次に指定します."))) {
    return false;
  }
  SumaJoinRun run = AskSumaJoinRun();
  // A cancel leaves here, before busy is switched on, so there is nothing to undo.
  if (run.answer == 0) return false;
  CheckHorseList& checks = CheckHorses();
  WorkToolBusy(busy, true);
  {
    WorkRowProgress progress(list.count());
    for (int row = 1; row <= list.count(); ++row) {
      progress.At(row);
      const TXuma& h = WorkToolRow(list, row);
      const std::string work(TrimBlanks(h.WorkData));
      if (work.empty()) continue;
      const std::string key = h.UXCode.str();
      int index = -1;
      // Declared per horse, so a comment found for one horse cannot carry over to the next.
      std::string old;
      if (check) {
        index = checks.FindCheckHorse(key);
        if (index < 0) continue;
        old = checks.GetCheckHorseComment(index);
      } else {
        GetUmaComment(key, &old);
      }
      std::string out;
      const SumaJoin r = JoinSumaText(
          run, old, work,
          [&] { return "[" + std::string(TrimBlanks(h.UXName.view())) + h.NameRest + SJ(u8"]の") + label; }, &out);
      // Both endings only leave the loop: comments stored for earlier rows stay, and the cleanup
      // and the broadcast below still run.
      if (r == SumaJoin::kEndLoop || r == SumaJoin::kEndRun) break;
      if (!SumaJoinStores(r)) continue;
      if (check) {
        checks.SetCheckHorseComment(index, out);
      } else if (!SetUmaComment(key, out, false)) {
        break;  // the store said why
      }
    }
  }
  WorkToolBusy(busy, false);
  NotifyCommentChanged("");
  return true;
}

bool ClearSumaWork(SumaList& list, int tag) {
  if (list.Horses.empty()) return false;
  const bool marked = tag == 1;
  if (!WorkToolConfirm((marked ? SJ(u8"マーク") : SJ(u8"全")) + SJ(u8"馬のワークデータを一括してクリアします。よろしいですか？"))) {
    return false;
  }
  for (TXuma& h : list.Horses) {
    if (!marked || (h.Mark & 1) != 0) h.WorkData.clear();
  }
  return true;
}

bool ReplaceSumaWork(SumaList& list, const std::string& findPreset, const SumaBusy& busy) {
  std::string find = findPreset, replacement;
  if (!InputFindText2(SJ(u8"ワークデータ内一括置換"), find, replacement)) return false;
  const bool regex = CommentSearchRegex();
  const bool ignoreCase = !CommentSearchCaseSensitive();
  WorkToolBusy(busy, true);
  std::string error;
  {
    WorkRowProgress progress(list.count());
    for (int row = 1; row <= list.count(); ++row) {
      progress.At(row);
      TXuma& h = WorkToolRow(list, row);
      if (h.WorkData.empty()) continue;
      // The result is built apart from WorkData, so a failing pattern leaves this row as it was;
      // rows already replaced keep their new text.
      ReplaceResult r = ReplaceText(find, h.WorkData, replacement, regex, ignoreCase);
      if (!r.error.empty()) {
        error = r.error;
        break;
      }
      h.WorkData = std::move(r.text);
    }
  }
  WorkToolBusy(busy, false);
  // Shown only after the progress bar has ended and busy is off.
  if (!error.empty()) Vlm().messenger().Show(error, MessageKind::kWarning);
  return true;
}

bool SetSumaLoadOrderToRows(SumaList& list) {
  if (list.Horses.empty()) return false;
  if (!WorkToolConfirm(SJ(u8"現在の表示順を[読込順]の項目に設定しますか？") + "\r\n\r\n" + SJ(u8"現在の読込順は失われます."))) {
    return false;
  }
  for (int row = 1; row <= list.count(); ++row) WorkToolRow(list, row).LoadNo = row;
  return true;
}

bool MarkSumaByWork(SumaList& list, int tag) {
  if (list.Horses.empty()) return false;
  const bool withWork = tag == 1;
  if (!WorkToolConfirm(SJ(u8" ワークデータが") + (withWork ? SJ(u8"ある") : SJ(u8"無い")) + SJ(u8"馬をマークしますか？ "))) {
    return false;
  }
  for (TXuma& h : list.Horses) {
    // Blank differs from withWork in just the wanted cases: tag 1 marks a horse with text (false
    // != true), tag 0 one without (true != false).
    if (WorkToolBlank(h.WorkData) != withWork) h.Mark = 1;
  }
  list.CountMarks();
  return true;
}

}  // namespace zelq
