/*
 * Turns saved settings and grid inputs into pixel sizes without touching a window.
 * ArrangeCardGrids measures each column through CardColumnWidth, shares the columns between one or
 * two grids, and then works out the row height and, if asked, the window height. The functions
 * keep no state, so the result depends on the arguments alone. A result of -1 for the panel width
 * or window height tells the caller to leave that size alone.
 */
#include "screens/racecard/card/card_race_card_geometry.h"

#include <algorithm>

#include "foundation/screen_scale.h"
#include "screens/racecard/card/card_settings.h"

namespace zelq {

CardBounds CardStartBounds(const RaceCardState& saved, int defaultLeft, int defaultTop,
                           int clientWidthLimit, int ownHeight, int clientHeightLimit) {
  CardBounds b;
  b.left = saved.WindowLeft > 0 ? saved.WindowLeft : defaultLeft;
  b.top = saved.WindowTop > 0 ? saved.WindowTop : defaultTop;
  b.width = saved.WindowWidth > 0 ? saved.WindowWidth : clientWidthLimit;
  b.height = saved.WindowHeight > 0 ? saved.WindowHeight : std::min(ownHeight, clientHeightLimit);
  return b;
}

int CardColumnWidth(const CardGridColumn& column, int unit, int cellMargin, bool entryList) {
  // A stored user width is final, without margin or extra character. Otherwise, with unit 12, 3
  // characters and margin 2, the width is 42, or 54 for item 0 on an entry list.
  if (column.userWidth > 0) return column.userWidth;
  const int chars = column.chars + (column.item == 0 && entryList ? 1 : 0);
  return unit * chars + cellMargin + 4;
}

CardGridGeometry ArrangeCardGrids(const CardGridInputs& in) {
  CardGridGeometry g;
  const int h = in.unit;
  const int count = static_cast<int>(in.columns.size());
  auto width = [&](int i) {
    return CardColumnWidth(in.columns[static_cast<size_t>(i)], h, in.cellMargin, in.entryList);
  };
  if (in.fixedColumns <= 0) {
    // One grid: every column and a filler of one character after them.
    for (int i = 0; i < count; ++i) g.leftWidths.push_back(width(i));
    g.leftWidths.push_back(h);
  } else {
    const int left = std::min(in.fixedColumns, count);
    int total = 0;
    for (int i = 0; i < left; ++i) {
      g.leftWidths.push_back(width(i));
      total += g.leftWidths.back() + 1;
    }
    for (int i = left; i < count; ++i) g.rightWidths.push_back(width(i));
    // When the fixed columns take in every column, nothing is left for the right grid, so no split
    // is shown and the panel width stays -1.
    if (!g.rightWidths.empty()) {
      g.splitShown = true;
      // The right grid keeps at least 101 pixels, else the left one gives way.
      g.leftPanelWidth = in.clientWidth - total >= 101 ? total : in.clientWidth - 300;
    }
  }
  g.rowHeight = 2 * h + 2;
  const bool keyFirst = count > 0 && (in.columns[0].item == 0 || in.columns[0].item == 1);
  g.leftFixedCols = keyFirst && !in.tempFullMode ? 1 : 0;
  g.leftHorizontalOnly = g.splitShown;

  if (in.adjustHeight && !in.maximized) {
    const int rows = in.tousuAdjust && in.hasHeader ? in.runnerCount + 1 : 17;
    if (rows > 2 && in.windowTop >= -3) {
      int percent = in.scalePercent;
      const int client = ScaleByPercent(12, percent) + in.panelsHeight + rows * (2 * h + 3) +
                         in.extraHeight + (in.horizontalLines ? 1 : 0);
      int height = client + in.frameHeight;
      // With the runner adjustment on, a height up to 30 over the limit is kept: for a limit of
      // 900, 920 stays but 940 becomes 900. With it off, the limit always applies.
      if (height > in.clientHeightLimit + 30 || !in.tousuAdjust) {
        height = std::min(height, in.clientHeightLimit);
      }
      g.windowHeight = height;
    }
  }
  return g;
}

}  // namespace zelq
