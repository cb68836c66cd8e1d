#pragma once
// "マーク数の度数集計(集計画面のみ)" of the race list: how many groups of the
// aggregation on show have how many marked runs, as a frequency table.

#include <string>

#include "screens/racelist/dlog_sum_group.h"

namespace zelq {

// The table, largest marked-run count first, and the total line (code page
// 932, CR LF).
std::string MarkDosuText(const SumGroups& groups);

// The command: the table in the data dump window while the summary view
// shows; nothing while the list view does.
void mmMakeMarkDosuClick(bool summaryShown, const SumGroups& groups);

}  // namespace zelq
