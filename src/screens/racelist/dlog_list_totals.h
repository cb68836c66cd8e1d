#pragma once
// The totals under the race list: a totals record per line ("全", "芝",
// "ダ", "特別", "１人気", "牝馬", "マル外") summed over the rows of the
// aggregation range, the prize sums and the three rates.
//
// The totals records are aggregation groups (TDLDosu, dlog_sum_group.h) filled
// by AddRowToSum.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "screens/racelist/dlog_sum_group.h"
#include "store/os_ud.h"

namespace zelq {

// DosuTotalsText of a record: the first n place counts in width w, "/",
// their sum and, with runs, the rates and the payouts per run.
std::string DosuTotalsText(const TDLDosu& totals, int n, int w);

// The header over the totals lines (Label1).
std::string ListTotalsHeader();

// What ShowListTotals puts into the totals panel. A rate is empty when the
// label keeps its old text.
struct ListTotalsPanel {
  // lbAll, lbT, lbD, lbS, lb1, lbH, lbG.
  std::array<std::string, 7> lines;
  std::string prizeSum, prizePerRow, prizePerDay;  // "%8d万円"
  std::optional<std::string> in3, in3Ninki, trust;  // "%5.1f%%"
  // TotalRuns, TotalWins, TotalTop3, TotalPrize of the "全" record.
  int64_t totalRuns = 0, totalWins = 0, totalTop3 = 0, totalPrize = 0;
};

// ShowListTotals over rows first..last (the aggregation range; first < 0
// for none); `rangeDays` divides "１日当賞金". Rows of abnormality 1-3 or a
// repeat number above 0 are not taken, but every row of the range counts
// in "１件当賞金"'s divisor.
ListTotalsPanel ShowListTotals(const std::vector<OS_UD>& rows, int first, int last, int rangeDays,
                               const SumTallyOptions& options);

}  // namespace zelq
