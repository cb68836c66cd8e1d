/*
 * Fills a work list from a chosen source, copies a work list back into comments, race comments or
 * horse marks, and replaces text inside a list. Each copy checks its arguments and asks for
 * confirmation through the host where needed, then walks the rows once in list order between
 * BeginBusy and EndBusy. For work lists and comments, Merge decides per row what becomes of a text
 * already there, while horse marks are simply overwritten. CopyBack holds the loop that the two
 * comment copies share, with lambdas supplying the old text and the write. Refreshes are sent
 * after the loop, so rows stored before a stop still show.
 */
#include "screens/racelist/dlog_work_copy.h"

#include <algorithm>
#include <functional>

#include "foundation/blank_text.h"
#include "foundation/mark_colors.h"
#include "foundation/race_key_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_regex.h"
#include "foundation/width_convert.h"
#include "userdata/comment_import.h"
#include "userdata/work_data_import.h"

namespace zelq {
namespace {

// Only the first three outcomes fill *out, so callers write for these alone. Same and Skip both
// leave the row untouched but are kept apart for the summary counters, and Stop ends the whole
// loop.
enum MergeOutcome { kMergeNew, kMergeOverwrite, kMergeJoin, kMergeSame, kMergeSkip, kMergeStop };

// The merge rule: the text to write into *out, or why nothing is written.
// The title of the per-row question is made only when it is asked.
template <typename Title>
MergeOutcome Merge(WorkCopyHost& host, int choice, int& focus, const Title& title, const std::string& old,
                   std::string_view text, std::string* out) {
  // An empty destination is settled before any question, so the user is asked only about rows
  // where a text would really be touched.
  if (old.empty()) {
    *out = text;
    return kMergeNew;
  }
  // Equal texts are caught ahead of the question and of the joins. With the setting off, an equal
  // text goes through the chosen rule like any other.
  if (old == text && host.SkipSameText()) return kMergeSame;
  if (choice == kImportAsk) {
    const int answer = host.AskOverwrite(&focus, title(), old, text);
    // Anything outside the four real choices, such as the 0 of a closed question, stops the copy.
    // The test needs the four constants to be consecutive.
    if (answer < kImportOverwrite || answer > kImportBefore) return kMergeStop;
    // The answer becomes the preselected button of the next question. Only the local choice
    // changes, so the next row with an old text is asked about again.
    focus = answer;
    choice = answer;
  }
  const std::string sep = host.Separator();
  switch (choice) {
    case kImportOverwrite:
      *out = text;
      return kMergeOverwrite;
    case kImportSkip:
      return kMergeSkip;
    // With old text "A", new text "B" and separator "/", this choice gives "A/B" and kImportBefore
    // gives "B/A".
    case kImportAfter:
      *out = old + sep + std::string(text);
      return kMergeJoin;
    case kImportBefore:
      *out = std::string(text) + sep + old;
      return kMergeJoin;
    default: return kMergeStop;
  }
}

// "[" race heading + " " + horse name "]の" + what.
std::string RowTitle(const OS_UD& row, std::string_view what) {
  // The name is padded to a field for the heading, so the joined text is trimmed again before the
  // closing bracket is set.
  const std::string head =
      RaceKeyText(RunRaceKey(row), 8) + " " + ZenkakuFieldText(TrimBlanks(row.OSUma.UXName.view()), 36);
  return "[" + std::string(TrimBlanks(head)) + SJ(u8"]の") + std::string(what);
}

bool Marked(const OS_UD& row) { return (row.OSRowFlag & kRowFlagMarked) != 0; }

bool Blank(std::string_view text) { return TrimBlanks(text).empty(); }

std::string DestinationName(int dest) {
  switch (dest) {
    case kWorkDestForecast: return SJ(u8"予想コメント");
    case kWorkDestResult: return SJ(u8"結果コメント");
    case kWorkDestKol: return SJ(u8"KOL関係者コメント");
    case kWorkDestKolMemo: return SJ(u8"KOL次走へのメモ");
    default: return WorkListName(dest - kWorkDestPrev1 + 2);
  }
}

// Adds to the total and to exactly one other counter, so the five figures of the summary sum to
// its total. The default case means kMergeSkip, because CopyBack leaves its loop on kMergeStop
// before counting.
void Count(WorkCopyCounts& c, MergeOutcome m) {
  ++c.total;
  switch (m) {
    case kMergeNew: ++c.added; break;
    case kMergeOverwrite: ++c.overwritten; break;
    case kMergeJoin: ++c.joined; break;
    case kMergeSame: ++c.same; break;
    default: ++c.skipped; break;
  }
}

// The entries taken by key from the column output, each once.
class EntryTaker {
 public:
  // One used flag per entry, at the same index. The entries are held by reference, so the vector
  // must outlive the taker and stay unchanged meanwhile.
  explicit EntryTaker(const std::vector<std::string>& entries) : entries_(entries), used_(entries.size()) {}
  // The text of the first unused entry of `key`; false when none.
  bool Take(std::string_view key, std::string* text) {
    // The binary search compares only the first 10 bytes, the key part, and so needs entries
    // sorted by that part, as WorkColumnEntries returns them.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key, [](const std::string& e, std::string_view k) {
      return std::string_view(e).substr(0, std::min<size_t>(e.size(), 10)) < k;
    });
    for (; it != entries_.end() && std::string_view(*it).substr(0, 10) == key; ++it) {
      const size_t i = static_cast<size_t>(it - entries_.begin());
      // Rows sharing a key get its entries in turn: the first row takes the first entry, the
      // second row the next. Once all are used, later rows get nothing.
      if (used_[i]) continue;
      used_[i] = true;
      *text = it->substr(10);
      return true;
    }
    return false;
  }

