/*
 * Keeps a duplicate-free list of receivers it does not own and calls each in turn for a valid
 * code.
 */
#include "foundation/refresh.h"

#include <algorithm>

#include "foundation/refresh_codes.h"

namespace zelq {

void RefreshReceivers::Add(RefreshReceiver* r) {
  if (std::find(receivers_.begin(), receivers_.end(), r) == receivers_.end()) {
    receivers_.push_back(r);
  }
}

void RefreshReceivers::Remove(RefreshReceiver* r) { std::erase(receivers_, r); }

bool RefreshReceivers::Deliver(int code, intptr_t param) {
  if (!IsRefreshCode(code)) return false;
  const std::vector<RefreshReceiver*> snapshot = receivers_;
  for (RefreshReceiver* r : snapshot) {
    // Compares the pointer before using it, since a receiver removed by an earlier call may be
    // destroyed.
    if (std::find(receivers_.begin(), receivers_.end(), r) != receivers_.end()) {
      r->OnRefresh(code, param);
    }
  }
  return true;
}

}  // namespace zelq
