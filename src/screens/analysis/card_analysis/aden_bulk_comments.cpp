/*
 * Writes or deletes one kind of comment for all rows on show. Both operations translate the kind
 * through BcStore, walk `Rows`, skip runners the kind does not apply to and handle a race comment
 * by race rather than by runner. Setting merges the entered text with each old comment under the
 * chosen import mode and reports a tally; deleting asks first and returns a count. Change
 * listeners are notified once, after the loop.
 */
#include "screens/analysis/card_analysis/aden_bulk_comments.h"

#include <set>

#include "foundation/blank_text.h"
#include "foundation/race_key_text.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_umarks.h"
#include "screens/analysis/card_analysis/aden_analysis.h"
#include "userdata/comment_notice.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_lines.h"

namespace zelq {
namespace {

// The comment store of a kind, by the copy sources' numbers.
int BcStore(int kind) {
  // Indexed directly by kind, so the table must follow the numbering of the kind constants; a kind
  // outside the range gives -1, which yields an empty name and ends both operations early.
  static constexpr int kStores[5] = {3, 4, 12, 10, 11};
  return kind >= kAdenBulkForecast && kind <= kAdenBulkKolMemo ? kStores[kind] : -1;
}

// Result and KOL comments belong to drawn runners only.
bool BcTaken(int kind, const TADen& d) {
  return kind == kAdenBulkForecast || kind == kAdenBulkRace || d.Waku != 0;
}

}  // namespace

std::string AdenBulkCommentName(int kind) {
  const int store = BcStore(kind);
  return store < 0 ? std::string() : AdenWorkSourceLabel(store);
}

AdenWorkTally SetAdenBulkComment(
    CardAnalysis& a, AdenWorkHost& host, int kind,
    const std::function<bool(std::string_view caption, std::string* text)>& edit) {
  AdenWorkTally t;
  const std::string name = AdenBulkCommentName(kind);
  if (a.RowCount() == 0 || name.empty()) return t;
  if (a.CardSource == kAdenSpecialRegs || a.CardSource == kAdenVirtualCard) {
    host.Say(SJ(u8"特別登録からの仮想出馬表では、") + name + SJ(u8" の一括設定はできません"));
    return t;
  }
  std::string text;
  // Cancelling or entering only blanks leaves before anything is written, so this path cannot
  // blank out existing comments.
  if (!edit(SJ(u8"一括して設定する [") + name + SJ(u8"] の内容を指定して下さい"), &text) ||
      TrimBlanks(text).empty()) {
    return t;
  }
  const int mode = host.AskImportMode();
  if (mode == 0) return t;
  const int store = BcStore(kind);
  std::set<std::string> races;
  int focus = 1;
  int step = 0;
  for (int i : a.Rows) {
    host.Progress(++step, a.RowCount());
    const TADen& d = a.Runners[static_cast<size_t>(i)];
    if (!BcTaken(kind, d)) continue;
    // Tested before `total` is raised, so the tally counts races: three races of 16 runners count
    // as 3, not 48.
    if (kind == kAdenBulkRace && !races.insert(AdenRaceKey(a, d)).second) continue;
    ++t.total;
    // Still counted in `total`, so the report shows these rows as refused instead of losing them.
    if ((kind == kAdenBulkResult || kind == kAdenBulkKol || kind == kAdenBulkKolMemo) &&
        a.CardSource != kAdenDayList) {
      ++t.refused;
      continue;
    }
    const std::string old = a.GetCommentText(store, i);
    std::string out;
    const AdenMerge m = MergeAdenText(
        host, mode, focus,
        [&] {
          const std::string key = kind == kAdenBulkRace ? AdenRaceKey(a, d) : AdenRunnerKeyOf(a, d);
          return "[" + std::string(TrimBlanks(RaceKeyText(key, 8))) + SJ(u8"]の") + name;
        },
        old, text, &out);
    // The write sits in a callback so that the tally step decides whether it runs. A false result
    // ends the loop, but comments already written stay and the notice and report still follow.
    if (!TallyAdenMerge(t, m, [&] { return WriteAdenComment(a, d, store, out); })) break;
  }
  NotifyCommentChanged("");
  host.Say(AdenTallyReport(t, name) +
           (kind == kAdenBulkRace ? "\r\n" + SJ(u8"(重複は除く)") : std::string()));
  return t;
}

// Returns -1 when nothing was attempted (no rows, unknown kind, not confirmed), otherwise the
// number of deletions that succeeded, which may be 0.
int DeleteAdenBulkComment(CardAnalysis& a, AdenWorkHost& host, int kind) {
  const std::string name = AdenBulkCommentName(kind);
  if (a.RowCount() == 0 || name.empty()) return -1;
  if (!host.Confirm(SJ(u8"表示している全馬の [") + name + SJ(u8"] を一括して削除しますか？")))
    return -1;
  int deleted = 0;
  std::string previous;
  int step = 0;
  for (int i : a.Rows) {
    host.Progress(++step, a.RowCount());
    const TADen& d = a.Runners[static_cast<size_t>(i)];
    if (!BcTaken(kind, d)) continue;
    const std::string race = AdenRaceKey(a, d), runner = AdenRunnerKeyOf(a, d);
    const std::string& key = kind == kAdenBulkRace ? race : runner;
    // Compares with the last handled key only, so neighbouring rows of one race collapse into one
    // deletion. Forecasts are exempt because undrawn runners are addressed by race and horse code,
    // not by this key.
    if (kind != kAdenBulkForecast && key == previous) continue;
    previous = key;
    bool done = false;
    switch (kind) {
      case kAdenBulkForecast:
        // A drawn runner's forecast is found by its runner key. An undrawn one is reached only for
        // day and entry-list cards; on the other sources it is passed over and not counted.
        if (d.Waku != 0) {
          done = DeleteYosKekComment(runner, 0, false);
        } else if (a.CardSource != kAdenSpecialRegs && a.CardSource != kAdenVirtualCard) {
          done = SetVdumComment(race, d.Uma.UXCode.view(), "");
        }
        break;
      case kAdenBulkResult:
        done = DeleteYosKekComment(runner, 1, false);
        break;
      case kAdenBulkRace:
        done = DeleteRaceComment(race, false);
        break;
      default:
        // The two KOL kinds land here, and their numeric value selects the comment, so renumbering
        // the kinds would change what is deleted.
        done = DeleteKolComment(runner, d.MonthDay, kind - 3, false);
        break;
    }
    if (done) ++deleted;
  }
  NotifyCommentChanged("");
  return deleted;
}

}  // namespace zelq
