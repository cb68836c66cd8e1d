#pragma once
// How numbers and colours are written into a PDF content stream.

#include <string>

#include "foundation/color.h"

namespace zelq {

// Rounded to two decimals (halves away from zero) and written in the
// shortest plain form: 12.345 -> "12.35", 100.0 -> "100", -3.0 -> "-3".
std::string PdfNumberText(double v);

// The red, green and blue parts of a $BBGGRR colour, each / 255 in the
// number form above, separated by blanks (orange -> "1 0.5 0").
std::string PdfColorText(Color c);

}  // namespace zelq