 private:
  const std::vector<std::string>& entries_;
  std::vector<bool> used_;
};

}  // namespace

std::string WorkSourceName(int source, int sub) {
  switch (source) {
    case kWorkSrcForecast: return SJ(u8"予想コメント");
    case kWorkSrcResult: return SJ(u8"結果コメント");
    case kWorkSrcKol: return SJ(u8"KOL関係者コメント");
    case kWorkSrcKolMemo: return SJ(u8"KOL次走へのメモ");
    case kWorkSrcRace: return SJ(u8"レースコメント");
    case kWorkSrcHorse: return SJ(u8"馬コメント");
    case kWorkSrcCheck: return SJ(u8"チェック馬コメント");
    case kWorkSrcCheckMark: return SJ(u8"チェック馬マーク");
    case kWorkSrcRaceMark: return SJ(u8"レース印文字列") + std::to_string(sub);
    case kWorkSrcUmaMark: return SJ(u8"馬印") + std::to_string(sub) + ":" + MarkSymbolText(sub);
    case kWorkSrcIndexRank: return SJ(u8"外部指数順位");
    case kWorkSrcWork: return WorkListName(sub);
    case kWorkSrcText: return SJ(u8"入力した文字列");
    default: return SJ(u8"カーソル位置の項目");
  }
}

