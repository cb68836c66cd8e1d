#pragma once
// MarkState: what the mark, external-index and mining routines keep for the
// run, a part of the application state reached with Marks().

#include <array>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "userdata/external_index_defs.h"

namespace zelq {

struct MarkState : StatePart {
  // Lines of "ExtIndex.LST", and whether the file could not be read (it is
  // then kept as it is).
  std::vector<std::string> ExtIndexList;
  bool ExtIndexListUnreadable = false;
  std::array<ExtIndexSlot, kExtIndexSlots> ExtIndexSlots;
  // Data kind and make date ("k" + "yyyymmdd") of the time-type and
  // match-type mining records read last.
  std::string TimeMiningStamp, MatchMiningStamp;
};

inline MarkState& Marks() { return Vlm().Part<MarkState>(); }

}  // namespace zelq
