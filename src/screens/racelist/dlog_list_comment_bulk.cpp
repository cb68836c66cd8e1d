// The race list's bulk setting and deleting of one comment kind.
#include <string>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/common_dialogs.h"
#include "foundation/confirm_by_number.h"
#include "foundation/race_key_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/width_convert.h"
#include "screens/racelist/dlog_list_comment_edit.h"
#include "screens/racelist/dlog_work_copy_stores.h"
#include "userdata/comment_edit.h"
#include "userdata/comment_import.h"
#include "userdata/comment_notice.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// The store's key of the row: the race for race comments, else the runner.
std::string CommentKey(const OS_UD& row, int kind) {
  return kind == kListCommRace ? RunRaceKey(row) : RunRunnerKey(row);
}

// Month and day joined as text. It goes to the KOL calls beside the runner key; the other stores
// are addressed by the key alone.
std::string CommMmdd(const OS_UD& row) { return row.OSMonth.str() + row.OSDay.str(); }

// The default branch serves both KOL kinds: subtracting kListCommKol turns 3 into 0 and 4 into 1,
// the number the KOL calls expect. A new kind therefore needs its own case, or it would land
// there.
std::string ReadComment(const OS_UD& row, int kind) {
  const std::string key = CommentKey(row, kind);
  std::string text;
  switch (kind) {
    case kListCommForecast:
    case kListCommResult: GetYosKekComment(key, kind, &text); break;
    case kListCommRace: GetRaceComment(key, &text); break;
    default: GetKolComment(key, CommMmdd(row), kind - kListCommKol, false, &text); break;
  }
  return text;
}

// Replaces the stored text, so joining with an older comment has to be done by the caller. The
// closing false keeps each write quiet; AnnounceComments sends the one notice after the walk.
void WriteComment(const OS_UD& row, int kind, std::string_view text) {
  const std::string key = CommentKey(row, kind);
  switch (kind) {
    case kListCommForecast:
    case kListCommResult: SetYosKekComment(key, text, kind, false); break;
    case kListCommRace: SetRaceComment(key, text, false); break;
    default: SetKolComment(key, CommMmdd(row), text, kind - kListCommKol, false); break;
  }
}

void DeleteComment(const OS_UD& row, int kind) {
  const std::string key = CommentKey(row, kind);
  switch (kind) {
    case kListCommForecast:
    case kListCommResult: DeleteYosKekComment(key, kind, false); break;
    case kListCommRace: DeleteRaceComment(key, false); break;
    default: DeleteKolComment(key, CommMmdd(row), kind - kListCommKol, false); break;
  }
}

// "[" race heading (and the horse) "]の" + kind of the per-row question.
std::string ConflictTitle(const OS_UD& row, int kind) {
  std::string head = RaceKeyText(RunRaceKey(row), 8);
  if (kind != kListCommRace) head += " " + ZenkakuFieldText(TrimBlanks(row.OSUma.UXName.view()), 36);
  return "[" + std::string(TrimBlanks(head)) + SJ(u8"]の") + ListCommentKindName(kind);
}

// The end of a comment walk: redraw, one notice for every key.
void AnnounceComments(RowEditHost& host) {
  host.RowsChanged(0);
  NotifyCommentChanged("");
}

}  // namespace

std::string ListCommentKindName(int kind) {
  switch (kind) {
    case kListCommForecast: return SJ(u8"予想コメント");
    case kListCommResult: return SJ(u8"結果コメント");
    case kListCommRace: return SJ(u8"レースコメント");
    case kListCommKol: return SJ(u8"KOL関係者コメント");
    case kListCommKolMemo: return SJ(u8"KOL次走へのメモ");
    default: return {};
  }
}

