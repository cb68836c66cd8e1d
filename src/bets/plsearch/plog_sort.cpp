/*
 * Orders rows by giving each one a text for the chosen column and comparing the texts as bytes,
 * which is why numbers are padded with zeros to a fixed width. A header click changes only the
 * PlogOrder through SortBy; PlogDisplayOrder then builds the texts and returns the new sequence.
 * The result points into the caller's rows, so it must be rebuilt whenever that vector is cleared
 * or grows.
 */
#include "bets/plsearch/plog_sort.h"

#include <algorithm>
#include <cmath>

#include "bets/plsearch/plog_tally.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"
#include "userdata/marks_palette.h"

namespace zelq {

bool SortBy(PlogOrder& order, int column) {
  if (column < 0 || column >= kPlogColumns || column == kPlogCumColumn) return false;
  if (column == order.Column) {
    // A fresh order already stands on column 0 descending, so a first click on column 0 turns it
    // to ascending.
    order.Descending = !order.Descending;
  } else {
    order.Column = column;
    order.Descending = (column >= 9 && column <= 14) || column == 18;
  }
  order.Sorted = true;
  return true;
}

namespace {

std::string PlogKeyPart(const TPlogData& row, size_t at, size_t n) {
  // A key too short for the part gives an empty text, where substr alone could throw.
  return row.RaceKey8.size() >= at + n ? row.RaceKey8.substr(at, n) : std::string();
}

// Money is 64-bit: sixteen digits keep every realistic sum in text order.
std::string PlogMoneyText(int64_t yen) {
  if (yen < 0 || yen > 9999999999999999LL)
    return StrFormat("%16.16lld", static_cast<long long>(yen));
  // Written by hand: a sort makes one for each of up to 80,000 rows.
  std::string text(16, '0');
  // Digits are filled in from the right over the zeros: 1200 becomes "0000000000001200".
  for (size_t at = 16; yen > 0 && at > 0; yen /= 10) text[--at] = static_cast<char>('0' + yen % 10);
  return text;
}

}  // namespace

std::string PlogSortText(const TPlogData& row, int column, int typeChoice) {
  const std::string year = FullYearStr(PlogKeyPart(row, 2, 2));
  // Date, racecourse and race number follow the column's own text, so rows with equal values fall
  // into date order.
  const std::string base =
      year + row.Month + row.Day + PlogKeyPart(row, 0, 2) + PlogKeyPart(row, 6, 2);
  const PlogFigures fig = FiguresFor(row, typeChoice);
  const int surface = row.CourseFlags & 3;
  switch (column) {
    case 1:
      return PlogKeyPart(row, 0, 2) + base;
    case 2: {
      const std::string ff(1, '\xFF');
      // Within a day this goes by start time, where the base text would go by racecourse.
      return ff + year + row.Month + row.Day + ff + row.HassoTime + ff + row.RaceKey8;
    }
    case 3:
      // The mask drops the two lowest bits, so classes differing only there count as equal and
      // sort by date.
      return StrFormat("%3.3d", row.ClassCode & 0xFC) + base;
    case 4:
    case 5:
    case 6:
      return RaceMarkSortKey(row.RMark[column - 4]) + base;
    case 7:
      return row.WinnerName + base;
    case 8:
      return StrFormat("%2.2d", row.Tosu) + base;
    case 9:
      // The surface leads, so distances are compared only within one surface: surface 1 at 1600
      // gives "0011600".
      return StrFormat("%3.3d%4.4d", surface, row.Kyori) + base;
    case 10:
      return StrFormat("%2.2d%2.2d", row.Baba, surface) + base;
    case 11:
      return StrFormat("%6.6d", fig.Tensu) + base;
    case 12:
      return PlogMoneyText(fig.Stake) + base;
    case 13:
      return PlogMoneyText(fig.Pay) + base;
    case 14:
      // Shifted so that losses sort below profits as text.
      return PlogMoneyText(fig.Pay - fig.Stake + 999999999999999LL) + base;
    case 15:
      // No stake means no rate; the space sorts below every digit and the division by zero is
      // avoided.
      if (fig.Stake == 0) return " " + base;
      // The factor keeps three decimals of the percentage: a return of 1000 on a stake of 300
      // gives 333333, that is 333.333 %.
      return StrFormat("%12.12lld", static_cast<long long>(std::llround(
                                        static_cast<double>(fig.Pay) / fig.Stake * 100000.0))) +
             base;
    case 16:
      return StrFormat("%10.10d", fig.MaxPay) + base;
    case 18:
      return std::string(TrimView(row.Memo)) + base;
    default:
      return base;
  }
}

std::vector<TPlogData*> PlogDisplayOrder(std::vector<TPlogData>& rows, const PlogOrder& order,
                                         int typeChoice) {
  std::vector<size_t> at(rows.size());
  for (size_t i = 0; i < at.size(); ++i) at[i] = i;
  if (order.Sorted) {
    // Folded once, so that the sort compares plain bytes (as CompareTextCI
    // would the unfolded texts); the indexes move, not the texts.
    std::vector<std::string> keys;
    keys.reserve(rows.size());
    for (const TPlogData& row : rows)
      keys.push_back(UpperCaseSjis(PlogSortText(row, order.Column, typeChoice)));
    // Rows with equal texts keep their held order, which the reversal below turns round as well
    // when descending.
    std::stable_sort(at.begin(), at.end(),
                     [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
  }
  std::vector<TPlogData*> shown;
  shown.reserve(at.size());
  for (const size_t i : at) shown.push_back(&rows[i]);
  if (order.Descending) std::reverse(shown.begin(), shown.end());
  return shown;
}

}  // namespace zelq
