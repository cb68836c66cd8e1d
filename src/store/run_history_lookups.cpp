// Where a run stands in its horse's race history: the rest before it, the
// runs since the last layoff and its place in the career.
#include <algorithm>
#include <vector>

#include "store/store_state.h"
#include "foundation/day_numbers.h"
#include "foundation/layoff_weeks.h"
#include "foundation/race_keys.h"
#include "store/race_lookups_part.h"

namespace zelq {
namespace {

// The horse's runner ids in ascending order and the place of the run among
// them; -1 when the run is not a valid runner id or not in the history.
int PlaceInHistory(std::string_view horseKey, std::string_view runnerId,
                   std::vector<std::string>& ids) {
  if (!IsRaceId(runnerId) || runnerId.size() != 18) return -1;
  if (Store().LoadUmaRaceIndex(horseKey, ids) < 0) return -1;
  std::sort(ids.begin(), ids.end());
  const auto it = std::find(ids.begin(), ids.end(), runnerId);
  return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
}

}  // namespace

int RaceLookupsPart::GetRestWeeks(std::string_view horseKey, std::string_view runnerId) {
  std::vector<std::string> ids;
  const int p = PlaceInHistory(horseKey, runnerId, ids);
  if (p <= 0) return p;
  const std::string& previous = ids[static_cast<size_t>(p - 1)];
  if (!IsRaceId(previous)) return -1;
  return (DateNumAt3(runnerId) - DateNumAt3(previous) + 2) / 7;
}

int RaceLookupsPart::GetRunsSinceRest(std::string_view horseKey, std::string_view runnerId) {
  std::vector<std::string> ids;
  const int p = PlaceInHistory(horseKey, runnerId, ids);
  if (p <= 0) return p;
  int d = DateNumAt3(runnerId);
  if (d <= 0) return -1;
  const int layoff = LayoffWeeks();
  int count = 0;
  for (int i = p - 1; i >= 0; --i) {
    const std::string& id = ids[static_cast<size_t>(i)];
    const int before = IsRaceId(id) ? DateNumAt3(id) : 0;
    if (before == 0 || before > d) return -1;
    if ((d - before + 2) / 7 >= layoff) return count + 1;
    ++count;
    d = before;
  }
  return -1;
}

int RaceLookupsPart::GetCareerRunNo(std::string_view horseKey, std::string_view runnerId, int mode) {
  std::vector<std::string> ids;
  const int p = PlaceInHistory(horseKey, runnerId, ids);
  if (p < 0) return -1;
  if (mode == 0) return p + 1;
  if (mode == 1) return static_cast<int>(ids.size()) - p;
  return -1;
}

}  // namespace zelq
