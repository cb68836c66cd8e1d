/*
 * Computes where a window must go to sit in the middle of a work area, and writes such a rectangle
 * out as text. Neither function touches a window.
 */
#include "foundation/monitor_placement.h"

#include <algorithm>
#include <cmath>

#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {

PlacementRect CenteredPlacement(PlacementRect work, int width, int height, bool scale, int ppi) {
  if (scale) {
    width = std::max(width, static_cast<int>(std::lround(width * ppi / 96.0)));
    height = std::max(height, static_cast<int>(std::lround(height * ppi / 96.0)));
  }
  // A window larger than the work area gets a negative offset: 1000 wide in an area of 900 starts
  // 50 left of it.
  return {work.left + (work.width - width) / 2, work.top + (work.height - height) / 2, width,
          height};
}

std::string PlacementText(std::string_view name, std::string_view caption, PlacementRect r,
                          int monitor) {
  return std::string(name) + "  (" + std::string(caption) + ")\r\n\r\n" +
         StrFormat("(X,Y)=( %1d , %1d )-( %1d , %1d )", r.left, r.top, r.width, r.height) +
         "\r\n\r\n" + SJ(u8"      モニタNo : ") + std::to_string(monitor);
}

}  // namespace zelq
