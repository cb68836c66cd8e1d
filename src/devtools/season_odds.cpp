// Combination chances and payouts of a generated race.
#include <algorithm>

#include "devtools/season_steps.h"
#include "intake/odds/sale_rules.h"

namespace zelq::devtools {

int64_t Payout(double chance, double returnRate) {
  if (chance <= 0) return 100;
  const double yen = 100.0 * returnRate / chance;
  const int64_t tens = yen >= 9.9e8 ? 99999999 : static_cast<int64_t>(yen / 10.0);
  return tens * 10 < 100 ? 100 : tens * 10;
}

BetSales SalesOf(const SeasonWorld& w, const Race& r) {
  const std::string id = RaceIdOf(w, r);
  const int n = static_cast<int>(r.runners.size());
  // The program's own sale rules, so that the payouts and votes of a race
  // hold exactly what the screens look for.
  BetSales s;
  s.wakuren = IsWakurenSold(id, n);
  s.umaren = IsUmarenSold(id, n);
  s.wide = IsWideSold(id, n);
  s.umatan = IsUmatanSold(id);
  s.sanrentan = IsSanrentanSold(id);
  return s;
}

namespace {

// Slot tables by 0-based horse indexes, made once: the chances of a race are
// added up over all 4896 finishes of the first three.
struct SlotTables {
  int pair[18][18];      // quinella and wide, either order
  int trio[18][18][18];  // any order
  int exacta[18][18];
  SlotTables() {
    for (int a = 0; a < 18; ++a) {
      for (int b = 0; b < 18; ++b) {
        pair[a][b] = a == b ? 0 : UmarenPairIndex(std::min(a, b) + 1, std::max(a, b) + 1);
        exacta[a][b] = a == b ? 0 : UmatanPairIndex(a + 1, b + 1);
        for (int c = 0; c < 18; ++c) {
          const int lo = std::min({a, b, c}), hi = std::max({a, b, c}), mid = a + b + c - lo - hi;
          trio[a][b][c] = lo == mid || mid == hi ? 0 : SanrenpukuIndex(lo + 1, mid + 1, hi + 1);
        }
      }
    }
  }
};

}  // namespace

BetChances ComputeBetChances(const Race& r) {
  static const SlotTables slots;
  const int n = std::min(static_cast<int>(r.p.size()), 18);
  const double* p = r.p.data();
  BetChances bc;
  bc.place.assign(static_cast<size_t>(n), 0.0);
  bc.wakuren.assign(36, 0.0);
  bc.umaren.assign(153, 0.0);
  bc.wide.assign(153, 0.0);
  bc.umatan.assign(306, 0.0);
  bc.sanrenpuku.assign(816, 0.0);
  bc.sanrentan.assign(4896, 0.0);
  double* place = bc.place.data();
  double* wide = bc.wide.data();
  double* trio = bc.sanrenpuku.data();
  double* trifecta = bc.sanrentan.data();
  // Every finish of the first three, each runner winning the rest of the
  // race in proportion to its win chance; the other bet types add it up.
  for (int a = 0; a < n; ++a) {
    const int wa = r.runners[static_cast<size_t>(a)].waku;
    for (int b = 0; b < n; ++b) {
      if (b == a || p[a] >= 1.0) continue;
      const double ab = p[a] * p[b] / (1.0 - p[a]);
      const int wb = r.runners[static_cast<size_t>(b)].waku;
      bc.umatan[static_cast<size_t>(slots.exacta[a][b])] = ab;
      bc.umaren[static_cast<size_t>(slots.pair[a][b])] += ab;
      bc.wakuren[static_cast<size_t>(WakuPairIndex(std::min(wa, wb), std::max(wa, wb)))] += ab;
      const double rest = 1.0 - p[a] - p[b];
      if (rest <= 0) continue;
      const int* trioRow = slots.trio[a][b];
      const int base = a * 272 + (b - (b > a)) * 16;
      for (int c = 0; c < n; ++c) {
        if (c == a || c == b) continue;
        const double t = ab * p[c] / rest;
        trifecta[base + c - (c > a) - (c > b)] = t;
        place[a] += t;
        place[b] += t;
        place[c] += t;
        wide[slots.pair[a][b]] += t;
        wide[slots.pair[a][c]] += t;
        wide[slots.pair[b][c]] += t;
        trio[trioRow[c]] += t;
      }
    }
  }
  return bc;
}

Ranks::Ranks(std::vector<double> all) : sorted_(std::move(all)) {
  std::sort(sorted_.begin(), sorted_.end(), std::greater<>());
}

int Ranks::Of(double v) const {
  return static_cast<int>(std::lower_bound(sorted_.begin(), sorted_.end(), v, std::greater<>()) -
                          sorted_.begin()) +
         1;
}

}  // namespace zelq::devtools
