#pragma once
// The runner columns of the card's grid with their colours: RunnerItemCells
// adds to the plain runner-cell source (captions, screen texts and widths
// of the catalogue) the runner items' screen colours and the training-video
// test. InstallRunnerItemCells makes it the grid's source.

#include "screens/racecard/card/card_cell_style_grid.h"

namespace zelq {

class RunnerItemCells : public RunnerCellSource {
 public:
  void Cell(RaceCard& card, const CardDrawState& s, int item, int runnerNo, const RowLook& look,
            CellPaint& p) override;
  bool HasTrainingVideo(RaceCard& card, int runnerNo) override;
};

// Makes one RunnerItemCells the grid's source of runner columns.
void InstallRunnerItemCells();

// The screen colours of runner item `item` of runner n on top of the row's
// look (`p.style` holds the row's colours; the text is already in `p.text`):
// the catalogue's rules, none of them for a faded runner; the same-trainer,
// same-owner and same-breeder markers of items 11, 13 and 14.
void RunnerItemColors(RaceCard& card, const CardDrawState& s, int item, int n,
                      const RowLook& look, CellPaint& p);

}  // namespace zelq
