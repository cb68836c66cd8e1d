#pragma once
// The race list window's layout rules without widgets: the summary grid's
// columns (LayoutSumGrid), the dividers between the list grids and around
// the totals panel, and which list items a press may drag out as text.

#include <vector>

namespace zelq {

struct SumCaptionContext;

// What LayoutSumGrid gives the summary grid dgDlog3.
struct SumGridLayout {
  std::vector<int> widths;  // pixels, one per column
  int fixedColumns = 0;     // 1 for the kinds that show "ソート状態"
  bool sortLabel = false;   // lbSortType shown
};

// LayoutSumGrid: item 1 (the kind's name) takes the kind's name width (20
// characters more for "馬" with horse data and a display item), the count
// columns 2 and 35 the count text's width + 1, every other item its own
// width; each x charWidth + gridLine + 4.
SumGridLayout LayoutSumGrid(const std::vector<int>& items, const SumCaptionContext& caption, int dosuCols,
                            int dosuDigits, int charWidth, int gridLine);
// The horizontal scroll bar of dgDlog3 is needed when the columns (each
// with its grid line) plus 8 reach the width of plSubGrid.
bool SumGridNeedsHScroll(const std::vector<int>& widths, int gridLine, int panelWidth);

// The widths of plDlogL (left) and plZensou (zen) in plMainGrid (total).
struct ListPanelWidths {
  int left = 0;
  int zen = 0;
};
// Panel4 dragged to make plDlogL `wanted` wide: at most `leftFull` (the
// left grid's full width); the previous-run panel gives way so that 100
// pixels stay for the main grid, down to 40; plDlogL is at least 40.
ListPanelWidths DragLeftDivider(int wanted, int leftFull, ListPanelWidths now, int total, bool zenVisible);
// Panel7 dragged to make plZensou `wanted` wide: the same from the right,
// plDlogL giving way first.
ListPanelWidths DragZenDivider(int wanted, int zenFull, ListPanelWidths now, int total, bool leftVisible);
// Panel1: the totals panel's height, at most plMain's height - 20, at least 8.
int DragTotalsDivider(int wanted, int mainHeight);
// Panel6: the width of Panel5, at most the right edge of lbShinrai + 8, at
// least 8.
int DragTotalsRightDivider(int wanted, int shinraiRight);

// The name items a plain press drags out as text (馬名, 騎手, 調教師, 前騎手,
// 馬主, 生産者, 種牡馬, 母父馬, their short forms, 取引市場, 馬主(レース時)).
bool IsListNameDragItem(int item);

}  // namespace zelq
