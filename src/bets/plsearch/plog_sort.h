#pragma once
// The display order of the profit-and-loss search: a header click sorts by
// that column's sort text, the same column again turns the direction.

#include <string>
#include <vector>

#include "bets/plsearch/plog_data.h"

namespace zelq {

inline constexpr int kPlogColumns = 19;
inline constexpr int kPlogCumColumn = 17;  // the running sum follows the order, never sorts it

// Rows are held newest first and shown reversed: oldest first by column 0.
struct PlogOrder {
  int Column = 0;
  bool Descending = true;
  bool Sorted = false;  // false: the held order, as the load left it
};

// A click on a header cell; false (nothing changes) for the running-sum
// column and columns out of range. A new column starts descending for the
// figures (9-14) and the comment (18), ascending for the others.
bool SortBy(PlogOrder& order, int column);

// The text a row sorts by in a column, for the bet-type choice.
std::string PlogSortText(const TPlogData& row, int column, int typeChoice);

// The rows in display order: sorted by the column's text once a header was
// clicked, reversed when descending.
std::vector<TPlogData*> PlogDisplayOrder(std::vector<TPlogData>& rows, const PlogOrder& order,
                                         int typeChoice);

}  // namespace zelq
