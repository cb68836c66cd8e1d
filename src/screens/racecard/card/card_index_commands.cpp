/*
 * Passes the card's course map key to the screen registry, opens a fixed settings page, and stores
 * changed finish-count options on the card.
 */
#include "screens/racecard/card/card_index_commands.h"

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/year_window.h"
#include "screens/racecard/card/card_side_panels.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

std::string CardCourseMapKey(const RaceCard& card) {
  return FullYearStr(card.header.year) + card.header.month + card.header.dayOfMonth + CardCourseKey(card);
}

bool OpenCardCourseMap(RaceCard& card) {
  const OpenContext ctx{card.ownNode, card.view() != nullptr ? card.view()->OwnerHandle() : nullptr};
  return Vlm().Screens().Call(DispCourseDataReq{CardCourseMapKey(card)}, ctx);
}

void OpenExtIndexSettings() { Vlm().ShowSetEnvDialog(kExtIndexSettingsPage, false); }

// A rate mode outside 0 to 2 keeps the old one. The recount is needed for notLocal, which
// CalcDosuRow reads while it counts.
void DosuOptionsChanged(RaceCard& card, int rateMode, bool notLocal) {
  if (rateMode >= 0 && rateMode <= 2) card.itemState.dosuRateMode = rateMode;
  card.indexes.notLocal = notLocal;
  card.indexes.MarkStale();
}

}  // namespace zelq
