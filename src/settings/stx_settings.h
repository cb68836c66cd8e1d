#pragma once
// The setting of "基準タイム処理": whether the dialog is enlarged ("拡大"),
// [MAIN_WINDOW] DSTXLarge, 1 on, 0 off; read when the dialog is made and
// written back when it closes.

#include "app/tvlm.h"

namespace zelq {

struct StxDialogState : StatePart {
  int DSTXLarge = 0;
};

inline StxDialogState& StxDialogSettings() { return Vlm().Part<StxDialogState>(); }

}  // namespace zelq
