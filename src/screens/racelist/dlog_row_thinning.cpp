// The row mark and deletion commands of the race list, and the duplicate
// passes: one walk from the last row up with the current survivor of each
// key in a hash map, then one compaction of the rows and their previous
// runs (a list may hold 3,000,000 rows; erasing row by row would move the
// tail each time).
#include "screens/racelist/dlog_row_thinning.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// Up to eight bytes of a key as one number: equal keys, equal numbers.
uint64_t ThinKey(std::string_view key) {
  // Starting from zero pads a shorter key with zero bytes, so equal short keys still match. The
  // number depends on the machine's byte order, which is harmless because it is only compared for
  // equality.
  uint64_t v = 0;
  std::memcpy(&v, key.data(), std::min(key.size(), sizeof v));
  return v;
}

bool IsMarked(const OS_UD& r) { return (r.OSRowFlag & kRowFlagMarked) != 0; }
void SetMark(OS_UD& r, bool on) {
  r.OSRowFlag = static_cast<uint8_t>(on ? r.OSRowFlag | kRowFlagMarked : r.OSRowFlag & ~kRowFlagMarked);
}

// The previous-run entry of row i when it holds a run.
const OS_UD* ZenRun(const ThinningList& list, size_t i) {
  // The previous-run list may be shorter than the rows, so the index is checked against its own
  // size.
  if (list.zenLoaded == 0 || list.zen == nullptr || i >= list.zen->size()) return nullptr;
  const OS_UD& z = (*list.zen)[i];
  // The range test relies on the run states lying between these two enumerators in numeric order.
  return z.OSStatus >= kRunLoaded && z.OSStatus <= kRunReloadFailed ? &z : nullptr;
}

// The fold of every key from the lowest row up. keyOf(i) gives the row's
// key, or nothing when the row takes no part; loser(l, e) the rule.
template <class KeyOf, class Loser>
void FoldKeys(size_t n, std::vector<char>& keep, const KeyOf& keyOf, const Loser& loser) {
  // Maps each key to the index of the row that currently survives for it.
  std::unordered_map<uint64_t, size_t> survivor;
  survivor.reserve(n / 4 + 16);
  // Testing before decrementing lets the unsigned index visit n-1 down to 0 and stop cleanly, also
  // for n = 0.
  for (size_t i = n; i-- > 0;) {
    // A row the caller has already dropped must not become a survivor, or it could push out a row
    // that should stay.
    if (keep[i] == 0) continue;
    const std::optional<uint64_t> key = keyOf(i);
    if (!key) continue;
    auto [at, fresh] = survivor.try_emplace(*key, i);
    if (fresh) continue;
    const size_t l = at->second;
    // Take rows 2, 5 and 9 with one key. Row 9 survives first; if the rule says kLower at row 5, 9
    // goes and 5 takes over; if it says kEarlier at row 2, 2 goes and 5 remains. With kNone both
    // rows stay, and the earlier one becomes the survivor that later rows meet.
    switch (loser(l, i)) {
      case ThinLoser::kEarlier: keep[i] = 0; break;
      case ThinLoser::kLower: keep[l] = 0; at->second = i; break;
      case ThinLoser::kNone: at->second = i; break;
    }
  }
}

// Busy state for the length of a loop, also when an exception passes.
class BusyScope {
 public:
  BusyScope(ThinningHost& host, int total) : host_(host) { host_.BeginBusy(total); }
  ~BusyScope() { host_.EndBusy(); }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  ThinningHost& host_;
};

}  // namespace

long ThinningList::RowToListIndex(int gridRow) const {
  const long n = static_cast<long>(size());
  if (gridRow < 1 || gridRow > n) return -1;
  // The list itself is never reordered; ascending display reads it backwards. With 10 rows, grid
  // row 1 is index 9 when ascending and index 0 otherwise.
  return dateAscending ? n - gridRow : gridRow - 1;
}

void DeleteRow(std::vector<OS_UD>& rows, std::vector<OS_UD>* zen, size_t index) {
  if (index >= rows.size()) return;
  rows.erase(rows.begin() + static_cast<long>(index));
  // Both lists must lose the same index, or every later row would be paired with another row's
  // previous run. A shorter previous-run list may have no entry to remove.
  if (zen != nullptr && index < zen->size()) zen->erase(zen->begin() + static_cast<long>(index));
}