// Returns -1 whenever the copy ends before the loop, while 0 means it ran and found nothing to
// write. Everything that can refuse is tested before the confirmation, so the user is not asked
// about a copy that cannot run.
int CopyToWork(const WorkDataRows& w, WorkCopyHost& host, const WorkCopySource& src, int dest, bool markedOnly) {
  if (w.lists == nullptr || w.rows == nullptr || dest < 0 || dest >= kWorkListCount) return -1;
  // Lists 2 and 3 take their keys from the previous runs, whether they are read or written, so
  // either side being one of them requires those runs to be loaded.
  const bool needsPrev = dest >= 2 || (src.source == kWorkSrcWork && src.sub >= 2);
  if (needsPrev && !w.PrevLoaded()) {
    host.Say(SJ(u8"前走成績を読み込んで下さい (Shift+F11)"));
    return -1;
  }
  if (src.source == kWorkSrcIndexRank && !host.IndexLoaded()) {
    host.Say(SJ(u8"外部指数が読み込まれていません"));
    return -1;
  }
  if (src.source == kWorkSrcColumn && src.entries.empty()) {
    host.Say(SJ(u8"ワークデータとして有効なデータが見つかりません."));
    return -1;
  }
  if (src.source == kWorkSrcText && Blank(src.text)) return -1;
  const std::string srcName = WorkSourceName(src.source, src.sub);
  // A typed text skips this confirmation; the merge question below is still asked when the
  // destination list holds entries.
  if (src.source != kWorkSrcText &&
      !host.Confirm("[" + srcName + SJ(u8"] を [") + WorkListName(dest) + SJ(u8"] にコピーしますか？") + "\r\n\r\n" +
                    SJ(u8"コピー先にデータがある場合の処理(上書・追加・スキップ等)は次に指定します."))) {
    return -1;
  }
  // With an empty destination list there is nothing to merge with, so the rule stays at 1,
  // overwrite, and the question is left out.
  int choice = 1;
  if (!w.lists->Empty(dest)) {
    choice = host.AskImportMode();
    if (choice < 1 || choice > 5) return -1;
  }
  EntryTaker column(src.entries);
  const std::vector<OS_UD>& rows = *w.rows;
  int written = 0, focus = 1;
  host.BeginBusy(static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    const OS_UD& row = rows[i];
    if (i % 256 == 0) host.Progress(static_cast<int>(i));
    if (markedOnly && !Marked(row)) continue;
    std::string text;
    switch (src.source) {
      case kWorkSrcRaceMark: {
        if (src.sub < 1 || src.sub > 3) break;
        const std::string_view mark = row.OSRaceMark[static_cast<size_t>(src.sub - 1)].view();
        // A mark that is empty or starts with a space counts as none. Otherwise the first two
        // bytes are cut off and the rest is the text; the min keeps substr from throwing on a mark
        // of one byte.
        if (!mark.empty() && mark[0] != ' ') text = mark.substr(std::min<size_t>(2, mark.size()));
        break;
      }
      case kWorkSrcUmaMark:
        if (src.sub >= 1 && src.sub <= 8) text = row.OSUmaMark[static_cast<size_t>(src.sub - 1)].str();
        break;
      case kWorkSrcIndexRank:
        // Ranks outside 1 to 99 leave the text empty, so the row is passed over below. Rank 7 is
        // written as "07".
        if (row.OSIndexValue >= -999995 && row.OSIndexRank >= 1 && row.OSIndexRank <= 99) {
          text = StrFormat("%2.2d", row.OSIndexRank);
        }
        break;
      case kWorkSrcWork: text = w.Text(src.sub, i); break;
      case kWorkSrcText: text = src.text; break;
      // The result needs no test: when no entry is left for the key, text stays empty and the row
      // is skipped as blank.
      case kWorkSrcColumn: column.Take(RunRunnerKey(row), &text); break;
      default: text = host.SourceText(src.source, row); break;
    }
    // A blank source never touches the destination, not even when the rule is to overwrite.
    if (Blank(text)) continue;
    const std::string old = w.Text(dest, i);
    std::string out;
    const MergeOutcome m = Merge(host, choice, focus, [&] { return RowTitle(row, srcName); }, old, text, &out);
    // Stopping does not roll back. Rows already written keep their new text and are part of the
    // returned count.
    if (m == kMergeStop) break;
    if (m == kMergeNew || m == kMergeOverwrite || m == kMergeJoin) {
      w.SetText(dest, i, out);
      ++written;
    }
    if (host.Stopped()) break;
  }
  host.EndBusy();
  host.WorkChanged();
  return written;
}

// Splits the output at line feeds, dropping one carriage return before each, so "a\r\nb" gives "a"
// and "b". A last line without a line feed is still taken, and a final line feed adds no empty
// line.
std::vector<std::string> WorkColumnEntries(std::string_view outputBytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < outputBytes.size()) {
    size_t end = outputBytes.find('\n', start);
    if (end == std::string_view::npos) end = outputBytes.size();
    std::string_view line = outputBytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  std::vector<std::string> entries = RaceWorkDataEntries(lines);
  // The sort must be stable and look at the key alone: entries with the same key then keep their
  // order from the output, which is the order EntryTaker hands them out in.
  std::stable_sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
    return std::string_view(a).substr(0, 10) < std::string_view(b).substr(0, 10);
  });
  return entries;
}

namespace {

// The loop of the copy back, shared by comments and race comments: `target`
// gives the old text and the title of a row (false: the row is not handled)
// and `write` stores the new text.
template <typename Target, typename Write>
WorkCopyCounts CopyBack(const WorkDataRows& w, WorkCopyHost& host, int k, int choice, Target target,
                        Write write) {
  WorkCopyCounts c;
  const std::vector<OS_UD>& rows = *w.rows;
  int focus = 1;
  // Tells a cancel at the first question, where no comment changed and no comment refresh is due,
  // from a cancel after some rows were stored.
  bool wrote = false;
  host.BeginBusy(static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i % 256 == 0) host.Progress(static_cast<int>(i));
    const std::string text = w.Text(k, i);
    // Blank rows are dropped before target is called. For race comments this makes the first row
    // that has a text stand for its race, not simply the first row.
    if (Blank(text)) continue;
    std::string old;
    std::function<std::string()> title;
    // Rows that target turns down enter no counter, not even the total.
    if (!target(i, &old, &title)) continue;
    std::string out;
    const MergeOutcome m = Merge(host, choice, focus, title, old, text, &out);
    if (m == kMergeStop) {
      // The row whose question was cancelled is not counted, and the flag keeps the callers from
      // showing the summary.
      c.cancelled = true;
      break;
    }
    Count(c, m);
    if (m == kMergeNew || m == kMergeOverwrite || m == kMergeJoin) {
      write(i, out);
      wrote = true;
    }
    // The stop button leaves cancelled false, so the callers still show the summary for the rows
    // handled so far.
    if (host.Stopped()) break;
  }
  host.EndBusy();
  host.WorkChanged();
  // The quiet writes are announced once, also after a cancel.
  if (!c.cancelled || wrote) host.CommentsChanged();
  return c;
}

}  // namespace

