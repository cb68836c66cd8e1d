#pragma once
// Totalling one race of the profit-and-loss search from its judged bet memo.

#include "bets/fo_data.h"
#include "bets/plsearch/plog_data.h"

namespace zelq {

// The area choice: 0 every area, k only area k - 1.
inline constexpr int kPlogAllAreas = 0;

// Adds the memo's single tickets (combined tickets expanded beforehand) to
// the row: stakes, returns, hits, largest payouts and refunds, and sets the
// row's status. Struck-out, empty and zero tickets and the tickets of other
// areas count nowhere; a void race adds nothing.
void TallyRow(TPlogData& row, const TPmemData& memo, const TFoList& list, int areaChoice);

// The row's figures for the bet-type choice (0..8); the largest payout of
// "all" is the largest of the eight types.
PlogFigures FiguresFor(const TPlogData& row, int typeChoice);

// A won race: stake of at least 1 yen and a return of at least the border
// rate (per cent) of it.
bool RowWon(const PlogFigures& fig, int borderRate);

}  // namespace zelq
