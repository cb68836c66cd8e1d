/*
 * Works out sizes for the race list window from plain numbers: column widths of the summary grid,
 * its need for a scroll bar, and where a dragged divider may stop. The functions keep no state;
 * each drag function takes the current widths and returns the corrected ones for the caller to
 * apply.
 */
#include "screens/racelist/dlog_list_items.h"
#include "screens/racelist/dlog_list_window_layout.h"

#include <algorithm>

#include "screens/racelist/output/dlog_sum_group_captions.h"
#include "screens/racelist/output/dlog_sum_output_items.h"
#include "screens/racelist/dlog_sum_grid_cells.h"

namespace zelq {

SumGridLayout LayoutSumGrid(const std::vector<int>& items, const SumCaptionContext& caption, int dosuCols,
                            int dosuDigits, int charWidth, int gridLine) {
  SumGridLayout out;
  out.widths.reserve(items.size());
  for (int item : items) {
    // The count columns 2 and 35 come out as the count text's width + 1.
    const int chars = item == 1 ? SumOutputCaptionWidth(caption) : SumOutputItemWidth(item, dosuCols, dosuDigits);
    // With 8 characters of 7 pixels and a grid line of 1, the column is 8 * 7 + 1 + 4 = 61 pixels.
    out.widths.push_back(chars * charWidth + gridLine + 4);
  }
  out.sortLabel = SumKindHighlightsSort(caption.kind);
  // Without items there is no column to fix, so the count stays 0 even when the sort label shows.
  out.fixedColumns = out.sortLabel && !items.empty() ? 1 : 0;
  return out;
}

bool SumGridNeedsHScroll(const std::vector<int>& widths, int gridLine, int panelWidth) {
  int sum = 8;
  for (int w : widths) sum += w + gridLine;
  return sum >= panelWidth;
}

ListPanelWidths DragLeftDivider(int wanted, int leftFull, ListPanelWidths now, int total, bool zenVisible) {
  ListPanelWidths out = now;
  out.left = std::min(wanted, leftFull);
  // For total 500, wanted 400 (within leftFull) and zen 120, zen would drop to 0, so it is held at
  // 40 and left is cut to 360, which leaves exactly 100 between them.
  if (zenVisible && total - out.left - out.zen < 100) {
    out.zen = total - out.left - 100;
    if (out.zen < 40) {
      out.zen = 40;
      out.left = total - 140;
    }
  }
  // The minimum comes last, so it wins over every limit above, also when total is too small for
  // both panels.
  out.left = std::max(out.left, 40);
  return out;
}

ListPanelWidths DragZenDivider(int wanted, int zenFull, ListPanelWidths now, int total, bool leftVisible) {
  ListPanelWidths out = now;
  out.zen = std::min(wanted, zenFull);
  if (leftVisible && total - out.left - out.zen < 100) {
    out.left = total - out.zen - 100;
    if (out.left < 40) {
      out.left = 40;
      out.zen = total - 140;
    }
  }
  out.zen = std::max(out.zen, 40);
  return out;
}

int DragTotalsDivider(int wanted, int mainHeight) { return std::max(std::min(wanted, mainHeight - 20), 8); }

int DragTotalsRightDivider(int wanted, int shinraiRight) { return std::max(std::min(wanted, shinraiRight + 8), 8); }

bool IsListNameDragItem(int item) {
  switch (item) {
    case kListHorseName: case kListJockey: case kListTrainer: case kListPrevJockey: case kListOwner:
    case kListBreeder: case kListSire: case kListDamSire:
    case kListHorseNameS: case kListJockeyS: case kListTrainerS: case kListPrevJockeyS:
    case kListMarket: case kListRaceOwner:
      return true;
    default:
      return false;
  }
}

}  // namespace zelq
