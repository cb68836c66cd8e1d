#pragma once
// The fixed texts of the card analysis window: its function keys and the
// controls that need a drawn race of a race day.

#include <string>
#include <vector>

#include "screens/analysis/card_analysis/aden_analysis.h"

namespace zelq {

// The 24 labels of the function-key guide (F1-F12, Shift+F1-F12).
std::vector<std::string> AdenFKeyLabels();

// The object names of the controls a load disables for sources that have
// no drawn race of a race day (special registrations and virtual cards).
const std::vector<const char*>& AdenDayOnlyControls();
bool AdenDayControlsEnabled(int cardSource);

}  // namespace zelq
