#pragma once
// The codes of the values built on a horse's siblings, which the horse
// search and the offspring list ask for by number: 99 the key list, 100 the
// main-prize sum, 101 the average, 150 and 151 their sort keys, 50 a
// sibling's sort key.

namespace zelq::suma {

enum SiblingValueCode : int {
  kSiblingSortKey = 50,
  kSiblingKeys = 99,
  kSiblingPrizeSum = 100,
  kSiblingPrizeAverage = 101,
  kSiblingPrizeSumKey = 150,
  kSiblingPrizeAverageKey = 151,
};

}  // namespace zelq::suma
