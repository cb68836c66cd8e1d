#pragma once
// The amount lines of the prize-money dialog ("入着賞金"): places 1-3 give
// the main prize and the added prize, places 4 and 5 the main prize only.

#include <array>
#include <cstdint>
#include <string>

namespace zelq {

// `prize`: places 1-5 in 10,000 yen; `added`: places 1-3 in yen.
// Places 1-3: "%7d万円 / %6.2f万円" (the added prize / 10000, the width a
// minimum); places 4-5: "%7d万円".
std::array<std::string, 5> PrizeMoneyLines(const std::array<int64_t, 5>& prize,
                                           const std::array<int64_t, 3>& added);

}  // namespace zelq
