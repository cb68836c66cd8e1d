// The PCI class range.
#include "foundation/pci_range.h"

#include "foundation/shared_state.h"

namespace zelq {

// Each field is judged on its own and its bounds are accepted: {70, 5} becomes low 36 with step 5.
PciRange CheckedPciRange(PciRange stored) {
  PciRange r;
  if (stored.low >= kPciLowMin && stored.low <= kPciLowMax) r.low = stored.low;
  if (stored.step >= kPciStepMin && stored.step <= kPciStepMax) r.step = stored.step;
  return r;
}

PciRange MainPciRange() {
  const MainWindowSettings& m = Shared().MainWindow;
  return CheckedPciRange({m.PciRangeLow, m.PciRangeStep});
}

}  // namespace zelq
