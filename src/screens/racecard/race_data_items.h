#pragma once
// The race data items of a race card (codes 0 to 39): values of the card's
// race that the card's CSV outputs and the rankings add to their lines. The
// user picks them in the output item dialog (SetupDenOutItems); the list is
// kept in [DENMA_MAIN] RaceFieldFlag for the card and [DERK] RaceFieldFlag
// for the rankings (empty: the card's), three characters per entry.
// Their names are the foundation's DenItemNames.

#include <string>

namespace zelq {

class RaceCard;

inline constexpr int kRaceDataItemCount = 40;

// mode 0: the names of the chosen items joined with ","; mode 1 or 3: their
// values joined with ","; mode 1000 + k: the value of item k alone (the list
// is not read). `list` 0 is the card's list, 1 the rankings'. An empty list
// gives the empty text.
std::string RaceDataItemsText(const RaceCard& card, int mode, int list);

// The value of race data item k for the card's race; empty outside 0 to 39.
std::string RaceDataItemValue(const RaceCard& card, int item);

}  // namespace zelq
