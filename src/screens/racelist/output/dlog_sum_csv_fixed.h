#pragma once
// "集計(CSV形式/項目固定)": the groups of the tally on show, in their order,
// as CSV with a fixed item set. The long form leads every line with the
// eight conditions of the tally and ends it with a comma; the short form
// (Shift held when the command starts) has fifteen fields.

#include <string>

#include "screens/racelist/output/dlog_list_output.h"
#include "screens/racelist/dlog_sum_group.h"

namespace zelq {

struct SumCsvFixedView {
  const SumGroups* groups = nullptr;  // in their current order
  int kind = 0;
  SumTotals totals;         // of the aggregation range
  std::string kindCaption;  // ItemCaption style 2 of the kind
  // The conditions of the long form, as the window shows them.
  std::string periodStart, periodEnd;  // yymmdd as typed
  int sexFilter = 0;                   // 0 all, 1 "牡・セン馬", 2 "牝馬"
  bool foreignOnly = false;            // "マル外のみ"
  int trackFilter = 0;                 // 0 all, 1 turf, 2 dirt, 3 jump
  int sortCode = 0;
  std::string raceCountText;  // "最少レース機会数" as typed
};

struct SumCsvFixedOptions {
  bool title = false;      // "　[設定] 各CSV形式出力時に項目名を付加する" (summary part)
  bool units = false;      // "　[設定] 単位等を付加する(画面イメージ共通)"
  bool shortForm = false;  // Shift held when the command started
};

// The 内容 field of a group by the kind.
std::string SumCsvFixedKeyText(const TDLDosu& g, int kind);

// WriteSummaryCsvFixed: nothing without groups; false when a write failed.
bool WriteSummaryCsvFixed(const SumCsvFixedView& view, const SumCsvFixedOptions& options, ListOutputSink& sink);

}  // namespace zelq
