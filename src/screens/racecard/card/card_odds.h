#pragma once
// The card's own odds: the win and place odds, popularities, body weights,
// scratches and the flash finishing order of the race, loaded into the
// card's odds record and copied onto its runner rows. Run before the odds
// window, the rankings and the flash results.

#include <string>

namespace zelq {

class RaceCard;
struct O_UD;

// The body weight of the runner's latest run; 0 when it has none or it is
// unknown (999).
int CardLastBodyWeight(const O_UD& runner);

// Loads the odds of a normal card with at most 18 runners and copies them
// onto the rows (finishing positions from the flash order, a dead heat
// sharing the position of the slot before it), then the values typed in by
// hand where no source gave them (card_manual_entry.h); false when the card
// takes no odds or none were found. Sets `card.oddsLoaded` and
// `card.oddsHint`.
bool LoadCardOdds(RaceCard& card);

// The card's odds line: "|[単複オッズ] " + source (timing) or "無/手入力",
// then the loaded mining kinds (" / [マイニング] " + k + ":" + kind name, and
// the same for " / [対戦型マイニング] ").
std::string CardOddsHint(const RaceCard& card);

// The result-and-payout window of the card ("fmTsei", brought to the front
// when open under the card). The odds are loaded again when they are not
// loaded, hold no winner, or a field of more than 5 has no sixth place;
// false when there is still no winner or the window did not open.
bool OpenFlashResults(RaceCard& card);

}  // namespace zelq
