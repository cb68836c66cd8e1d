#pragma once
// Affiliation marks and the colours of frames, sexes, top-three ranks, pace
// indexes and ratios that the grids paint. Colours are $BBGGRR.
// Texts are code page 932; a string_view result points to static storage.

#include <cstdint>
#include <string_view>

#include "foundation/color.h"

namespace zelq {

// Affiliation codes: 0 none, 1 美浦, 2 栗東, 3 local, 4 foreign; above 4 as 0.
enum ShozokuCode : std::uint8_t {
  kShozokuNone = 0, kShozokuMiho = 1, kShozokuRitto = 2, kShozokuLocal = 3, kShozokuForeign = 4,
};
std::string_view ShozokuMark(std::uint8_t affiliation);  // (無) (美) (栗) [地] [外]
std::string_view ShozokuName(std::uint8_t affiliation);  // 不明 美浦 栗東 地方 外国
// The font colour of a jockey or trainer of that affiliation, from settings.
Color ShozokuColor(std::uint8_t affiliation);

// Frame (枠) colours: the frame's own colour, its text colour, its light tint.
Color WakuColor(std::uint8_t frame);
Color WakuFontColor(std::uint8_t frame);
Color WakuColorLight(std::uint8_t frame);

// Red for fillies and mares when that display option is on, else black.
Color SexFontColor(std::uint8_t sexCode);


// Ranks 1 to 3 in yellow, aqua and lime (paler in mode 2); other ranks get
// the given default.
Color Top3Color(std::uint8_t rank, Color fallback, std::uint8_t mode);
std::string_view Top3HtmlColor(std::uint8_t rank, std::string_view fallback);

// Colour of a pace-change index (in units, 50.0 for an even pace); below 1.0
// the default.
Color PciColor(Color fallback, float value);

// Sets the brush (or, near the reference, the font) colour by the ratio of
// `value` to `reference`; the other colour stays as the caller set it.
void SetRatioCellColors(Color& font, Color& brush, float value, float reference);

}  // namespace zelq
