// The frame of the horse-data, check-list and mark kinds.
#include "screens/racelist/dlog_sum_horse_frame.h"

namespace zelq {

// Summing through AddRowToSum into a throwaway tally leaves out runs that did not start but keeps
// the copies of a run.
int64_t OwnerSharePrize(const SumBuildInput& in) {
  if (in.rows == nullptr) return 0;
  TDLDosu all;
  const int end = std::min(in.last, static_cast<int>(in.rows->size()) - 1);
  for (int i = std::max(in.first, 0); i <= end; ++i) AddRowToSum(all, (*in.rows)[static_cast<size_t>(i)], in.ctx.tally);
  return all.prize;
}

SumRowGroups RowGroupsOfHits(const HorseScale& scale, const HorseHits& hits) {
  SumRowGroups r;
  if (scale.none) return r;
  for (const HorseHit& h : hits.at) {
    if (h.number >= 0) {
      // A position outside the scale is dropped, as HorseScaleGroups::Resolve does.
      if (h.number >= static_cast<int>(scale.captions.size())) continue;
      r.numbers.push_back(h.number);
      r.keys.push_back(scale.captions[static_cast<size_t>(h.number)]);
      r.keyNums.push_back(scale.keyNums[static_cast<size_t>(h.number)]);
    } else {
      r.keys.push_back(h.key);
      r.keyNums.push_back(h.keyNum);
    }
  }
  // Only `numbers` is sorted; `keys` and `keyNums` stay in hit order, so equal indexes need not
  // mean the same group.
  std::sort(r.numbers.begin(), r.numbers.end());
  return r;
}

}  // namespace zelq
