#pragma once
// Column layout lists: fixed arrays of n+1 item numbers, ended early by the
// end mark 0xFF (byte lists) or 0xFFFF (word lists). Callers take the result
// plus 1 as the number of grid columns.

#include <cstdint>
#include <span>

namespace zelq {

// The index of the last entry before the first 0xFF among entries 0..n: -1
// when entry 0 is the end mark or n is negative, n when none of the entries
// is. Entries beyond the list are never read (n is cut to its last index).
int IndexOfFF(std::span<const uint8_t> list, int n);
// The same over 16-bit entries with the end mark 0xFFFF.
int IndexOfFFFF(std::span<const uint16_t> list, int n);

}  // namespace zelq
