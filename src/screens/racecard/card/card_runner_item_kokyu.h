#pragma once
// The class-demotion test of a card's runner (item 218 "降級馬", the "*" of
// item 5, the card rankings): a four-year-old from the summer series on, or
// a five-year-old up to March, whose earned money falls into the race's
// class and which has not won since its earnings were last halved.

namespace zelq {

class RaceCard;

// Runner n (1-based); false outside the runner list and for a runner with
// no past run to walk (unless its earned money is exactly 4500 in a race
// below 1000万下, which needs no walk). Runs of the runner that are not
// loaded yet are loaded on the way.
bool IsKokyuUma(RaceCard& card, int n);

}  // namespace zelq
