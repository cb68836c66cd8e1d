/*
 * Paints a runner column in two passes, the inherited cell first and the screen colours over it,
 * and tests whether a runner has a training video.
 */
#include "screens/racecard/card/card_runner_item_cells.h"

#include "app/tvlm.h"
#include "foundation/year_window.h"
#include "screens/racecard/card/card_items_hooks.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

void RunnerItemCells::Cell(RaceCard& card, const CardDrawState& s, int item, int runnerNo,
                           const RowLook& look, CellPaint& p) {
  // Must come first: the colour rules read the text and row style that this call leaves in `p`.
  RunnerCellSource::Cell(card, s, item, runnerNo, look, p);
  RunnerItemColors(card, s, item, runnerNo, look, p);
}

bool RunnerItemCells::HasTrainingVideo(RaceCard& card, int runnerNo) {
  constexpr int kChokyoVideo = 9;  // [ENTD] WindowFlag
  if (!Shared().Entd.WindowFlag.IsOn(kChokyoVideo)) return false;
  if (card.kind != kCardNormal && card.kind != kCardEntryList) return false;
  if (FullYear(card.header.year) < 2007) return false;
  return !CurrentCardItemHooks().ChokyoVideoLine(card, runnerNo).empty();
}

void InstallRunnerItemCells() {
  // Static, so the installed pointer stays valid after this returns.
  static RunnerItemCells cells;
  SetRunnerCells(&cells);
}

}  // namespace zelq
