// The tally of one run into an aggregation group.
#include "screens/racelist/dlog_sum_group.h"

#include <algorithm>
#include <cmath>

namespace zelq {

// A starters count of 0 stands for unknown, so even with useStarters set the registered count is
// returned.
int RowFieldSize(const OS_UD& row, const SumTallyOptions& opt) {
  if (opt.useStarters && row.OSSyussoTosu != 0) return row.OSSyussoTosu;
  return row.OSTorokuTosu;
}

// Rounding happens per run, before summing, so two runs with OSFuka 250 add 2 each and not 5
// together.
int64_t RowSumPrize(const OS_UD& row, const SumTallyOptions& opt) {
  int64_t prize = row.OSHonsho;
  // The added money is kept in 100 yen; rounded half to even.
  if (opt.addFuka) prize += static_cast<int64_t>(std::nearbyint(row.OSFuka / 100.0));
  return prize;
}

// OSRepeat is not looked at here: a caller that wants each run once must leave the copies out
// itself, as RangeTotals does.
void AddRowToSum(TDLDosu& g, const OS_UD& row, const SumTallyOptions& opt) {
  if (RunDidNotStart(row)) return;
  const int pos = SumPosition(row, opt);
  const int field = RowFieldSize(row, opt);
  g.posSum += pos != 0 ? pos : field;
  // Runs() is derived from this tally, so each run that gets past the start check must be counted
  // here exactly once.
  AddDosu(g.place, pos);
  g.payTan += row.OSPayTan;
  g.payFuku += row.OSPayFuku;
  g.prize += RowSumPrize(row, opt);
  if ((row.OSRowFlag & kRowFlagMarked) != 0) ++g.marked;
  g.ninkiSum += row.OSNinki;
  g.fieldSum += field;
  g.distSum += row.OSKyori;
  // Untimed runs still add to distSum; timedDist keeps the distance that belongs to timeSum, so
  // that a ratio of the two covers the same runs.
  if (row.OSTime > 0) {
    g.timeSum += row.OSTime;
    ++g.timedRuns;
    g.timedDist += row.OSKyori;
  }
  if (row.OSPayTan > 0) ++g.tanRuns;
  if (row.OSPayFuku > 0) ++g.fukuRuns;
  // The bound also keeps the division away from zero. Odds of 2.5 add 25 to oddsSum and 40 to
  // invOddsSum.
  if (row.OSTanOdds > 0.99) {
    g.oddsSum += static_cast<int64_t>(std::nearbyint(row.OSTanOdds * 10));
    g.invOddsSum += 100.0 / row.OSTanOdds;
  }
  // Popularity 9 is capped to 6 and lands in slot 5; the test for 0 keeps the index from becoming
  // -1.
  if (row.OSNinki > 0) ++g.ninki[std::min<int>(row.OSNinki, 6) - 1];
}

// A sum added to TDLDosu must be added here too, or the cumulative totals will lack it.
void AddSumTallies(TDLDosu& into, const TDLDosu& from) {
  for (size_t i = 0; i < into.place.size(); ++i) {
    into.place[i] += from.place[i];
    into.ninki[i] += from.ninki[i];
  }
  into.payTan += from.payTan;
  into.payFuku += from.payFuku;
  into.prize += from.prize;
  into.posSum += from.posSum;
  into.ninkiSum += from.ninkiSum;
  into.marked += from.marked;
  into.tanRuns += from.tanRuns;
  into.fukuRuns += from.fukuRuns;
  into.oddsSum += from.oddsSum;
  into.fieldSum += from.fieldSum;
  into.distSum += from.distSum;
  into.timeSum += from.timeSum;
  into.timedRuns += from.timedRuns;
  into.timedDist += from.timedDist;
  into.invOddsSum += from.invOddsSum;
}

// A negative `first` gives zero totals, and `last` may lie past the end of the rows.
SumTotals RangeTotals(const std::vector<OS_UD>& rows, int first, int last, const SumTallyOptions& opt,
                      int64_t* everyPrize) {
  // The counts AddRowToSum would give, without a whole tally per row.
  SumTotals t;
  int64_t every = 0;
  if (first >= 0) {
    for (int i = first; i <= last && i < static_cast<int>(rows.size()); ++i) {
      const OS_UD& row = rows[static_cast<size_t>(i)];
      if (RunDidNotStart(row)) continue;
      const int64_t prize = RowSumPrize(row, opt);
      // Added before the repeat check, so that copies count in `every` but not in `t`.
      every += prize;
      if (row.OSRepeat != 0) continue;
      const int pos = SumPosition(row, opt);
      ++t.runs;
      t.wins += pos == 1;
      t.top3 += pos >= 1 && pos <= 3;
      t.prize += prize;
    }
  }
  if (everyPrize != nullptr) *everyPrize = every;
  return t;
}

}  // namespace zelq
