#pragma once
// The place a small window opens at when it keeps its place ("次回も現在の位置
// とサイズで開く"): the kept bounds made usable on the screen while the switch
// is on and Ctrl is not held at opening, else 700 x 480 centred.

#include "foundation/window_defaults.h"

namespace zelq {

// `kept` takes the corrected bounds when they were used.
WindowBounds KeptWindowPlace(WindowBounds* kept, bool keep);

}  // namespace zelq
