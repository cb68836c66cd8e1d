#pragma once
// Internal to the rankings' cells (derk_cell*.cpp): the context of one data
// cell and the builders of the item groups.

#include "screens/analysis/card_rankings/other/derk_cells.h"
#include "screens/analysis/card_rankings/other/derk_ranking.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq::derk_cell {

using derk::ExtIndexNumberOfItem;
using derk::IsPrevRunItem;
using derk::MarkSetOfItem;
using derk::RaceMarkOfItem;

struct Cell {
  DerkRanking& m;
  RaceCard& card;
  RankingRow& row;
  O_UD& r;
  int index;    // in the row list
  int cardRow;  // the runner's row of the card (1-based)
  const DerkDrawState& s;
  bool faded;
  CellPaint& p;
  bool nf() const { return !faded; }
};

// Yellow, aqua, lime for ranks 1 to 3 (not on a faded row).
void RankBack(const Cell& c, int rank);
// The previous run when it is valid (status 1 to 10), else nullptr.
OS_UD* PrevRun(O_UD& r);
int FullRaceYear(const RaceCard& card);
// The interval in weeks of items 17 and 138: " 連" on yellow, " 初", 10 to
// 25 on lime, 26 and more on (FF, 80, 80), a negative one in blue; plain
// on a faded row.
void IntervalCell(Cell& c, int weeks);
// Carried weight (tenths): "%4.1f" with a decimal, else "%2d" (" %2d" with
// `lead`) and the 2-character apprentice mark from "　☆△▲".
std::string WeightText(int w, int apprentice, bool lead);

// Each gives false when the item is not its own.
bool RunnerItemCell(Cell& c, int item);
bool IndexItemCell(Cell& c, int item);
bool PrevRunItemCell(Cell& c, int item);

}  // namespace zelq::derk_cell
