#include "foundation/window_defaults.h"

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

}  // namespace zelq
