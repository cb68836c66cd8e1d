/*
 * Keeps the pointer behind Vlm() and ends a state's parts in the reverse order of their making.
 */
#include "app/tvlm.h"

#include <atomic>
#include <cassert>

namespace zelq {
namespace {
TVLM* g_vlm = nullptr;
}  // namespace

TVLM::TVLM(Clock& clock, ProgressSink& progress, Messenger& messenger)
    : SharedState(clock, progress, messenger), IntakeState(clock, progress, messenger) {}

TVLM::~TVLM() {
  while (!parts_.empty()) parts_.pop_back();
  slots_.clear();
  // A state that is not the running one leaves the pointer alone.
  if (g_vlm == this) SetVlm(nullptr);
}

size_t TVLM::NewPartSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

TVLM& Vlm() {
  assert(g_vlm != nullptr);
  return *g_vlm;
}

void SetVlm(TVLM* vlm) {
  g_vlm = vlm;
  SetIntake(vlm);
}

}  // namespace zelq
