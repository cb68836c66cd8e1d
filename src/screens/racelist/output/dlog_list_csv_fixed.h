#pragma once
// "レース一覧・成績CSV形式(項目固定)": the rows of the aggregation range, in
// the order the list shows them, as CSV with a fixed item set: the run's
// 41 fields of UmaRunCsvLine, the horse data, the win odds, the first marks
// and the PCI; optionally the external index, and with previous runs read
// the previous run's fields.

#include "screens/racelist/dlog_list_cells.h"
#include "screens/racelist/dlog_list_items.h"
#include "screens/racelist/output/dlog_list_output.h"

namespace zelq {

struct ListCsvFixedView {
  const ListGridData* grid = nullptr;  // rows, previous runs and display order
  // The aggregation range (list indexes); nothing is written unless set.
  bool rangeSet = false;
  long first = 0, last = -1;
  const ListItemState* state = nullptr;  // previous-run mode, list mode, index kind, horse data
  ListItemSource* source = nullptr;      // the loaded horse list
};

struct ListCsvFixedOptions {
  bool title = false;     // "　[設定] 各CSV形式出力時に項目名を付加する"
  bool extIndex = false;  // "　[設定] 外部指数を付加する(成績CSV形式)"
};

// WriteListCsvFixed: false when a write failed.
bool WriteListCsvFixed(const ListCsvFixedView& view, const ListCsvFixedOptions& options, ListOutputSink& sink);

}  // namespace zelq
