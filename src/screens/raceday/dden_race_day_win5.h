#pragma once
// The look of the race-day menu's button "仮WIN5": small and black without
// WIN5 races on the day; "WIN5" larger and bold, blue while the day has no
// WIN5 bet stored and red once it has.

#include <string>

#include "foundation/color.h"

namespace zelq {

struct Win5ButtonLook {
  int pointSize = 9;
  bool bold = false;
  Color color = 0x000000;
  std::string caption;
};

}  // namespace zelq
