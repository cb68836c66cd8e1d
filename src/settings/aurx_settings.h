#pragma once
// The settings of the race-history index check dialog (TfmAURX), section
// [AURX] of "ZELQ.INI": the base address of the server that holds the
// repair files ("RepairServer", the maker's second download server by
// default) and the dialog's "拡大" switch ("Large", 0 or 1).

#include <string>

#include "app/tvlm.h"
#include "foundation/system_links.h"

namespace zelq {

struct AurxState : StatePart {
  std::string RepairServer = kMakerDownloadServer2;
  int Large = 0;
};

inline AurxState& AurxSettings() { return Vlm().Part<AurxState>(); }

}  // namespace zelq
