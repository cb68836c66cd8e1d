#include "app/shell_geometry.h"

#include <algorithm>
#include <array>

namespace zelq {
namespace {

constexpr int kSteps = 6;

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

int GridCharWidth(int step, int pixelsPerInch) {
  return pixelsPerInch / 12 - 2 + Step(step);
}

int GridPointSize(int step) {
  static constexpr std::array<int, kSteps> kPoints = {8, 10, 12, 13, 14, 16};
  return kPoints[static_cast<size_t>(Step(step))];
}

}  // namespace zelq
