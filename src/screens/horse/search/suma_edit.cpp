/*
 * Edits the horse list in two ways: by a test run over list.Horses directly, or by grid rows
 * turned into entries with RowToIndex. The row commands check or filter their rows first, because
 * the loops after that use the index unchecked. Row deletions run from the bottom up, so rows
 * still to be handled keep their numbers. Commands that ask do so before the first change, so a
 * refusal leaves the list as it was.
 */
#include "screens/horse/search/suma_edit.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "app/tvlm.h"
#include "foundation/horse_codes.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// The remaining entries keep their order. MarkCount is not recounted here.
int EraseIf(SumaList& list, const std::function<bool(const TXuma&)>& pick) {
  const size_t before = list.Horses.size();
  std::erase_if(list.Horses, pick);
  return static_cast<int>(before - list.Horses.size());
}

bool KigouIn(const TXuma& h, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), h.Kigou) != codes.end();
}

// Tests both ends but not their order: 5 to 3 passes in a list of 10. MarkSumaRows then loops zero
// times, and DeleteSumaRowRange tests the order itself.
bool RowsInList(const SumaList& list, int first, int last) {
  return first >= 1 && first <= list.count() && last >= 1 && last <= list.count();
}

}  // namespace

bool SumaDeleteKindMatches(const TXuma& h, int tag) {
  switch (tag) {
    case kDeleteDeregistered:
      return h.Status >= 3 && h.Status <= 6;
    case kDeleteBrLocal:
      // Takes every code value between the two symbols, so it depends on their numbering; a symbol
      // added inside that run would be deleted too.
      return (h.Kigou >= kUmaSymbolBrChi && h.Kigou <= kUmaSymbolFuIchiBrChi) ||
             h.Kigou == kUmaSymbolFuGaiBrChi;
    case kDeleteLocal:
      return KigouIn(h, {kUmaSymbolChi, kUmaSymbolFuChi, kUmaSymbolIchiChi, kUmaSymbolGaiChi,
                         kUmaSymbolFuIchiChi, kUmaSymbolFuGaiChi});
    case kDeleteBrForeign:
      return KigouIn(h, {kUmaSymbolBrGai, kUmaSymbolFuBrGai});
    case kDeleteUnregistered:
      // Leaves out Status 4, the one difference from kDeleteDeregistered.
      return h.Status == 3 || h.Status == 5 || h.Status == 6;
    case kDeleteAway:
      return h.Status >= 2 && h.Status <= 6;
    // An unknown tag matches no horse, so DeleteSumaKind removes nothing and gives 0.
    default: return false;
  }
}

int DeleteSumaKind(SumaList& list, int tag) {
  return EraseIf(list, [tag](const TXuma& h) { return SumaDeleteKindMatches(h, tag); });
}

int DeleteSumaUnraced(SumaList& list) {
  return EraseIf(list, [](const TXuma& h) {
    const auto& d = h.Dosu[0];
    return d[0] + d[1] + d[2] + d[3] == 0;
  });
}

int DeleteSumaMarked(SumaList& list, uint8_t mark) {
  return EraseIf(list, [mark](const TXuma& h) { return h.Mark == mark; });
}

void MarkSumaRows(SumaList& list, int first, int last, SumaMarkOp op) {
  if (!RowsInList(list, first, last)) return;
  for (int r = first; r <= last; ++r) {
    TXuma& h = list.Horses[static_cast<size_t>(list.RowToIndex(r))];
    switch (op) {
      case SumaMarkOp::kSet: h.Mark = 1; break;
      case SumaMarkOp::kClear: h.Mark = 0; break;
      // Any value other than 1 counts as unmarked and becomes 1.
      case SumaMarkOp::kToggle: h.Mark = h.Mark == 1 ? 0 : 1; break;
    }
  }
  list.CountMarks();
}

std::string SumaDeleteQuestion(int rows) { return std::to_string(rows) + SJ(u8" 件 のデータを削除しますか？"); }

