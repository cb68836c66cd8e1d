#pragma once
// The arithmetic of the main window's client area and of the grids: how far
// a child window may reach, where a lost child comes back to, and the grid's
// character unit and font size for the table-size setting. The window gives
// its sizes as a ShellFrame (pixels); nothing here knows a widget.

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

// The grid's character unit in pixels for a table-size step 0..5: pixels
// per inch / 12 - 2, -1, 0, +1, +2, +3; another step counts as 1.
int GridCharWidth(int step, int pixelsPerInch);
// The grid font size in points for a step: 8, 10, 12, 13, 14, 16; another
// step counts as 1.
int GridPointSize(int step);

}  // namespace zelq
