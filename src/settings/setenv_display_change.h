#pragma once
// Which edits of the settings dialog change how the open screens look
// (ChangedDisplay) and which change the set of horse marks in use
// (ChangedUmaMarkUse): each compares the working copy with the stored value
// before the apply stores it.

#include "app/tvlm.h"
#include "settings/setenv_work.h"

namespace zelq {

// Font size, cell size, profit colours, corrected-time colouring, background
// colours 1 and 2 (not 3), check-type marks and colours, light-blue check
// horses, horse-mark colours 1-8 and titles 2-8, check jockey and trainer
// colouring, jockey/trainer base data, foreign-jockey initials, comment
// font, female sex-age colour, racing viewer, check-sire colouring of
// broodmares, the time-series abnormal-value options and values, the index
// numbers and switches of the results window, race card and horse data,
// date and time formats, the four-year-old demotion test, the rest-period
// weeks, the enlarged main-window buttons and the enlargement percent.
bool DisplaySettingsDiffer(const SettingsWork& w, TVLM& v);

// The in-use flag of any of horse marks 2 to 8.
bool UmaMarkUseDiffers(const SettingsWork& w, const TVLM& v);

}  // namespace zelq
