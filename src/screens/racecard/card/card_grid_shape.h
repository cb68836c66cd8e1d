#pragma once
// The race card grid's counts: the caption row over the card's runners, the
// columns its layout gives. Its painter draws every cell.

#include "foundation/grid_shape.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

class CardGridShape : public GridShape {
 public:
  explicit CardGridShape(const RaceCard& card) : card_(card) {}
  int RowCount() const override { return card_.runnerCount + 1; }

 private:
  const RaceCard& card_;
};

}  // namespace zelq
