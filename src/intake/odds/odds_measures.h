#pragma once
// Measures derived from the odds of a race: implied probabilities, wide
// odds estimated from quinella odds, the spread of the win shares, and the
// "flows" (how much of a pool goes to combinations holding a horse).

#include <string_view>

#include "intake/odds/odds_record.h"

namespace zelq {

// Implied win probability 0-1: (rate / 1000) / (odds + 0.05) with the odds
// as a real number and the win return rate (788 when 0); 0 for an excluded
// horse, no odds or odds below 1.0.
double CalcWinProbability(const TOddsData& odds, int horse);
// Probability of finishing in the paid places (FukuPlaces; when not given
// 2 below 8 runners, else 3) from the win probabilities of the runners with
// win odds, normalised to sum 1 and run through Harville's formula; 0
// without win odds.
double CalcPlaceProbability(const TOddsData& odds, int horse);

// Wide odds estimated from quinella odds (real numbers): q the quinella
// odds of a-b, m the largest (Low) or smallest (High) 1/q(a,i) + 1/q(b,i)
// over third horses i with both odds; (q (4/3 - m - 1/q) / 3 + 1) x 0.75,
// at least 1.0; 0 without q or without a third horse.
double EstimateWideOddsLow(const TOddsData& odds, int a, int b);
double EstimateWideOddsHigh(const TOddsData& odds, int a, int b);

// Spread of the win shares x 10000, rounded: with R the win rate (788 when
// 0) and s = (R / 1000) / ((o + 0.5) / 10) for every runner with odds o
// (tenths) above 0, sqrt((sum s^2 - 1/n) / n); 0 when n is 0 or the
// radicand is not positive.
int CalcTanShareSD(const TOddsData& odds);

// Flows of horse h (odds in tenths):
// quinella  sum over the others of rate/100 / (odds + 0.5), by the quinella
//           odds and rate when quinella was sold for the race (raceKey), else
//           by the bracket quinella odds and rate (horse numbers taken as
//           brackets, as in fields of 8 or fewer);
// wide      sum of 2 x rate/100 / (low + high + 0.5) / 3;
// exacta    sum of 10 / odds over pairs with h first (kind 1), second (2)
//           or either (0);
// trio      sum of 10 / odds over triples holding h;
// trifecta  sum of 10 / odds over orders with h first (1), second (2),
//           third (3) or anywhere (0).
// Combinations without odds add nothing; a group not loaded gives 0.
double TotalFlowQuinella(int horse, std::string_view raceKey, const TOddsData& odds);
double TotalFlowWide(int horse, const TOddsData& odds);
double TotalFlowExacta(int horse, int kind, const TOddsData& odds);
double TotalFlowTrio(int horse, const TOddsData& odds);
double TotalFlowTrifecta(int horse, int kind, const TOddsData& odds);

// The same flows under the names other screens use.
inline double QuinellaFlowValue(int horse, std::string_view raceKey, const TOddsData& odds) {
  return TotalFlowQuinella(horse, raceKey, odds);
}
inline double WideFlowValue(int horse, const TOddsData& odds) { return TotalFlowWide(horse, odds); }
inline double ExactaFlowValue(int horse, int kind, const TOddsData& odds) {
  return TotalFlowExacta(horse, kind, odds);
}
inline double TrioFlowValue(int horse, const TOddsData& odds) { return TotalFlowTrio(horse, odds); }
inline double TrifectaFlowValue(int horse, int kind, const TOddsData& odds) {
  return TotalFlowTrifecta(horse, kind, odds);
}

}  // namespace zelq
