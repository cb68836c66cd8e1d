#pragma once
// The display texts of external-index values, used by every screen that
// shows them. Value types: 0 and 1 integers, 2 hundredths, 3 tenths.

#include <cstdint>
#include <string>

namespace zelq {

// Type 0 or 1 the integer, 2 value / 100 as "%4.2f", 3 value / 10 as
// "%3.1f", any other type empty; right-aligned in `width` when it is 1-50.
std::string FormatExtIndexValue(int32_t value, int valueType, int width);
// A derived real value (an average) with one more decimal: types 0 and 1
// "%3.1f", 2 value / 100 as "%5.3f", 3 value / 10 as "%4.2f"; same width rule.
std::string FormatExtIndexFloat(int valueType, int width, double value);

}  // namespace zelq
