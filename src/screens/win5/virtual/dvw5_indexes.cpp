// The mining and external-index values of the virtual WIN5 screen's legs:
// the runner's time-mining rank and difference (from its SE record, else
// the race's DM record), the match-type mining score's rank and gap, and
// the external index of the results screen's first index item.
#include <algorithm>

#include "foundation/str_format.h"
#include "screens/raceday/dden_race_table.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "screens/win5/list/win5_cells.h"
#include "userdata/external_index_defs.h"
#include "userdata/external_index_reader.h"
#include "userdata/marks_state.h"
#include "userdata/mining_values.h"

namespace zelq {

int Dvw5Screen::SelectLegExtIndex() {
  // The first external-index item of the results screen names the index.
  constexpr int kFirstIndexItem = 107;
  if (!Win5LoadItemExtIndex(kFirstIndexItem)) return -1;
  return Marks().ExtIndexSlots[0].order;
}

void Dvw5Screen::LoadLegIndexes(int leg, int extMode) {
  const RaceTable* row = LegRow(leg);
  const size_t i = static_cast<size_t>(leg);
  MiningRank[i] = {};
  MiningDiff[i] = {};
  TaisenRank[i] = {};
  TaisenDiff[i] = {};
  ExtIndexRank[i] = {};
  ExtIndexDiff[i] = {};
  if (row == nullptr) return;
  const std::string key = row->RaceKey.substr(0, 8);
  const std::string raceId = row->RaceId();
  const std::string mmdd = DayDate.size() == 8 ? DayDate.substr(4, 4) : std::string();
  const int runners = row->EntryCount;
  for (int h = 1; h <= std::min(runners, 18); ++h) {
    const size_t j = static_cast<size_t>(h);
    const std::string horse = StrFormat("%2.2d", h);
    int time = 0, rank = 0, diff = 0;
    GetMiningTimeDiff(key + horse, runners, &time, &rank, &diff);
    if (rank == 0) GetDmMiningTime(raceId + horse, &time, &diff, &rank);
    MiningRank[i][j] = static_cast<uint8_t>(std::clamp(rank, 0, 255));
    MiningDiff[i][j] = diff;
    int score = 0, gap = 0;
    rank = 0;
    GetTmMiningScore(raceId + horse, true, &score, &gap, &rank);
    TaisenRank[i][j] = static_cast<uint8_t>(std::clamp(rank, 0, 255));
    TaisenDiff[i][j] = gap;
    if (extMode < 0) continue;
    int32_t best = kExtIndexNone;
    rank = 0;
    const int32_t v = ReadExtIndex(key + horse, mmdd, runners, 0, false, &best, &rank);
    ExtIndexRank[i][j] = static_cast<uint8_t>(std::clamp(rank, 0, 255));
    const bool known = v != kExtIndexNone && v != kExtIndexMissing && best != kExtIndexNone;
    if (rank == 0 || !known || (extMode == 2 && v == 0)) {
      ExtIndexDiff[i][j] = kExtIndexNone;
    } else {
      ExtIndexDiff[i][j] = extMode == 0 ? best - v : v - best;
    }
  }
}

}  // namespace zelq
