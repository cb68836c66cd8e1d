/*
 * Replaces saved window bounds that cannot be used, either value by value or, in RepairKeptBounds,
 * as a whole rectangle measured against the screen.
 */
#include "foundation/window_defaults.h"

#include <algorithm>

namespace zelq {
namespace {

// The default left and top of a child window.
constexpr int kChildLeftDefault = 0;
constexpr int kChildTopDefault = 0;

}  // namespace

int FormLeftOrDefault(int left) { return left != 0 ? left : kChildLeftDefault; }
int FormTopOrDefault(int top) { return top > 0 ? top : kChildTopDefault; }
int FormHeightOrDefault(int height, int defaultHeight) {
  return height > 0 ? height : defaultHeight;
}
int FormWidthOrDefault(int width, int defaultWidth) { return width > 0 ? width : defaultWidth; }

WindowBounds RepairKeptBounds(const WindowBounds& saved, const WindowBounds& defaults,
                              int screenWidth, int screenHeight) {
  WindowBounds b = saved;
  // Width is settled before left, because both the left limit and the centring use it. On a 1920
  // screen a width of 400 allows -360 to 1880; a left of 1900 becomes 760.
  if (b.width < 170 || b.width > screenWidth + 20) b.width = defaults.width;
  if (b.left < 40 - b.width || b.left > screenWidth - 40) {
    b.left = std::max(0, (screenWidth - b.width) / 2);
  }
  // Height likewise comes before top.
  if (b.height < 100 || b.height > screenHeight + 10) b.height = defaults.height;
  if (b.top < -6 || b.top > screenHeight - 40) b.top = std::max(0, (screenHeight - b.height) / 2);
  return b;
}

}  // namespace zelq
