#pragma once
// How many runners of a card share a trainer: the horse data window's notes
// ("●厩舎n頭出し") and its horse-area CSV read the same count.

#include <cstddef>

#include "screens/racecard/card/card_race_card.h"

namespace zelq {

// The card's runners with trainer code `trainerCode`, the asking runner
// included; 0 when it is the only one or the code is not above 0.
inline int StableRunnerCount(const RaceCard& card, int trainerCode) {
  if (trainerCode <= 0) return 0;
  int n = 0;
  for (int i = 0; i < card.runnerCount && i < static_cast<int>(card.runners.size()); ++i) {
    if (card.runners[static_cast<size_t>(i)].OUChok.KCCode == trainerCode) ++n;
  }
  return n > 1 ? n : 0;
}

}  // namespace zelq
