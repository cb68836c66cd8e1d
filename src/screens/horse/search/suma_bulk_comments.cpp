/*
 * Applies one edit to the comments or check dates of all rows in the horse list. Each public
 * function first collects its input or confirmations and returns false, with nothing changed, if
 * the user gives up there. The two setting functions for comments share JoinSumaRows, which reads
 * the old text, has the joining rule decide, and stores the outcome through callbacks. The
 * check-horse deletion and the date edit share ForEachListedCheckHorse. Every run that starts ends
 * with one NotifyCommentChanged call.
 */
#include "screens/horse/search/suma_bulk_comments.h"

#include <algorithm>
#include <string>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/common_dialogs.h"
#include "foundation/date_checks.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/search/suma_work_join.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_edit.h"
#include "userdata/comment_notice.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

constexpr size_t kBulkNameBytes = 18;

bool BulkConfirm(std::string_view question) {
  return Vlm().messenger().Ask(question, Buttons::kYesNo, Answer::kYes) == Answer::kYes;
}

// Rows count from 1 in display order and are mapped to the position in Horses. The result is used
// as an index directly, so `row` must lie between 1 and count().
TXuma& BulkRow(SumaList& list, int row) { return list.Horses[static_cast<size_t>(list.RowToIndex(row))]; }

void BulkBusy(const SumaBusy& busy, bool on) {
  // The callback is optional; the default argument is an empty function.
  if (busy) busy(on);
}

// The bulk text from the comment editor; false unless changed and not blank.
bool AskSumaBulkText(std::string_view title, std::string* text) {
  // Emptied first, so the editor does not start with old text.
  text->clear();
  return ShowCommentEditor(text, title, true) == kEditorChanged && !TrimBlanks(*text).empty();
}

// Calls `each` with the list index of every row's check horse.
template <class Each>
void ForEachListedCheckHorse(SumaList& list, Each each) {
  CheckHorseList& checks = CheckHorses();
  for (int row = 1; row <= list.count(); ++row) {
    const int index = checks.FindCheckHorse(BulkRow(list, row).UXCode.view());
    // Rows whose horse is not on the check list give a negative index and are passed over.
    if (index >= 0) each(index);
  }
}

// A run of the joining rule over the rows; `read` gives a row's stored text
// (false: the row is passed over), `store` writes it (false ends the run).
template <class Read, class Store, class Caption>
SumaJoinCounts JoinSumaRows(SumaList& list, SumaJoinRun& run, const std::string& text, const SumaBusy& busy,
                            Read read, Store store, Caption caption, bool* normalEnd) {
  // There are two ways to stop early. kEndLoop leaves normalEnd true, so the caller still treats
  // the run as complete, while kEndRun or a failed store sets it to false. Either way the stores
  // made so far remain.
  SumaJoinCounts counts;
  TVLM& v = Vlm();
  BulkBusy(busy, true);
  // Keeps the divisor at 1 or more, since the progress position is row / divisor.
  const int divisor = std::max(1, v.BeginProgress(list.count()));
  *normalEnd = true;
  for (int row = 1; row <= list.count(); ++row) {
    v.SetProgressPosition(row / divisor);
    TXuma& h = BulkRow(list, row);
    std::string old;
    if (!read(h, &old)) continue;
    std::string out;
    // The caption is passed as a function, so its text is built only if the joining rule asks for
    // it.
    const SumaJoin r = JoinSumaText(run, old, text, [&] { return caption(h); }, &out);
    if (r == SumaJoin::kEndLoop) break;
    // store is called only for results that need storing. The row that ends the run is not
    // counted, as counts.Add comes after both breaks.
    if (r == SumaJoin::kEndRun || (SumaJoinStores(r) && !store(h, out))) {
      *normalEnd = false;
      break;
    }
    counts.Add(r);
  }
  // Each way out of the loop leads here, so progress and busy state are ended after an early stop
  // too.
  v.EndProgress();
  BulkBusy(busy, false);
  return counts;
}

}  // namespace

