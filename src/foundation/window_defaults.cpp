#include "foundation/window_defaults.h"

#include "app/tvlm.h"

namespace zelq {

int FormLeftOrDefault(int left) { return left != 0 ? left : Vlm().ChildLeftDefault(); }
int FormTopOrDefault(int top) { return top > 0 ? top : Vlm().ChildTopDefault(); }
int FormHeightOrDefault(int height, int defaultHeight) {
  return height > 0 ? height : defaultHeight;
}
int FormWidthOrDefault(int width, int defaultWidth) { return width > 0 ? width : defaultWidth; }

}  // namespace zelq
