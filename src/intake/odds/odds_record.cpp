/*
 * Resets an odds record and ranks the runners by popularity from the odds already loaded. A rank
 * is one plus the number of runners with strictly lower odds, so nothing is sorted and ties share
 * a rank.
 */
#include "intake/odds/odds_record.h"

#include <algorithm>

namespace zelq {

namespace {

// Ranks of the horses 1..runners by ascending odds (0 for no odds or an
// excluded horse); equal odds share a rank.
void RankByOdds(const TOddsData& o, const std::array<int32_t, kHorseSlots>& odds,
                std::array<uint8_t, kHorseSlots>& ranks) {
  const int n = std::clamp(o.RunnerCount, 0, kHorseSlots - 1);
  ranks.fill(0);
  for (int h = 1; h <= n; ++h) {
    if (odds[h] <= 0 || o.Excluded[h]) continue;
    int rank = 1;
    for (int j = 1; j <= n; ++j) {
      // Win odds 21, 35, 35, 80 count 0, 1, 1 and 3 lower ones.
      if (odds[j] > 0 && !o.Excluded[j] && odds[j] < odds[h]) ++rank;
    }
    ranks[h] = static_cast<uint8_t>(rank);
  }
}

bool AnyRank(const std::array<uint8_t, kHorseSlots>& ranks) {
  return std::any_of(ranks.begin(), ranks.end(), [](uint8_t r) { return r != 0; });
}

}  // namespace

void ClearOddsData(TOddsData& odds, bool keepMask) {
  // Saved first, because the assignment below resets the mask too.
  const uint8_t mask = odds.OddsMask;
  odds = TOddsData{};
  if (keepMask) odds.OddsMask = mask;
}

void RankOddsPopularity(TOddsData& odds, bool always) {
  if (!(odds.OddsFlags & kOddsTanFukuWaku)) return;
  // Win and place are tested separately, so one may be ranked while the other keeps its source's
  // ranks.
  if (always || !AnyRank(odds.TanNinki)) RankByOdds(odds, odds.TanOdds, odds.TanNinki);
  if (always || !AnyRank(odds.FukuNinki)) RankByOdds(odds, odds.FukuOddsLow, odds.FukuNinki);
}

}  // namespace zelq
