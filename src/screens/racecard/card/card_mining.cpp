/*
 * Copies the time-type and match-type predictions into a card's runner rows and past runs. A past
 * run is read once, a negative value marking it as unread, while a runner row is read again at
 * each refresh. The whole-card refreshes loop over the row versions, which check the row before
 * they build the runner id. Only data changes here; no grid is redrawn.
 */
#include "screens/racecard/card/card_mining.h"

#include <string>

#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/race_row_parts.h"
#include "store/store_state.h"
#include "userdata/marks_state.h"
#include "userdata/mining_values.h"

namespace zelq {
namespace {

constexpr int kRunMiningFromRaceFlag = 77;  // [MAIN] WindowFlag

bool MiningRunLoaded(const OS_UD& run) { return run.OSStatus >= 1 && run.OSStatus <= 3; }

// The 18-character runner id of runner `row` of the card's race.
std::string CardMiningRunnerId(const RaceCard& card, int row) {
  // Indexes the runners without a check, so the row must have passed CardMiningRowValid. The id
  // ends in the row's horse number, not in the row number.
  const std::string id = RaceKeyToRaceId(card.raceKey, card.header.month + card.header.dayOfMonth);
  if (id.empty()) return id;
  return id + StrFormat("%2.2d", card.runners[static_cast<size_t>(row - 1)].OUUmaban);
}

bool CardMiningRowValid(const RaceCard& card, int row) {
  return row >= 1 && row <= card.runnerCount && row <= static_cast<int>(card.runners.size());
}

}  // namespace

void LoadRunMiningTime(OS_UD& run) {
  if (run.OSMiningTime >= 0 || run.OSMiningRank != 0 || !MiningRunLoaded(run)) return;
  int time = 0;
  int rank = 0;
  if (Store().MainWindow.WindowFlag.IsOn(kRunMiningFromRaceFlag)) {
    int diff = 0;
    GetDmMiningTime(race_row::RunRunnerId(run), &time, &diff, &rank);
  } else {
    GetMiningTime(RunRaceKey(run) + run.OSUmaban.str(), &time, &rank);
  }
  // The locals start at 0, so a lookup that leaves them alone still ends the unread state, and the
  // next call returns at once.
  run.OSMiningTime = time;
  run.OSMiningRank = rank;
}

void LoadRunTmScore(OS_UD& run) {
  if (run.OSTmScore >= 0 || run.OSTmRank != 0 || !MiningRunLoaded(run)) return;
  int score = 0;
  int gap = 0;
  int rank = 0;
  GetTmMiningScore(race_row::RunRunnerId(run), false, &score, &gap, &rank);
  run.OSTmScore = score;
  run.OSTmRank = static_cast<uint8_t>(rank);
}

void PastRunServices::LoadRunMining(const O_UD&, OS_UD& run) {
  LoadRunMiningTime(run);
  LoadRunTmScore(run);
}

void RefreshMiningRow(RaceCard& card, int row, bool updateSlot1) {
  if (!CardMiningRowValid(card, row)) return;
  O_UD& r = card.runners[static_cast<size_t>(row - 1)];
  int time = 0;
  int diff = 0;
  int rank = 0;
  // The kind belongs to the whole card, so a failed lookup for one runner leaves it as it was.
  if (GetDmMiningTime(CardMiningRunnerId(card, row), &time, &diff, &rank)) {
    card.miningKind = Marks().TimeMiningStamp;
  }
  r.OUMiningTime = time;
  r.OUMiningRank = static_cast<uint8_t>(rank);
  if (!updateSlot1 || Shared().DenmaMain.IndexNo[0] != 0) return;
  // A time of 0 must not pass for an index value of 0.
  r.OUIndexValue = time > 0 ? time : kNoIndexValue;
  r.OUIndexRank = static_cast<uint8_t>(rank);
  CardExtSlot& slot = card.indexes.ext[0];
  // The slot's table is indexed by the row itself, the runners by row - 1: row 3 is runners[2] but
  // values[3]. A slot not read yet is left alone.
  if (slot.read && row < static_cast<int>(slot.values.size())) {
    slot.values[static_cast<size_t>(row)] = time > 0 ? time : kNoIndexValue;
    slot.ranks[static_cast<size_t>(row)] = rank;
  }
}

void RefreshMining(RaceCard& card, bool updateSlot1) {
  for (int row = 1; row <= card.runnerCount; ++row) RefreshMiningRow(card, row, updateSlot1);
}

void RefreshTmScoreRow(RaceCard& card, int row) {
  if (!CardMiningRowValid(card, row)) return;
  O_UD& r = card.runners[static_cast<size_t>(row - 1)];
  int score = 0;
  int gap = 0;
  int rank = 0;
  if (GetTmMiningScore(CardMiningRunnerId(card, row), false, &score, &gap, &rank)) {
    card.tmMiningKind = Marks().MatchMiningStamp;
  }
  r.OUTmScore = score;
  r.OUTmRank = static_cast<uint8_t>(rank);
}

void RefreshTmScores(RaceCard& card) {
  for (int row = 1; row <= card.runnerCount; ++row) RefreshTmScoreRow(card, row);
}

}  // namespace zelq
