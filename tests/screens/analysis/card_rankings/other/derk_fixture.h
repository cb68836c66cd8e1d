#pragma once
// A race card held in memory for the race-card rankings: runners filled by
// hand (horse numbers 1..n in brackets 1..n, horse keys 20201000nn) and the
// rankings opened over it.

#include <gtest/gtest.h>

#include "screens/analysis/card_rankings/other/derk_cells.h"
#include "screens/analysis/card_rankings/other/derk_ranking.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/test_vlm.h"

namespace zelq::test {

class DerkTest : public VlmTest {
 protected:
  // A 2024 turf race of `n` runners on 1 June, opened in the rankings.
  void MakeCard(int n, uint8_t kind = kCardNormal);
  O_UD& Runner(int horse) { return card_.runners[static_cast<size_t>(horse - 1)]; }
  // The ranking's cell of an item in grid row `row` (1 = the first runner
  // while the order is ascending).
  CellPaint Cell(int item, int row = 1);
  // Sets slot 0 of the card's external indexes as read (values by horse).
  void SetExtSlot(const std::vector<int32_t>& values, const std::vector<int>& ranks,
                  bool smallerFirst);

  RaceCard card_;
  DerkRanking m_;
  DerkDrawState s_;
};

}  // namespace zelq::test
