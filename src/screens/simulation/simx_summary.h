#pragma once
// The summary of a simulation's rows: three blocks of text over all rows and
// three over the rows the user marked (races, hits, return rate, payouts,
// composite odds, horse A's and horse B's finishes), the mark count, and the
// plain, tab-separated and report forms of the summary. Code page 932, lines
// ended by CR LF.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "screens/simulation/simx_conditions.h"
#include "screens/simulation/simx_data.h"

namespace zelq {

struct SimxSummary {
  // Blocks 1-3 of all rows, then of the marked rows.
  std::array<std::string, 6> res;
  std::string markCount;   // "マーク %1d 件 (マーク率 %3.1f%%)" or "マーク 0 件"
  bool anyMarked = false;  // the mark button's font turns maroon
};

// The summary of the rows; `foType` weighs the wide and place hits by their
// number, `gouseiComputed` shows the composite-odds figures.
SimxSummary ShowSummary(const std::vector<TSimxData>& rows, int foType, bool gouseiComputed);

// "[" becomes ":", "]" goes, " / " breaks the line; then each line becomes
// its label, `sep` and its number ("着度数" keeps its whole value).
std::string SummaryToTabText(std::string_view text, std::string_view sep);

// The clipboard texts: formatted, and tab-separated; `markArea` adds the
// blocks of the marked rows.
std::string SummaryCopyText(const SimxSummary& s, bool markArea);
std::string SummaryCsvText(const SimxSummary& s, bool markArea);
// The summary as a report writes it, after its header.
std::string WriteSummaryText(const SimxSummary& s, bool markArea);

}  // namespace zelq
