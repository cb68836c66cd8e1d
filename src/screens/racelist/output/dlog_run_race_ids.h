#pragma once
// "前 n 走のレースID出力(CSV形式)" and "後 n 走のレースID出力(CSV形式)": for
// each row of the aggregation range, the race ids (or the stored records) of
// up to n runs before or after the row's race in the horse's race history.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/output/dlog_race_id_output.h"

namespace zelq {

// The store's answers the n-run output needs.
class RunIdSource {
 public:
  virtual ~RunIdSource() = default;
  // TVLM.LoadUmaRaceIndex: the horse's 18-character runner ids, ascending.
  virtual void LoadUmaRaceIndex(std::string_view horseKey, std::vector<std::string>& runnerIds) = 0;
  // TVLM.GetRaceData: the race record (selector 0) or the runner record of
  // the horse number (1-28); empty when not stored.
  virtual std::string GetRaceData(std::string_view raceId, std::string_view horseKey, int selector) = 0;
};

class StoreRunIdSource : public RunIdSource {
 public:
  void LoadUmaRaceIndex(std::string_view horseKey, std::vector<std::string>& runnerIds) override;
  std::string GetRaceData(std::string_view raceId, std::string_view horseKey, int selector) override;
};

// WriteRunRaceIds: direction 0 previous runs, 1 next runs; n above 0.
// `step` is called with each row's list index (progress). False when a
// write failed.
bool WriteRunRaceIds(const RaceIdListView& view, const RaceIdOptions& options, int direction, int n,
                     RunIdSource& source, ListOutputSink& sink, const std::function<void(size_t)>& step = {});

}  // namespace zelq
