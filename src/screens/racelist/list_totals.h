#pragma once
// The totals under the race list: a totals record per line ("全", "芝",
// "ダ", "特別", "１人気", "牝馬", "マル外") summed over the rows of the
// aggregation range, the prize sums and the three rates.
//
// A totals record is the first part of an aggregation group: 26 counters
// and one float. Counter n (1-based) is counts[n - 1]:
//   1-6   rows finishing 1st..5th, and all others (no position included)
//   7-12  rows of popularity 1..5, and 6 or lower (no popularity: none)
//   13,14 win and place payout sums        15 prize sum (10,000 yen)
//   16    sum of positions (no position: the runner count)
//   17    popularity sum  18 marked rows   19,20 rows with a win / place payout
//   21    sum of win odds x 10 over odds above 0.99
//   22    runner counts   23 distances     24-26 times, rows with a time, their distances
//   float sum of 100 / win odds over odds above 0.99

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/os_ud.h"

namespace zelq {

struct ListTotals {
  std::array<int32_t, 26> counts{};
  double oddsInverse = 0;
  int32_t& Counter(int n) { return counts[static_cast<size_t>(n - 1)]; }
  int32_t Counter(int n) const { return counts[static_cast<size_t>(n - 1)]; }
  int64_t Runs() const;
};

// How the totals count.
struct ListTotalsOptions {
  bool sumKakutei = true;   // SumKakutei: the confirmed order, else the order past the post
  bool addFukasho = false;  // "集計時の賞金に付加賞金を加える"
};

// AddRowToSum: a row of abnormality 1, 2 or 3 adds nothing.
void AddRowToSum(ListTotals& totals, const OS_UD& row, const ListTotalsOptions& options);

// DosuTotalsText of a record: the first n place counts in width w, "/",
// their sum and, with runs, the rates and the payouts per run.
std::string DosuTotalsText(const ListTotals& totals, int n, int w);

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
                               const ListTotalsOptions& options);

}  // namespace zelq
