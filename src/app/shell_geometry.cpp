/*
 * Integer arithmetic over the sizes passed in, with no state kept between calls. The clamps and
 * the activation rule measure against the same two client limits, so a change to a limit moves
 * them all. The main-window, tile and cascade functions take plain sizes instead of a ShellFrame,
 * and both grid functions pass their step through one range check.
 */
#include "app/shell_geometry.h"

#include <algorithm>
#include <array>

namespace zelq {
namespace {

constexpr int kSteps = 6;

// This also keeps the index into kPoints in bounds: a step of -1 or 6 becomes 1, which
// GridPointSize turns into 10 points.
int Step(int step) { return step >= 0 && step < kSteps ? step : 1; }

}  // namespace

int ClientWidthLimit(const ShellFrame& f) {
  int w = f.clientWidth - (f.scrollPanelVisible ? f.scrollPanelWidth + 30 : 30);
  if (f.historyPanelVisible) w -= f.historyPanelWidth + 6;
  return w;
}

int ClientHeightLimit(const ShellFrame& f) {
  int h = f.clientHeight - (f.functionKeysVisible ? f.functionKeysHeight + 30 : 30);
  if (f.toolBarVisible) h -= f.toolBarHeight;
  if (f.statusBarVisible) h -= f.statusBarHeight;
  return h;
}

int ClampChildWidth(int width, const ShellFrame& f) {
  return std::min(width, ClientWidthLimit(f));
}

int ClampChildHeight(int height, const ShellFrame& f) {
  return std::min(height, ClientHeightLimit(f));
}

ChildPlace ChildActivationPlace(ChildPlace place, bool maximized, const ShellFrame& f) {
  if (maximized) return place;
  if (place.left < 0 || place.left > ClientWidthLimit(f)) place.left = ChildLeftDefault();
  if (place.top < 0 || place.top > ClientHeightLimit(f)) place.top = ChildTopDefault();
  return place;
}

ScreenRect MainWindowPlace(ScreenRect saved, ScreenRect available, int fallbackWidth, int fallbackHeight) {
  ScreenRect r = saved;
  if (saved.width <= 0 || saved.height <= 0) {
    r.width = fallbackWidth;
    r.height = fallbackHeight;
    r.left = available.left + (available.width - std::min(fallbackWidth, available.width)) / 2;
    r.top = available.top + (available.height - std::min(fallbackHeight, available.height)) / 2;
  }
  // The size is cut before the position is clamped; otherwise the upper bound could fall below the
  // lower one, which std::clamp does not allow.
  r.width = std::min(r.width, available.width);
  r.height = std::min(r.height, available.height);
  r.left = std::clamp(r.left, available.left, available.left + available.width - r.width);
  r.top = std::clamp(r.top, available.top, available.top + available.height - r.height);
  return r;
}

std::vector<ScreenRect> TileCells(int count, int width, int height) {
  std::vector<ScreenRect> out;
  if (count <= 0) return out;
  // Finds the smallest column count whose square reaches `count`: 5 windows give 3 columns and 2
  // rows, the last row holding 2.
  int columns = 1;
  while (columns * columns < count) ++columns;
  const int rows = (count + columns - 1) / columns;
  for (int i = 0; i < count; ++i) {
    const int row = i / columns, column = i % columns;
    // The last row's windows share its width.
    const int inRow = row == rows - 1 ? count - row * columns : columns;
    // Edges come from the running product, so rounding leaves no gap: a width of 100 in 3 cells
    // has edges 0, 33, 66, 100.
    const int left = width * column / inRow, right = width * (column + 1) / inRow;
    const int top = height * row / rows, bottom = height * (row + 1) / rows;
    out.push_back({left, top, right - left, bottom - top});
  }
  return out;
}

std::vector<ScreenRect> CascadePlaces(const std::vector<ScreenRect>& wanted, int width, int height, int step) {
  std::vector<ScreenRect> out;
  int at = 0;
  for (const ScreenRect& w : wanted) {
    // With 800 x 600 and a step of 30, offset 300 is still used; 330 would leave 270 of the
    // height, below 300, so it restarts at 0.
    if (at > 0 && (width - at < width / 2 || height - at < height / 2)) at = 0;
    ScreenRect r{at, at, std::min(w.width, width - at), std::min(w.height, height - at)};
    r.width = std::max(r.width, 1);
    r.height = std::max(r.height, 1);
    out.push_back(r);
    at += step;
  }
  return out;
}

int GridCharWidth(int step, int pixelsPerInch) {
  return pixelsPerInch / 12 - 2 + Step(step);
}

int GridPointSize(int step) {
  static constexpr std::array<int, kSteps> kPoints = {8, 10, 12, 13, 14, 16};
  return kPoints[static_cast<size_t>(Step(step))];
}

}  // namespace zelq
