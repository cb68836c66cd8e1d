/*
 * Sums the rows of a range into seven totals records and turns them into the texts of the totals
 * panel. ShowListTotals checks the range, drops the rows that do not count and sends the rest
 * through AddRowToSum, once for the overall record and again for each group the row belongs to.
 * The same pass collects the counts behind the three rates. Sums and rates are formatted after the
 * loop, with zero divisors avoided.
 */
#include "screens/racelist/list_totals.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "foundation/course_flags.h"
#include "foundation/horse_codes.h"
#include "foundation/place_tallies.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

// n / d rounded to the nearest integer, halves to the even neighbour.
int64_t RoundHalfEven(int64_t n, int64_t d) {
  // Expects n of at least 0 and d above 0, since a negative remainder would not round. With d =
  // 100, 250 leaves an exact half on the even 2 and stays 2, 350 goes up to 4 and 251 gives 3.
  int64_t q = n / d;
  const int64_t r2 = 2 * (n % d);
  if (r2 > d || (r2 == d && q % 2 != 0)) ++q;
  return q;
}

std::string Man(int64_t v) { return StrFormat("%8lld", static_cast<long long>(v)) + SJ(u8"万円"); }
std::string Rate(double v) { return StrFormat("%5.1f%%", v); }

}  // namespace

int64_t ListTotals::Runs() const {
  int64_t n = 0;
  // A counted row raises exactly one of the counters 1 to 6, so their sum is the number of rows.
  for (int i = 1; i <= 6; ++i) n += Counter(i);
  return n;
}

void AddRowToSum(ListTotals& t, const OS_UD& r, const ListTotalsOptions& o) {
  if (r.OSIjyo >= 1 && r.OSIjyo <= 3) return;
  const int position = o.sumKakutei ? r.OSKakutei : r.OSNyusen;
  // A row without a position adds the field size, as if it had finished last.
  t.Counter(16) += position != 0 ? position : r.OSTorokuTosu;
  // Positions 1 to 5 have their own counter. Position 7 and a missing position 0 both land in
  // counter 6.
  t.Counter(position >= 1 && position <= 5 ? position : 6) += 1;
  t.Counter(13) += r.OSPayTan;
  t.Counter(14) += r.OSPayFuku;
  t.Counter(15) += r.OSHonsho;
  // The division by 100 brings the added money to the unit of the prize counter before it is
  // summed.
  if (o.addFukasho) t.Counter(15) += static_cast<int32_t>(RoundHalfEven(r.OSFuka, 100));
  t.Counter(18) += (r.OSRowFlag & kRowFlagMarked) != 0 ? 1 : 0;
  t.Counter(17) += r.OSNinki;
  t.Counter(22) += r.OSTorokuTosu;
  t.Counter(23) += r.OSKyori;
  if (r.OSTime > 0) {
    // Distance is summed a second time here for timed rows alone, so that counters 24 and 26 cover
    // the same runs.
    t.Counter(24) += r.OSTime;
    t.Counter(25) += 1;
    t.Counter(26) += r.OSKyori;
  }
  if (r.OSPayTan > 0) t.Counter(19) += 1;
  if (r.OSPayFuku > 0) t.Counter(20) += 1;
  if (r.OSTanOdds > 0.99) {
    // Odds are kept in tenths to fit an integer counter: 3.4 adds 34.
    t.Counter(21) += static_cast<int32_t>(std::nearbyint(r.OSTanOdds * 10));
    t.oddsInverse += 100 / r.OSTanOdds;
  }
  // Popularity 1 to 5 goes to counters 7 to 11 and the rest to 12: for 9 the minimum is 6, and 6 +
  // 6 = 12. Popularity 0 is not counted.
  if (r.OSNinki > 0) t.Counter(6 + std::min<int>(r.OSNinki, 6)) += 1;
}

std::string DosuTotalsText(const ListTotals& t, int n, int w) {
  return DosuRateSumText(std::span<const int32_t>(t.counts), n, w);
}

