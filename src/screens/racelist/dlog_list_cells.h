#pragma once
// The frame of every cell of the race list grids (dgDlog1, dgDlog2,
// dgDlogZ): the title row, a data row's base background and text colour,
// the previous-run pink, the column rules, the separating rules between
// races, days, months, years or meetings, the silver of rows outside the
// aggregation period, the multi-cell selection and the cursor underline;
// and the cell text the grids give for copies, same-value searches, drags
// and hints. What an item shows inside the frame is PaintListItem
// (dlog_list_items.h). No widgets: the grid's delegate draws what comes back.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/color.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/dlog_list_items.h"
#include "screens/racelist/dlog_list_options.h"
#include "store/os_ud.h"

namespace zelq {

// The fixed colours of the frame (#RRGGBB).
inline constexpr Color kListFixedGrey = ColorFromRgb(0xF0F0F0);
inline constexpr Color kListZenPink = ColorFromRgb(0xFFE0FF);

// What the frame reads of the window.
struct ListGridData {
  std::vector<OS_UD>* rows = nullptr;
  // The previous-run rows, parallel to `rows`; nullptr while none are loaded.
  const std::vector<OS_UD>* zenRows = nullptr;
  bool dateAscending = false;            // "日付昇順に表示する"
  const ListColumns* columns = nullptr;
  // InSumPeriod of a yymmdd date; unset: no aggregation period.
  std::function<bool(std::string_view)> inSumPeriod;
  // TVLM.CheckHorseType of a horse key (-1 none); unset: no check horses.
  std::function<int(std::string_view)> checkHorseType;

  size_t RowCount() const { return rows != nullptr ? rows->size() : 0; }
  // RowToListIndex: grid row r (1-based) to the list index; -1 when r shows
  // no row.
  long RowToListIndex(int gridRow) const;
  const OS_UD* ZenEntry(size_t index) const;
};

// The window's switches that the frame reads.
struct ListFrameOptions {
  bool stripes = false;     // "背景色をストライプ表示にする"
  bool zenColor = false;    // "前走等項目の背景を色分けする"
  bool lineCursor = false;  // "カーソル行にアンダーラインを表示する(レース一覧)"
  int borderLine = 0;       // cbxBorderLine 0 "区切らない" .. 6 "開催で区切る(注)"
  int curRow = 0;           // CurRow: grid row of the cursor
  int listMode = 4;
  Color base = 0xFFFFFF;       // GridBgColor(false)
  Color alternate = 0xFFFFFF;  // GridBgColor(true)
};

// One cell as the delegate draws it.
struct ListFrameCell {
  bool paint = false;         // false: the cell is left unpainted
  ListCell cell;              // text, colours, font, centring
  bool leftRule = false;      // black line at the left edge
  bool bottomRule = false;    // the separating rule at the bottom
  Color ruleColor = 0;
  bool underline = false;     // the cursor underline (black)
  int checkType = -1;         // item 6: the check-horse badge of this type
};

// The title cell of a column: white on red (previous-run item) or blue,
// the shown title relabelled for next runs and interval analysis.
ListFrameCell ListTitleCell(int item, bool columnRule, int zenLoaded, int listMode);

// dgDlog1DrawCell of a data cell (grid row >= 1). `multiSelected`: the cell
// is selected inside a selection of more than one cell.
ListFrameCell ListDataCell(const ListGridData& data, const ListFrameOptions& options, const ListItemState& state,
                           ListItemSource& source, int tag, int column, int gridRow, int fixedColumns,
                           bool multiSelected);

// NextRowKey: the key of `kind` (1 race, 2 day and place, 3 day, 4 month,
// 5 year, 6 meeting) of the row shown in grid row + 1; empty below the last
// row and for other kinds. ListRowKey is the same key of a row.
std::string NextRowKey(const ListGridData& data, int gridRow, int kind);
std::string ListRowKey(const OS_UD& row, int kind);

// dgDlog1GetEditText: a hint request (the text "コメント") answers only for
// the hint items; a plain request gives names, horse-group texts and the
// owner at race time.
std::string ListCellText(const ListGridData& data, ListItemSource& source, int tag, int column, int gridRow,
                         std::string_view request);

// In next-run mode "前走" reads "次走" and "前" "次"; in the interval
// analysis (list mode 6) "起Ｒ" and "起".
std::string RelabelPrevRunText(std::string_view text, int zenLoaded, int listMode);

}  // namespace zelq