WorkCopyCounts ListCommentEdit::mmSetAllRaceCommClick(int kind) {
  WorkCopyCounts c;
  const std::string name = ListCommentKindName(kind);
  if (name.empty() || rows_.empty()) return c;
  std::string text;
  // A cancelled box and a text of blanks only both end the command here, with all counts at zero
  // and nothing announced.
  if (!Dialogs().InputText("[" + name + SJ(u8"] 一括設定"),
                           SJ(u8"一括して設定する [") + name + SJ(u8"] の内容を指定して下さい"), &text) ||
      TrimBlanks(text).empty()) {
    return c;
  }
  const int mode = AskCommentImportMode(3);
  if (mode < 1 || mode > 5) return c;
  const bool skipSame = SkipSameImportText();
  const std::string separator = Vlm().MainWindow.CommentSeparator;
  std::string lastKey;
  int focus = 3;
  bool summary = true;
  WalkRowsBackward(host_, rows_.size(), [&](size_t i) {
    const OS_UD& row = rows_[i];
    const std::string key = CommentKey(row, kind);
    // lastKey holds the last key written, so the other runners of a race just handled are passed
    // over. Without this, joining "B" to a race comment "A" would go on to "A", separator, "B",
    // separator, "B" at the next runner. It relies on rows of one race standing together.
    if (key == lastKey) return true;
    const std::string old = ReadComment(row, kind);
    std::string out;
    // Equal texts count as a conflict only when skipSame is off. With old "A" and new "A",
    // skipSame on leads to the `same` branch, off to the chosen mode; old "A" and new "B" always
    // comes in here.
    if (!old.empty() && (old != text || !skipSame)) {
      int answer = mode;
      // Only the asking mode puts a question for each row; the other modes answer for all rows.
      // `focus` lives outside the walk, so one question can hand its value to the next.
      if (mode == kImportAsk) {
        answer = AskCommentOverwrite(&focus, "", ConflictTitle(row, kind), old, text);
        if (answer == kImportStop) return false;  // 中止: the summary still follows
      }
      ++c.total;
      switch (answer) {
        case kImportOverwrite:
          ++c.overwritten;
          out = text;
          break;
        case kImportSkip:
          ++c.skipped;
          return true;
        case kImportAfter:
          ++c.joined;
          out = old + separator + text;
          break;
        case kImportBefore:
          ++c.joined;
          out = text + separator + old;
          break;
        // An answer outside the known ones ends the walk and suppresses the summary, which is what
        // `cancelled` reports. Rows written earlier keep their new text.
        default: summary = false; return false;
      }
    } else if (!old.empty()) {
      ++c.same;
      ++c.total;
      return true;
    } else {
      ++c.added;
      ++c.total;
      out = text;
    }
    WriteComment(row, kind, out);
    lastKey = key;
    return true;
  });
  // Runs after an early stop too, because the quiet writes made until then have not been
  // announced.
  AnnounceComments(host_);
  c.cancelled = !summary;
  if (summary) Vlm().messenger().Show(WorkCopySummary(c, name), MessageKind::kInformation);
  return c;
}

int ListCommentEdit::mmDelAllRaceCommClick(int kind) {
  const std::string name = ListCommentKindName(kind);
  if (name.empty() || rows_.empty()) return -1;
  if (!AskRowEdit(SJ(u8"全データの [") + name + SJ(u8"] を一括して削除しますか？"))) return -1;
  // The typed number is asked for from 21 rows on; 20 rows need only the first question. Rows are
  // counted here, not distinct races or runners.
  if (rows_.size() > kCommentDeleteQuietRows && !ConfirmByNumber(name + SJ(u8"の一括削除"))) return -1;
  std::string lastKey;
  int deletes = 0;
  WalkRowsBackward(host_, rows_.size(), [&](size_t i) {
    const std::string key = CommentKey(rows_[i], kind);
    // Race comments share one key among the runners, so neighbouring rows A, A, B lead to two
    // deletes. The result counts these requests, whether or not a comment existed.
    if (key != lastKey) {
      // A missing comment is no error.
      DeleteComment(rows_[i], kind);
      ++deletes;
    }
    lastKey = key;
    return true;
  });
  AnnounceComments(host_);
  return deletes;
}

}  // namespace zelq
