/*
 * Turns each row of the range into output about the neighbouring runs of the same horse. The row's
 * own 18-character id is built from its keys, the horse's ids are fetched through the source, and
 * the place of the own id among them is where the walk back or forward starts. That place is found
 * by binary search, so a source must deliver ascending ids; the store-backed one sorts them
 * itself. Mode 0 gathers a row's ids on one line, the other modes write a line per run.
 */
#include "screens/racelist/output/dlog_run_race_ids.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/str_format.h"
#include "foundation/uma_keys.h"

namespace zelq {
namespace {

bool CentralCourse(std::string_view runnerId) {
  if (runnerId.size() < 10) return false;
  const std::string_view code = PartOf(runnerId, race_id::Place);
  if (code[0] < '0' || code[0] > '9' || code[1] < '0' || code[1] > '9') return false;
  const int n = (code[0] - '0') * 10 + (code[1] - '0');
  return n >= 1 && n <= 10;
}

std::string Trimmed(std::string_view record) { return std::string(TrimBlanks(record)); }

}  // namespace

void StoreRunIdSource::LoadUmaRaceIndex(std::string_view horseKey, std::vector<std::string>& runnerIds) {
  runnerIds.clear();
  // A failed load leaves the list empty, so WriteRunRaceIds does not find the own id and passes
  // over the row.
  if (Vlm().LoadUmaRaceIndex(horseKey, runnerIds) < 0) runnerIds.clear();
  std::sort(runnerIds.begin(), runnerIds.end());
}

std::string StoreRunIdSource::GetRaceData(std::string_view raceId, std::string_view horseKey, int selector) {
  return Vlm().GetRaceData(raceId, horseKey, selector);
}

bool WriteRunRaceIds(const RaceIdListView& view, const RaceIdOptions& options, int direction, int n,
                     RunIdSource& source, ListOutputSink& sink, const std::function<void(size_t)>& step) {
  if (n < 1) return true;
  const bool previous = direction == 0;
  const int mode = options.someIdMode;
  std::vector<std::string> ids;
  for (size_t index : view.RangeRows()) {
    if (step) step(index);
    const OS_UD& row = (*view.rows)[index];
    const std::string horseKey = row.OSUma.UXCode.str();
    const std::string own = RaceKeyToRaceId(RunRunnerKey(row), row.OSMonth.str() + row.OSDay.str());
    source.LoadUmaRaceIndex(horseKey, ids);
    const auto at = std::lower_bound(ids.begin(), ids.end(), own);
    if (own.size() != 18 || at == ids.end() || *at != own) continue;
    const int p = static_cast<int>(at - ids.begin());
    const int count = static_cast<int>(ids.size());
    const int base = options.outThisId ? p : (previous ? p - 1 : p + 1);
    // The end is fixed before runs are filtered, so a run left out for its course still uses up
    // one of the n. With 5 ids, p 3 and n 2, the previous runs are 2 and 1, or 3, 2 and 1 with the
    // own race included.
    const int end = previous ? std::max(p - n, 0) : std::min(p + n, count - 1);
    const std::string umaCode = options.addUmaCode ? UmaIdForCsv(UmaKeyToKettoNum(horseKey)) : std::string();
    std::string joined;
    for (int q = base; previous ? q >= end : q <= end; q += previous ? -1 : 1) {
      const std::string& full = ids[static_cast<size_t>(q)];
      if (!options.outExRace && !CentralCourse(full)) continue;
      std::string id = options.noUmaban ? full.substr(0, 16) : full;
      if (!options.useNewId2) id = RaceIdToRaceKey(id);
      id = RaceIdForCsv(id);
      if (mode == 0) {
        if (!joined.empty()) joined += ",";
        joined += id;
        continue;
      }
      std::string line = id;
      if (mode >= 3) {
        // Selector 0 would fetch the race record instead, so a horse number outside 1-28 becomes
        // 1.
        int horse = full.size() >= 18 ? (full[16] - '0') * 10 + (full[17] - '0') : 0;
        if (horse <= 0 || horse > 28) horse = 1;
        line = Trimmed(source.GetRaceData(full, horseKey, horse));
        if (mode == 4 || mode == 6) line = Trimmed(source.GetRaceData(full, horseKey, 0)) + line;
      }
      // Counted from the first position walked: 0 is the own race when that is included, otherwise
      // the nearest run. Runs left out leave gaps in the numbers.
      const int s = std::abs(q - base);
      if (mode == 2) line = StrFormat("%1d,", s) + line;
      if (mode == 5 || mode == 6) line = (previous ? StrFormat("%2.2d", s) : StrFormat("%1d,", s)) + line;
      if (options.addUmaCode) {
        line = umaCode + (!previous || mode <= 2 ? "," : "") + line;
      }
      if (!sink.WriteLine(line)) return false;
    }
    if (mode == 0 && !joined.empty()) {
      if (!sink.WriteLine((options.addUmaCode ? umaCode + "," : std::string()) + joined)) return false;
    }
  }
  return true;
}

}  // namespace zelq
