/*
 * Passes a refresh code on to the shared state's receivers.
 */
#include "foundation/form_broadcast.h"

#include "foundation/shared_state.h"

namespace zelq {

bool BroadcastFormMessage(int code, intptr_t wParam) {
  return Shared().receivers().Deliver(code, wParam);
}

}  // namespace zelq