// Five rows with flags 1,0,1,1,0 and three previous-run entries: rows 0, 2 and 3 move to 0, 1 and
// 2, entries 0 and 2 move to 0 and 1, and the result is 2. The previous-run list ends with two
// entries, still lined up with the first two rows.
size_t CompactRows(std::vector<OS_UD>& rows, std::vector<OS_UD>* zen, const std::vector<char>& keep) {
  const size_t n = std::min(rows.size(), keep.size());
  const size_t zn = zen == nullptr ? 0 : std::min(zen->size(), n);
  size_t out = 0, zenOut = 0;
  for (size_t i = 0; i < n; ++i) {
    if (keep[i] == 0) continue;
    // Until the first gap a row is already in place; skipping it avoids moving an object onto
    // itself.
    if (out != i) {
      rows[out] = std::move(rows[i]);
      if (i < zn) (*zen)[out] = std::move((*zen)[i]);
    }
    ++out;
    // Counts the kept entries separately from the rows, because the previous-run list may end
    // earlier.
    if (i < zn) zenOut = out;
  }
  const size_t removed = n - out;
  if (removed == 0) return 0;
  // Rows or entries beyond the flags stay, after the kept ones.
  rows.erase(rows.begin() + static_cast<long>(out), rows.begin() + static_cast<long>(n));
  if (zn > 0) zen->erase(zen->begin() + static_cast<long>(zenOut), zen->begin() + static_cast<long>(zn));
  return removed;
}

std::vector<char> KeepSameHorse(const ThinningList& list, int tag) {
  const std::vector<OS_UD>& rows = *list.rows;
  const size_t n = rows.size();
  std::vector<char> keep(n, 1);
  const bool indexRule = tag >= 4 && tag <= 7;
  const bool workRule = tag >= 8 && tag <= 10;
  // Filled only for the work rules and empty otherwise, which is why the rule call below reads it
  // only under workRule.
  std::vector<int64_t> work(workRule ? n : 0, 0);
  if (indexRule || workRule) {
    // A row without an index rank or a work value goes, even a horse's only one.
    const WorkDataRows texts{list.work, list.rows, list.zen};
    for (size_t i = 0; i < n; ++i) {
      if (indexRule) {
        keep[i] = rows[i].OSIndexRank != 0 ? 1 : 0;
      } else {
        // WorkRuleValue does two jobs here: it decides whether the row stays and stores the number
        // that the fold compares later. The null test comes first so that no text is read without
        // work data.
        keep[i] = list.work != nullptr && WorkRuleValue(texts.Text(0, i), &work[i]) ? 1 : 0;
      }
    }
  }
  FoldKeys(
      n, keep, [&](size_t i) { return std::optional<uint64_t>(ThinKey(rows[i].OSUma.UXCode.view())); },
      [&](size_t l, size_t e) {
        return SameHorseLoser(tag, rows[l], rows[e], workRule ? work[l] : 0, workRule ? work[e] : 0);
      });
  return keep;
}

std::vector<char> KeepSameRace(const ThinningList& list, int tag) {
  const std::vector<OS_UD>& rows = *list.rows;
  // The tag packs two settings: 112 is rule 12 over marked rows only, 99 is rule 99 over all rows,
  // and 199 is rule 99 over marked rows. In the marked-only form unmarked rows get no key, so they
  // are neither deleted nor able to displace a marked one.
  const int rule = tag % 100;
  const bool markedOnly = tag >= 100;
  std::vector<char> keep(rows.size(), 1);
  FoldKeys(
      rows.size(), keep,
      [&](size_t i) -> std::optional<uint64_t> {
        if (markedOnly && !IsMarked(rows[i])) return std::nullopt;
        return ThinKey(RunRaceKey(rows[i]));
      },
      [&](size_t l, size_t e) { return SameRaceLoser(rule, rows[l], rows[e]); });
  return keep;
}

std::vector<char> KeepSameZenRace(const ThinningList& list, int tag) {
  const std::vector<OS_UD>& rows = *list.rows;
  std::vector<char> keep(rows.size(), 1);
  // Rows without a previous run take no part: their empty keys would thin
  // unrelated debut runs as if they shared one race.
  FoldKeys(
      rows.size(), keep,
      [&](size_t i) -> std::optional<uint64_t> {
        // Only rows that pass this test get a key, so the rule below can dereference ZenRun for
        // both of its rows without testing again.
        const OS_UD* z = ZenRun(list, i);
        if (z == nullptr) return std::nullopt;
        return ThinKey(RunRaceKey(*z));
      },
      [&](size_t l, size_t e) { return SameZenRaceLoser(tag, *ZenRun(list, l), *ZenRun(list, e)); });
  return keep;
}

bool RowThinning::ToggleRowMark(int curRow, bool listOnShow) {
  if (curRow <= 0 || !listOnShow) return false;
  const long at = list_.RowToListIndex(curRow);
  if (at < 0) return false;
  OS_UD& r = rows()[static_cast<size_t>(at)];
  SetMark(r, !IsMarked(r));
  host_.RowsChanged(false);
  return true;
}

