#pragma once
// The refresh broadcast of every open screen. The changing code records what
// changed in the application state first (its change notices, or its files)
// and broadcasts afterwards; every receiver has handled the code when the
// call returns. The codes and their parameters: foundation/refresh_codes.h.

#include <cstdint>

#include "foundation/refresh_codes.h"

namespace zelq {

// Delivers `code` with `wParam` to the application state's receivers in
// registration order. A receiver that is removed (its screen closed) by an
// earlier receiver during the delivery is skipped; one added meanwhile
// waits for the next broadcast. A receiver may broadcast again itself. A
// code that is not a refresh code reaches no one (false).
bool BroadcastFormMessage(int code, intptr_t wParam = 0);

}  // namespace zelq
