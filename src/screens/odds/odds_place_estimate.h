#pragma once
// EstimatePlacePayout: the place payout of a horse when two given horses
// finish in the paid places beside it, estimated from the place odds.

#include <string_view>

#include "intake/odds/odds_record.h"

namespace zelq {

// Yen per 100 yen of horse h placed with j and k (k only counts where three
// places are paid); 0 when one of them is scratched or outside the runners.
// Place votes are taken as the place probabilities of the runners; the paid
// places those of the record (2 below 8 runners and 3 otherwise when it does
// not say). Outside developer mode the result is held within h's stored
// place odds range.
int EstimatePlacePayout(const TOddsData& odds, std::string_view raceKey, int h, int j, int k, bool developer);

}  // namespace zelq