bool DeleteSumaRows(SumaList& list, std::vector<int> rows) {
  // Rows without an entry go first, then repeats; std::unique needs the sorted order. A repeated
  // row would otherwise delete a second horse, the one that moved up into it, and the question
  // would give too high a number.
  std::erase_if(rows, [&list](int r) { return list.RowToIndex(r) < 0; });
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  if (rows.empty()) return false;
  if (rows.size() > 1 && Vlm().messenger().Ask(SumaDeleteQuestion(static_cast<int>(rows.size()))) != Answer::kYes) {
    return false;
  }
  // With rows 4 and 9, 9 goes first; deleting 4 first would turn row 9 into row 8.
  for (auto r = rows.rbegin(); r != rows.rend(); ++r) list.DeleteEntry(list.RowToIndex(*r));
  list.CountMarks();
  return true;
}

// Asks even for a single row, unlike DeleteSumaRows. Rows 3 to 7 ask about 5.
bool DeleteSumaRowRange(SumaList& list, int first, int last) {
  if (!RowsInList(list, first, last) || last < first) return false;
  if (Vlm().messenger().Ask(SumaDeleteQuestion(last - first + 1)) != Answer::kYes) return false;
  for (int r = last; r >= first; --r) list.DeleteEntry(list.RowToIndex(r));
  list.CountMarks();
  return true;
}

int NextSumaMarkRow(const SumaList& list, int row) {
  // The title row 0 or a negative row starts the search at row 1.
  for (int r = std::max(row, 0) + 1; r <= list.count(); ++r) {
    if (list.Horses[static_cast<size_t>(list.RowToIndex(r))].Mark == 1) return r;
  }
  return 0;
}

int PrevSumaMarkRow(const SumaList& list, int row) {
  // A row past the end starts at the last one: row 50 in a list of 10 begins at 10.
  for (int r = std::min(row, list.count() + 1) - 1; r >= 1; --r) {
    if (list.Horses[static_cast<size_t>(list.RowToIndex(r))].Mark == 1) return r;
  }
  return 0;
}

std::string SumaKeysOf(const SumaList& list, const std::function<bool(const TXuma&)>& pick) {
  std::string keys;
  for (const TXuma& h : list.Horses) {
    if (pick(h)) keys += h.UXCode.view();
  }
  return keys;
}

std::vector<TXuma> TakeSumaEntries(SumaList& list, const std::function<bool(const TXuma&)>& pick) {
  std::vector<TXuma> taken, kept;
  // Entries are moved out as the loop goes, so `pick` must judge the entry it is given and not
  // look at others in the list.
  for (TXuma& h : list.Horses) (pick(h) ? taken : kept).push_back(std::move(h));
  list.Horses = std::move(kept);
  list.CountMarks();
  return taken;
}

std::vector<TXuma> PurgeSumaDuplicates(SumaList& list, bool multiOwner, const SumaSortOptions& options) {
  // The loop below compares neighbours only, so it relies on this sort to bring equal keys
  // together.
  list.SortItem = -1;
  SortByItem(list, 0, options);
  std::vector<TXuma> dropped;
  std::vector<TXuma>& horses = list.Horses;
  // Compacted in place: `kept` entries stay at the front.
  size_t kept = 0;
  for (size_t i = 0; i < horses.size(); ++i) {
    // Compares with the last entry kept, not the last one read, so of three equal neighbours the
    // first stays and two are dropped.
    const TXuma* last = kept > 0 ? &horses[kept - 1] : nullptr;
    if (last != nullptr && last->UXCode == horses[i].UXCode && (!multiOwner || last->OwnerName == horses[i].OwnerName)) {
      dropped.push_back(std::move(horses[i]));
    } else {
      // The test avoids moving an entry onto itself while nothing has been dropped yet.
      if (kept != i) horses[kept] = std::move(horses[i]);
      ++kept;
    }
  }
  // What remains behind `kept` has been moved from, either forward or into `dropped`.
  horses.erase(horses.begin() + static_cast<std::ptrdiff_t>(kept), horses.end());
  list.CountMarks();
  return dropped;
}

}  // namespace zelq
