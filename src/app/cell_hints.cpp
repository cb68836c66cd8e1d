/*
 * Turns a digit of the main window's settings into the point size of cell hints; a free-standing
 * window gets 0 whatever the digit.
 */
#include "app/cell_hints.h"

#include <array>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

constexpr int kHintSizeFlag = 110;

}  // namespace

const std::string& CellHintRequest() { return SJ(u8"コメント"); }

int CellHintPointSize(int setting) {
  // The system's default hint size is the medium one.
  static constexpr std::array<int, 4> kPoints = {8, 9, 11, 13};
  // Tested before the range check, which would turn 4 into 1 and so 9 points.
  if (setting == 4) return 0;
  if (setting < 0 || setting > 3) setting = 1;
  return kPoints[static_cast<size_t>(setting)];
}

int CurrentCellHintPointSize() {
  const TVLM& v = Vlm();
  if (v.FreeStandingWindow) return 0;
  return CellHintPointSize(v.MainWindow.WindowFlag.Digit(kHintSizeFlag));
}

}  // namespace zelq
