#pragma once
// The summary grid written out: the groups of the aggregation on show, one
// line per group, with the grid's columns, as formatted text (heading
// block, ruled columns, closing lines), CSV, HTML, tab text or formatted
// text without headings (the modes of the list output). The engine reads
// the aggregation and writes lines to a sink; it changes nothing.

#include <array>
#include <string>
#include <vector>

#include "screens/racelist/output/dlog_list_output.h"
#include "screens/racelist/dlog_sum_engine.h"

namespace zelq {

class HorseGroup;

// The check items of the output menu that the summary output reads.
struct SumOutputSettings {
  bool units = false;      // "　[設定] 単位等を付加する(画面イメージ共通)"
  bool ruleLines = false;  // "　[設定] 罫線を付ける(整形テキスト)"
  bool csvTitle = false;   // "　[設定] 各CSV形式出力時に項目名を付加する"
};

// What the engine reads of the window.
struct SumOutputView {
  // The kind on show, its groups in grid order, the totals, the captions
  // and the condition lines.
  const SumEngine* engine = nullptr;
  // The summary item of each grid column, in display order.
  const std::vector<int>* columns = nullptr;
  std::string caption;    // the window caption (HTML page head)
  std::string title;      // the title box (HTML heading)
  std::string kindPanel;  // the caption of the kind panel (HTML heading)
  std::string listTitle;  // the list title (text heading)
  // The horse totals under the grid (kind 3): runners, winners, winners'
  // rate, prize per horse, average winning and top-two distance.
  std::array<std::string, 6> horseTotals;
  int dosuCols = 4, dosuDigits = 3;  // the place counts as the grid shows them
  int timeStyle = 0;
  // Horse-group lists: the display item (0 "無し", 1 "現馬主", 2 "現調教師",
  // 3 "父") and the group; null for other lists.
  int dispUdItem = 0;
  const HorseGroup* horseGroup = nullptr;
  const std::vector<OS_UD>* prevRuns = nullptr;  // the previous-run list
};

// WriteSummaryOutput: the rectangle of grid columns firstColumn..lastColumn
// (from 0) and grid rows firstRow..lastRow (from 1, group r on row r). A
// first column below 0 is 0, a last column below 0 the last; a first row
// below 1 is 1, a last row below 1 the last; then both are cut to the grid.
// False when a write failed.
bool WriteSummaryOutput(const SumOutputView& view, const SumOutputSettings& settings, ListOutputSink& sink,
                        int mode, int firstColumn, int lastColumn, int firstRow, int lastRow);
// WriteWholeSummary: every group and column.
bool WriteWholeSummary(const SumOutputView& view, const SumOutputSettings& settings, ListOutputSink& sink,
                       int mode);

// SummaryDataLines: the formatted data lines of grid rows firstRow..lastRow
// over the columns as WriteSummaryOutput bounds them, exactly one per row
// (no headings, no rules, blank rows kept), built in memory: the work-data
// copy of the drill-down reads line r - firstRow for row r.
std::vector<std::string> SummaryDataLines(const SumOutputView& view, const SumOutputSettings& settings,
                                          int firstColumn, int lastColumn, int firstRow, int lastRow);

// The kinds whose ruled text puts a rule before every tenth row (the
// others before each change of band).
bool SumRulesByTens(int kind);

}  // namespace zelq
