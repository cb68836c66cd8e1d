#pragma once
// The lasting setting of the special-registration window, [MAIN_WINDOW] of
// "ZELQ.INI": its "拡大" switch ("TTDSLarge", 1 on, 0 off), read when the
// window is made and written when it goes.

#include "app/tvlm.h"

namespace zelq {

struct TokuWindowState : StatePart {
  int TTDSLarge = 0;
};

inline TokuWindowState& TokuWindowSettings() { return Vlm().Part<TokuWindowState>(); }

}  // namespace zelq
