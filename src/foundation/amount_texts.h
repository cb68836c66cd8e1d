#pragma once
// Money amounts as short texts in 万 (10^4), 億 (10^8) and 兆 (10^12) units,
// for payout and balance columns. Texts are code page 932.

#include <cstdint>
#include <string>
#include <string_view>

namespace zelq {

// A yen amount as a fixed-width text (nine columns for the usual amounts).
// Each step rounds to the nearest whole number, a tie going to the even one:
//   up to 9999 yen           "%9d" of the amount           ("     9999")
//   below 100万 (rounded)    "  %2d万%1d千" in thousands   ("   1万2千")
//                            or "%7d万" on a whole 万       ("      2万")
//   100万 to 9999万          "%7d万"
//   up to 999999万           "%2d億%1d千万" or "%7d億"      (" 1億2千万")
//   from 100億 (in 億)       "%7d億", "%2d兆%1d千億" or "%7d兆"
std::string AmountToUnitText(int64_t yen);

// An amount given in units of 100 yen as text and the colour to draw it in
// ($BBGGRR). Nothing (empty, black) unless the amount is above 0.5; below
// 10万: "%6d" of the yen amount followed by `suffix`, in red; below 10億:
// "%6d万", in blue; below 10万億: "%6d億", black; beyond: "%6d兆", black.
std::string AmountToManText(std::string_view suffix, uint32_t& colour, double hundredYen);

}  // namespace zelq
