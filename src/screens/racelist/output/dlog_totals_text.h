#pragma once
// The totals panel under the race list written as formatted text: the
// period as typed, the header, the seven totals lines between dashed rules,
// the prize sums and the three rates, each as the panel shows it.

#include <array>
#include <string>

#include "screens/racelist/output/dlog_list_output.h"

namespace zelq {

// What the writer reads of the window (Shift-JIS texts as shown).
struct TotalsTextView {
  std::string startDate, endDate;  // the period edits, yymmdd as typed
  // The totals lines in the panel's order: all, turf, dirt, special races,
  // favourites, fillies and mares, foreign-bred (lbAll .. lbG).
  std::array<std::string, 7> lines;
  std::string prizeSum, prizePerRow, prizePerDay;
  std::string trust, in3Ninki, in3;  // 人気信頼度, ３人気内率, ３着以内率
};

// Writes the totals text to the sink; false when a write failed.
bool WriteTotalsText(const TotalsTextView& view, ListOutputSink& sink);

}  // namespace zelq