WorkCopyCounts CopyFromWork(const WorkDataRows& w, WorkCopyHost& host, int k, int dest) {
  WorkCopyCounts none;
  // Every early return hands back zero counters with cancelled set, so a refused or declined copy
  // cannot be taken for one that found nothing.
  none.cancelled = true;
  if (w.lists == nullptr || w.rows == nullptr || k < 0 || k > 1 || dest < 0 || dest > kWorkDestPrev2) return none;
  if (dest >= kWorkDestPrev1 && !w.PrevLoaded()) {
    host.Say(SJ(u8"前走成績を読み込んで下さい (Shift+F11)"));
    return none;
  }
  const std::string name = DestinationName(dest);
  if (!host.Confirm("[" + WorkListName(k) + SJ(u8"] を [") + name + SJ(u8"] にコピーしますか？") + "\r\n\r\n" +
                    SJ(u8"コピー先にコメントがある場合の処理(上書・追加・スキップ等)は次に指定します."))) {
    return none;
  }
  const int choice = host.AskImportMode();
  if (choice < 1 || choice > 5) return none;
  // Indexed by dest 0 to 3, so its order must follow WorkCommentDest. It makes the old text come
  // from the same comment that WriteComment then changes.
  static constexpr int kSourceOfDest[] = {kWorkSrcForecast, kWorkSrcResult, kWorkSrcKol, kWorkSrcKolMemo};
  const std::vector<OS_UD>& rows = *w.rows;
  const WorkCopyCounts c = CopyBack(
      w, host, k, choice,
      [&](size_t i, std::string* old, std::function<std::string()>* title) {
        *old = dest < kWorkDestPrev1 ? host.SourceText(kSourceOfDest[dest], rows[i])
                                     : w.Text(dest - kWorkDestPrev1 + 2, i);
        *title = [&rows, &name, i] { return RowTitle(rows[i], name); };
        // Every row with a text is handled here. The title is built later, inside Merge, and
        // therefore holds its own copy of the index.
        return true;
      },
      [&](size_t i, const std::string& text) {
        // Destinations 4 and 5 are work lists, not comments: 4 - 4 + 2 is list 2 and 5 - 4 + 2 is
        // list 3.
        if (dest < kWorkDestPrev1) {
          host.WriteComment(dest, rows[i], text);
        } else {
          w.SetText(dest - kWorkDestPrev1 + 2, i, text);
        }
      });
  if (!c.cancelled) host.Say(WorkCopySummary(c, name));
  return c;
}

WorkCopyCounts CopyRaceFromWork(const WorkDataRows& w, WorkCopyHost& host, int k) {
  WorkCopyCounts none;
  none.cancelled = true;
  if (w.lists == nullptr || w.rows == nullptr || k < 0 || k > 1) return none;
  const std::string name = SJ(u8"レースコメント");
  if (!host.Confirm("[" + WorkListName(k) + SJ(u8"] を [") + name + SJ(u8"] にコピーしますか？") + "\r\n" +
                    SJ(u8"(同一レースのデータが複数ある場合は最初のデータが対象)") + "\r\n\r\n" +
                    SJ(u8"コピー先にコメントがある場合の処理(上書・追加・スキップ等)は次に指定します."))) {
    return none;
  }
  const int choice = host.AskImportMode();
  if (choice < 1 || choice > 5) return none;
  const std::vector<OS_UD>& rows = *w.rows;
  std::string lastRace;
  const WorkCopyCounts c = CopyBack(
      w, host, k, choice,
      [&](size_t i, std::string* old, std::function<std::string()>* title) {
        const std::string race = RunRaceKey(rows[i]);
        // Compares with the race handled last only, so a race is recognised as done while its rows
        // stand next to each other in the list.
        if (race == lastRace) return false;
        // Set before the merge is decided: if the first text of a race is skipped, the later texts
        // of that race are not tried either.
        lastRace = race;
        *old = host.SourceText(kWorkSrcRace, rows[i]);
        *title = [&name, race] { return "[" + std::string(TrimBlanks(RaceKeyText(race, 8))) + SJ(u8"]の") + name; };
        return true;
      },
      [&](size_t i, const std::string& text) { host.WriteRaceComment(RunRaceKey(rows[i]), text); });
  if (!c.cancelled) host.Say(WorkCopySummary(c, name));
  return c;
}

