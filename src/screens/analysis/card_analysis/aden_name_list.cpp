/*
 * Turns lists of horse names or keys into marks on the loaded runners and moves between the marked
 * rows. ReadNameList clears the old marks, sorts each line into skipped, key or name, and sends it
 * to MarkByHorseKey or to MarkByName through one AdenNameIndex built for the whole list. Both
 * sides of a name comparison pass through AnlName18, so padding does not matter. Marks live in the
 * runners themselves, with bit 0 set in both mark values, and that bit is what the row moves test.
 */
#include "screens/analysis/card_analysis/aden_name_list.h"

#include "app/tvlm.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/horse/search/suma_name_list.h"

namespace zelq {
namespace {

// A name as the horse index keeps it: 18 bytes, full-width blanks behind.
std::string AnlName18(std::string_view name) {
  // Cutting comes first, then whole two-byte blanks are added while they fit: a name of 10 bytes
  // gets four of them and ends at 18.
  std::string s(name.substr(0, std::min<size_t>(18, name.size())));
  while (s.size() + 2 <= 18) s += "\x81\x40";
  return s;
}

// Without an owner text the runner's `Owner` stays as it is; with one it is overwritten by at most
// 18 bytes of the text.
void AnlMark(TADen& d, std::string_view owner) {
  if (owner.empty()) {
    d.Mark = 1;
  } else {
    d.Owner = LeftBytes(owner, 18);
    d.Mark = 3;
  }
}

// A 10-character key loses its first two characters, "2012345678" giving "12345678"; a key of
// another length is compared unchanged.
std::string AnlKey8(std::string_view key) {
  return std::string(key.size() == 10 ? key.substr(2, 8) : key);
}

}  // namespace

void ClearMarks(CardAnalysis& a) {
  for (TADen& d : a.Runners) d.Mark = 0;
}

// To go on to the next runner of the same name, pass the returned index plus 1; a negative `start`
// counts as 0.
int MarkNextByName(CardAnalysis& a, std::string_view name, std::string_view owner, int start) {
  const std::string want = AnlName18(name);
  for (int i = std::max(0, start); i < a.RunnerCount(); ++i) {
    TADen& d = a.Runners[static_cast<size_t>(i)];
    if (AnlName18(d.Uma.UXName.view()) != want) continue;
    AnlMark(d, owner);
    return i;
  }
  return -1;
}

// The index keeps positions in `Runners`, not copies, so it must be built again once runners are
// added, removed or reordered.
AdenNameIndex::AdenNameIndex(const CardAnalysis& a) {
  for (int i = 0; i < a.RunnerCount(); ++i)
    runners_[AnlName18(a.Runners[static_cast<size_t>(i)].Uma.UXName.view())].push_back(i);
}

const std::vector<int>& AdenNameIndex::Find(std::string_view name) const {
  // Find returns a reference, so a name without runners needs an empty list that outlives the
  // call.
  static const std::vector<int> kNone;
  const auto it = runners_.find(AnlName18(name));
  return it == runners_.end() ? kNone : it->second;
}

// This form builds a whole index for one name; a loop over many names should build it once and use
// the other form.
int MarkByName(CardAnalysis& a, std::string_view name, std::string_view owner) {
  return MarkByName(a, AdenNameIndex(a), name, owner);
}

int MarkByName(CardAnalysis& a, const AdenNameIndex& index, std::string_view name,
               std::string_view owner) {
  int last = -1;
  for (int i : index.Find(name)) {
    AnlMark(a.Runners[static_cast<size_t>(i)], owner);
    last = i;
  }
  return last;
}

int MarkByHorseKey(CardAnalysis& a, std::string_view key, std::string_view owner) {
  const std::string want = AnlKey8(key);
  int last = -1;
  for (int i = 0; i < a.RunnerCount(); ++i) {
    TADen& d = a.Runners[static_cast<size_t>(i)];
    if (d.Uma.UXCode.view() != want) continue;
    AnlMark(d, owner);
    last = i;
  }
  return last;
}

// A key given twice marks the same runners again and counts them twice.
int MarkByKeyList(CardAnalysis& a, const std::vector<std::string>& keys) {
  ClearMarks(a);
  int marked = 0;
  for (const std::string& k : keys) {
    const std::string_view key = TrimView(k);
    if (key.size() != 8) continue;
    for (TADen& d : a.Runners) {
      if (d.Uma.UXCode.view() != key) continue;
      d.Mark = 1;
      ++marked;
    }
  }
  return marked;
}

// The text is cut at fixed steps of 8 bytes: 20 bytes give the pieces at 0 and 8, and the last 4
// are dropped. A piece with a blank at either end is left out, but the steps do not shift.
std::vector<std::string> KeysOfKeyText(std::string_view text) {
  std::vector<std::string> keys;
  for (size_t at = 0; at + 8 <= text.size(); at += 8) {
    const std::string_view piece = text.substr(at, 8);
    if (TrimView(piece).size() == 8) keys.emplace_back(piece);
  }
  return keys;
}

int ReadNameList(CardAnalysis& a, const std::vector<std::string>& lines, bool workOrder) {
  ClearMarks(a);
  TVLM& v = Vlm();
  v.BeginProgress(std::max<int>(1, static_cast<int>(lines.size())));
  int counted = 0;
  const AdenNameIndex names(a);
  for (size_t n = 0; n < lines.size(); ++n) {
    v.SetProgressPosition(static_cast<int>(n + 1));
    const std::string_view line = lines[n];
    const NameListLineKind kind = NameListLineKindOf(line);
    if (kind == NameListLineKind::kSkip) continue;
    int hit = -1;
    if (kind == NameListLineKind::kKey) {
      const NameListKey key = ScanNameListKey(line);
      hit = MarkByHorseKey(a, key.key, NameListOwner(line, key.end));
    } else {
      // Runs that name nobody let the search go on behind them.
      size_t pos = 0, start = 0, length = 0;
      while (hit < 0 && NextKatakanaRun(line, pos, &start, &length)) {
        const std::string_view name = NameOfKatakanaRun(line.substr(start, length));
        if (name.empty()) continue;
        hit = MarkByName(a, names, name, NameListOwner(line, start + length));
      }
    }
    if (hit < 0) continue;
    ++counted;
    // `hit` is the last runner the line matched, and the count has already gone up, so the first
    // counted line writes "0001".
    if (workOrder) a.Runners[static_cast<size_t>(hit)].Work[0] = StrFormat("%4.4d", counted);
  }
  v.EndProgress();
  a.SelTitleDirty = true;
  return counted;
}

// Grid rows count from 1, and RowToRunner leads from the row to the runner, so marked runners that
// are not shown are passed over.
int GoNextMark(const CardAnalysis& a, int row) {
  for (int r = row + 1; r <= a.RowCount(); ++r) {
    if ((a.Runners[static_cast<size_t>(a.RowToRunner(r))].Mark & 1) != 0) return r;
  }
  return row;
}

int GoPrevMark(const CardAnalysis& a, int row) {
  // A `row` beyond the grid is drawn back first: with 10 rows and `row` 15 the search starts at
  // min(15, 11) - 1 = 10, the last row.
  for (int r = std::min(row, a.RowCount() + 1) - 1; r >= 1; --r) {
    if ((a.Runners[static_cast<size_t>(a.RowToRunner(r))].Mark & 1) != 0) return r;
  }
  return row;
}

}  // namespace zelq
