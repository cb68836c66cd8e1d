#pragma once
// The cells of the day summary's grids as the core decides them: text,
// colours, font and separator lines of every left item and tab column, the
// balance grid under the main grid and the text a cell hands to copies and
// menus. The Qt grids only paint these (the race card's cell painter).

#include <string>
#include <string_view>
#include <vector>

#include "screens/racecard/card_cell_style.h"

namespace zelq {

class DaySummary;
struct TDsumData;

// What a cell depends on besides the day.
struct DsumGridState {
  int tab = 0;
  int currentRow = 1, currentCol = 0;  // the grid's current cell
  bool focused = false;                // the grid has the focus
  bool manken = false;                 // "表示" (big payouts only) is down
  bool typeName = false;               // "タイプ名" is down
  int hiKisi = -1, hiChok = -1;        // highlighted jockey and trainer codes
  std::string hiSire;                  // highlighted sire name
  std::vector<int> widths;             // pixel width of every grid column
};

// Cell of grid column `col` (0-based, left columns first) and row `row`
// (0 the title row). Fills the sire names of a tab 4 cell on first use.
CellPaint DsumGridCell(DaySummary& d, const DsumGridState& st, int col, int row);

// Cell of the balance grid (rows 0 and 1) on the current tab.
CellPaint DsumBalanceCell(const DaySummary& d, const DsumGridState& st, int col, int row);

// The text of a cell for drags, copies and pop-up menus; "コメント" as the
// incoming text asks for the race comment (tab 9 only).
std::string DsumCellEditText(const DaySummary& d, int tab, int col, int row, std::string_view incoming);

// Money: the amount right-aligned in `width` characters, or with a comma
// every three digits in width + (width - 1) / 3.
std::string DsumAmount(long long value, int width, bool grouped);

// The data-mining predicted rank of horse `h` of the entry (its runner line,
// else the race's DM record) and the match-type mining rank (the race's TM
// record); 0 when there is none. `date` is the day as "yyyymmdd".
int DsumMiningRank(const TDsumData& e, const std::string& date, int h);
int DsumMatchRank(const TDsumData& e, const std::string& date, int h);

// The number an output's additional item shows for horse `h` (h > 0) of the
// entry: 1 the horse number, 2 and 3 the win and place popularity, 4 the
// finishing position, 13-16 the rank of external index slots 0-3, 17 and 18
// the mining and match-type ranks; 0 for none and for the mark items 5-12.
int DsumExtraItemValue(DaySummary& d, int entryIndex, int h, int item);

}  // namespace zelq
