/*
 * Estimates odds and payouts from the votes cast, in tenths, so 26 means 2.6, with 0 where a
 * combination is refunded or has no votes. Win, bracket, quinella, exacta, trio and trifecta go
 * through EstimateSimple; wide and place bets also depend on which other horses finish, so their
 * low and high odds first look for the most or least voted fellows. IsNewHyosuRule picks the
 * formula set by race date, except in the functions ending in Old, which ignore the date.
 * ReturnRateClass then selects rates and extra terms.
 */
#include "intake/votes/hyosu_estimate.h"

#include <algorithm>
#include <initializer_list>

#include "foundation/race_keys.h"
#include "intake/votes/cut_to_integer.h"

namespace zelq {

namespace {

// Terms are computed in extended precision, as the published formulas are.
using Real = long double;

// T(x): x cut to an integer (tenths of odds).
int64_t T(Real x) { return CutToInteger(x); }

bool In(int c, std::initializer_list<int> set) {
  return std::find(set.begin(), set.end(), c) != set.end();
}

bool IsHorse(int h) { return h >= 1 && h <= kMaxOddsHorses; }

// Floor 1.0 and guarantee 1.1 (values in tenths).
int Finish(int64_t tenths, bool floor, bool guaranteeHolds, int c) {
  // The guarantee needs the floor as well, so without it a value below 10 is returned as it is.
  // With it, 9 becomes 10, and then 11 if the class is above 2 and the guarantee holds.
  if (floor && tenths < 10) tenths = 10;
  if (floor && c > 2 && tenths < 11 && guaranteeHolds) tenths = 11;
  return static_cast<int>(tenths);
}

// The simple bet types: votes v of one combination in a pool.
struct Simple {
  int bet;        // 0 win, 2 bracket, 3 quinella, 5 exacta, 6 trio, 7 trifecta
  Real newRate;   // 8, 7.75, 7.5, 7.25
  Real oldRate;   // 7.88 or 7.38
};

int64_t NewTerms(const Simple& s, int c, Real net, Real v) {
  // Each term is cut on its own before the sum. With net 1000 and 300 votes, eight is 26 (from
  // 26.67) and bonus 1 (from 1.67), so a win bet of class 4 gives 27, where one cut of the whole
  // 28.33 would give 28.
  const int64_t bonus = T(net * 0.5L / v);
  const int64_t eight = T(net * 8 / v);
  const int64_t base = T(net * s.newRate / v);
  switch (s.bet) {
    case 0: return In(c, {4, 7, 8, 9}) ? eight + bonus : eight;
    case 2: return In(c, {4, 5}) ? base + bonus : In(c, {9, 10}) ? eight : base;
    case 3: return In(c, {4, 5, 6, 8}) ? base + bonus : In(c, {9, 10}) ? eight : base;
    default: return c == 4 ? base + bonus : In(c, {9, 10}) ? eight : base;
  }
}

int64_t OldTerms(const Simple& s, int c, Real net, Real v) {
  const int64_t bonus = T(net * 0.5L / v);
  // The old terms add 1 after the cut. With net 1000 and 300 votes, low is 24 + 1 = 25; a win bet
  // gives 25 in class 0, 26 in class 1, 27 in class 3 and 28 in class 4.
  const int64_t low = T(net * 7.38L / v) + 1;
  switch (s.bet) {
    case 0:
      if (In(c, {4, 7, 8})) return T(net * 7.88L / v) + bonus + 1;
      if (c < 2) return low + (c == 1 ? bonus : 0);
      return T(net * 7.88L / v) + 1;
    case 2: return In(c, {4, 5}) ? low + bonus : low;
    case 3: return In(c, {4, 5, 6, 8}) ? low + bonus : low;
    case 6: return In(c, {4, 9, 10}) ? low + bonus : low;
    default: return c == 4 ? low + bonus : low;
  }
}

int EstimateSimple(const HyosuRecord& rec, const Simple& s, int32_t votes, bool refunded) {
  if (refunded || votes <= 0) return 0;
  const Real net = static_cast<Real>(rec.Net(s.bet));
  const Real v = votes;
  const int c = rec.ReturnRateClass;
  const bool newRule = IsNewHyosuRule(rec);
  const int64_t tenths = newRule ? NewTerms(s, c, net, v) : OldTerms(s, c, net, v);
  // The new rule of exacta, trio and trifecta has no floor.
  const bool floor = !newRule || s.bet <= 3;
  // The guarantee holds while the pool covers 1.1 times the votes. A new-rule quinella of class 3
  // with net 1000 and 900 votes comes to 8 and ends at 11, since 1001 > 990; with 950 votes the
  // need is 1045, so it stays at 10.
  return Finish(tenths, floor, net + 1 > v * 1.1L, c);
}

constexpr Simple kEstTan{0, 8, 7.88L}, kEstWaku{2, 7.75L, 7.38L}, kEstUmaren{3, 7.75L, 7.38L},
    kEstUmatan{5, 7.5L, 7.38L}, kEstSanrenpuku{6, 7.5L, 7.38L}, kEstSanrentan{7, 7.25L, 7.38L};

// Three placed horses a, b and k make three winning wide pairs. This finds the k whose pairs with
// a and b together hold the most or least votes and returns that sum, or 0 when there is no such
// k.
int64_t WideThird(const HyosuRecord& rec, int a, int b, bool largest) {
  const int n = std::min(rec.RunnerCount, kMaxOddsHorses);
  bool any = false;
  int64_t best = 0;
  for (int k = 1; k <= n; ++k) {
    if (k == a || k == b || rec.RunnerRefund[k]) continue;
    const int ia = UmarenPairIndex(a, k), ib = UmarenPairIndex(b, k);
    if (ia < 0 || ib < 0) continue;
    const int64_t sum = int64_t{rec.Wide[ia]} + rec.Wide[ib];
    if (!any || (largest ? sum > best : sum < best)) best = sum;
    any = true;
  }
  return best;
}

int EstimateWide(const HyosuRecord& rec, int a, int b, bool low) {
  const int index = UmarenPairIndex(a, b);
  if (index < 0 || rec.PairRefund[index] || rec.Wide[index] <= 0) return 0;
  const Real net = static_cast<Real>(rec.Net(4));
  const Real v = rec.Wide[index];
  // More votes on the other two winning pairs leave less of the pool for this one, so the low odds
  // take the largest third.
  const Real g = static_cast<Real>(low ? MaxWideThirdVotes(rec, a, b) : MinWideThirdVotes(rec, a, b));
  const Real m = net - v - g;
  const int c = rec.ReturnRateClass;
  const int64_t o = T(net * 0.5L / 3 / v);
  int64_t tenths;
  if (IsNewHyosuRule(rec)) {
    // The pair gets its own votes plus a third of what the winning pairs leave. With net 3000, v
    // 100 and g 500, m is 2400 and share 900: class 3 gives 69 (from 69.75), and class 4 adds o =
    // 5 for 74.
    const Real share = v + m / 3;
    if (In(c, {4, 5})) {
      tenths = T(share * 7.75L / v) + o;
    } else {
      tenths = T(share * (In(c, {9, 10}) ? 8 : 7.75L) / v);
    }
  } else {
    const Real r = m * 2.46L / v + 8.38L;
    tenths = T(r) + (In(c, {4, 5}) ? o : 0);
  }
  return Finish(tenths, true, m * 0.5L > v * 0.1L, c);
}

int64_t FukuVotes(const HyosuRecord& rec, int h) { return IsHorse(h) ? std::max(0, rec.Fuku[h]) : 0; }

// Returns 0 when no runner qualifies. Passing the first fellow found as other makes a second call
// return the next one in order.
int FukuFellow(const HyosuRecord& rec, int horse, int other, bool most) {
  const int n = std::min(rec.RunnerCount, kMaxOddsHorses);
  int best = 0;
  for (int h = 1; h <= n; ++h) {
    if (h == horse || h == other || rec.RunnerRefund[h] || rec.Fuku[h] <= 0) continue;
    // ">=" / "<=": on equal votes the later (higher) number wins.
    if (best == 0 || (most ? rec.Fuku[h] >= rec.Fuku[best] : rec.Fuku[h] <= rec.Fuku[best])) {
      best = h;
    }
  }
  return best;
}

enum class PlaceMode { kPayout, kLow, kHigh };

// Declared ahead because the two place functions call each other: PlaceGuarantee asks for the
// fellows' payouts with raw set, which skips the guarantee, so the recursion ends after one level.
int PlaceValue(const HyosuRecord& rec, int n, int p1, int p2, PlaceMode mode, bool raw);

// The guarantee of a place value below 1.1: the pool must cover 1.1 for
// the horse's votes and the fellows' own payouts.
bool PlaceGuarantee(const HyosuRecord& rec, int n, int p1, int p2, PlaceMode mode) {
  const int k = rec.PlacesPaid;
  const int64_t v = FukuVotes(rec, n);
  Real s = 0;
  for (int f : {p1, p2}) {
    if (f == 0 || (f == p2 && k != 3)) continue;
    const int other = f == p1 ? p2 : p1;
    int x = PlaceValue(rec, f, n, other, PlaceMode::kPayout, true);
    // A fellow at 1.0 is raised to 1.1 as well.
    if (x == 10 && (mode != PlaceMode::kPayout || FukuVotes(rec, f) < v)) x = 11;
    s += static_cast<Real>(x) * FukuVotes(rec, f);
  }
  Real left = static_cast<Real>(rec.Net(1)) * 10;
  const int x1 = p1 ? PlaceValue(rec, p1, n, p2, PlaceMode::kPayout, true) : 0;
  if (rec.ReturnRateClass == 4 &&
      (mode == PlaceMode::kPayout || (mode == PlaceMode::kHigh && x1 != 10))) {
    left *= 1.05L;
  }
  // Take two places, class 3, the new rule, net 1000, 600 votes on the horse and 100 on its
  // fellow: the formula gives the horse 10 and the fellow 20. The need is 11 * 600 + 20 * 100 =
  // 8600, which 10000 covers, so the horse rises to 11.
  return left >= 11 * static_cast<Real>(v) + s;
}

int PlaceValue(const HyosuRecord& rec, int n, int p1, int p2, PlaceMode mode, bool raw) {
  const int k = rec.PlacesPaid;
  if (k <= 0 || !IsHorse(n) || rec.RunnerRefund[n] || rec.Fuku[n] <= 0) return 0;
  if ((IsHorse(p1) && rec.RunnerRefund[p1]) || (k == 3 && IsHorse(p2) && rec.RunnerRefund[p2])) {
    return 0;
  }
  const Real net = static_cast<Real>(rec.Net(1));
  const Real v = rec.Fuku[n];
  const int c = rec.ReturnRateClass;
  const Real rest = net - v - FukuVotes(rec, p1) - (k == 3 ? FukuVotes(rec, p2) : 0);
  const Real h = net * 0.5L / k / v;
  int64_t tenths;
  if (IsNewHyosuRule(rec)) {
    tenths = T((v + (rest + (c == 4 ? net * 0.05L : 0)) / k) * 8 / v);
  } else {
    const Real base = rest * 1.23L * (5 - k) / v;
    // With two places, net 1000, 100 votes and 300 on the fellow, base is 22.14 and h 2.5. Class 0
    // gives 30, class 1 adds the cut h for 32, class 3 cuts h together with the rest for 33, and
    // class 4 does both for 35.
    if (c == 4) {
      tenths = T(base + h + 8.38L) + T(h);
    } else if (c < 2) {
      tenths = T(base + 8.38L) + (c == 1 ? T(h) : 0);
    } else {
      tenths = T(base + h + 8.38L);
    }
  }
  if (tenths < 10) tenths = 10;
  if (c > 2 && tenths < 11 && !raw && PlaceGuarantee(rec, n, p1, p2, mode)) tenths = 11;
  return static_cast<int>(tenths);
}

// The old formula alone, for the comparison colouring.
int PlaceValueOld(const HyosuRecord& rec, int n, int p1, int p2) {
  const int k = rec.PlacesPaid;
  if (k <= 0 || !IsHorse(n) || rec.RunnerRefund[n] || rec.Fuku[n] <= 0) return 0;
  const Real net = static_cast<Real>(rec.Net(1));
  const Real v = rec.Fuku[n];
  const int c = rec.ReturnRateClass;
  const Real fellows = FukuVotes(rec, p1) + (k == 3 ? FukuVotes(rec, p2) : 0);
  const Real rest = net - v - fellows;
  const Real h = net * 0.5L / k / v;
  const int64_t tenths = T(rest * 1.23L * (5 - k) / v + 8.38L) + (c > 0 ? T(h) : 0);
  return Finish(tenths, true, net + 1 > (v + fellows) * 1.1L, c);
}

}  // namespace

bool IsNewHyosuRule(const HyosuRecord& rec) {
  // Both sides are digits in year, month, day order, so text order is date order. The boundary day
  // itself is already under the new rule, and an id too short to hold a date falls under the old
  // one.
  return rec.RaceId.size() >= 8 && PartOf(rec.RaceId, race_id::Date) >= "20140607";
}

int CalcTanOddsByHyosu(const HyosuRecord& rec, int horse) {
  if (horse < 1 || horse > kHyosuHorseSlots) return 0;
  return EstimateSimple(rec, kEstTan, rec.Tan[horse], IsHorse(horse) && rec.RunnerRefund[horse]);
}

int CalcWakuOddsByHyosu(const HyosuRecord& rec, int index) {
  if (index < 0 || index >= kWakuPairCount) return 0;
  return EstimateSimple(rec, kEstWaku, rec.Waku[index], rec.WakuRefund[index]);
}

int CalcUmarenOddsByHyosu(const HyosuRecord& rec, int index) {
  if (index < 0 || index >= kUmarenPairCount) return 0;
  return EstimateSimple(rec, kEstUmaren, rec.Umaren[index], rec.PairRefund[index]);
}

int CalcUmatanOddsByHyosu(const HyosuRecord& rec, int index) {
  if (index < 0 || index >= kUmatanPairCount) return 0;
  return EstimateSimple(rec, kEstUmatan, rec.Umatan[index], rec.UmatanRefund[index]);
}

int CalcSanrenpukuOddsByHyosu(const HyosuRecord& rec, int index) {
  if (index < 0 || index >= kSanrenpukuCount) return 0;
  return EstimateSimple(rec, kEstSanrenpuku, rec.Sanrenpuku[index], rec.SanrenpukuRefund[index]);
}

int CalcSanrentanOddsByHyosu(const HyosuRecord& rec, int index) {
  if (index < 0 || index >= kSanrentanCount) return 0;
  return EstimateSimple(rec, kEstSanrentan, rec.Sanrentan[index], rec.SanrentanRefund[index]);
}

int64_t MaxWideThirdVotes(const HyosuRecord& rec, int a, int b) { return WideThird(rec, a, b, true); }
int64_t MinWideThirdVotes(const HyosuRecord& rec, int a, int b) { return WideThird(rec, a, b, false); }

int CalcWideOddsLowByHyosu(const HyosuRecord& rec, int a, int b) { return EstimateWide(rec, a, b, true); }
int CalcWideOddsHighByHyosu(const HyosuRecord& rec, int a, int b) {
  return EstimateWide(rec, a, b, false);
}

int TopFukuVoteRunner(const HyosuRecord& rec, int horse, int other) {
  return FukuFellow(rec, horse, other, true);
}

int BottomFukuVoteRunner(const HyosuRecord& rec, int horse, int other) {
  return FukuFellow(rec, horse, other, false);
}

int CalcFukuPayoutByHyosu(const HyosuRecord& rec, int horse, int fellow1, bool raw, int fellow2) {
  return PlaceValue(rec, horse, fellow1, fellow2, PlaceMode::kPayout, raw);
}

int CalcFukuOddsLowByHyosu(const HyosuRecord& rec, int horse, int adjust) {
  const int p1 = TopFukuVoteRunner(rec, horse, 0);
  const int p2 = rec.PlacesPaid == 3 ? TopFukuVoteRunner(rec, horse, p1) : 0;
  int value = PlaceValue(rec, horse, p1, p2, PlaceMode::kLow, adjust != 0);
  if (adjust != 0 || value <= 10 || rec.PlacesPaid != 3) return value;
  // The two most voted fellows leave the least of the pool: a payout only
  // grows with fewer fellows' votes, so when even they leave more than 1.0
  // before the guarantee, no finish pays exactly 1.0 (most runners: the
  // search below was most of a tally of every runner's lower odds).
  if (PlaceValue(rec, horse, p1, p2, PlaceMode::kPayout, true) > 10) return value;
  // Some finish may still pay exactly 1.0.
  const int n = std::min(rec.RunnerCount, kMaxOddsHorses);
  // The value is 11 here: the raw figure was 10 and the guarantee raised it for the most voted
  // fellows. One pair of fellows whose finish misses the guarantee lowers the result to 10, so the
  // search stops at the first; a refunded fellow gives 0 and does not match.
  for (int i = 1; i <= n && value >= 11; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      if (i == horse || j == horse) continue;
      if (CalcFukuPayoutByHyosu(rec, horse, i, false, j) == 10) {
        value = 10;
        break;
      }
    }
  }
  return value;
}

