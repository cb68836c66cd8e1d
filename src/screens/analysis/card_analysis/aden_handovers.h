#pragma once
// What the card analysis hands to other screens from its shown rows: the
// lines of the horse search and the training list (a horse key and the
// runner's race and riding), and the shown horses' names for the
// clipboard.

#include <string>
#include <vector>

#include "screens/analysis/card_analysis/aden_analysis.h"

namespace zelq {

// SendRowsToList's lines for grid rows first..last (either order): the
// horse key and the runner's text, for the runners whose horse part is
// loaded. On a special-registration screen a horse already listed gets
// " ▼ " and the new text behind its line.
std::vector<std::string> AdenHandOverLines(const CardAnalysis& a, int first, int last);

// mmClipAllNameClick's text: the shown loaded runners' names, one a line;
// empty when there is none.
std::string AdenAllNamesText(const CardAnalysis& a);

}  // namespace zelq
