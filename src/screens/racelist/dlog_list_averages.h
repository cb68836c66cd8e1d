#pragma once
// The averages of the race list ("各平均"): averages, totals, extremes and
// counts over all rows, the marked rows, the selected block of the list or
// the rows flagged by a summary-group drill-down. Text in code page 932,
// lines ended by CR LF.

#include <string>
#include <vector>

#include "screens/racelist/dlog_list_cells.h"
#include "screens/racelist/dlog_sum_group.h"
#include "store/os_ud.h"

namespace zelq {

// Bit 1 of OSRowFlag: the rows of the summary group being drilled into.
inline constexpr uint8_t kRowFlagDrill = 0x02;

// The selection kinds of ListAverages.
enum AvgSelection { kAvgAll = 0, kAvgMarked = 1, kAvgBlock = 2, kAvgDrill = 3 };

struct ListAverageInput {
  const std::vector<OS_UD>* rows = nullptr;  // list order, newest race first
  bool dispKakutei = true;                   // positions as the list shows them (PickAltValue)
  SumTallyOptions tally;                     // RowFieldSize
  int indexValueType = 0;                    // number type of the loaded external index
  // Kind 2: the list indexes of the selected block's top and bottom grid
  // rows, in either order; -1 when no block is selected.
  long blockFrom = -1, blockTo = -1;
};

// The list indexes of a block of grid rows top..bottom (1-based): both -1
// unless top is above 0 and both rows show a row.
void AvgBlockFromGrid(const ListGridData& grid, int top, int bottom, long& from, long& to);

// The description of a row: "yymmdd 場名 %2dR %2d番 name[S dist m]horse".
std::string AvgRowText(const OS_UD& row);

// The average block of a selection; "データがありません" and a line break
// when it takes no row.
std::string ListAverages(const ListAverageInput& in, int kind);

// The three blocks of all, marked and selected rows, each followed by a
// line break; empty for an empty list.
std::string AveragesText(const ListAverageInput& in);

}  // namespace zelq
