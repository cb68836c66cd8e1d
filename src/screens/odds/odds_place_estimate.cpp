/*
 * Estimates the place payout of horse `h` when `j` and `k` are the other two horses. It turns
 * place probabilities into a made-up vote record, lets the vote calculation price that, and holds
 * the result within the quoted place odds.
 */
#include "screens/odds/odds_place_estimate.h"

#include <algorithm>
#include <cmath>

#include "intake/odds/odds_measures.h"
#include "intake/odds/payout_rates.h"
#include "intake/votes/hyosu_estimate.h"

namespace zelq {

int EstimatePlacePayout(const TOddsData& odds, std::string_view raceKey, int h, int j, int k, bool developer) {
  const int n = OddsTableHorses(odds.RunnerCount);
  for (const int x : {h, j, k}) {
    if (x < 1 || x > n || odds.Excluded[static_cast<size_t>(x)] != 0) return 0;
  }
  HyosuRecord rec;
  rec.RaceKey = std::string(raceKey);
  rec.RaceId = odds.RaceId;
  rec.RunnerCount = odds.RunnerCount;
  rec.ReturnRateClass = GetReturnRateClass(raceKey, ' ', 0);
  // Without a stored count, 7 runners pay two places and 8 pay three.
  rec.PlacesPaid = odds.FukuPlaces != 0 ? odds.FukuPlaces : (odds.RunnerCount < 8 ? 2 : 3);
  rec.LoadedParts = kHyosuTanFukuWaku;
  for (int x = 1; x <= n; ++x) {
    const size_t i = static_cast<size_t>(x);
    rec.RunnerRefund[i] = odds.Excluded[i] != 0 ? 1 : 0;
    if (rec.RunnerRefund[i] == 0) {
      // A probability of 0.25 counts as 25000 votes; excluded horses add none to the total.
      rec.Fuku[i] = static_cast<int32_t>(std::nearbyint(CalcPlaceProbability(odds, x) * 100000.0));
      rec.Totals[kBetFuku] += rec.Fuku[i];
    }
  }
  const int value = CalcFukuPayoutByHyosu(rec, h, j, false, k) * 10;
  if (developer) return value;
  const int low = odds.FukuOddsLow[static_cast<size_t>(h)] * 10, high = odds.FukuOddsHigh[static_cast<size_t>(h)] * 10;
  // Quoted odds stored as 15 and 21 limit the value to 150-210, so 240 becomes 210. Missing or
  // reversed odds leave it unlimited.
  return high >= low && low > 0 ? std::clamp(value, low, high) : value;
}

}  // namespace zelq
