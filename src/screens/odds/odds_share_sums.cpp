/*
 * Adds up, horse by horse and bracket by bracket, what the odds of each bet type imply.
 * CalcShareSums clears the result and fills it through four helpers, each writing its own arrays,
 * so their order does not matter. Quinella, wide and bracket sums use the return rate and the 0.05
 * step correction, while the ordered bets and the trio use bare inverse odds.
 * CalcUmatanFromSanrentan is separate and fills a table owned by the caller.
 */
#include "screens/odds/odds_share_sums.h"

#include <algorithm>

#include "foundation/combination_index.h"
#include "intake/odds/sale_rules.h"

namespace zelq {
namespace {

// Stored odds are tenths, so 25 (2.5 times) gives 0.4. Missing odds give 0 and add nothing to a
// sum.
double InverseOdds(int32_t stored) { return stored > 0 ? 10.0 / stored : 0.0; }

void CalcRenShares(std::string_view raceKey, const TOddsData& o, OddsShareSums& s) {
  const int n = OddsTableHorses(o.RunnerCount);
  const bool sold = IsUmarenSold(raceKey, o.RunnerCount);
  const double rate = (sold ? o.ReturnRates[kBetUmaren] : o.ReturnRates[kBetWakuren]) / 1000.0;
  for (int i = 1; i <= n; ++i) {
    // The inner loop covers all j, not just j > i, so each pair reaches both horses' sums.
    // CalcRenShareSpread relies on this when it halves them.
    for (int j = 1; j <= n; ++j) {
      if (i == j) continue;
      int32_t v = 0;
      if (sold) {
        // Without quinella sales the horse numbers serve as bracket numbers here. A negative index
        // leaves v at 0, so the pair is skipped.
        v = o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(i, j))];
      } else if (const int w = WakuPairIndex(i, j); w >= 0) {
        v = o.WakurenOdds[static_cast<size_t>(w)];
      }
      if (v > 0) s.Ren[static_cast<size_t>(i)] += rate / (v / 10.0 + 0.05);
    }
  }
}

void CalcWideShares(std::string_view raceKey, const TOddsData& o, OddsShareSums& s) {
  if (!IsWideSold(raceKey, o.RunnerCount) || (o.OddsFlags & kOddsWide) == 0) return;
  const int n = OddsTableHorses(o.RunnerCount);
  const double rate = o.ReturnRates[kBetWide] / 1000.0;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (i == j) continue;
      const size_t p = static_cast<size_t>(UmarenPairIndex(i, j));
      // lu is low plus high, twice the middle odds, which the factor 2 below offsets. The division
      // by 3 reflects that three wide pairs win in a race. Low 30, high 40 and rate 800 give 1.6 /
      // 7.05 / 3, about 0.076.
      const double lu = (o.WideOddsLow[p] + o.WideOddsHigh[p]) / 10.0;
      if (lu > 0) s.Wide[static_cast<size_t>(i)] += 2.0 * rate / (lu + 0.05) / 3.0;
    }
  }
}

void CalcOrderedShares(const TOddsData& o, OddsShareSums& s) {
  const int n = OddsTableHorses(o.RunnerCount);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (i == j) continue;
      if ((o.OddsFlags & kOddsUmatan) != 0) {
        s.UmatanFirst[static_cast<size_t>(i)] += InverseOdds(o.UmatanOdds[static_cast<size_t>(UmatanPairIndex(i, j))]);
        s.UmatanSecond[static_cast<size_t>(i)] += InverseOdds(o.UmatanOdds[static_cast<size_t>(UmatanPairIndex(j, i))]);
      }
      for (int k = 1; k <= n; ++k) {
        if (k == i || k == j) continue;
        // A trio has no order, so j < k takes each one once per horse: for i = 1 the set 1-2-3
        // counts at j = 2, k = 3 only. The trifecta below needs both orders and has no such test.
        if ((o.OddsFlags & kOddsSanrenpuku) != 0 && j < k) {
          s.Sanrenpuku[static_cast<size_t>(i)] +=
              InverseOdds(o.SanrenpukuOdds[static_cast<size_t>(SanrenpukuIndex(i, j, k))]);
        }
        if ((o.OddsFlags & kOddsSanrentan) != 0) {
          const auto at = [&o](int a, int b, int c) {
            return InverseOdds(o.SanrentanOdds[static_cast<size_t>(SanrentanIndex(a, b, c))]);
          };
          s.SanrentanFirst[static_cast<size_t>(i)] += at(i, j, k);
          s.SanrentanSecond[static_cast<size_t>(i)] += at(j, i, k);
          s.SanrentanThird[static_cast<size_t>(i)] += at(j, k, i);
        }
      }
    }
    // Must stay after the j loop, when the three position sums of horse i are complete.
    s.SanrentanTotal[static_cast<size_t>(i)] = s.SanrentanFirst[static_cast<size_t>(i)] +
                                               s.SanrentanSecond[static_cast<size_t>(i)] +
                                               s.SanrentanThird[static_cast<size_t>(i)];
  }
}

void CalcWakuShares(const TOddsData& o, OddsShareSums& s) {
  const double rate = o.ReturnRates[kBetWakuren] / 1000.0;
  for (int i = 1; i <= 8; ++i) {
    double sum = 0;
    for (int j = 1; j <= 8; ++j) {
      const int32_t v = o.WakurenOdds[static_cast<size_t>(WakuPairIndex(i, j))];
      // A pair within one bracket belongs wholly to it, so it counts double before the halving
      // below. A mixed pair gives half to each of its two brackets, and the eight values together
      // cover the pool once.
      if (v > 0) sum += (i == j ? 2.0 : 1.0) * rate / (v / 10.0 + 0.05);
    }
    s.Waku[static_cast<size_t>(i)] = sum / 2.0;
  }
}

}  // namespace

void CalcShareSums(std::string_view raceKey, const TOddsData& odds, OddsShareSums& sums) {
  // The helpers add to the arrays, so old values must go first. Skipped bet types then stay at 0.
  sums = OddsShareSums{};
  CalcRenShares(raceKey, odds, sums);
  CalcWideShares(raceKey, odds, sums);
  CalcOrderedShares(odds, sums);
  CalcWakuShares(odds, sums);
}

void CalcUmatanFromSanrentan(const TOddsData& o, std::array<int32_t, kUmatanPairCount>& table) {
  // Cleared before the flag test, so a race without trifecta odds does not keep an earlier race's
  // table.
  table.fill(0);
  if ((o.OddsFlags & kOddsSanrentan) == 0) return;
  const int n = OddsTableHorses(o.RunnerCount);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (i == j || o.Excluded[static_cast<size_t>(i)] || o.Excluded[static_cast<size_t>(j)]) continue;
      double sum = 0;
      for (int k = 1; k <= n; ++k) {
        if (k == i || k == j || o.Excluded[static_cast<size_t>(k)]) continue;
        sum += InverseOdds(o.SanrentanOdds[static_cast<size_t>(SanrentanIndex(i, j, k))]) +
               InverseOdds(o.SanrentanOdds[static_cast<size_t>(SanrentanIndex(i, k, j))]);
      }
      // The result is in tenths again: a sum of 0.032 gives 312.5, stored as 312, or 31.2 times. A
      // zero sum keeps the 0 from the fill and avoids dividing by zero.
      if (sum > 0) table[static_cast<size_t>(UmatanPairIndex(i, j))] = static_cast<int32_t>(10.0 / sum);
    }
  }
}

}  // namespace zelq
