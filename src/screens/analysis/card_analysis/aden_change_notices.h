#pragma once
// The change notices of the card analysis (CardAnalysis::ApplyJockeyChanges
// and ApplyCourseChanges, aden_change_notices.cpp).

#include "store/kc_record.h"

namespace zelq {

// The jockey record of a change to a jockey not named yet: code 0, " (未定)".
KCRecord AdenUndecidedJockey();

}  // namespace zelq