bool RowThinning::MarkRange(int top, int bottom, int tag) {
  // With the range checked here, RowToListIndex cannot return -1 in the loop. Any tag other than 0
  // clears the marks.
  if (top < 1 || bottom < top || static_cast<size_t>(bottom) > list_.size()) return false;
  for (int r = top; r <= bottom; ++r) SetMark(rows()[static_cast<size_t>(list_.RowToListIndex(r))], tag == 0);
  host_.RowsChanged(false);
  return true;
}

std::string RowThinning::RangeRaceIds(int top, int bottom) const {
  if (top < 1 || bottom < top || static_cast<size_t>(bottom) > list_.size()) return {};
  std::string text;
  for (int r = top; r <= bottom; ++r) {
    const OS_UD& row = (*list_.rows)[static_cast<size_t>(list_.RowToListIndex(r))];
    text += RaceIdForCsv(RaceKeyToRaceId(RunRunnerKey(row), row.OSMonth.str() + row.OSDay.str()));
    text += "\r\n";
  }
  return text;
}

bool RowThinning::RangeDates(int top, int bottom, std::string* start, std::string* end) const {
  const long a = list_.RowToListIndex(top), b = list_.RowToListIndex(bottom);
  if (top < 1 || bottom < top || a < 0 || b < 0) return false;
  std::string first = RunDate6((*list_.rows)[static_cast<size_t>(a)]);
  std::string last = RunDate6((*list_.rows)[static_cast<size_t>(b)]);
  // Only the two end rows are read. Depending on the display order the top row may hold the later
  // date: 230528 above 230107 gives start 230107 and end 230528.
  if (last < first) std::swap(first, last);
  *start = first;
  *end = last;
  return true;
}

bool RowThinning::MarkCursor(int tag, int cursorRow) {
  if ((tag != 0 && tag != 1) || Empty() || cursorRow < 1 || static_cast<size_t>(cursorRow) > list_.size()) {
    return false;
  }
  const std::string question =
      SJ(u8"カーソル") + (tag == 0 ? SJ(u8"以上") : SJ(u8"以下")) + SJ(u8"を全てマーク★しますか？");
  if (!host_.Confirm(question)) return false;
  {
    BusyScope busy(host_, 0);
    // The cursor row belongs to both ranges: with 10 rows and the cursor on 4, tag 0 marks rows 1
    // to 4 and tag 1 marks rows 4 to 10. Marks outside the range stay as they are.
    const int first = tag == 0 ? 1 : cursorRow;
    const int last = tag == 0 ? cursorRow : static_cast<int>(list_.size());
    for (int r = first; r <= last; ++r) SetMark(rows()[static_cast<size_t>(list_.RowToListIndex(r))], true);
  }
  // Sent after the inner block has closed, so EndBusy has already run when the host redraws.
  host_.RowsChanged(false);
  return true;
}

bool RowThinning::MarkNeighbours(int tag) {
  if (tag < 0 || tag > 3 || Empty()) return false;
  const int n = static_cast<int>(list_.size());
  auto row = [this](int r) -> OS_UD& { return rows()[static_cast<size_t>(list_.RowToListIndex(r))]; };
  // With sameDayOnly a mark does not cross from one race day to another.
  auto near = [&](int r, int other) {
    return IsMarked(row(other)) && (!list_.sameDayOnly || RunDate6(row(other)) == RunDate6(row(r)));
  };
  // The walking direction moves a mark by exactly one row; marks pushed past
  // either end are lost.
  if (tag == 0 || tag == 2) {
    // Each row looks at the one below before that row is changed. With only row 3 of 5 marked, row
    // 1 sees row 2 still unmarked, then row 2 takes the mark: tag 0 ends with rows 2 and 3, tag 2
    // with row 2 alone. Walking the other way would let tag 0 carry the mark up to row 1.
    for (int r = 1; r <= n - 1; ++r) {
      if (!near(r, r + 1)) continue;
      SetMark(row(r), true);
      if (tag == 2) SetMark(row(r + 1), false);
    }
  } else {
    // The mirror image for the downward tags 1 and 3: starting at the bottom, each row reads the
    // one above before it changes.
    for (int r = n; r >= 2; --r) {
      if (!near(r, r - 1)) continue;
      SetMark(row(r), true);
      if (tag == 3) SetMark(row(r - 1), false);
    }
  }
  host_.RowsChanged(false);
  return true;
}

