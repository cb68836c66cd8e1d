#pragma once
// The totals of the profit-and-loss search over its rows in display order,
// the running profit and loss of each row and the texts of the summary.

#include <functional>
#include <string>
#include <vector>

#include "bets/plsearch/plog_data.h"

namespace zelq {

struct PlogTotals {
  int32_t Races = 0;
  int64_t Tensu = 0, HitTensu = 0;
  int64_t Stake = 0, Pay = 0;
  int32_t MaxPay = 0;  // tens of yen per 100 yen
  int32_t HitRaces = 0;
  int64_t HitStake = 0, HitPay = 0;
  int32_t WonRaces = 0;
  int64_t WonStake = 0, WonPay = 0;
};

// Whether a row passes the race-limit filter.
using PlogRowTest = std::function<bool(const TPlogData&)>;

// Totals over the rows that have a stake for the bet-type choice and pass
// the filter, in the order given; every row's CumShushi becomes the running
// profit and loss of the counted rows up to it.
PlogTotals ShowTotals(const std::vector<TPlogData*>& shown, int typeChoice, int borderRate,
                      const PlogRowTest& passes);

// The summary labels, caption and text, in the window's order; every text
// is empty when no race counts.
struct PlogTotalLabel {
  std::string Caption;
  std::string Text;
};
std::vector<PlogTotalLabel> PlogTotalLabels(const PlogTotals& totals);

// A whole-yen average, halves rounded to even.
int64_t PlogAverageYen(int64_t sum, int64_t count);

}  // namespace zelq
