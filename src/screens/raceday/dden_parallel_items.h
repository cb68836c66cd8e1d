#pragma once
// The race-day menu's parallel view: one grid per meeting column side by
// side, a title row and one row per race. Its 27 items with their titles and
// widths, the columns the hidden flags ("HideFlag2") leave, the look of
// every cell (most items look as their list-view twins, dden_race_list_items.h)
// and the arrow keys across the grids.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "screens/raceday/dden_race_list_items.h"

namespace zelq {

// The title row's text of a parallel item ("Ｒ", "レース" ...; the horse
// marks' symbols for 18-25); empty for anything else.
std::string ParallelItemTitle(int item);
// Width in characters (2 for anything else).
int ParallelItemWidth(int item);
// The pixel width of an item's column: width x u + the cell size + 5.
int ParallelColumnWidth(int item, int unit, int cellSize);

// The list-view item that shows the same fact as a parallel item (-1 none).
int ListItemOfParallel(int item);

// The grids' columns in the fixed order 0, 1, 2, 15, 16, 12, 13, 3, 17, 4, 5,
// 10, 6, 7, 8, 18-25, 14, 26, 9, 11: item 0 always, the others when not
// hidden ('1' in `hidden`), the video items 9 and 26 only while `videoShown`.
std::vector<int> BuildParallelColumns(std::string_view hidden, bool videoShown);

// The title row's cell: grey, white bold text.
ListCellLook ParallelTitleCell(int item);
// A race's cell. The video items take the race's stored states.
ListCellLook ParallelCell(const RaceTable& race, int item, const ListRaceFacts& facts,
                          const ListCellStyle& style);

// Where an arrow key moves the focus from grid `grid` (0-2) at grid row
// `row` (1 = the first race) on a day of `meetings` meetings whose columns
// hold `counts` races: right goes to the next grid at the same row, from the
// last grid to the first at the next row; left the other way round; the row
// is limited to the target column's races. {-1, 0} with one meeting.
struct ParallelPlace {
  int grid = -1;
  int row = 0;
};
ParallelPlace ParallelArrowTarget(int meetings, const std::array<int, 3>& counts, int grid, int row, bool right);

// The window's width (without its frame) after a layout, by the width mode
// ([DENMA_MENU] WindowFlag character 2): '2' "任意のサイズを記憶する" the saved
// width (the width limit when none is saved); the list view the width
// limit; '1' "３場サイズに固定する" three grids + 18; otherwise ("場数で自動")
// the meetings' grids + 18; both at least `toolsWidth` (the tool bar shows
// whole).
int MeetingWindowWidth(char mode, bool parallel, int meetings, int gridWidth, int savedWidth, int widthLimit,
                       int toolsWidth);

// The racing-viewer check method of the parallel video cells (TDden::
// RvScanType, [DENMA_MENU] WindowFlag character 5): 0 "開催情報取得時" and 2
// "レース当日は手動" answer from the stored availability, 1 "随時" asks the
// service, 3 "手動実行のみ" never checks.
inline constexpr int kVideoCheckManualOnly = 3;

}  // namespace zelq
