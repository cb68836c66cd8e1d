#include "app/tvlm.h"

#include <cassert>

namespace zelq {
namespace {
TVLM* g_vlm = nullptr;
}  // namespace

TVLM::TVLM(Clock& clock, ProgressSink& progress, Messenger& messenger)
    : clock_(clock), progress_(progress), messenger_(messenger) {}

TVLM::~TVLM() {
  if (g_vlm == this) g_vlm = nullptr;
}

TVLM& Vlm() {
  assert(g_vlm != nullptr);
  return *g_vlm;
}

void SetVlm(TVLM* vlm) { g_vlm = vlm; }

}  // namespace zelq
