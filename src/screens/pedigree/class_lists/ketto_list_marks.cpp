/*
 * Carries out the mark and check-list commands of a class list on its displayed rows, so rows that
 * are not displayed are left alone. Grid rows are 1-based and are resolved through GridRow. Names
 * are filled late, so a command that compares a name or hands it on calls FillName first.
 * KettoCheckList picks the check list by kind, and its nullptr for other kinds makes the commands
 * built on it end early.
 */
#include "screens/pedigree/class_lists/ketto_list_marks.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/csv_fields.h"
#include "foundation/form_broadcast.h"
#include "foundation/kana_match.h"
#include "foundation/katakana_words.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "screens/pedigree/name_list_lines.h"
#include "userdata/check_lists_state.h"
#include "userdata/check_names_params.h"

namespace zelq {
namespace {

constexpr size_t kListKeyBytes = 60;
constexpr size_t kListStrippedBytes = 120;

// The status-bar progress of one command, ended on every way out.
class KettoProgress {
 public:
  // BeginProgress answers the divisor for later positions. It is held to at least 1 so that Step
  // cannot divide by zero; with a divisor of 4, position 10 is reported as 2.
  explicit KettoProgress(int total) : divisor_(std::max(1, Vlm().BeginProgress(total))) {}
  ~KettoProgress() { Vlm().EndProgress(); }
  void Step(int position) const { Vlm().SetProgressPosition(position / divisor_); }

