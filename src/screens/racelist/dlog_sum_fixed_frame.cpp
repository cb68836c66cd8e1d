// The frame of the fixed-scale kinds.
#include "screens/racelist/dlog_sum_fixed_frame.h"

#include "foundation/number_parse.h"

namespace zelq {

// Helpers shared by the fixed-scale kinds: they append the groups whose positions serve as group
// numbers, test for a central race, and fetch the filtered previous run.
void AddFixedGroups(const std::vector<std::string>& captions, SumGroups& groups) {
  for (const std::string& c : captions) groups.emplace_back().key = c;
}

bool SumCentralRace(const OS_UD& row) {
  const int place = StrToIntZ(row.OSJyoCD.view());
  return place >= 1 && place <= 10;
}

const OS_UD* SumPrevEntry(const SumBuildInput& in, int i) {
  // The row index doubles as the index into prevRuns; a list too short gives null.
  if (in.prevRuns == nullptr || i < 0 || i >= static_cast<int>(in.prevRuns->size())) return nullptr;
  const OS_UD& prev = (*in.prevRuns)[static_cast<size_t>(i)];
  if (prev.OSStatus != kRunLoaded || !RowPassesPrevTdsFilter(in.filters, prev)) return nullptr;
  return &prev;
}

}  // namespace zelq
