#pragma once
// The results family's smaller windows in the screen registry and the main
// menu: the prize-money dialog and the result-and-payout window of a race
// card, the results-by-date list.

namespace zelq {

class ScreenRegistry;

// Called by RegisterResultsScreens.
void RegisterResultsExtraScreens(ScreenRegistry& registry);

}  // namespace zelq
