#pragma once
// ShareSums: how much of each betting pool is bet on each horse, derived
// from the odds of one race, and the exacta odds derived from the trifecta
// odds. A share is a fraction of a pool (1.0 = the whole pool); the exacta,
// trio and trifecta sums are plain sums of 1 / odds (no rate), whose inverse
// is the synthetic odds of betting every such combination.

#include <array>
#include <cstdint>
#include <string_view>

#include "intake/odds/odds_record.h"

namespace zelq {

struct OddsShareSums {
  // Per horse number 1-18 (slot 0 unused).
  std::array<double, 19> Ren{};              // quinella (bracket quinella where not sold), with the rate
  std::array<double, 19> Wide{};             // wide, with the rate
  std::array<double, 19> UmatanFirst{}, UmatanSecond{};
  std::array<double, 19> Sanrenpuku{};
  std::array<double, 19> SanrentanFirst{}, SanrentanSecond{}, SanrentanThird{}, SanrentanTotal{};
  // Per bracket 1-8: the bracket's share of the bracket-quinella pool.
  std::array<double, 9> Waku{};
};

// Every share sum of the race anew (the arrays of bet types not loaded 0).
void CalcShareSums(std::string_view raceKey, const TOddsData& odds, OddsShareSums& sums);

// Exacta odds x10 by UmatanPairIndex from the trifecta odds: for first i and
// second j (neither excluded) 10 / the sum over the other non-excluded k of
// 1 / odds(i, j, k) + 1 / odds(i, k, j), truncated; 0 without trifecta odds.
void CalcUmatanFromSanrentan(const TOddsData& odds, std::array<int32_t, kUmatanPairCount>& table);

}  // namespace zelq
