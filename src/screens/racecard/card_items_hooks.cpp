/*
 * Keeps the card item hooks in force; a null pointer brings back the built-in neutral ones.
 */
#include "screens/racecard/card_items_hooks.h"

namespace zelq {
namespace {
CardItemHooks g_neutral;
CardItemHooks* g_current = nullptr;
}  // namespace

CardItemHooks& CurrentCardItemHooks() { return g_current != nullptr ? *g_current : g_neutral; }

void SetCardItemHooks(CardItemHooks* hooks) { g_current = hooks; }

}  // namespace zelq
