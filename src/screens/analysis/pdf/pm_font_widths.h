#pragma once
// The Widths arrays of the proportional TrueType fonts as PDF text.

namespace zelq {

// Century, Century Bold, Arial, Arial Bold (ids 0..3); nullptr otherwise.
const char* PdfTrueTypeWidthsText(int id);

}  // namespace zelq
