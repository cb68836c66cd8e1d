#pragma once
// The cells of the day summary's grids as the core decides them: text,
// colours, font and separator lines of every left item and tab column, the
// balance grid under the main grid and the text a cell hands to copies and
// menus. The Qt grids only paint these (the race card's cell painter).

#include <string>
#include <string_view>
#include <vector>

#include "screens/racecard/card/card_cell_style.h"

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

// The main display items (the runner columns of the order lists) and the
// additional ones, by the numbers the settings keep.
// clang-format off
enum DsumMainItem : int {
  kDsumMainWinOdds = 0, kDsumMainPlaceOddsLow = 1, kDsumMainWinNinki = 2, kDsumMainPlaceNinki = 3,
  kDsumMainAllMarks = 4, kDsumMainMark1 = 5, kDsumMainMark2 = 6, kDsumMainMark3 = 7,
  kDsumMainMark4 = 8, kDsumMainMark5 = 9, kDsumMainMark6 = 10, kDsumMainMark7 = 11,
  kDsumMainMark8 = 12, kDsumMainIndex1 = 13, kDsumMainIndexRank1 = 14, kDsumMainIndex2 = 15,
  kDsumMainIndexRank2 = 16, kDsumMainIndex3 = 17, kDsumMainIndexRank3 = 18, kDsumMainIndex4 = 19,
  kDsumMainIndexRank4 = 20, kDsumMainMiningRank = 21, kDsumMainUmaban = 22,
  kDsumMainChakujun = 23, kDsumMainTaisenMiningRank = 24,
};
enum DsumExtraItem : int {
  kDsumExtraUmaban = 1, kDsumExtraWinNinki = 2, kDsumExtraPlaceNinki = 3, kDsumExtraChakujun = 4,
  kDsumExtraMark1 = 5, kDsumExtraMark2 = 6, kDsumExtraMark3 = 7, kDsumExtraMark4 = 8,
  kDsumExtraMark5 = 9, kDsumExtraMark6 = 10, kDsumExtraMark7 = 11, kDsumExtraMark8 = 12,
  kDsumExtraIndexRank1 = 13, kDsumExtraIndexRank2 = 14, kDsumExtraIndexRank3 = 15,
  kDsumExtraIndexRank4 = 16, kDsumExtraMiningRank = 17, kDsumExtraTaisenMiningRank = 18,
};
// clang-format on

// The number an output's additional item shows for horse `h` (h > 0) of the
// entry: 1 the horse number, 2 and 3 the win and place popularity, 4 the
// finishing position, 13-16 the rank of external index slots 0-3, 17 and 18
// the mining and match-type ranks; 0 for none and for the mark items 5-12.
int DsumExtraItemValue(DaySummary& d, int entryIndex, int h, int item);

}  // namespace zelq
