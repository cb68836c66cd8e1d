#pragma once
// The pace-change index (PCI) classes of the tallies: a lower bound L (30 to
// 60, default 36) and a step W (1 to 10, default 8) give the thresholds
// L + j x W. The main window keeps its pair in [MAIN_WINDOW] "PciRangeLow"
// and "PciRangeStep"; the horse window keeps its own.

namespace zelq {

struct PciRange {
  int low = 36;
  int step = 8;
  bool operator==(const PciRange&) const = default;
};

inline constexpr int kPciLowMin = 30, kPciLowMax = 60;
inline constexpr int kPciStepMin = 1, kPciStepMax = 10;

// A stored pair as used: a value out of its bounds takes its default.
PciRange CheckedPciRange(PciRange stored);

// The main window's pair (checked).
// REQUIRES: the shared state (Shared()) is set.
PciRange MainPciRange();

}  // namespace zelq
