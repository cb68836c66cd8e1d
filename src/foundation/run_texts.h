#pragma once
// Texts and colours of a run's numbers: finishing position, weight carried
// (tenths of a kilogram, with the apprentice mark 0 none, 1 ☆, 2 △, 3 ▲), sex
// and age, three-digit values, signed amounts and grid rows. Colours are
// $BBGGRR. Texts are code page 932.

#include <cstdint>
#include <string>

#include "foundation/color.h"

namespace zelq {

// "%2d"; "--" for position 0 and for a scratched or excluded runner (1-3).
std::string FinishPosText(int position, int abnormality);
// "57.5" for a weight with a fraction, "55△" with an apprentice mark, " 55 "
// without; " 未 " when no weight is known.
std::string KinryoText(int tenthsKg, int apprentice);
// "牡3 ", "牝10"; "? " in place of an age below 2.
std::string SexAgeText(std::uint8_t sex, int age);
// "%3d"; "---" (" --" in the Sp form) for 0 and for 999 or more.
std::string Int3Text(int value);
std::string Int3TextSp(int value);

// Colour of a signed amount by the user's scheme for plus and minus; a zero
// counts as plus when `zeroIsPlus`, else it is black.
Color PlusMinusColor(bool zeroIsPlus, int amount);
// Background of grid rows: the alternate-row colour or the normal one.
Color GridBgColor(bool alternate);

}  // namespace zelq
