#pragma once
// The standard VGA colours by name ($BBGGRR), for the grids that paint in
// them.

#include "foundation/color.h"

namespace zelq::vga {

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kMaroon = 0x000080;
inline constexpr Color kGreen = 0x008000;
inline constexpr Color kOlive = 0x008080;
inline constexpr Color kNavy = 0x800000;
inline constexpr Color kPurple = 0x800080;
inline constexpr Color kTeal = 0x808000;
inline constexpr Color kGray = 0x808080;
inline constexpr Color kSilver = 0xC0C0C0;
inline constexpr Color kRed = 0x0000FF;
inline constexpr Color kLime = 0x00FF00;
inline constexpr Color kYellow = 0x00FFFF;
inline constexpr Color kBlue = 0xFF0000;
inline constexpr Color kFuchsia = 0xFF00FF;
inline constexpr Color kAqua = 0xFFFF00;
inline constexpr Color kWhite = 0xFFFFFF;

}  // namespace zelq::vga
