#pragma once
// The arithmetic of the main window's client area and of the grids: how far
// a child window may reach, where a lost child comes back to, and the grid's
// character unit and font size for the table-size setting. The window gives
// its sizes as a ShellFrame (pixels); nothing here knows a widget.

#include <vector>

namespace zelq {

// The main window's client area and the bars and panels that take room from it.
struct ShellFrame {
  int clientWidth = 0, clientHeight = 0;
  bool scrollPanelVisible = false;
  int scrollPanelWidth = 0;
  bool historyPanelVisible = false;
  int historyPanelWidth = 0;
  bool functionKeysVisible = false;
  int functionKeysHeight = 0;
  bool toolBarVisible = false;
  int toolBarHeight = 0;
  bool statusBarVisible = false;
  int statusBarHeight = 0;
};

// Client width - (scroll-bar panel width + 30 when shown, else 30) - (history
// panel width + 6 when shown).
int ClientWidthLimit(const ShellFrame& f);
// Client height - (function-key bar height + 30 when shown, else 30) - the
// tool bar's and the status bar's heights when shown.
int ClientHeightLimit(const ShellFrame& f);

// Where a child window goes by default.
inline constexpr int ChildLeftDefault() { return 0; }
inline constexpr int ChildTopDefault() { return 0; }
// A child's width and height limited to the client limits.
int ClampChildWidth(int width, const ShellFrame& f);
int ClampChildHeight(int height, const ShellFrame& f);

struct ChildPlace {
  int left = 0, top = 0;
  bool operator==(const ChildPlace&) const = default;
};
// The activation rule: a child that is not maximized and whose left is below
// 0 or beyond the width limit goes to the default left, and likewise its top.
ChildPlace ChildActivationPlace(ChildPlace place, bool maximized, const ShellFrame& f);

// A rectangle on the screen, in pixels.
struct ScreenRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const ScreenRect&) const = default;
};
// The main window's place at the start: the one kept at the last exit
// (`saved`, a width or height not above 0 meaning none), else `fallback`
// in the middle of the screen; no larger than the screen's available area
// and moved into it.
ScreenRect MainWindowPlace(ScreenRect saved, ScreenRect available, int fallbackWidth, int fallbackHeight);

// "並べて表示": `count` windows in a grid of the client area (`width` x
// `height`), as many columns as rows or one more, the cells filling it.
std::vector<ScreenRect> TileCells(int count, int width, int height);
// "重ねて表示": window i one `step` right of and below window i - 1, its
// size `wanted` cut to what is left of the client area, starting again at
// the corner where the next one would leave less than half of it.
std::vector<ScreenRect> CascadePlaces(const std::vector<ScreenRect>& wanted, int width, int height, int step);

// The grid's character unit in pixels for a table-size step 0..5: pixels
// per inch / 12 - 2, -1, 0, +1, +2, +3; another step counts as 1.
int GridCharWidth(int step, int pixelsPerInch);
// The grid font size in points for a step: 8, 10, 12, 13, 14, 16; another
// step counts as 1.
int GridPointSize(int step);

}  // namespace zelq
