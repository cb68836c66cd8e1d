/*
 * Picks grid colours by comparing a value with fixed limits; only the corrected-time colour also
 * depends on shared settings, which are read afresh at each call.
 */
#include "foundation/time_colors.h"

#include <algorithm>
#include <cmath>

#include "foundation/shared_state.h"

namespace zelq {
namespace {

Color Bands(int v, Color below90, Color from90, Color from95, Color from100) {
  if (v == 0) return 0xFFFFFF;
  if (v < 90) return below90;
  if (v < 95) return from90;
  if (v < 100) return from95;
  return from100;
}

// Yellow to red from 100 up, aqua to blue-ish from 90, white to aqua below.
Color Gradient(int v) {
  // Each ramp caps x at 255 so that no colour byte borrows from its neighbour. From 100 up green
  // falls: 105 gives x = 140 and 0x0073FF, and 110 is full red.
  if (v >= 100) {
    const int x = std::min((v - 100) * 28, 255);
    return static_cast<Color>(0x00FFFF - x * 256);
  }
  if (v >= 90) {
    // Blue falls while red rises, so 99 (261, capped to 255) arrives at 0x00FFFF, the yellow where
    // 100 starts.
    const int x = std::min((v - 90) * 29, 255);
    return static_cast<Color>(0xFFFF00 - x * 65536 + x);
  }
  const int x = std::min(std::max(v - 80, 0) * 29, 255);
  return static_cast<Color>(0xFFFFFF - x);
}

}  // namespace

Color HoseiTimeColor(int value, Color fallback) {
  const SharedState& v = Shared();
  switch (v.MainWindow.WindowFlag.Digit(7)) {
    case 0:
      return Bands(value, 0xC0C0C0, 0xFFFF00, 0x00FFFF, 0xFF60FF);
    case 1:
      return Gradient(value);
    case 2:
      return static_cast<Color>(v.MainWindow.BackColor);
    case 3:
      return Bands(value, 0xD8D8D8, 0xFFFF80, 0x80FFFF, 0xFF80FF);
    default:
      return fallback;
  }
}

Color SpeedColor(Color fallback, double metresPerSecond) {
  const double kmh = metresPerSecond * 3.6;
  if (kmh >= 65) return 0x0000FF;
  if (kmh >= 64) return 0x4040FF;
  if (kmh >= 63) return 0x8080FF;
  if (kmh >= 62) return 0xD0D0FF;
  return fallback;
}

Color Agari3FColor(double seconds) {
  // Rounding leaves no gap between the ranges: 33.994 becomes 3399 and is red, 33.996 becomes 3400
  // and is blue.
  const long h = std::lround(seconds * 100);
  if (h >= 2500 && h <= 3399) return 0x0000FF;
  if (h > 3399 && h <= 3499) return 0xFF0000;
  return 0;
}

}  // namespace zelq