 private:
  int divisor_;
};

// A row of 0 or below gives nullptr before RowToIndex is asked. Commands handed a row from outside
// test the result, while loops over 1 to DisplayCount dereference it directly.
TKettoListTable* GridRow(const KettoList& list, int r) {
  return r >= 1 ? list.Displayed(list.RowToIndex(r)) : nullptr;
}

// Touches the mark bit alone, so the row's other flags survive. An action outside 0 to 2 changes
// nothing.
void SetMark(TKettoListTable& row, int action) {
  if (action == 0) row.RowFlags &= static_cast<uint8_t>(~kRowMarked);
  if (action == 1) row.RowFlags |= kRowMarked;
  if (action == 2) row.RowFlags ^= kRowMarked;
}

// Row names and list lines must both pass through here with the same byte limits, because
// KettoMarkByList compares the resulting keys for plain equality.
std::string ListMatchKey(std::string_view text) {
  return MakeKanaMatchKey(StripSpaces(text, kListStrippedBytes), kListKeyBytes);
}

}  // namespace

CheckNameList* KettoCheckList(int kind) {
  switch (kind) {
    case kListSires:
      return &CheckSires();
    case kListOwners:
      return &CheckOwners();
    case kListBreeders:
      return &CheckBreeders();
    default:
      return nullptr;
  }
}

bool KettoToggleMark(KettoList& list, int r) {
  TKettoListTable* row = GridRow(list, r);
  if (row == nullptr) return false;
  SetMark(*row, 2);
  return true;
}

bool KettoMarkRange(KettoList& list, int tag, int cursorRow) {
  const int n = list.DisplayCount();
  if (n == 0) return false;
  int first = 1, last = n;
  // The tens digit picks the range and the units digit the action. With 10 rows and the cursor on
  // row 4, tag 12 toggles rows 4 to 10, and tag 21 sets rows 1 to 4.
  if (tag / 10 == 1) first = cursorRow;
  if (tag / 10 == 2) last = cursorRow;
  // The cursor may lie outside the rows. Cursor 0 with range 1 starts at row 1; with range 2 it
  // leaves last at 0, below first, and the answer is false.
  first = std::max(first, 1);
  last = std::min(last, n);
  if (first > last) return false;
  for (int r = first; r <= last; ++r) SetMark(*GridRow(list, r), tag % 10);
  return true;
}

std::string KettoListFileTitle(int kind) {
  return ListNoun(kind, 0) + SJ(u8"リストファイルからの読み込み");
}

std::string KettoListFileLabel(int kind, std::string_view fileName) {
  const size_t slash = fileName.find_last_of("\\/");
  const std::string_view bare =
      slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  return ListNoun(kind, 0) + SJ(u8"リストファイル(") + std::string(bare) + ")";
}

std::string KettoListClipboardLabel(int kind) {
  return ListNoun(kind, 0) + SJ(u8"リスト(クリップボード)");
}

std::vector<std::string> KettoCleanListLines(int kind, std::vector<std::string> lines,
                                             bool* stopped) {
  *stopped = false;
  // Runs from the end so that an erase does not shift lines still to be visited. The test comes
  // before the decrement, so the unsigned index stops cleanly at 0 and an empty list skips the
  // loop.
  for (size_t i = lines.size(); i-- > 0;) {
    std::string line = NameListLine(lines[i]);
    bool keep = !line.empty();
    if (keep && kind == kListTrainers) {
      // Trainers are not marked from a list.
      *stopped = true;
      // One usable line is enough to end the command. Trainer lists holding only blank or comment
      // lines do not get here and come back empty with stopped still false.
      return {};
    }
    if (keep && kind == kListSires) {
      keep = NameListNamesAHorse(line);
    }
    if (keep) {
      lines[i] = std::move(line);
    } else {
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return lines;
}

std::string KettoMarkByList(KettoList& list, std::vector<std::string> lines,
                            std::string_view sourceLabel) {
  const int kind = list.ListKind;
  if (lines.empty()) return std::string(sourceLabel) + SJ(u8"リストが空です");
  bool stopped = false;
  lines = KettoCleanListLines(kind, std::move(lines), &stopped);
  if (stopped) return "";
  if (lines.empty()) return SJ(u8"リスト内に有効な") + ListNoun(kind, 0) + SJ(u8"名がありません");
  const int rows = list.DisplayCount();
  // Each row's key once, then every line against them.
  std::vector<std::string> keys(static_cast<size_t>(rows));
  KettoProgress progress(static_cast<int>(lines.size()) + rows);
  for (int r = 1; r <= rows; ++r) {
    TKettoListTable& row = *GridRow(list, r);
    list.FillName(row);
    keys[static_cast<size_t>(r - 1)] = ListMatchKey(row.RowName);
    progress.Step(r);
  }
  int count = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string wanted = ListMatchKey(lines[i]);
    for (int r = 1; r <= rows; ++r) {
      // Several rows can have the same key, so the scan goes on after a match and marks them all.
      if (keys[static_cast<size_t>(r - 1)] != wanted) continue;
      GridRow(list, r)->RowFlags |= kRowMarked;
      ++count;
    }
    progress.Step(rows + static_cast<int>(i) + 1);
  }
  if (count == 0)
    return SJ(u8"該当する") + ListNoun(kind, 0) + SJ(u8"が１件も見つかりませんでした");
  return SJ(u8"該当する") + ListNoun(kind, 0) + SJ(u8"を ") + std::to_string(count) +
         SJ(u8" 件マークしました");
}

void KettoMarkByCheckType(KettoList& list, int type) {
  const CheckNameList* names = KettoCheckList(list.ListKind);
  if (names == nullptr || type < 0) return;
  KettoProgress progress(list.DisplayCount());
  for (int r = 1; r <= list.DisplayCount(); ++r) {
    TKettoListTable& row = *GridRow(list, r);
    list.FillName(row);
    if (names->Type(row.RowName) == type) row.RowFlags |= kRowMarked;
    progress.Step(r);
  }
}

bool KettoChooseCheckType(KettoList& list, int r) {
  TKettoListTable* row = GridRow(list, r);
  CheckNameList* names = KettoCheckList(list.ListKind);
  if (row == nullptr || names == nullptr) return false;
  list.FillName(*row);
  // The answer is the dialog's own, so false can also come from ChooseType and not only from a
  // missing row or list.
  return names->ChooseType(row->RowName);
}

bool KettoDeleteCheck(KettoList& list, int r) {
  TKettoListTable* row = GridRow(list, r);
  CheckNameList* names = KettoCheckList(list.ListKind);
  if (row == nullptr || names == nullptr) return false;
  list.FillName(*row);
  names->Delete(row->RowName);
  return true;
}

namespace {

// Runs `each` on the name of every marked displayed row with a key above 0
// until it answers false, then refreshes the list's grid and tells every
// screen once.
template <class Each>
int ForMarkedNames(KettoList& list, CheckNameList& names, Each each) {
  int done = 0;
  {
    // The inner block ends the progress before the resort, the redraw and the notice below.
    KettoProgress progress(list.DisplayCount());
    for (int r = 1; r <= list.DisplayCount(); ++r) {
      progress.Step(r);
      TKettoListTable& row = *GridRow(list, r);
      if (!row.Marked() || row.RowKey <= 0) continue;
      // A row never shown has no name yet: register its resolved one.
      list.FillName(row);
      const int step = each(row.RowName);
      // A negative step ends the run, but names handled before it stay counted, and the resort and
      // notice still follow.
      if (step < 0) break;
      done += step;
    }
  }
  names.Resort();
  names.RefreshGrid();
  BroadcastFormMessage(names.params().notice, 0);
  return done;
}

}  // namespace

int KettoAddMarkedToCheckList(KettoList& list, int type) {
  CheckNameList* names = KettoCheckList(list.ListKind);
  if (names == nullptr || type < 0) return 0;
  // A refused Add becomes -1 and stops the run, whereas a failed Remove in the next function
  // counts 0 and lets it go on.
  return ForMarkedNames(list, *names,
                        [&](const std::string& name) { return names->Add(name, type) ? 1 : -1; });
}

int KettoRemoveMarkedFromCheckList(KettoList& list) {
  CheckNameList* names = KettoCheckList(list.ListKind);
  if (names == nullptr) return 0;
  return ForMarkedNames(list, *names,
                        [&](const std::string& name) { return names->Remove(name) ? 1 : 0; });
}

std::vector<std::string> KettoTypeFilterItems(int kind) {
  std::vector<std::string> items{SJ(u8"         指定なし")};
  const CheckNameList* names = KettoCheckList(kind);
  if (names == nullptr) return items;
  // The title text is joined on, not used as a format, so a percent sign in a user's title stays
  // as it is. Only the untitled text goes through StrFormat, where k = 3 shows as 03.
  const std::string untitled =
      kind == kListSires ? SJ(u8" (タイプ %2.2d)") : SJ(u8"  (タイプ %2.2d)");
  for (int k = 1; k <= CheckNameList::kTypes; ++k) {
    const std::string& title = names->titles[static_cast<size_t>(k - 1)];
    items.push_back(StrFormat(" [ %2.2d ]   ", k) +
                    (title.empty() ? StrFormat(untitled.c_str(), k) : title));
  }
  return items;
}

}  // namespace zelq
