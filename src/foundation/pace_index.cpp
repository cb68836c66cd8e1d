#include "foundation/pace_index.h"

#include <cmath>

#include "foundation/shared_state.h"

namespace zelq {

int CalcPci(int time, int last3F, int distance) {
  if (last3F <= 250 || time <= 0) return 0;
  // Both formulas divide by the part before the last 600 m; a race of 600 m
  // or less has none, and its index would be infinite or meaningless.
  if (distance <= 600) return 0;
  const double before = static_cast<double>(time) - last3F;
  const double first = distance - 600.0;
  double v;
  if (Shared().DenmaMain.WindowFlag.IsOn(14)) {
    v = std::trunc((before * 20000 / first / last3F / 3 - 8 + 0.001) * 150);
  } else {
    v = std::nearbyint(before * 60 / first / last3F * 10000) - 500;
  }
  // Clamped before the conversion so that no value overflows an int.
  if (v < 0) return 0;
  if (v > 999) return 999;
  return static_cast<int>(v);
}

bool IsGoodLast3F(int runners, int arrival, int last3FRank, int timeDiff, int pci) {
  int f = static_cast<int>(runners / 2.79);
  if (f < 3) f = 3;
  if (f > 5) f = 5;
  if (last3FRank <= 0 || arrival <= 0 || pci <= 0 || pci >= 999) return false;
  return last3FRank <= f || arrival <= f || timeDiff <= 10;
}

}  // namespace zelq
