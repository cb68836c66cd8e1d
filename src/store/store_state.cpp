/*
 * Holds the running store state in one global pointer, set by SetStore and read by Store, and
 * installs each state's calendar for its lifetime.
 */
#include "store/store_state.h"

#include <cassert>

namespace zelq {
namespace {
StoreState* g_store = nullptr;
}  // namespace

StoreState::StoreState(Clock& clock, ProgressSink& progress, Messenger& messenger)
    : SharedState(clock, progress, messenger) {
  set_calendar(this);
}

StoreState::~StoreState() {
  // Another instance's installation is left alone.
  if (g_store == this) SetStore(nullptr);
  set_calendar(nullptr);
}

StoreState& Store() {
  assert(g_store != nullptr);
  return *g_store;
}

void SetStore(StoreState* state) {
  g_store = state;
  SetShared(state);
}

}  // namespace zelq
