#pragma once
// The lasting settings of the race search dialogs, [MAIN_WINDOW] of
// "ZELQ.INI": the condition dialog's open panel ("SrDlogPanel") and the
// "拡大" switch of the condition, period and search range dialogs
// ("SrDlogLarge", "EntDateRLarge", "DlogS1Large"; 1 on, 0 off). Each dialog
// reads its switch when made and writes it back when it closes.

#include "app/tvlm.h"

namespace zelq {

struct RaceDialogState : StatePart {
  int SrDlogPanel = 0;
  int SrDlogLarge = 0;
  int EntDateRLarge = 0;
  int DlogS1Large = 0;
};

inline RaceDialogState& RaceDialogSettings() { return Vlm().Part<RaceDialogState>(); }

}  // namespace zelq
