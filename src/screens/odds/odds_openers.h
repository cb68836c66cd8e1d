#pragma once
// Opening the odds window from a race card or a results window. From a card: the card's odds loaded into its
// own record, the window pointed at that record and given the card's race
// and runners, then opened for the race (vote mode with "オッズ投") or for
// one horse. The refusals (virtual cards, 19 or more runners) and the
// window already open under the card are the card's own checks.

namespace zelq {

class OddsScreen;
class RaceCard;
class ResultsScreen;

// `mode` 1 opens in vote mode; `horse` above 0 opens view 23 of that horse.
void OpenOddsOfCard(RaceCard& card, int mode, int horse, OddsScreen& window);

// From a results window (results mode): the odds loaded into the window's
// own record, the race name without its blanks (at most 60 bytes), the start
// time "hh:mm" and the result's runners. The refusal of 19 or more runners
// and the window already open are the results window's checks.
void OpenOddsOfResults(const ResultsScreen& results, OddsScreen& window);

}  // namespace zelq