int CalcFukuOddsHighByHyosu(const HyosuRecord& rec, int horse) {
  // The least voted fellows leave the most of the pool, which gives the upper end.
  const int p1 = BottomFukuVoteRunner(rec, horse, 0);
  const int p2 = rec.PlacesPaid == 3 ? BottomFukuVoteRunner(rec, horse, p1) : 0;
  return PlaceValue(rec, horse, p1, p2, PlaceMode::kHigh, false);
}

int CalcTanOddsByHyosuOld(const HyosuRecord& rec, int horse) {
  if (horse < 1 || horse > kHyosuHorseSlots) return 0;
  if (IsHorse(horse) && rec.RunnerRefund[horse]) return 0;
  const int32_t votes = rec.Tan[horse];
  if (votes <= 0) return 0;
  const Real net = static_cast<Real>(rec.Net(0));
  if (net < 1) return 0;
  const Real v = votes;
  const int64_t tenths = T(net * 7.38L / v) + 1 + (rec.ReturnRateClass > 0 ? T(net * 0.5L / v) : 0);
  return Finish(tenths, true, false, 0);
}

int CalcFukuOddsLowByHyosuOld(const HyosuRecord& rec, int horse) {
  const int p1 = TopFukuVoteRunner(rec, horse, 0);
  return PlaceValueOld(rec, horse, p1, rec.PlacesPaid == 3 ? TopFukuVoteRunner(rec, horse, p1) : 0);
}

int CalcFukuOddsHighByHyosuOld(const HyosuRecord& rec, int horse) {
  const int p1 = BottomFukuVoteRunner(rec, horse, 0);
  return PlaceValueOld(rec, horse, p1,
                       rec.PlacesPaid == 3 ? BottomFukuVoteRunner(rec, horse, p1) : 0);
}

int FukuNinkiByHyosu(const HyosuRecord& rec, int horse) {
  if (!IsHorse(horse) || rec.RunnerRefund[horse] || rec.Fuku[horse] <= 0) return 0;
  int rank = 0;
  for (int h = 1; h <= std::min(rec.RunnerCount, kMaxOddsHorses); ++h) {
    // The horse counts itself, so the rank starts at 1; horses with equal votes share the last
    // rank of their group, so two tied on top both get 2.
    if (!rec.RunnerRefund[h] && rec.Fuku[h] >= rec.Fuku[horse]) ++rank;
  }
  return rank;
}

}  // namespace zelq
