#pragma once
// One aggregation group of the race list (TDLDosu) and the tally that adds a
// run to it. Groups live in memory only, so the sums are 64-bit: a group of
// thirty seasons passes 2^31 metres in its distance sum.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/place_tallies.h"
#include "store/os_ud.h"

namespace zelq {

struct TDLDosu {
  Dosu place{};         // 1st .. 5th, all others (no finishing position included)
  Dosu ninki{};         // popularity 1 .. 5, 6 or lower; runs without popularity not counted
  int64_t payTan = 0, payFuku = 0;   // payout sums, per 100 yen
  int64_t prize = 0;                 // 10,000 yen
  int64_t posSum = 0;                // finishing positions; no position adds the field size
  int64_t ninkiSum = 0;
  int64_t marked = 0;
  int64_t tanRuns = 0, fukuRuns = 0; // runs with a win / place payout
  int64_t oddsSum = 0;               // win odds x 10 of runs with odds above 0.99
  int64_t fieldSum = 0, distSum = 0;
  int64_t timeSum = 0, timedRuns = 0, timedDist = 0;
  double invOddsSum = 0;             // 100 / odds of runs with odds above 0.99
  std::string key;                   // caption and search key
  std::string key2;                  // starting race of race-based kinds
  int32_t keyNum = 0;

  int64_t Runs() const { return SumDosu(place); }
};

using SumGroups = std::vector<TDLDosu>;

// The options a tally reads.
struct SumTallyOptions {
  bool sumKakutei = true;     // count confirmed positions ("確定着順で集計"), else arrival order
  bool addFuka = false;       // "集計時の賞金に付加賞金を加える"
  bool useStarters = false;   // "実際に走った頭数(出走頭数/R頭)で集計する"
};

// Abnormality codes 1-3: the horse did not start.
inline bool RunDidNotStart(const OS_UD& row) { return row.OSIjyo >= 1 && row.OSIjyo <= 3; }

// The field size the aggregation uses (RowFieldSize): the starters when so
// chosen and known, else the registered runners.
int RowFieldSize(const OS_UD& row, const SumTallyOptions& opt);

// The counted position (PickAltOrder of the confirmed position and the
// arrival order).
inline int SumPosition(const OS_UD& row, const SumTallyOptions& opt) {
  return opt.sumKakutei ? row.OSKakutei : row.OSNyusen;
}

// The prize a run adds to its group (10,000 yen).
int64_t RowSumPrize(const OS_UD& row, const SumTallyOptions& opt);

// Adds one run to a group; runs that did not start add nothing.
void AddRowToSum(TDLDosu& group, const OS_UD& row, const SumTallyOptions& opt);
// Adds the tallies of `from` to `into` (keys untouched): the running totals
// of the cumulative kinds sum the groups before them.
void AddSumTallies(TDLDosu& into, const TDLDosu& from);

// The totals of an aggregation range, without the aggregation filters: the
// runs that started and are not repeats of a run.
struct SumTotals {
  int64_t runs = 0, wins = 0, top3 = 0, prize = 0;
};
// `everyPrize` gets the prize of every run of the range, repeats included.
SumTotals RangeTotals(const std::vector<OS_UD>& rows, int first, int last, const SumTallyOptions& opt,
                      int64_t* everyPrize = nullptr);

}  // namespace zelq
