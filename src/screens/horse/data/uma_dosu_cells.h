#pragma once
// The cells of the count grid (dgDosuA) of the tabs "度数1" to "度数3",
// decided without a widget: six columns in three pairs (label, counts),
// titles in white on blue, labels in blue on light cyan, the rows of the
// reference race in yellow. The window's delegate only paints them.

#include "screens/horse/data/uma_dosu.h"
#include "screens/horse/data/uma_grid_cells.h"

namespace zelq {

// How the grid shows the counts.
struct UmaDosuShow {
  int tab = 0;              // 0 to 2: "度数1" to "度数3"
  bool sixCounts = false;   // "６" (else "４")
  int rateMode = kDosuRateTop2;
  int surface = 0;          // the filter of 度数2 and 度数3: 0 all, 1 turf, 2 dirt
  int layoffWeeks = 10;
};

inline constexpr Color kDosuTitleBack = 0xC03F40;
inline constexpr Color kDosuLabelBack = 0xFFFFC0;
inline constexpr int kDosuColumns = 6;

// The count tabs, less kUmaFirstDosuTab.
enum DosuTab : int { kDosuTab1 = 0, kDosuTab2 = 1, kDosuTab3 = 2 };
// Rows of a count tab: 16, 14 and 13.
int DosuRowCount(int tab);

// The cell at `row` and `column` (0 to 5).
UmaCell DosuGridCell(const UmaDosu& d, const UmaDosuRef& ref, const UmaDosuShow& show, int row, int column);

// The best-time cell of a bucket.
std::string DosuBestText(const DosuBest& best);

}  // namespace zelq
