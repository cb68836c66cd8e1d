/*
 * Derives chances, wide-odds estimates and betting shares from a loaded odds record, which it does
 * not change. Win chances come from the win odds and the return rate; the place chance scales
 * those of the whole field and passes them through HarvilleTop. The wide estimates rest on
 * quinella odds alone. The flow functions add up, over the combinations that hold a horse, a value
 * that falls as the odds rise. Odds are in tenths and return rates in thousandths, which explains
 * the factors 10, 100 and 1000.
 */
#include "intake/odds/odds_measures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "intake/odds/sale_rules.h"

namespace zelq {

namespace {

constexpr int kDefaultWinRate = 788;

int Runners(const TOddsData& o) { return std::clamp(o.RunnerCount, 0, kMaxOddsHorses); }

int WinRate(const TOddsData& o) {
  return o.ReturnRates[kBetTan] > 0 ? o.ReturnRates[kBetTan] : kDefaultWinRate;
}

bool IsHorseOf(const TOddsData& o, int h) { return h >= 1 && h <= Runners(o); }

// Harville: the chance that `horse` finishes within `places`, given the
// win chances p (index by horse, summing to 1).
double HarvilleTop(const std::vector<double>& p, int horse, int places) {
  // With chances 0.5, 0.3 and 0.2, the third horse gets 0.2 for winning plus 0.5 * 0.2 / 0.5 + 0.3
  // * 0.2 / 0.7 = 0.286 for second, so 0.486 for two places; three places bring it to 1.
  const int n = static_cast<int>(p.size()) - 1;
  double top = p[horse];
  if (places < 2) return top;
  for (int j = 1; j <= n; ++j) {
    // A chance of 1 would make the divisor 1 - p[j] zero.
    if (j == horse || p[j] <= 0 || p[j] >= 1) continue;
    const double second = p[j] * p[horse] / (1 - p[j]);
    top += second;
    if (places < 3) continue;
    for (int k = 1; k <= n; ++k) {
      if (k == horse || k == j || p[k] <= 0) continue;
      const double rest = 1 - p[j] - p[k];
      if (rest <= 0) continue;
      top += p[j] * p[k] / (1 - p[j]) * p[horse] / rest;
    }
  }
  return top;
}

// The largest (or smallest) 1/q(a,i) + 1/q(b,i) over third horses with
// both quinella odds; false when there is none.
bool ThirdHorseSum(const TOddsData& o, int a, int b, bool largest, double& sum) {
  bool any = false;
  for (int i = 1; i <= Runners(o); ++i) {
    if (i == a || i == b) continue;
    const int qa = o.UmarenOdds[UmarenPairIndex(a, i)];
    const int qb = o.UmarenOdds[UmarenPairIndex(b, i)];
    if (qa <= 0 || qb <= 0) continue;
    const double s = 10.0 / qa + 10.0 / qb;
    // The first usable horse is taken whatever its sum, so the caller's starting value does not
    // matter.
    if (!any || (largest ? s > sum : s < sum)) sum = s;
    any = true;
  }
  return any;
}

double EstimateWide(const TOddsData& o, int a, int b, bool low) {
  const int index = UmarenPairIndex(a, b);
  if (index < 0 || !IsHorseOf(o, a) || !IsHorseOf(o, b) || o.UmarenOdds[index] <= 0) return 0;
  const double q = o.UmarenOdds[index] / 10.0;
  double m = 0;
  if (!ThirdHorseSum(o, a, b, low, m)) return 0;
  // Takes each quinella share as 0.75 / odds. The money not on the three winning pairs (a-b and
  // each with the third horse) is split in three, the stake is added and 75% paid out. With q =
  // 20.0 and m = 1/30 + 1/40 this gives (20 * 1.225 / 3 + 1) * 0.75 = 6.875. The largest m leaves
  // the least to share, hence the low estimate.
  return std::max(1.0, (q * (4.0 / 3.0 - m - 1 / q) / 3 + 1) * 0.75);
}

}  // namespace

double CalcWinProbability(const TOddsData& o, int horse) {
  if (horse < 1 || horse >= kHorseSlots || o.Excluded[horse]) return 0;
  const int odds = o.TanOdds[horse];
  if (odds < 10) return 0;
  // The 0.05 is half a step of the odds. Odds of 35 at a rate of 788 give 0.788 / 3.55 = 0.222.
  return WinRate(o) / 1000.0 / (odds / 10.0 + 0.05);
}

double CalcPlaceProbability(const TOddsData& o, int horse) {
  if (!IsHorseOf(o, horse) || CalcWinProbability(o, horse) <= 0) return 0;
  const int n = Runners(o);
  std::vector<double> p(static_cast<size_t>(n) + 1, 0.0);
  double sum = 0;
  int running = 0;
  for (int h = 1; h <= n; ++h) {
    p[h] = CalcWinProbability(o, h);
    sum += p[h];
    running += p[h] > 0;
  }
  // HarvilleTop needs chances that sum to 1. The sum cannot be zero, as the horse asked for has
  // passed the check above.
  for (double& v : p) v /= sum;
  // Without a stored 2 or 3, the places follow the number of horses with a win chance, not
  // RunnerCount: 7 give two places, 8 give three.
  const int places = o.FukuPlaces == 2 || o.FukuPlaces == 3 ? o.FukuPlaces : running < 8 ? 2 : 3;
  return std::min(1.0, HarvilleTop(p, horse, places));
}

double EstimateWideOddsLow(const TOddsData& o, int a, int b) { return EstimateWide(o, a, b, true); }

double EstimateWideOddsHigh(const TOddsData& o, int a, int b) {
  return EstimateWide(o, a, b, false);
}

int CalcTanShareSD(const TOddsData& o) {
  const double r = WinRate(o) / 1000.0;
  double squares = 0;
  int n = 0;
  for (int h = 1; h <= Runners(o); ++h) {
    if (o.TanOdds[h] <= 0) continue;
    const double s = r / ((o.TanOdds[h] + 0.5) / 10);
    squares += s * s;
    ++n;
  }
  if (n == 0) return 0;
  // This is the variance around a mean of 1/n, for shares that sum to 1: shares 0.6 and 0.4 give
  // (0.52 - 0.5) / 2 = 0.01, so the result is 1000. Real shares only come near that sum, so the
  // radicand can fall below zero.
  const double radicand = (squares - 1.0 / n) / n;
  return radicand > 0 ? static_cast<int>(std::lround(std::sqrt(radicand) * 10000)) : 0;
}

double TotalFlowQuinella(int horse, std::string_view raceKey, const TOddsData& o) {
  if (!IsHorseOf(o, horse)) return 0;
  const bool umaren = IsUmarenSold(raceKey, o.RunnerCount);
  const double rate = o.ReturnRates[umaren ? kBetUmaren : kBetWakuren] / 100.0;
  double flow = 0;
  for (int j = 1; j <= Runners(o); ++j) {
    if (j == horse) continue;
    // Without quinella sales the horse numbers serve as bracket numbers, so a pair with a number
    // above 8 adds nothing.
    const int odds = umaren ? o.UmarenOdds[UmarenPairIndex(horse, j)]
                            : (std::max(horse, j) <= 8 ? o.WakurenOdds[WakuPairIndex(horse, j)] : 0);
    if (odds > 0) flow += rate / (odds + 0.5);
  }
  return flow;
}

double TotalFlowWide(int horse, const TOddsData& o) {
  if (!IsHorseOf(o, horse) || !(o.OddsFlags & kOddsWide)) return 0;
  const double rate = o.ReturnRates[kBetWide] / 100.0;
  double flow = 0;
  for (int j = 1; j <= Runners(o); ++j) {
    if (j == horse) continue;
    const int k = UmarenPairIndex(horse, j);
    const int sum = o.WideOddsLow[k] + o.WideOddsHigh[k];
    // Uses the middle of the low and high odds, and a third of it because three pairs win. A rate
    // of 775 with odds 50 and 70 adds 2 * 7.75 / 120.5 / 3 = 0.043.
    if (sum > 0) flow += 2 * rate / (sum + 0.5) / 3;
  }
  return flow;
}

double TotalFlowExacta(int horse, int kind, const TOddsData& o) {
  if (!IsHorseOf(o, horse) || !(o.OddsFlags & kOddsUmatan)) return 0;
  double flow = 0;
  for (int j = 1; j <= Runners(o); ++j) {
    if (j == horse) continue;
    const int first = o.UmatanOdds[UmatanPairIndex(horse, j)];
    const int second = o.UmatanOdds[UmatanPairIndex(j, horse)];
    // Kind 1 counts the horse as first only, kind 2 as second only, other kinds both. No return
    // rate enters, unlike the quinella and wide flows, so the sums are not on the same scale.
    if (kind != 2 && first > 0) flow += 10.0 / first;
    if (kind != 1 && second > 0) flow += 10.0 / second;
  }
  return flow;
}

double TotalFlowTrio(int horse, const TOddsData& o) {
  if (!IsHorseOf(o, horse) || !(o.OddsFlags & kOddsSanrenpuku)) return 0;
  double flow = 0;
  for (int i = 0; i < kSanrenpukuCount; ++i) {
    int a, b, c;
    SanrenpukuOf(i, a, b, c);
    if ((a == horse || b == horse || c == horse) && o.SanrenpukuOdds[i] > 0) {
      flow += 10.0 / o.SanrenpukuOdds[i];
    }
  }
  return flow;
}

double TotalFlowTrifecta(int horse, int kind, const TOddsData& o) {
  if (!IsHorseOf(o, horse) || !(o.OddsFlags & kOddsSanrentan)) return 0;
  double flow = 0;
  for (int i = 0; i < kSanrentanCount; ++i) {
    int n[3];
    SanrentanOf(i, n[0], n[1], n[2]);
    // Kinds 1 to 3 ask for the horse at that finishing position; another kind accepts it at any of
    // the three.
    const bool holds = kind >= 1 && kind <= 3 ? n[kind - 1] == horse
                                              : n[0] == horse || n[1] == horse || n[2] == horse;
    if (holds && o.SanrentanOdds[i] > 0) flow += 10.0 / o.SanrentanOdds[i];
  }
  return flow;
}

}  // namespace zelq
