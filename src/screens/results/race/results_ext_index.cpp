/*
 * Supplies the external index values of the results grid and a report on how they were read. A
 * column number 1 to kResultExtIndexes picks a setting, which stands for either the mining figures
 * held in the runner or a definition loaded into the shared slot kResultExtSlot. The report calls
 * GetRunnerExtIndex for each runner, so it goes through the same reading path as other callers.
 */
#include "screens/results/race/results_ext_index.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/results/race/results_items.h"
#include "screens/results/race/results_settings.h"
#include "userdata/external_index_defs.h"
#include "userdata/external_index_reader.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

constexpr int kExtMiningValueType = 2;

bool ExtIsRunner(const S_SD& sd, int h) { return h >= 1 && h <= std::min<int>(sd.EntryCount, kResultSlots); }

}  // namespace

// Slots count from 0 and columns from 1, so slot 2 gives 3; an item with a negative slot falls
// back to column 1.
int ResultsIndexOfItem(int item) { return std::max(ExtIndexSlotOfItem(item), 0) + 1; }

int32_t GetRunnerExtIndex(const S_SD& sd, int h, int k, int* found, ResultExtIndexInfo* info) {
  *found = 0;
  info->title.clear();
  const ResultsState& st = ResultsSettings();
  if (k < 1 || k > kResultExtIndexes || !st.IsOn(results_flag::kExtIndexColumns)) return kExtIndexNone;
  const int n = st.IndexNo[static_cast<size_t>(k - 1)];
  const ExtIndexSlot& def = Marks().ExtIndexSlots[kResultExtSlot];
  // Settings from 1 up name definition n - 1, so 3 selects index 2; 0 or less means mining.
  if (n <= 0) {
    info->title = SJ(u8"マイニング");
    info->valueType = kExtMiningValueType;
  } else {
    // Loading the definition again would forget the race the slot holds.
    if (def.index != n - 1 && !SelectExtIndex(n - 1, kResultExtSlot)) return kExtIndexNone;
    info->title = std::string(TrimView(def.name));
    info->valueType = def.valueType;
  }
  // The title and value type are filled in before this test, so a call with h = 0 still learns
  // them although it returns kExtIndexNone.
  if (!ExtIsRunner(sd, h)) return kExtIndexNone;
  const SU_SD& r = sd.Runners[static_cast<size_t>(h - 1)];
  if (n <= 0) {
    *found = r.MiningRank;
    info->rankType = 1;
    return r.MiningTime;
  }
  int32_t compare = 0;
  int rank = 0;
  const int32_t value = ReadExtIndex(sd.HorseKey(h), sd.MonthText + sd.DayText,
                                     sd.EntryCount, kResultExtSlot, false, &compare, &rank);
  *found = rank;
  info->rankType = def.order;
  return value;
}

std::string ResultsExtIndexAccessReport(const S_SD& sd, int k, const SystemNameSource& system) {
  const ResultsState& st = ResultsSettings();
  // GetRunnerExtIndex refuses a column out of range, but the report moves it to the nearest valid
  // one, so 0 reports on column 1.
  k = std::clamp(k, 1, kResultExtIndexes);
  ExtIndexAccessRequest q;
  q.switchLine = SJ(u8"成績画面への外部指数表示指定：");
  q.indexLabel = SJ(u8"成績画面用外部指数[");
  q.indexNo = k;
  q.definition = st.IndexNo[static_cast<size_t>(k - 1)];
  q.switchOn = st.IsOn(results_flag::kExtIndexColumns);
  q.raceKey = sd.RaceKey();
  q.mmdd = sd.MonthText + sd.DayText;
  q.date6 = sd.Date6();
  // `sd` is captured by reference, so the list must be fetched while the caller's race still
  // exists; `k` is copied after the clamp.
  q.runners = [&sd, k] {
    std::vector<ExtIndexAccessRunner> out;
    for (int h = 1; h <= std::min<int>(sd.EntryCount, kResultSlots); ++h) {
      ExtIndexAccessRunner r;
      r.name = StripSpaces(sd.Runners[static_cast<size_t>(h - 1)].Horse.UXName.view(), 36);
      ResultExtIndexInfo info;
      r.value = GetRunnerExtIndex(sd, h, k, &r.rank, &info);
      r.valueType = info.valueType;
      out.push_back(std::move(r));
    }
    return out;
  };
  q.allReadHints = {SJ(u8"成績画面内に指数が表示されない場合には、メニューの設定や項目指定や他のタブもご確認下さい.")};
  if (k == 1) {
    q.allReadHints.push_back(
        SJ(u8"成績画面用の指数[1]～[4]は、正常に読み込めていれば、上りタブの右端の項目としても表示されます."));
  }
  return BuildExtIndexAccessReport(q, system);
}

}  // namespace zelq
