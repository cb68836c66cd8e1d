/*
 * Registers how the prize dialog and the payout window open from a race card, then adds the
 * results-by-date command; an opener returns false when the request has no card.
 */
#include "screens/results/race/ui/results_extra_screens.h"

#include <QWidget>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/results/race/ui/results_sei_menu_window.h"
#include "screens/results/prizes/ui/prize_window.h"
#include "screens/results/quick/ui/tsei_window.h"

namespace zelq {

void RegisterResultsExtraScreens(ScreenRegistry& registry) {
  registry.Set<DispPrizeReq>([](const DispPrizeReq& r, const OpenContext& ctx) {
    // static_cast checks nothing at run time, so r.card must really point at a RaceCard.
    const auto* card = static_cast<const RaceCard*>(r.card);
    if (card == nullptr) return false;
    NewPrizeDialog(static_cast<QWidget*>(ctx.owner))->ShowCardPrize(*card);
    return true;
  });
  registry.Set<DispFlashResultsReq>([](const DispFlashResultsReq& r, const OpenContext& ctx) {
    const auto* card = static_cast<const RaceCard*>(r.card);
    return card != nullptr && OpenResultPayoutWindow(*card, static_cast<QWidget*>(ctx.owner));
  });
  RegisterResultsByDateCommand();
}

}  // namespace zelq
