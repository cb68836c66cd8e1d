#pragma once
// The pale bands of the summary grid: by aggregation kind and grid row (and,
// for a few kinds, the group's text) a row takes a band colour, so that
// related groups (the months of a season, the distance bands, the
// popularity bands) stand out. The summary grid paints them; the summary
// outputs use them as row colours and as the places of their rule lines.

#include <string_view>

#include "foundation/color.h"

namespace zelq {

// SumCellStyle: `colour` replaced by the band colour of the kind's row
// (rows from 1), left as it came in when the row has no band.
void SumCellStyle(int kind, int row, Color& colour, std::string_view groupText);
// SameStyleAsPrevRow: true for rows below 2, else when the bands of the row
// and the row above are equal (both taken from colour 0 and an empty text).
bool SameStyleAsPrevRow(int kind, int row);

}  // namespace zelq