std::string WorkCopySummary(const WorkCopyCounts& c, std::string_view destination) {
  return StrFormat(SJ(u8"　　新規　：%4d 件").c_str(), c.added) + "\r\n" +
         StrFormat(SJ(u8"　　上書　：%4d 件").c_str(), c.overwritten) + "\r\n" +
         StrFormat(SJ(u8"　　結合　：%4d 件").c_str(), c.joined) + "\r\n" +
         StrFormat(SJ(u8"　　同一　：%4d 件").c_str(), c.same) + "\r\n" +
         StrFormat(SJ(u8"　　パ ス 　：%4d 件").c_str(), c.skipped) + "\r\n\r\n" + SJ(u8"以上合計 ") +
         std::to_string(c.total) + SJ(u8" 件の") + std::string(destination) + SJ(u8"を処理しました.");
}

// Uses no merge question, since a mark is always replaced. Sets count from 1, while the array in
// the row counts from 0.
int CopyMarkFromWork(const WorkDataRows& w, WorkCopyHost& host, int k, int set) {
  if (w.lists == nullptr || w.rows == nullptr || k < 0 || k > 1 || set < 1 || set > 8) return -1;
  if (!host.Confirm("[" + WorkListName(k) + SJ(u8"] を [") + SJ(u8"馬印") + std::to_string(set) + ":" +
                    MarkSymbolText(set) + SJ(u8"] にコピーしますか？") + "\r\n\r\n" +
                    SJ(u8"コピー先に印がある場合は[上書き]されます.空白は上書きしません.") + "\r\n" +
                    SJ(u8"文字は、先頭から半角2字、あるいは全角1字までが有効です."))) {
    return -1;
  }
  std::vector<OS_UD>& rows = *w.rows;
  int count = 0;
  host.BeginBusy(static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i % 256 == 0) host.Progress(static_cast<int>(i));
    // Trimming comes after the cut to two bytes. A text that is blank within them gives no mark,
    // and the mark already there stays.
    const std::string mark(TrimBlanks(FitBytes(w.Text(k, i), 2)));
    if (mark.empty()) continue;
    // The row's own copy changes only after the store has accepted the mark, so list and store
    // stay in step. Refused marks are not counted.
    if (host.WriteUmaMark(RunRunnerKey(rows[i]), mark, set)) {
      rows[i].OSUmaMark[static_cast<size_t>(set - 1)] = mark;
      ++count;
    }
    if (host.Stopped()) break;
  }
  host.EndBusy();
  host.MarksChanged(set);
  host.Say(StrFormat(SJ(u8" %1d 件のデータを登録しました.").c_str(), count));
  return count;
}

// Works without a host, so nothing is asked or announced here. An empty search text changes
// nothing and returns 0.
int ReplaceWork(const WorkDataRows& w, int n, bool markedOnly, std::string_view search,
                std::string_view replacement, bool regex, bool ignoreCase) {
  if (w.lists == nullptr || w.rows == nullptr || search.empty()) return 0;
  int changed = 0;
  for (size_t i = 0; i < w.rows->size(); ++i) {
    if (markedOnly && !Marked((*w.rows)[i])) continue;
    const std::string text = w.Text(n, i);
    // Also covers list numbers out of range and previous runs that are not loaded, because Text
    // gives an empty string for them.
    if (Blank(text)) continue;
    const ReplaceResult r = ReplaceText(search, text, replacement, regex, ignoreCase);
    // A failed replacement, such as one with a bad pattern, leaves the row as it was. Results
    // equal to the old text are neither stored nor counted.
    if (!r.error.empty() || r.text == text) continue;
    w.SetText(n, i, r.text);
    ++changed;
  }
  return changed;
}

}  // namespace zelq
