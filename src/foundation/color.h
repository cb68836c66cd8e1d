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

// The system's standard colours by their names.
namespace cl {
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kRed = 0x0000FF;
inline constexpr Color kBlue = 0xFF0000;
inline constexpr Color kGreen = 0x008000;
inline constexpr Color kLime = 0x00FF00;
inline constexpr Color kAqua = 0xFFFF00;
inline constexpr Color kYellow = 0x00FFFF;
inline constexpr Color kNavy = 0x800000;
inline constexpr Color kMaroon = 0x000080;
inline constexpr Color kSilver = 0xC0C0C0;
inline constexpr Color kGray = 0x808080;
}  // namespace cl

}  // namespace zelq
