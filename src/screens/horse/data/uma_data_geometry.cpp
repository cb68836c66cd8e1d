/*
 * Turns the stored window settings into an opening rectangle and copies a rectangle back into
 * them. Each field falls back by itself, so one unusable stored value leaves the other three in
 * force.
 */
#include "screens/horse/data/uma_data_geometry.h"

#include "foundation/settings_sections.h"

namespace zelq {

UmaWindowRect UmaWindowGeometry(const UmaDataSettings& s, bool autoWidth, const UmaWindowLimits& limits) {
  UmaWindowRect r;
  r.width = s.WindowWidth;
  if (autoWidth || s.WindowWidth < 350 || r.width <= 0) r.width = limits.clientWidth;
  r.height = s.WindowHeight > 0 ? s.WindowHeight : limits.clampedDesigned;
  // A negative left is kept as stored, while a negative top falls back to the default.
  r.left = s.WindowLeft != 0 ? s.WindowLeft : limits.defaultLeft;
  r.top = s.WindowTop > 0 ? s.WindowTop : limits.defaultTop;
  return r;
}

void StoreUmaWindowRect(UmaDataSettings& s, const UmaWindowRect& r) {
  s.WindowLeft = r.left;
  s.WindowTop = r.top;
  s.WindowWidth = r.width;
  s.WindowHeight = r.height;
}

}  // namespace zelq
