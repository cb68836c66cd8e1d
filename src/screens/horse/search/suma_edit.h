#pragma once
// Editing the horse search list: deleting horses by kind, by grid row or by
// mark, setting, clearing and reversing marks over row ranges, stepping to
// marked horses, and taking duplicates out. Rows are grid rows (1 is the
// first below the title) and reach the entries through RowToIndex, so every
// command acts on what the grid shows in either direction. Questions go to
// the running state's messenger.

#include <functional>
#include <string>
#include <vector>

#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_sort.h"

namespace zelq {

// The deletions of "mmDelDel" by menu tag: 0 deregistered (Status 3-6),
// 1 "[地]", 2 "(地)", 3 "[外]" (by Kigou), 4 unregistered (Status 3, 5, 6),
// 5 not at the training centre (Status 2-6).
enum SumaDeleteKind : int {
  kDeleteDeregistered = 0,
  kDeleteBrLocal = 1,
  kDeleteLocal = 2,
  kDeleteBrForeign = 3,
  kDeleteUnregistered = 4,
  kDeleteAway = 5,
};
bool SumaDeleteKindMatches(const TXuma& horse, int tag);

// Each removes the entries it names and gives their number.
int DeleteSumaKind(SumaList& list, int tag);
// Horses whose overall finish counts add up to 0.
int DeleteSumaUnraced(SumaList& list);
// Horses whose Mark is exactly `mark` (1 marked, 0 unmarked).
int DeleteSumaMarked(SumaList& list, uint8_t mark);

enum class SumaMarkOp { kSet, kClear, kToggle };
// Rows first..last (nothing unless both lie in 1..count); MarkCount recounted.
void MarkSumaRows(SumaList& list, int first, int last, SumaMarkOp op);

// Deletes the horses of the given rows, from the bottom row up, each through
// the row mapping of the moment. More than one row asks first
// (n + " 件 のデータを削除しますか？"). False when nothing was deleted.
bool DeleteSumaRows(SumaList& list, std::vector<int> rows);
// Rows first..last (both in 1..count), after the question of their number.
bool DeleteSumaRowRange(SumaList& list, int first, int last);
// n + " 件 のデータを削除しますか？"
std::string SumaDeleteQuestion(int rows);

// The next or previous row below or above `row` whose horse has Mark 1;
// 0 when there is none.
int NextSumaMarkRow(const SumaList& list, int row);
int PrevSumaMarkRow(const SumaList& list, int row);

// The 8-character keys of the entries `pick` chooses, in list order, joined.
std::string SumaKeysOf(const SumaList& list, const std::function<bool(const TXuma&)>& pick);
// Takes the entries `pick` chooses out of the list, in list order.
std::vector<TXuma> TakeSumaEntries(SumaList& list, const std::function<bool(const TXuma&)>& pick);

// Removes duplicates: the list sorted by item 0 from no sort item (marked
// horses first, each group by name), then each entry compared with its
// next neighbour; equal keys (with `multiOwner` also equal owner names)
// drop the neighbour. The dropped entries are given back, in their order.
std::vector<TXuma> PurgeSumaDuplicates(SumaList& list, bool multiOwner, const SumaSortOptions& options);

}  // namespace zelq
