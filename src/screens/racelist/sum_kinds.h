#pragma once
// The aggregation kinds of the race list (0 the list, 1-155 a grouping):
// their captions, their families and the grouping routine of each kind that
// is built. A grouping routine walks the aggregation range in list order and
// adds each row that passes the filters to the group of its key.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/horse_group.h"
#include "screens/racelist/sum_filters.h"
#include "screens/racelist/sum_group.h"
#include "screens/racelist/sum_loaded.h"
#include "screens/racelist/sum_ranges.h"

namespace zelq {

inline constexpr int kSumKindCount = 156;  // 0..155

// The short caption of a kind ("騎手"); empty outside 0-155.
std::string_view SumKindCaption(int kind);

// Families of kinds.
bool IsOpenSumKind(int kind);            // named groups: minimum race count, re-sorting
bool SumKindNeedsHorseData(int kind);
bool SumKindNeedsPrevRuns(int kind);
bool SumKindShowsPrevTrack(int kind);    // the "前走" track buttons
bool SumKindDragsName(int kind);         // a group name may be dragged out

// The help topic of the summary view showing the kind.
int SumHelpTopic(int kind);

// What a grouping routine reads.
struct SumBuildInput {
  const std::vector<OS_UD>* rows = nullptr;
  // The previous-run list, parallel to the rows; null until it is read.
  const std::vector<OS_UD>* prevRuns = nullptr;
  int first = 0, last = -1;
  SumFilters filters;
  SumFilterContext ctx;
  SumRanges ranges;
  int ninkiTrend = 0;  // the trend selector's item, -1 none
  bool meetingAreaByPlan = false;  // "表裏開催の判定基準": "事前の日程に準拠した区分"
  // Set for the drill-down's membership test (RowInSumGroup): where a
  // kind's rule and its drill-down part, the rule tests this flag beside
  // the grouping's condition.
  bool membership = false;
  int listMode = 0;                // 6: the interval list, whose previous-run list holds starting races
  bool useStartRace = false;       // "起走レースを反映する"
  // The previous-run kinds: what the list holds (1 previous, 2 next runs),
  // the list mode (6 interval lists) and the layoff boundaries in weeks.
  int prevRunMode = 0;
  int layoffWeeks = 10, longLayoffWeeks = 26;
  // The horse data read by "馬データ読込" (or the horse group); null when none.
  const HorseGroup* horses = nullptr;
  bool raceOwnersLoaded = false;  // the rows hold their race-time owners
  // The external index, work data and word list loaded into the list;
  // null when none.
  const SumLoadedData* loaded = nullptr;
  // The panel message of a kind that finds its data missing; may be null.
  std::string* message = nullptr;
};

// Row `index` of the input's rows, or null outside them.
inline const OS_UD* SumRowAt(const SumBuildInput& in, int index) {
  if (in.rows == nullptr || index < 0 || index >= static_cast<int>(in.rows->size())) return nullptr;
  return &(*in.rows)[static_cast<size_t>(index)];
}

// True when the kind has its grouping routine here.
bool SumKindBuilt(int kind);
// The key of a row for the on-demand kinds keyed by one row alone (1, 2);
// nullopt for other kinds. The drill-down into a group uses the same key.
std::optional<std::string> SumRowKey(int kind, const OS_UD& row);
// Runs the kind's grouping routine into `groups` (which it expects empty);
// false when the kind is not built.
bool BuildSumKindGroups(int kind, const SumBuildInput& in, SumGroups& groups);

// Linear search by exact key text (and second key text); -1 when absent.
int FindSumGroup(const SumGroups& groups, std::string_view key);
int FindSumGroupByKeys(const SumGroups& groups, std::string_view key, std::string_view key2);

}  // namespace zelq
