#pragma once
// The drill-down into summary groups of the race list window: one engine
// (ApplyToSumGroup) walks the aggregation range backwards and applies one
// action to every row of a group (list them in a new window, mark, clear,
// invert, narrow the marks, delete, copy race ids, write work data, show
// averages, hand the horses to the horse search); the range command
// applies it to each group of a selection. Everything the window does
// around it (asking, the clipboard, new windows, redraws) goes through
// SumDrillHost.
//
// Command codes: tens digit the action, units digit the finishing range
// (0 all, 1-3 the first n places) or, for 9 and 10, the handling of an
// existing work text (1 overwrite, 2 skip, 3 append, 4 prepend, 5 ask).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/dlog_list_averages.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/dlog_sum_membership.h"
#include "store/os_ud.h"

namespace zelq {

enum SumDrillAction {
  kDrillList = 0, kDrillMark = 1, kDrillClear = 2, kDrillInvert = 3, kDrillNarrow = 4, kDrillDelete = 5,
  kDrillFlagDelete = 6, kDrillCopyIds = 7, kDrillAppendIds = 8, kDrillWork1 = 9, kDrillWork2 = 10,
  kDrillAverages = 11, kDrillHorses = 12,
};

// The flags byte of a row the range delete has flagged.
inline constexpr uint8_t kRowFlagDelete = 255;

class SumDrillHost {
 public:
  virtual ~SumDrillHost() = default;
  // A Yes/No question; true for Yes.
  virtual bool Confirm(std::string_view question) = 0;
  // Hourglass and progress bar over `total` rows (not quiet calls only).
  virtual void BeginBusy(int total) { (void)total; }
  virtual void Progress(int done) { (void)done; }
  virtual void EndBusy() {}
  // Removes row `index` from the list (and its previous-run entry).
  virtual void DeleteRow(int index) = 0;
  // Work data 0 or 1 of a row; the setting "同一内容は自動的にスキップする";
  // the separator of joined texts; the per-row question (0 "中止", else 1-4,
  // `focus` the button of the answer before).
  virtual std::string LookupWorkDataText(int list, int row) = 0;
  virtual void SetWorkDataText(int list, int row, std::string_view text) = 0;
  virtual bool SkipSameWorkText() = 0;
  virtual std::string CommentSeparator() = 0;
  virtual int AskWorkOverwrite(int focus, std::string_view title, std::string_view oldText,
                               std::string_view newText) = 0;
  // The closing steps.
  virtual void OpenDrillList(std::string_view title, const std::vector<std::string>& runnerKeys) = 0;
  virtual void RefreshSummary() = 0;
  // After a delete: grids, range information, totals and summary redrawn.
  virtual void RowsDeleted() = 0;
  virtual void Say(std::string_view message) = 0;
  virtual void CopyText(std::string_view text) = 0;
  virtual void AppendText(std::string_view text) = 0;
  virtual void ShowAverages(std::string_view text) = 0;
  virtual void SendHorses(std::string_view horseList) = 0;
};

// What the engine reads and changes of the window.
struct SumDrillContext {
  std::vector<OS_UD>* rows = nullptr;  // the list; the engine's rows point here
  SumEngine* engine = nullptr;         // kind, period, filters, groups
  std::string windowTitle;             // the title of this list ("" none)
  ListAverageInput averages;           // positions, field sizes, index type
  // The short name of a jockey (kind 1) or trainer (2) code; by default
  // the store's masters.
  std::function<std::string(int kind, std::string_view code)> personName;
};

// The group label in the title of a drill-down list.
std::string DrillGroupLabel(const SumDrillContext& c, int kind, const SumGroupRef& group);
// The title of a drill-down list of `kind` (0 "マークデータ") after this
// list's title.
std::string DrillListTitle(const SumDrillContext& c, int kind, const SumGroupRef& group);

// ApplyToSumGroup: returns the rows acted on (0 when it ended early).
int ApplyToSumGroup(SumDrillContext& c, SumDrillHost& host, int kind, int code, bool quiet,
                    const SumGroupRef& group, std::string_view workText = {});

// pmRangeMarkClick's walk: the groups of grid rows top..bottom (1-based).
// Codes 90 and 100 take the work text of group r from lines[r - top]; a
// missing line writes nothing. Nothing happens unless 1 <= top <= bottom
// <= the number of groups.
void ApplyToSumRange(SumDrillContext& c, SumDrillHost& host, int code, int top, int bottom,
                     const std::vector<std::string>& lines = {});

}  // namespace zelq
