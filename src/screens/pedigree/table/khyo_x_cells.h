#pragma once
// What the nine-generation pedigree table shows of its slots: the window's
// switches in [KETTO_HYO] Flags, the texts and colours of the panels and of
// the drawn cells of generations 3 to 9 in each colouring mode, the eight
// drawn columns with their quarter bands and the point-to-slot test, the
// press mode's row unit, the grandparent panels' places, the cross grid's
// cells, and the caption. The rules the five-generation table shares are in
// khyo_cells.h. Texts are code page 932; colours $BBGGRR.

#include <string>

#include "foundation/grid_cell.h"
#include "screens/pedigree/table/khyo_cells.h"
#include "screens/pedigree/table/khyo_table_x.h"

namespace zelq {

// Colouring modes beyond the five-generation table's four (khyo_cells.h).
inline constexpr int kKettoNoColor = 4;    // "無し"
inline constexpr int kKettoHighlight = 5;  // "ハイライト"

inline constexpr Color kKettoHighlightColor = 0x0000FF;     // the table's cell
inline constexpr Color kKettoHighlightRowColor = 0x2020FF;  // the cross grid's row

// The window's switches in [KETTO_HYO] Flags.
struct KettoXOptions {
  int mode = kKettoCheckSire;    // character 4
  bool useBackColor = false;     // 5 "表の背景色を使う(&B)"
  bool appendCrossHtml = false;  // 6
  int displayMode = 0;           // 7-8 with pressMode: the display byte
  bool pressMode = false;
  bool htmlTable = false;   // 10
  bool malesOnly = false;   // 12 "クロスの判定を牡のみにする"
  bool noWrap = false;      // 13
  bool keepBounds = false;  // 15 "画面の位置とサイズを保持する"
  bool large = false;       // 17 "この画面の表以外の文字等をを拡大する"
  bool checkMares = false;  // [MAIN_WINDOW] WindowFlag 41, read only
  bool typeSort = false;    // [MAIN_WINDOW] WindowFlag 33, read only
  int DisplayByte() const { return displayMode + (pressMode ? 10 : 0); }
  bool ChecksSires() const { return mode == kKettoCheckSire || mode == kKettoTypeName; }
};
KettoXOptions LoadKettoXOptions();
void SaveKettoXOptions(const KettoXOptions& options);

// A slot's colour in the current mode; `highlighted` is the breeding number
// of the highlight list's entry (0 none).
KettoBack KettoXSlotBack(const KettoSlot& slot, int i, const KettoXOptions& options,
                         int highlighted);
// The hint of a panel or of the slot under the mouse.
std::string KettoXHint(const KettoSlot& slot, int i, const KettoXOptions& options);

// A panel of slots 0 to 6: `overImage` for the grandparent panels over the
// drawing, which show only the type in "タイプ名".
KettoPanel KettoXPanelOf(const KettoTableX& table, int i, const KettoXOptions& options,
                         bool searching, bool overImage = false);

// The drawn columns "3" .. "9-2".
inline constexpr int kKettoXColumns = 8;
struct KettoXColumn {
  int index = 0;  // 0 for column "3"
  const char* label = "";
  int first = 0, step = 1, cells = 0;
  int x = 0, width = 0, cellHeight = 0;
};
KettoXColumn KettoXColumnOf(int column, int u, int percent);
// The name font's size (at 96 dots per inch) of a cell `h` high; 0 for no
// text.
int KettoXFontSize(const KettoXColumn& column, int percent, bool large);
// The height of the quarter bands and of their step.
int KettoXBandHeight(int percent);
// A drawn cell `h` high.
KettoCell KettoXCellOf(const KettoTableX& table, int i, int h, const KettoXOptions& options,
                       bool searching);
// The slot under a point of the drawing with row unit u, or -1 (also on a
// band between quarters).
int KettoXSlotAt(int x, int y, int u, int percent);
// The row unit of press mode for a scroll box that high: 2 to 16.
int PressRowUnit(int scrollBoxHeight);
// The top of grandparent panel i (0 父の父 .. 3 母の母) over the drawing.
int GrandparentPanelTop(int i, int u, int percent);
// The drawing's size: the docked columns of modes 1 and 2 are beside it.
int KettoXImageWidth(int percent);
int KettoXImageHeight(int u, int percent);

// "９代血統表 " + name, or "仮想配合血統表 [" + sire + " x " + dam + "]".
std::string KettoXCaption(const KettoTableX& table);
std::string KettoXAgeLine(const KettoTable& table, int currentYear);

// The cross grid "dgCross": a header row, then one row per cross.
struct CrossGridCell {
  std::string text;
  Color font = 0x000000;
  Color back = 0xFFFFFF;
};
inline constexpr int kCrossGridColumns = 3;
CrossGridCell CrossGridHeader(int column, int sortColumn);
CrossGridCell CrossGridCellOf(const KettoTableX& table, int row, int column,
                              const KettoXOptions& options);
int CrossGridColumnWidth(int column, int percent);
// The hint of a cell (the grid answers "コメント" with it): the name in
// column 0, the status in column 2.
std::string CrossGridHint(const KettoTableX& table, int row, int column);

// The cross grid as it shows: row 0 the header row (the grid shows no
// titles of its own), one row per cross; the hints of columns 0 and 2.
class CrossGridSource : public GridSource {
 public:
  CrossGridSource(const KettoTableX& table, const KettoXOptions& options)
      : table_(table), options_(options) {}
  int RowCount() const override { return static_cast<int>(table_.crossList.size()) + 1; }
  int ColumnCount() const override { return kCrossGridColumns; }
  GridCell Cell(int row, int column) const override {
    const CrossGridCell c = row == 0 ? CrossGridHeader(column, table_.sortColumn)
                                     : CrossGridCellOf(table_, row - 1, column, options_);
    return ColouredCell(c.text, c.font, c.back);
  }
  // For the program's hint handler, not the view's own pop-up.
  std::string CellHint(int row, int column) const {
    return row == 0 ? std::string() : CrossGridHint(table_, row - 1, column);
  }

 private:
  const KettoTableX& table_;
  const KettoXOptions& options_;
};

}  // namespace zelq
