#pragma once
// The custom colours of the shared colour dialog, kept in "VLCOLORS.LST" of
// the program folder: 16 lines "ColorA=BBGGRR" to "ColorP=BBGGRR", each
// colour six upper-case hexadecimal digits in blue-green-red order as the
// settings file keeps colours; lines end with CR LF. A missing file, line or
// unreadable value leaves that colour white (FFFFFF); other lines are ignored.

#include <array>
#include <string>

#include "foundation/color.h"

namespace zelq {

inline constexpr int kCustomColorCount = 16;
using CustomColors = std::array<Color, kCustomColorCount>;

// "VLCOLORS.LST" in the program folder.
std::string CustomColorsPath();
CustomColors LoadCustomColors();
// Rewrites the file whole; false (shown) when it could not be written.
bool SaveCustomColors(const CustomColors& colors);

}  // namespace zelq
