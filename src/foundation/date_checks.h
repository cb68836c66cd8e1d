#pragma once
// Validity tests of the two date texts that travel through the system.

#include <string_view>

namespace zelq {

// True for a "yymmdd" date: the text trimmed has six bytes, its first byte
// is not a blank, its third is "0" or "1" and bytes 3-4 give a month 1 to 12.
// The year and the day are not tested.
bool IsDate6(std::string_view text);

// True for a "yyyymmdd" date: exactly eight bytes, a year 1800 to 3000, a
// month 1 to 12 and a day 1 to 31 (each under StrToIntZ).
bool IsDate8(std::string_view text);

}  // namespace zelq
