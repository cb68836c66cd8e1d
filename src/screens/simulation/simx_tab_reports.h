#pragma once
// The summary tabs of a simulation written out: the payout distribution
// (tab 1), the popularity tabs (2..5), the category tabs (8..15) and the two
// trifecta tabs (16, 17), each as formatted text after the report header or
// as CSV. The figures are the tab's as last built (simx_sums.h); `header` is
// the report header's lines. `format` 0 is text, 1 CSV with ",", 2 CSV with
// tabs (the trifecta tabs know "," alone).

#include <string>
#include <vector>

#include "foundation/output_files.h"
#include "screens/simulation/simx_sums.h"

namespace zelq {

using SimxReportLines = std::vector<std::string>;

void WriteDistributionReport(OutputTextFile& file, const SimxReportLines& header,
                             const SimxSums& s);
// `tab` 2..5; the label mode is the rows' own (`popLabel`).
void WritePopularityReport(OutputTextFile& file, const SimxReportLines& header, const SimxSums& s,
                           int tab, int format);
// `tab` 8..15.
void WriteCategoryReport(OutputTextFile& file, const SimxReportLines& header, const SimxSums& s,
                         int tab, int format);
void WriteTrifectaAxisReport(OutputTextFile& file, const SimxReportLines& header, const SimxSums& s,
                             int format);
void WriteTrifectaAnalysisReport(OutputTextFile& file, const SimxReportLines& header,
                                 const SimxSums& s, int format);

// The report of tab `tab` in `format`; tabs without one write nothing.
void WriteTabReport(OutputTextFile& file, const SimxReportLines& header, const SimxSums& s, int tab,
                    int format);

}  // namespace zelq
