// The horse data of the race list's rows.
#include "screens/racelist/dlog_horse_data_read.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/tvlm.h"
#include "foundation/day_numbers.h"
#include "foundation/layoff_weeks.h"
#include "foundation/race_keys.h"
#include "foundation/uma_keys.h"
#include "screens/racelist/dlog_group_openers.h"
#include "store/uma_index_entry.h"

namespace zelq {

namespace {

constexpr size_t kHorseKeyLength = 8;
// OSKankaku of a run missing from the history and of a debut.
constexpr int32_t kNotInHistory = -992, kDebut = -991;
// Stands in the previous and next race id of a row when the history has no such neighbour.
const std::string kNoRaceId(18, ' ');

std::string RowHorseKey(const OS_UD& row) { return std::string(row.OSUma.UXCode.view().substr(0, kHorseKeyLength)); }

}  // namespace

void AddUmaGroupEntry(RaceSearch& s, std::string_view horseKey, int sexCode) {
  TVLM& v = Vlm();
  UmaIndexEntry found;
  InitUmaIndexEntry(found, horseKey, static_cast<uint8_t>(sexCode));
  if (v.FindHorseByPedigreeNo(found) < 0) return;
  std::string record;
  v.ReadUmaRecord(found, record);
  if (s.ListMode == 3) return;
  TUList entry;
  if (GroupEntryFromHorseRecord(record, found, entry)) s.UmaGroup.push_back(std::move(entry));
}

namespace {

// The horse's race ids, sorted; false when its history cannot be read.
bool LoadSortedHistory(std::string_view horseKey, std::vector<std::string>& history) {
  history.clear();
  if (Vlm().LoadUmaRaceIndex(horseKey, history) < 0) return false;
  // A race id begins with its date, so plain text order puts the oldest run first; the career
  // numbers and neighbours below rely on that.
  std::sort(history.begin(), history.end());
  return true;
}

// The career fields from the horse's sorted history (null: not readable).
void FillRunCareerFrom(OS_UD& row, const std::vector<std::string>* sorted) {
  row.OSKankaku = 0;
  row.OSRunsSinceRest = 0;
  row.OSRunCount = 0;
  const std::string id = RaceKeyToRaceId(RunRunnerKey(row), row.OSMonth.str() + row.OSDay.str());
  if (!IsRaceId(id) || sorted == nullptr) return;
  const std::vector<std::string>& history = *sorted;
  // The count is held in a byte and stops at 255.
  row.OSRunCount = static_cast<uint8_t>(std::min<size_t>(history.size(), 255));
  const auto at = std::find(history.begin(), history.end(), id);
  const int a = at == history.end() ? -1 : static_cast<int>(at - history.begin());
  // Counted from 1: the third run in the history has a = 2 and gets 3, a run not found gets 0.
  row.OSCareerRunNo = static_cast<uint8_t>(std::clamp(a + 1, 0, 255));
  row.OSPrevRaceId = kNoRaceId;
  row.OSNextRaceId = kNoRaceId;
  if (a < 0) {
    row.OSKankaku = kNotInHistory;
    return;
  }
  if (a == 0) row.OSKankaku = kDebut;
  if (a > 0 && IsRaceId(history[static_cast<size_t>(a - 1)])) row.OSPrevRaceId = history[static_cast<size_t>(a - 1)];
  if (a + 1 < static_cast<int>(history.size()) && IsRaceId(history[static_cast<size_t>(a + 1)])) {
    row.OSNextRaceId = history[static_cast<size_t>(a + 1)];
  }
  if (a == 0) return;
  // Back from the run before towards the debut while no gap reaches the layoff.
  int d = DateNumYymmdd(RunDate6(row));
  int count = 0;
  const int layoff = LayoffWeeks();
  // When the walk reaches the debut without meeting a layoff, OSRunsSinceRest keeps the 0 set at
  // the start.
  for (int k = a - 1; k >= 0; --k) {
    const std::string& e = history[static_cast<size_t>(k)];
    // Entries without a valid id or date are passed over without being counted.
    if (!IsRaceId(e)) continue;
    const int day = DateNumAt3(e);
    if (day <= 0) continue;
    if (day > d) return;
    // Adding 2 lets five days beyond whole weeks count as a further week: 11 days give 13 / 7 = 1,
    // 12 days give 14 / 7 = 2.
    if ((d - day + 2) / 7 < layoff) {
      ++count;
      // The next gap is measured from this earlier run, so it is each single gap that is held
      // against the layoff and not the whole span.
      d = day;
      continue;
    }
    // The 1 added is the row's own run: two short gaps before the layoff make it the third run
    // since the rest.
    row.OSRunsSinceRest = static_cast<uint16_t>(count + 1);
    return;
  }
}

}  // namespace

void FillRunCareer(OS_UD& row) {
  std::vector<std::string> history;
  const bool read = LoadSortedHistory(RowHorseKey(row), history);
  FillRunCareerFrom(row, read ? &history : nullptr);
}

bool ReadUmaData(RaceSearch& s, const std::function<bool(int, int)>& stop) {
  if (s.ListMode != 3) s.ClearUmaGroup();
  s.SortUmaGroup();
  // Sorting pairs of horse key and row number brings a horse's rows together while s.Rows keeps
  // its order.
  std::vector<std::pair<std::string, size_t>> byKey;
  byKey.reserve(s.Rows.size());
  for (size_t i = 0; i < s.Rows.size(); ++i) byKey.emplace_back(RowHorseKey(s.Rows[i]), i);
  std::stable_sort(byKey.begin(), byKey.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  if (byKey.empty()) return s.GroupLoaded;
  s.GroupLoaded = true;
  // Each horse's history is read once for all its rows.
  std::vector<std::string> history;
  bool historyRead = false;
  for (size_t i = 0; i < byKey.size(); ++i) {
    const bool newHorse = i == 0 || byKey[i].first != byKey[i - 1].first;
    OS_UD& row = s.Rows[byKey[i].second];
    bool stopped = false;
    // Three rows of one horse cause one record read, one history read and one poll.
    if (newHorse) {
      AddUmaGroupEntry(s, byKey[i].first, row.OSSexCD);
      historyRead = LoadSortedHistory(byKey[i].first, history);
      // The numbers passed are the place among the sorted rows and the number of rows.
      stopped = stop && stop(static_cast<int>(i) + 1, static_cast<int>(byKey.size()));
    }
    // Comes before the stop is obeyed, so the row at which the reading ends still gets its career
    // fields.
    FillRunCareerFrom(row, historyRead ? &history : nullptr);
    if (stopped) break;
  }
  // New entries were appended at the end, so the group is sorted again, after a stop as well.
  s.SortUmaGroup();
  return s.GroupLoaded;
}

void EnsureRowHorseData(RaceSearch& s, OS_UD& row) {
  const std::string key = RowHorseKey(row);
  if (!IsUmaKey(key) || s.FindLastOfKey(key) >= 0) return;
  const size_t before = s.UmaGroup.size();
  AddUmaGroupEntry(s, key, row.OSSexCD);
  // AddUmaGroupEntry reports nothing back; a grown group is the sign that an entry was added.
  if (s.UmaGroup.size() > before) {
    // Into its place: the group stays sorted without a sort per row.
    const auto last = std::prev(s.UmaGroup.end());
    const auto at = std::upper_bound(s.UmaGroup.begin(), last, key,
                                     [](std::string_view k, const TUList& e) { return k < e.Key(); });
    // Moves the new last entry to the place found: with keys A, C, D and a new B the search stops
    // at C and the rotation gives A, B, C, D. The group must have been sorted before.
    std::rotate(at, last, s.UmaGroup.end());
  }
  s.GroupLoaded = true;
  FillRunCareer(row);
}

}  // namespace zelq
