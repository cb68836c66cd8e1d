#pragma once
// The arithmetic of the race card window's place and grids: where a new card
// opens, and the columns, split, row height and window height that
// ArrangeGrids gives the two runner grids (the fixed left grid dgDen0 and
// the scrolling right grid dgWork). Sizes are pixels unless named otherwise.

#include <vector>

namespace zelq {

struct RaceCardState;

// Where a new card opens (the window frame's place and size).
struct CardBounds {
  int left = 0, top = 0, width = 0, height = 0;
};

// The saved place of the card; a value that is not positive takes its
// default: the main window's child left and top, the whole width that child
// windows have, and the window's own height clamped to the height they have.
CardBounds CardStartBounds(const RaceCardState& saved, int defaultLeft, int defaultTop,
                           int clientWidthLimit, int ownHeight, int clientHeightLimit);

// One column of the layout: its item (0 frame number, 1 horse number), its
// width in characters and the user's stored width (0: none, or the item
// takes no user width).
struct CardGridColumn {
  int item = 0;
  int chars = 0;
  int userWidth = 0;
};

struct CardGridInputs {
  int unit = 12;           // h: the grid's character unit
  int cellMargin = 0;      // the main window's cell size
  std::vector<CardGridColumn> columns;
  int fixedColumns = 0;    // columns of the left grid; 0: one grid only
  bool entryList = false;  // the frame-number item is a character wider
  bool tempFullMode = false;
  int clientWidth = 0;     // the window's client width

  // Height adjustment.
  bool adjustHeight = false;
  bool maximized = false;
  int windowTop = 0;
  bool tousuAdjust = true;   // "頭数によって画面の縦サイズを調整する"
  bool hasHeader = false;
  int runnerCount = 0;
  bool horizontalLines = false;
  int scalePercent = 100;
  int panelsHeight = 0;      // client height taken by everything but the grid rows
  int extraHeight = 0;       // the main window's extra height
  int frameHeight = 0;       // window height minus client height
  int clientHeightLimit = 0;
};

struct CardGridGeometry {
  std::vector<int> leftWidths;   // dgDen0; with no fixed columns one more, the filler
  std::vector<int> rightWidths;  // dgWork
  bool splitShown = false;       // the split bar and the right grid
  int leftPanelWidth = -1;       // -1: the left panel fills the tab area
  int rowHeight = 0;
  int leftFixedCols = 0;         // fixed (unscrolled) columns of dgDen0
  bool leftHorizontalOnly = false;  // dgDen0's scroll bars: horizontal only, else both
  int windowHeight = -1;         // -1: the height stays
};

// The width of one column: the user's width when stored, else h times its
// characters plus the cell margin and 4.
int CardColumnWidth(const CardGridColumn& column, int unit, int cellMargin, bool entryList);

CardGridGeometry ArrangeCardGrids(const CardGridInputs& in);

}  // namespace zelq