std::string ListTotalsHeader() {
  return SJ(u8" １着- ２着- ３着- ４着- ５着- 着外/ 合計(  勝率/連対率/複勝率) 単回収値/複回収値");
}

ListTotalsPanel ShowListTotals(const std::vector<OS_UD>& rows, int first, int last, int rangeDays,
                               const ListTotalsOptions& o) {
  // All, turf, dirt, special, favourite, fillies and mares, foreign-bred.
  std::array<ListTotals, 7> rec{};
  int64_t taken = 0, top3 = 0, fav3 = 0, trustBase = 0, trustScore = 0;
  // A range that is not wholly inside the rows is treated as no range: the loop is skipped and the
  // totals stay 0.
  const bool range = first >= 0 && last >= first && static_cast<size_t>(last) < rows.size();
  if (range) {
    for (int i = first; i <= last; ++i) {
      const OS_UD& r = rows[static_cast<size_t>(i)];
      // AddRowToSum would refuse the abnormal rows itself, but they must also stay out of `taken`
      // and the rate counts below.
      if ((r.OSIjyo >= 1 && r.OSIjyo <= 3) || r.OSRepeat > 0) continue;
      AddRowToSum(rec[0], r, o);
      // Turf needs the three masked bits clear and dirt needs exactly the dirt value, so a row
      // with another combination enters neither line.
      const int track = r.OSCourseFlags & 0x83;
      if (track == 0) AddRowToSum(rec[1], r, o);
      if (track == kCourseDirt) AddRowToSum(rec[2], r, o);
      if (r.OSGrade >= 'A' && r.OSGrade <= 'H') AddRowToSum(rec[3], r, o);
      if (r.OSNinki == 1) AddRowToSum(rec[4], r, o);
      if (r.OSSexCD == 2) AddRowToSum(rec[5], r, o);
      if (IsForeignBredSymbol(r.OSUmaKigo)) AddRowToSum(rec[6], r, o);
      const int position = o.sumKakutei ? r.OSKakutei : r.OSNyusen;
      ++taken;
      if (position >= 1 && position <= 3) ++top3;
      if (r.OSNinki < 4) ++fav3;
      if (r.OSNinki >= 1 && r.OSNinki <= 5) {
        ++trustBase;
        if (position != 0) {
          // Two points for finishing first or second, or no worse than the popularity; one point
          // for a single place worse. Popularity 3 earns 2 points in third, 1 in fourth and 0 in
          // fifth.
          if (position < 3 || position <= r.OSNinki) {
            trustScore += 2;
          } else if (position == r.OSNinki + 1) {
            trustScore += 1;
          }
        }
      }
    }
  }
  ListTotalsPanel p;
  for (size_t k = 0; k < rec.size(); ++k) p.lines[k] = DosuTotalsText(rec[k], 6, 5);
  const ListTotals& all = rec[0];
  p.totalRuns = all.Runs();
  p.totalWins = all.Counter(1);
  p.totalTop3 = all.Counter(1) + all.Counter(2) + all.Counter(3);
  p.totalPrize = all.Counter(15);
  p.prizeSum = Man(p.totalPrize);
  p.prizePerRow = Man(range ? p.totalPrize / (last - first + 1) : 0);
  p.prizePerDay = Man(rangeDays >= 1 ? p.totalPrize / rangeDays : 0);
  if (taken > 0) {
    p.in3 = Rate(static_cast<double>(top3) * 100 / static_cast<double>(taken));
    p.in3Ninki = Rate(static_cast<double>(fav3) * 100 / static_cast<double>(taken));
  }
  // A row can earn 2 points, so the factor 50 makes full marks 100%: 3 points from 2 rows give
  // 75%.
  if (trustBase > 0) p.trust = Rate(static_cast<double>(trustScore) * 50 / static_cast<double>(trustBase));
  return p;
}

}  // namespace zelq
