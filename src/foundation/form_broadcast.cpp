#include "foundation/form_broadcast.h"

#include "app/tvlm.h"

namespace zelq {

bool BroadcastFormMessage(int code, intptr_t wParam) {
  return Vlm().receivers().Deliver(code, wParam);
}

}  // namespace zelq
