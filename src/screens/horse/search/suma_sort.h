#pragma once
// Key sort of the horse search list. One text key per entry for the chosen
// item, each ending with the entry's name so that equal values go by name;
// the entries are put in ascending key order and the display direction says
// whether row 1 shows the first or the last entry. The values an item needs
// from files are read on first use and kept in the entry, as when its cell
// is drawn, so a second sort by the same item reads nothing.

#include <string>

#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_txuma.h"

namespace zelq {

// What a key depends on besides the entry.
struct SumaSortOptions {
  int dosuSet = 0;           // finish-count set of items 13, 14, 36-38
  bool sireType = false;     // "ソート時にTypeを反映させる" of the check sires
  bool ownerType = false;    // ... of the check owners
  bool breederType = false;  // ... of the check breeders
};
// The three options as the check lists hold them now.
SumaSortOptions CurrentSumaSortOptions(int dosuSet);

// The name the key of every item ends with: UXName, then NameRest.
std::string SumaBaseText(const TXuma& horse);
// The key of an item (0xFF bytes included), the base text at its end.
std::string SumaSortKey(TXuma& horse, int item, const SumaSortOptions& options);

// Items sorted largest first when sorted anew.
bool IsSumaDescendingItem(int item);
// Items whose keys may read files: the sort shows its progress and can be
// stopped.
bool IsSumaSlowSortItem(int item);

// Sorts the list by an item (a negative item is 0). The same item as
// SortItem only flips the direction after the keys were sorted again;
// another starts at its default direction. A slow item runs behind the
// progress bar and the stop button and, when stopped, leaves the order and
// SortItem -1. Nothing happens for an empty list. False when stopped.
bool SortByItem(SumaList& list, int item, const SumaSortOptions& options);

}  // namespace zelq
