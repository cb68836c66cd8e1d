#pragma once
// The card analysis's outputs of one block per check type (WriteByCheckType):
// the text kinds 4, 5, 7, the HTML kinds 104, 105, 107 and the screen image
// of each type (kind 120). Each type of the loaded runners' horses is
// extracted on its own and its block written; the runners then come back.

#include <functional>
#include <string>
#include <vector>

#include "screens/analysis/card_analysis/aden_extract.h"
#include "screens/analysis/card_analysis/aden_list_outputs.h"
#include "screens/analysis/card_analysis/aden_screen_image.h"
#include "screens/analysis/card_analysis/aden_analysis.h"

namespace zelq {

// The screen image of the rows on show (kind 120), as the window writes it.
using AdenTypeImage = std::function<std::string(const CardAnalysis&)>;
// The whole-list HTML image of the screen's columns and page, its heading's
// extraction title and its results line those of each type's rows.
AdenTypeImage AdenTypeScreenImage(std::vector<int> columns, AdenImagePage page, AdenImageOptions o);

// The bytes of the file: for each check type 0 to 35 that a loaded runner
// has, in ascending order, condition 900 + type is extracted afresh from all
// runners (whatever mode the screen's buttons show, so no block narrows or
// adds to the one before) and, when rows result, its block follows in the
// kind's block layout, the results line of the layouts that carry one being
// that type's. Afterwards every runner is shown again ("解除").
std::string AdenByCheckType(CardAnalysis& a, int kind, const AdenListOptions& o,
                            const AdenEngineEnv& env, const AdenTypeImage& image);

}  // namespace zelq