bool SetAllSumaHorseComments(SumaList& list, const SumaBusy& busy) {
  if (list.Horses.empty()) return false;
  std::string text;
  if (!AskSumaBulkText(SJ(u8"一括して設定する [馬コメント]の内容を指定して下さい"), &text)) return false;
  SumaJoinRun run = AskSumaJoinRun();
  // Answer 0 gives up before any row is touched.
  if (run.answer == 0) return false;
  bool normalEnd = true;
  const SumaJoinCounts counts = JoinSumaRows(
      list, run, text, busy,
      [](const TXuma& h, std::string* old) {
        GetUmaComment(h.UXCode.view(), old);
        return true;
      },
      [](const TXuma& h, const std::string& out) { return SetUmaComment(h.UXCode.view(), out, false); },
      [](const TXuma& h) {
        return "[" + StripSpaces(h.UXName.view(), kBulkNameBytes) + h.NameRest + SJ(u8"]の馬コメント");
      },
      &normalEnd);
  // Sent after an early stop as well, because earlier rows may already have been stored.
  NotifyCommentChanged("");
  if (normalEnd) Vlm().messenger().Show(SumaHorseCommentSummary(counts));
  return true;
}

bool DeleteAllSumaHorseComments(SumaList& list, const RandomSource& random) {
  if (list.Horses.empty()) return false;
  // The number is asked for only after a Yes; both must succeed before the first deletion.
  if (!BulkConfirm(SJ(u8"全馬の馬コメントを一括して削除します。よろしいですか？")) ||
      !ConfirmByNumber(SJ(u8"馬コメントの一括削除"), random)) {
    return false;
  }
  for (int row = 1; row <= list.count(); ++row) DeleteUmaComment(BulkRow(list, row).UXCode.view(), false);
  NotifyCommentChanged("");
  return true;
}

bool SetAllSumaCheckComments(SumaList& list, const SumaBusy& busy) {
  if (list.Horses.empty()) return false;
  std::string text;
  if (!AskSumaBulkText(SJ(u8"全チェック馬のチェック馬コメントを一括して設定します。既にコメントがある場合の処理は次で指定します。"),
                   &text)) {
    return false;
  }
  SumaJoinRun run = AskSumaJoinRun();
  if (run.answer == 0) return false;
  CheckHorseList& checks = CheckHorses();
  bool normalEnd = true;
  JoinSumaRows(
      list, run, text, busy,
      [&checks](const TXuma& h, std::string* old) {
        const int index = checks.FindCheckHorse(h.UXCode.view());
        // False makes JoinSumaRows skip a horse that is not on the check list, without counting
        // it.
        if (index < 0) return false;
        *old = checks.GetCheckHorseComment(index);
        return true;
      },
      [&checks](const TXuma& h, const std::string& out) {
        // The read step has already passed over horses missing from the check list, so this lookup
        // for the same row finds its entry.
        checks.SetCheckHorseComment(checks.FindCheckHorse(h.UXCode.view()), out);
        return true;
      },
      [](const TXuma& h) {
        return "[" + std::string(TrimBlanks(std::string(h.UXName.view()) + h.NameRest)) +
               SJ(u8"]のチェック馬コメント");
      },
      &normalEnd);
  NotifyCommentChanged("");
  return true;
}

bool DeleteAllSumaCheckComments(SumaList& list, const RandomSource& random) {
  if (list.Horses.empty()) return false;
  if (!BulkConfirm(SJ(u8"全チェック馬のチェック馬コメントを一括して削除します。よろしいですか？")) ||
      !ConfirmByNumber(SJ(u8"チェック馬コメントの一括削除"), random)) {
    return false;
  }
  CheckHorseList& checks = CheckHorses();
  // Only the comment is emptied; the horse stays on the check list.
  ForEachListedCheckHorse(list, [&checks](int index) { checks.SetCheckHorseComment(index, ""); });
  NotifyCommentChanged("");
  return true;
}

bool SetAllSumaCheckDates(SumaList& list) {
  if (list.Horses.empty()) return false;
  TVLM& v = Vlm();
  // Presets the dialog with today's date, so confirming it unchanged sets today.
  std::string text = v.TodayDate6;
  if (!Dialogs().InputText(SJ(u8"チェック馬設定日一括設定"),
                           SJ(u8"全チェック馬の設定日を一括して同一日に変更します。 (yymmdd)  本日=") + v.TodayDate6,
                           &text)) {
    return false;
  }
  const std::string date(TrimBlanks(text));
  // A blank entry ends quietly, an invalid one with a message. Both are checked before the first
  // date is written, so there is no partial change.
  if (date.empty()) return false;
  if (!IsDate6(date)) {
    v.messenger().Show(SJ(u8"日付の書式が不正です  ") + date, MessageKind::kWarning);
    return false;
  }
  CheckHorseList& checks = CheckHorses();
  ForEachListedCheckHorse(list, [&](int index) { checks.SetCheckHorseDate(index, date); });
  NotifyCommentChanged("");
  return true;
}

}  // namespace zelq
