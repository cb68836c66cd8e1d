/*
 * Holds one program-wide pointer to the text sources; while it is null, callers get a shared
 * default object.
 */
#include "screens/racecard/card_text_sources.h"

namespace zelq {
namespace {
CardTextSources* g_sources = nullptr;
}  // namespace

CardTextSources& CurrentCardTextSources() {
  static CardTextSources neutral;
  return g_sources != nullptr ? *g_sources : neutral;
}

void SetCardTextSources(CardTextSources* sources) { g_sources = sources; }

}  // namespace zelq
