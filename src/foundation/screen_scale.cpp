/*
 * Works out screen sizes from the stored enlargement percent and the screen's DPI.
 * GetLargeScalePercent and UnscaleDpi read the shared state, which must be set first;
 * ScaleByPercent needs only its arguments.
 */
#include "foundation/screen_scale.h"

#include <cmath>

#include "foundation/shared_state.h"

namespace zelq {
namespace {

constexpr int kScalePercentFlag = 115;
constexpr int kScalePercentDefault = 130;

int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

int GetLargeScalePercent() {
  FlagString& flags = Shared().MainWindow.WindowFlag;
  const int percent = flags.Number(kScalePercentFlag, 3);
  if (percent >= 80 && percent <= 200) return percent;
  // Stored as well as returned, so the next read finds a value in range.
  flags.SetSlice(kScalePercentFlag, "130");
  return kScalePercentDefault;
}

int UnscaleDpi(int value) {
  const int ppi = Shared().ScreenPpi > 0 ? Shared().ScreenPpi : 96;
  // At 120 pixels per inch, 100 becomes 80.
  return RoundHalfEven(static_cast<double>(value) * 96.0 / ppi);
}

int ScaleByPercent(int value, int& percent) {
  if (percent <= 24) percent = 100;
  if (percent == 100) return value;
  return RoundHalfEven(static_cast<double>(value) * percent / 100.0);
}

}  // namespace zelq
