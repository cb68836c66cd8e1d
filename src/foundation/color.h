#pragma once
// Colours as the settings file stores them: 24-bit values in blue-green-red
// byte order ($BBGGRR, so 0x0000FF is red and 0xFF0000 blue).

#include <cstdint>

namespace zelq {

using Color = std::uint32_t;

// A colour written #RRGGBB, in the stored byte order.
constexpr Color ColorFromRgb(std::uint32_t rrggbb) {
  return ((rrggbb & 0xFFu) << 16) | (rrggbb & 0xFF00u) | ((rrggbb >> 16) & 0xFFu);
}

}  // namespace zelq
