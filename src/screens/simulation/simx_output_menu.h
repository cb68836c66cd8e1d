#pragma once
// "ファイル出力" of the simulation window, headless: which items of the menu
// are offered on a tab, the user CSV's item dialog, and the dispatch of an
// item's tag to its file dialog and writer. A tag t names its writer by
// t mod 100 (0 the current tab's summary, 4 the fixed CSV, 5 the user CSV,
// 6 the race-id text, 7 the ticket CSV, 10 the summary text alone) and the
// format of a tab's summary by t div 100 (0 text, 1 CSV, 2 CSV with tabs).

#include <functional>
#include <string>

#include "foundation/output_files.h"
#include "screens/simulation/simx_screen.h"
#include "screens/simulation/simx_sums.h"

namespace zelq {

namespace simx_tag {
inline constexpr int kSumText = 0, kSumCsv = 100, kSumCsvTabs = 200;
inline constexpr int kFixedCsv = 4, kUserCsv = 5, kRaceIdText = 6, kTicketCsv = 7;
inline constexpr int kSummaryOnly = 10;
}  // namespace simx_tag

// "集計結果(整形テキスト)" off the race-list tab; the two summary CSVs only on
// tabs 2..5 and 8..15. The other items are always offered.
bool SimxOutputItemEnabled(int tag, int tab);

// A summary tab's report into the open file: `format` 0 text, 1 CSV, 2 CSV
// with tabs.
using SimxTabReport = std::function<void(OutputTextFile& file, int tab, int format)>;

// The report header of the rows as the summary reports begin: the period of
// the last to the first row shown, the conditions of the run and the
// horse-mark sets of the settings.
std::vector<std::string> SimxRowsReportHeader(const SimxScreen& s, bool allRaces = false);
// The summary below the race list, after the report header when `header`.
void WriteSummaryReport(const SimxScreen& s, OutputTextFile& file, bool header);

// pmSetCsvOutItemClick: the item dialog over the 110 items from the stored
// choice (or the default); a confirmed choice is stored.
bool pmSetCsvOutItemClick();

// pmOutSumClick: "データがありません" without rows; else the CSV or the text
// file dialog, the file opened (asking about an existing one) and the
// writer of `tag` on `tab`. Tabs 16 and 17 write text only with `shift`
// held, otherwise CSV, whatever the tag; tabs 6 and 7 write nothing.
// `tabReport` writes the summary tabs 1..5 and 8..17; `busy` (true, then
// false) brackets the writing, for the window's hourglass. False when
// nothing was written (cancelled, not opened, a failed write).
bool pmOutSumClick(SimxScreen& s, int tag, int tab, bool shift, const SimxTabReport& tabReport,
                   const std::function<void(bool)>& busy = {});

}  // namespace zelq
