#pragma once
// What the class list's grid shows: its five tabs, the columns of each tab
// with their titles and widths, and every cell's text and colours, read
// through the counts of KettoList. Colours are 0xBBGGRR.

#include <array>
#include <cstdint>
#include <string>

#include "foundation/color.h"
#include "foundation/grid_cell.h"
#include "screens/pedigree/class_lists/ketto_list.h"

namespace zelq {

inline constexpr int kKettoListTabs = 5;
inline constexpr int kKettoTabAges = 0;
inline constexpr int kKettoTabClasses = 1;
inline constexpr int kKettoTabMaster = 2;
inline constexpr int kKettoTabYear = 3;
inline constexpr int kKettoTabCareer = 4;

// The grid's columns: three on every tab, then the tab's own.
// clang-format off
enum KettoListColumn : int {
  kKettoColMark = 0, kKettoColName = 1, kKettoColHeads = 2, kKettoColFirstOwn = 3,
};
enum KettoClassColumn : int {
  kKettoClassInStable = 3, kKettoClassOutOfStable = 4, kKettoClassOpen = 5, kKettoClassUnraced = 10,
  kKettoClassWinnerRate = 11, kKettoClassPrize = 12, kKettoClassPrizePerHead = 13,
  kKettoClassPrizePerRaced = 14,
};
enum KettoMasterColumn : int {
  kKettoMasterCode = 3, kKettoMasterInfo = 4, kKettoMasterMadeDate = 5, kKettoMasterKana = 6,
};
// Tabs 3 and 4.
enum KettoResultsColumn : int {
  kKettoResPlaces = 3, kKettoResRuns = 4, kKettoResWinRate = 5, kKettoResTop2Rate = 6,
  kKettoResTop3Rate = 7, kKettoResPrize = 8, kKettoResPrizePerRun = 9,
};
// clang-format on

struct KettoListCell {
  std::string text;
  Color color = 0x000000;
  Color background = 0xFFFFFF;
  std::string suffix;  // drawn after the text in its own colour
  Color suffixColor = 0x000000;
  bool nameFont = false;  // kinds 0 to 2: the name column's font
  bool leftLine = false;  // tab 1: a black line along the cell's left edge
  int silksOwner = 0;     // owners' "他データ": the silks drawn before the text
};

// The view settings of the screen that change how cells are drawn.
struct KettoListView {
  bool stripe = true;       // "背景色をストライプ表示にする"
  bool rowNumbers = false;  // "「M」欄に行番号も表示する"
  bool birthYears = false;  // the button "生年" down
  bool developer = false;   // the kana column of tab 2
};

// "世代別頭数一覧" ... "生涯成績".
std::string KettoListTabCaption(int tab);
// Whether a kind keeps the tab: kind 0 three tabs, kind 5 two, the others five.
bool KettoListHasTab(int kind, int tab);
int KettoListColumnCount(int tab, bool developer);
std::string KettoListColumnTitle(const KettoList& list, int tab, int column, bool birthYears);
KettoListCell KettoListTitleCell(const KettoList& list, int tab, int column, bool birthYears);
// u the grid character width, c the cell-size setting.
int KettoListColumnWidth(int kind, int tab, int column, int u, int c, bool rowNumbers);
// The cell of grid row r (1-based) of the displayed rows; empty when r lies
// beyond them. Fills the row's name first.
KettoListCell KettoListCellOf(const KettoList& list, int tab, int column, int r,
                              const KettoListView& view);

// The six place counts joined by "-", each right-aligned in `width`.
std::string FormatPlaceCounts(const std::array<int32_t, 6>& counts, int width);
// The share of the first k places of all runs, 0 without runs.
double PlaceRate(const std::array<int32_t, 6>& counts, int k);

// The list as its grid shows it in the current tab: a cell's text and
// suffix (the window's delegate paints the rest from CellOf); nothing
// while the list is busy.
class KettoListGrid : public GridSource {
 public:
  explicit KettoListGrid(const KettoList& list) : list_(list) {}
  int RowCount() const override { return list_.DisplayCount(); }
  int ColumnCount() const override {
    return KettoListColumnCount(list_.CurrentTab, view.developer);
  }
  std::optional<GridCell> TitleCell(int column) const override {
    const KettoListCell title =
        KettoListTitleCell(list_, list_.CurrentTab, column, view.birthYears);
    return ColouredCell(title.text, title.color, title.background);
  }
  GridCell Cell(int row, int column) const override {
    const KettoListCell cell = CellOf(row, column);
    GridCell c;
    c.text = cell.text + cell.suffix;
    return c;
  }
  KettoListCell CellOf(int row, int column) const {
    if (busy || row < 0 || column < 0) return {};
    return KettoListCellOf(list_, list_.CurrentTab, column, row + 1, view);
  }

  KettoListView view;
  bool busy = false;

 private:
  const KettoList& list_;
};

}  // namespace zelq
