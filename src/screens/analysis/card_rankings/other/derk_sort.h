#pragma once
// The order of the race-card rankings: one text key per row for the sort
// item (numbers in fixed widths, missing values as a high byte or a letter
// so that they come last, scratched runners last on screen whichever the
// direction, the horse number as the tie-break), the keys compared as text
// (CompareTextCI) and the row list rebuilt ascending; the direction is
// applied when the grids map their rows (DerkRanking::RowIndex).

#include <string>

namespace zelq {

class DerkRanking;

// The default direction of an item: true ascending.
bool DerkItemAscending(int item);
// The key of row `index` for `item` under the ranking's current direction.
std::string DerkSortKey(DerkRanking& m, int item, int index);
// SortByItem: the same item again reverses, another takes its default
// direction; nothing without rows. Items 0 and 1 sort as 2.
void SortByItem(DerkRanking& m, int item);
// Resort: the current item again in its default direction.
void Resort(DerkRanking& m);
// "ソート状態:" + the sort-state title (else the long title) + "順(昇順)" or
// "順(降順)".
std::string SortStateText(const DerkRanking& m);

}  // namespace zelq
