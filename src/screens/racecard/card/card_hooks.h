#pragma once
// CardHooks: what the race card's loader asks of the card's later pieces
// (indexes, odds, the tool bar, going and weather, side panels, the runner's
// history as of the race day, marks and comments entered before the draw).
// Every member has a neutral answer, so a card loads with none of them built;
// a piece that is built overrides its members and is installed with
// SetCardHooks.

#include <string>
#include <string_view>

#include "store/o_ud.h"

namespace zelq {

class RaceCard;

class CardHooks {
 public:
  virtual ~CardHooks() = default;

  // The horse record and past runs of a runner (its OUIndex.UXCode set),
  // rolled back to the race day ("yyyymmdd") unless `noReproduction`. The
  // neutral answer is the runner history of the store (card_runner_history.h)
  // against the card's header.
  virtual void LoadRunnerHistory(RaceCard& card, O_UD& runner, std::string_view date8,
                                 bool noReproduction);

  // The index column of the card is shown (then runner lines' mining values
  // or an external index fill it). Neutral: off.
  virtual bool IndexColumnOn(RaceCard&) { return false; }
  // The external index chosen for the column (0: data mining). Neutral: 0.
  virtual int SelectedExtIndex(RaceCard&) { return 0; }
  // Loads the chosen external index; false when its definition is unusable.
  virtual bool SelectExtIndex(RaceCard&, int) { return false; }
  // Index value of horse n of the external index; kNoIndexValue when none.
  virtual int32_t ReadExtIndex(RaceCard&, int) { return kNoIndexValue; }
  // The setting that ignores the mining values of the runner lines.
  virtual bool RunnerLineMiningOff() { return false; }
  // The mining time and rank stored for a runner (race key + horse number);
  // false when none.
  virtual bool GetMiningTime(std::string_view, int32_t*, int*) { return false; }
  // The runner's other index values (second mining slot and the rest).
  virtual void FillOtherIndexes(RaceCard&, O_UD&) {}

  // The steps after the rows: odds, going and weather, bet state, race marks
  // panel, course groups, lottery information, race comment line.
  virtual void AfterRows(RaceCard&) {}

  // "結果" ("レース結果", F9) of a normal card. The neutral answer opens the
  // results screen of the race through the screen registry.
  virtual void RaceResults(RaceCard& card);

  // The bet-ticket state of the card's tool bar again (bet tickets of its
  // race, or of any race, changed). Neutral: nothing to show.
  virtual void ReloadBetState(RaceCard&) {}

  // A function key whose command is not built into the card itself. The
  // neutral answer does nothing.
  virtual void FunctionKey(RaceCard& card, int code);
};

// The hooks a card uses; the neutral set until one is installed.
CardHooks& CurrentCardHooks();
// Installs hooks for every card (nullptr: the neutral set again). The caller
// keeps them alive.
void SetCardHooks(CardHooks* hooks);

}  // namespace zelq
