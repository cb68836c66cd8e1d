#pragma once
// The virtual WIN5 screen's legs at their fullest for the benchmarks: 18
// runners in every leg, all picked, popularity and odds differing by leg so
// that the sort keys differ. The combinations then stop at 100,000 rows.

#include <cstddef>
#include <cstdint>

#include "screens/win5/virtual/dvw5_screen.h"

namespace zelq::bench {

inline void FillDvw5FullField(Dvw5Screen& s) {
  s.Win5.ReturnRate = 700;
  for (size_t leg = 0; leg < 5; ++leg) {
    s.Win5.RunnerCounts[leg] = 18;
    s.TanRate[leg] = 800;
    for (size_t h = 1; h <= 18; ++h) {
      s.TanNinki[leg][h] = static_cast<uint8_t>((h + leg * 5) % 18 + 1);
      s.TanOdds[leg][h] = static_cast<int32_t>(15 + 37 * ((h + leg * 5) % 18));
      s.SelMarks[leg][h] = 1;
    }
  }
}

}  // namespace zelq::bench
