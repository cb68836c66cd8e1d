/*
 * Sums one range of race list rows into seven totals records and formats them as the lines, prize
 * sums and rates of the totals panel. ShowListTotals makes a single pass: a row that is taken goes
 * into the overall record, then into each category record it fits, so one run may count in several
 * lines. The rate counters grow in the same pass, and DosuTotalsText turns the finished records
 * into text.
 */
#include "screens/racelist/dlog_list_totals.h"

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

std::string TotalsMan(int64_t v) { return StrFormat("%8lld", static_cast<long long>(v)) + SJ(u8"万円"); }
std::string TotalsRate(double v) { return StrFormat("%5.1f%%", v); }

}  // namespace

std::string DosuTotalsText(const TDLDosu& t, int n, int w) {
  // The counters as the text reads them: place counts, popularity counts,
  // then the win and place payout sums.
  std::array<int32_t, 14> values{};
  for (size_t i = 0; i < 6; ++i) {
    values[i] = t.place[i];
    values[6 + i] = t.ninki[i];
  }
  values[12] = static_cast<int32_t>(t.payTan);
  values[13] = static_cast<int32_t>(t.payFuku);
  return DosuRateSumText(std::span<const int32_t>(values), n, w);
}

std::string ListTotalsHeader() {
  return SJ(u8" １着- ２着- ３着- ４着- ５着- 着外/ 合計(  勝率/連対率/複勝率) 単回収値/複回収値");
}

ListTotalsPanel ShowListTotals(const std::vector<OS_UD>& rows, int first, int last, int rangeDays,
                               const SumTallyOptions& o) {
  // All, turf, dirt, special, favourite, fillies and mares, foreign-bred.
  std::array<TDLDosu, 7> rec{};
  int64_t taken = 0, top3 = 0, fav3 = 0, trustBase = 0, trustScore = 0;
  // An unusable range leaves the records at zero; the panel still gets its lines and prize texts,
  // and only the rates stay empty.
  const bool range = first >= 0 && last >= first && static_cast<size_t>(last) < rows.size();
  if (range) {
    for (int i = first; i <= last; ++i) {
      const OS_UD& r = rows[static_cast<size_t>(i)];
      if (RunDidNotStart(r) || r.OSRepeat > 0) continue;
      AddRowToSum(rec[0], r, o);
      // The masked bits are compared as a whole: turf needs all of them clear, dirt needs exactly
      // kCourseDirt, and any other combination joins neither line.
      const int track = r.OSCourseFlags & 0x83;
      if (track == 0) AddRowToSum(rec[1], r, o);
      if (track == kCourseDirt) AddRowToSum(rec[2], r, o);
      if (r.OSGrade >= 'A' && r.OSGrade <= 'H') AddRowToSum(rec[3], r, o);
      if (r.OSNinki == 1) AddRowToSum(rec[4], r, o);
      if (r.OSSexCD == 2) AddRowToSum(rec[5], r, o);
      if (IsForeignBredSymbol(r.OSUmaKigo)) AddRowToSum(rec[6], r, o);
      const int position = SumPosition(r, o);
      ++taken;
      if (position >= 1 && position <= 3) ++top3;
      if (r.OSNinki < 4) ++fav3;
      if (r.OSNinki >= 1 && r.OSNinki <= 5) {
        ++trustBase;
        // A fifth favourite finishing 4th scores 2 since 4 <= 5; a second favourite scores 1 for
        // 3rd, since 3 == 2 + 1, and 0 for 4th. Position 0 scores nothing but stays in the base.
        if (position != 0) {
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
  const TDLDosu& all = rec[0];
  p.totalRuns = all.Runs();
  p.totalWins = all.place[0];
  p.totalTop3 = all.place[0] + all.place[1] + all.place[2];
  p.totalPrize = all.prize;
  p.prizeSum = TotalsMan(p.totalPrize);
  p.prizePerRow = TotalsMan(range ? p.totalPrize / (last - first + 1) : 0);
  p.prizePerDay = TotalsMan(rangeDays >= 1 ? p.totalPrize / rangeDays : 0);
  if (taken > 0) {
    p.in3 = TotalsRate(static_cast<double>(top3) * 100 / static_cast<double>(taken));
    p.in3Ninki = TotalsRate(static_cast<double>(fav3) * 100 / static_cast<double>(taken));
  }
  // Two points are the most a row can score, hence 50 and not 100: 13 points over 10 rows give 13
  // * 50 / 10 = 65.0%.
  if (trustBase > 0) p.trust = TotalsRate(static_cast<double>(trustScore) * 50 / static_cast<double>(trustBase));
  return p;
}

}  // namespace zelq
