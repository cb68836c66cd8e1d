/*
 * Holds the two functions that open the race card and the card analysis, and forwards the menu's
 * calls to them. Setting an opener replaces the previous one; an empty one brings back the
 * not-built message.
 */
#include "screens/raceday/dden_race_card_link.h"

#include "app/screen_registry.h"
#include "foundation/messages.h"
#include "foundation/shared_state.h"

namespace zelq {
namespace {

RaceCardOpener& CardOpener() {
  // Built on first use, so an opener can be installed even during static initialisation.
  static RaceCardOpener opener;
  return opener;
}

CardAnalysisOpener& AnalysisOpener() {
  static CardAnalysisOpener opener;
  return opener;
}

}  // namespace

void SetRaceCardOpener(RaceCardOpener opener) { CardOpener() = std::move(opener); }
void SetCardAnalysisOpener(CardAnalysisOpener opener) { AnalysisOpener() = std::move(opener); }

bool OpenRaceCardFor(const RaceCardOpening& opening) {
  if (!CardOpener()) {
    Shared().messenger().Show(ScreenRegistry::NotBuiltText(u8"出馬表"));
    return false;
  }
  return CardOpener()(opening);
}

bool OpenCardAnalysisFor(const CardAnalysisOpening& opening) {
  if (!AnalysisOpener()) {
    Shared().messenger().Show(ScreenRegistry::NotBuiltText(u8"出馬表分析"));
    return false;
  }
  return AnalysisOpener()(opening);
}

}  // namespace zelq
