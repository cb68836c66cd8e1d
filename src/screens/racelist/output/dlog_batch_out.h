#pragma once
// The batch outputs of the race list's extended output menu: every race (or
// run) of the aggregation range handed, row after row in display order, to
// the writer of another screen or store, into one open file: the results
// window's outputs, the horse data window's screen images, the stored
// JV-Data records, the odds CSV and the user's bet tickets.
//
// The walks drive the status-bar progress over the grid rows and show their
// text through `poll`, which answers true once "中断" was pressed; the row
// being handled is finished and nothing more is written. Whatever ends a
// walk, the settings it changed are put back; the caller closes the file.

#include <functional>
#include <string>
#include <string_view>

#include "app/window_history.h"
#include "screens/racelist/dlog_jikei_list_odds.h"

namespace zelq {

class OutputTextFile;
class ResultsOutputHost;
struct OS_UD;

// Shows the wait text; true once the stop was pressed.
using BatchPoll = std::function<bool(const std::string& text)>;

// The 8-character race key of a row.
std::string BatchRaceKey(const OS_UD& row);

// ---- results (pmDseiOutHtmlClick) ----

// Tags 400-699 are HTML (the page head titled `title` first, the foot last),
// 700 and above CSV. The first race opens with OpenRace, a new race with
// OpenRaceAlt; the first that does not load ends the walk. Consecutive rows
// of one race write it once. From the second race on the CSV item names
// are switched off, unless the tag is not 800 and the race data goes on a
// first line of its own (not one record per race); the setting is put
// back at the end. Gives the races written.
int WriteResultsBatch(const JikeiListRows& list, ResultsOutputHost& host, OutputTextFile& file, int tag,
                      std::string_view title, const BatchPoll& poll);

// ---- horse data images (pmOutUmaDataImageClick) ----

// Every row in range, repeats too: the row's horse as of its race date in
// one hidden horse data screen (opened under `parent`), written with the
// image kind `tag`; the item names only for the first. A horse that does
// not open ends the walk. Gives the horses written.
int WriteUmaImageBatch(const JikeiListRows& list, OutputTextFile& file, int tag, WindowHistory::NodeId parent,
                       const BatchPoll& poll);

// ---- JV-Data (pmJVDataOutClick) ----

// Selection bits of the tag: 1 the race record, 2 the payout record, 4 the
// row's runner record.
inline constexpr int kBatchJvRace = 1;
inline constexpr int kBatchJvPayout = 2;
inline constexpr int kBatchJvRunner = 4;

// The line of a row: the selected stored records, each trimmed, joined.
std::string JvDataBatchLine(const OS_UD& row, int tag);
// One line per race (per run with bit 4), written even when empty. Gives
// the lines written.
int WriteJvDataBatch(const JikeiListRows& list, OutputTextFile& file, int tag, const BatchPoll& poll);

// ---- odds (pmOddsOutCsvClick) ----

// The odds CSV of every race of the range that has odds. Gives the races
// examined (with odds or not).
int WriteOddsBatch(const JikeiListRows& list, OutputTextFile& file, const BatchPoll& poll);
// The folder of the odds CSV: [ODDS_FILE] CsvOutputDir, else HY_DATA.
std::string BatchOddsFolder();

// ---- bet tickets (pmPmemOutClick) ----

enum PmemBatchTag : int {
  kPmemBatchPat = 0,
  kPmemBatchList = 1,
  kPmemBatchCsv = 2,
  kPmemBatchHtml = 3
};
// Tags: 0 PAT bet text, 1 ticket list (with `listMode` 0-4), 2 CSV, 3 HTML
// (page head titled `caption` + "・買い目一括出力"). Races without tickets
// leave no trace. No wait window: the list of the range as last set.
// Gives the races written.
int WritePmemBatch(const JikeiListRows& list, OutputTextFile& file, int tag, int listMode, std::string_view caption);
// The file dialog's title of a tag ("…一括出力ファイル名の指定").
std::string PmemBatchDialogTitle(int tag);

}  // namespace zelq