bool RowThinning::ClearAllMarks() {
  // The empty test comes first so that no question is asked about a list without rows.
  if (Empty() || !host_.Confirm(SJ(u8"全マーク★をクリアしますか？"))) return false;
  {
    BusyScope busy(host_, 0);
    for (OS_UD& r : rows()) SetMark(r, false);
  }
  host_.RowsChanged(false);
  return true;
}

bool RowThinning::InvertAllMarks() {
  if (Empty()) return false;
  {
    BusyScope busy(host_, 0);
    // Every row is inverted, so the display order does not matter and no index conversion is
    // needed.
    for (OS_UD& r : rows()) SetMark(r, !IsMarked(r));
  }
  host_.RowsChanged(false);
  return true;
}

bool RowThinning::DeleteCursorRow(int gridRow) {
  const long at = list_.RowToListIndex(gridRow);
  if (at < 0) return false;
  DeleteRow(rows(), list_.zen, static_cast<size_t>(at));
  host_.RowsChanged(true);
  return true;
}

// The flags are in list order, not grid order. The host is told of a deletion even when every row
// was kept; only the return value shows whether any row went.
bool RowThinning::Compact(const std::vector<char>& keep) {
  size_t removed = 0;
  {
    BusyScope busy(host_, static_cast<int>(keep.size()));
    removed = CompactRows(rows(), list_.zen, keep);
    host_.Progress(static_cast<int>(keep.size()));
  }
  host_.RowsChanged(true);
  return removed > 0;
}

bool RowThinning::DeleteMarkedRows(bool marked) {
  if (Empty()) return false;
  const std::string question =
      marked ? SJ(u8"マーク★した行を削除しますか？") : SJ(u8"マークしていない行を削除しますか？");
  if (!host_.Confirm(question)) return false;
  std::vector<char> keep(list_.size());
  // A row stays when its mark differs from the kind being deleted: with marked true the unmarked
  // rows stay, with marked false the marked ones.
  for (size_t i = 0; i < keep.size(); ++i) keep[i] = IsMarked(rows()[i]) != marked ? 1 : 0;
  return Compact(keep);
}

bool RowThinning::DeleteScratchedRows() {
  if (Empty() || !host_.Confirm(SJ(u8"除外・取消馬のデータを削除しますか？"))) return false;
  std::vector<char> keep(list_.size());
  for (size_t i = 0; i < keep.size(); ++i) {
    const uint8_t ijyo = rows()[i].OSIjyo;
    // Codes 1 to 3 are deleted; 0 and everything from 4 up stay.
    keep[i] = ijyo >= 1 && ijyo <= 3 ? 0 : 1;
  }
  return Compact(keep);
}

bool RowThinning::DeleteSameHorse(int tag) {
  if (tag < 0 || tag > 12 || Empty()) return false;
  // KeepSameHorse drops every row without an index rank, so running these tags with no index
  // loaded could empty the list. The work data test below guards tags 8 to 10 for the same reason.
  if (tag >= 4 && tag <= 7 && list_.extIndexKind == 0) {
    host_.Say(SJ(u8"外部指数ファイルが読み込まれていません"));
    return false;
  }
  if (tag >= 8 && tag <= 10 && (list_.work == nullptr || list_.work->Empty(0))) {
    host_.Say(SJ(u8"ワークデータ１が設定されていません"));
    return false;
  }
  if (!host_.Confirm(SameHorseQuestion(tag))) return false;
  return Compact(KeepSameHorse(list_, tag));
}

bool RowThinning::DeleteSameRace(int tag) {
  // An empty question marks a tag as unknown, so the question table also serves as the list of
  // valid tags.
  if (SameRaceQuestion(tag).empty() || Empty()) return false;
  // Taking the tag modulo 100 covers both 12 and its marked-only form 112.
  if (tag % 100 == 12 && list_.extIndexKind == 0) {
    host_.Say(SJ(u8"外部指数が読み込まれていません"));
    return false;
  }
  if (!host_.Confirm(SameRaceQuestion(tag))) return false;
  return Compact(KeepSameRace(list_, tag));
}

bool RowThinning::DeleteSameZenRace(int tag) {
  if (tag < 0 || tag > 3 || Empty()) return false;
  // Without loaded runs ZenRun gives nothing for any row and the pass would delete nothing, so the
  // user is told what to load instead. Loaded next runs pass this test as well.
  if (list_.zenLoaded == 0) {
    host_.Say(SJ(u8"前走成績を読み込んで下さい (Shift+F11)"));
    return false;
  }
  if (!host_.Confirm(SameZenRaceQuestion(tag))) return false;
  return Compact(KeepSameZenRace(list_, tag));
}

}  // namespace zelq
