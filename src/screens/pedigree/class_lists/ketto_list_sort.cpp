// The sort of the class list: one text key per displayed row for the column
// of a tab, sorted once; the direction flag only changes how grid rows map to
// the sorted rows, so reversing needs no new sort.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "foundation/number_parse.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "screens/pedigree/class_lists/ketto_list.h"
#include "screens/pedigree/class_lists/ketto_list_cells.h"
#include "screens/pedigree/class_lists/ketto_list_master.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

constexpr char kKettoKeyMark = '\xFF';  // separator, and the mark of a missing value

// Nearest integer, halves to even.
long long KettoRound(double v) { return std::llrint(v); }

int KettoInGroupTotal(const TKettoListTable& row, int group) { return RowTotalCount(row, group); }

// Orders by wins, then seconds and so on, more first, by subtracting the first five counts from
// `top`. The sixth stays as it is, so fewer of those come first. With 4 digits and top 9999,
// counts 3, 1, 0, 0, 2, 10 give 9996 9998 9999 9999 9997 0010. A count above `top` would turn
// negative and break the order.
std::string KettoPlaceCountsKey(const std::array<int32_t, 6>& c, int digits, long long top) {
  std::string key;
  for (int i = 0; i < 5; ++i) key += StrFormat("%0*lld", digits, top - c[static_cast<size_t>(i)]);
  key += StrFormat("%0*d", digits, c[5]);
  return key;
}

// The six counts together are the number of runs, used as the divisor for prize money per run.
int KettoPlaceRuns(const std::array<int32_t, 6>& c) {
  int r = 0;
  for (int32_t v : c) r += v;
  return r;
}

}  // namespace

// Builds a text whose ascending order is the wanted order of the column. Numbers are zero-padded
// to a fixed width and, where larger ones come first, subtracted from a constant. The row key at
// the end settles ties in most columns. Master data and results are read here on demand, so the
// first sort by such a column also loads them.
std::string KettoList::SortKey(TKettoListTable& row, int column, int tab) const {
  const std::string k = StrFormat("%8.8d", row.RowKey);
  const std::string X(1, kKettoKeyMark);
  if (column == 0) return (row.Marked() ? "0" : "1") + k;
  if (column == 1) {
    FillName(row);
    if (ListKind == kListClassItems) return StrFormat("%2.2d", row.RowKey) + X + k;
    std::string key;
    // A trainer's name is cut by bytes: 1 to 8 hold the short name, and the 12 bytes from 9 on
    // lead the key. Both starts are limited to the length, so a short name gives an empty part
    // instead of an exception.
    if (ListKind == kListTrainers) {
      const std::string_view n = row.RowName;
      key = std::string(n.substr(std::min<size_t>(9, n.size()), 12)) +
            std::string(n.substr(std::min<size_t>(1, n.size()), 8));
    } else {
      key = row.RowName;
    }
    key += X + k;
    // With the check list's sort option on, a three-digit type goes in front, so rows are grouped
    // by type and by name within it.
    if (ListKind == kListSires && CheckSires().sortOption()) {
      key = StrFormat("%3.3d", CheckKettoType(row.RowName)) + key;
    } else if (ListKind == kListOwners && CheckOwners().sortOption()) {
      key = StrFormat("%3.3d", CheckOwnerType(row.RowName)) + key;
    } else if (ListKind == kListBreeders && CheckBreeders().sortOption()) {
      key = StrFormat("%3.3d", CheckBreederType(row.RowName)) + key;
    }
    return key;
  }
  const int T = KettoInGroupTotal(row, StatusGroup);
  // 37 horses give 099963 and 5 give 099995, so the larger count comes first.
  if (column == kKettoColHeads) return StrFormat("%6.6d", 100000 - T) + k;
  if (tab == kKettoTabAges) {
    const int a = column - kKettoColFirstOwn;
    // Equal counts are settled by the next younger age; the youngest column has none and uses 0.
    const int younger = a > 0 ? RowAgeCount(row, a - 1, StatusGroup) : 0;
    return StrFormat("%6.6d%6.6d", 999999 - RowAgeCount(row, a, StatusGroup), 999999 - younger) + k;
  }
  if (tab == kKettoTabClasses) {
    const int S = T - RowClassCount(row, 5, StatusGroup);
    const long long P = RowPrizeTotal(row, StatusGroup);
    // The second criterion of several columns below: rows with more horses come first among
    // equals.
    const int w = 999999 - T;
    if (column == kKettoClassInStable || column == kKettoClassOutOfStable) {
      const int g = column == kKettoClassInStable ? kGroupInStable : kGroupOutOfStable;
      return StrFormat("%6.6d", 100000 - KettoInGroupTotal(row, g)) + k;
    }
    if (column >= kKettoClassOpen && column <= kKettoClassUnraced) {
      const int m = RowClassCount(row, column - kKettoClassOpen, StatusGroup);
      // Rows without a horse of this class get the mark in front instead of a count, and are
      // ordered among themselves by total.
      if (T < 1 || m < 1) return X + StrFormat("%6.6d", w) + k;
      // By number, then by share in ten-thousandths: 3 of 12 horses give 99996 and 999999 - 2500 =
      // 997499.
      return StrFormat("%5.5d%6.6lld", 99999 - m,
                       999999 - KettoRound(static_cast<double>(m) / T * 10000)) +
             k;
    }
    if (column == kKettoClassWinnerRate) {
      if (S < 1) return X + k;
      const int maidens = RowClassCount(row, 4, StatusGroup);
      // Uses the share of maidens, whose ascending order is the descending order of the winner
      // rate. 3 maidens of 8 raced give 0.3750, then 999991 for the 8.
      return StrFormat("%6.4f%6.6d", static_cast<double>(maidens) / S, 999999 - S) + k;
    }
    if (column == kKettoClassPrize) return StrFormat("%10.10lld%6.6d", 9999999999LL - P, w) + k;
    if (column == kKettoClassPrizePerHead) {
      if (T < 1) return X + k;
      // The factor 1000 keeps three decimals: 1200 over 7 horses becomes 171429, and the key
      // starts with 999828570.
      return StrFormat("%9.9lld%6.6d", 999999999LL - KettoRound(static_cast<double>(P) / T * 1000),
                       w) +
             k;
    }
    if (column == kKettoClassPrizePerRaced) {
      if (S < 1) return X + k;
      return StrFormat("%9.9lld%6.6d", 999999999LL - KettoRound(static_cast<double>(P) / S * 1000),
                       999999 - S) +
             k;
    }
    return k;
  }
  if (tab == kKettoTabMaster) {
    // Records are not read for the columns before the info column, which need nothing from them.
    if (column >= kKettoMasterInfo) FillMasterData(*this, row);
    // The leading digit puts rows without a code behind all the others.
    if (column == kKettoMasterCode) return (row.RowKey == 0 ? "1" : "0") + StrFormat("%8.8d", row.RowKey);
    if (column == kKettoMasterInfo) return row.InfoText + X + k;
    if (column == kKettoMasterMadeDate) {
      const int d = StrToIntZ(row.MadeDate);
      // The newest date comes first: 20240131 gives 79759868. A date of 0 goes last through the
      // leading 1.
      return (d == 0 ? "1" : "0") + StrFormat("%8.8d", 99999999 - d) + k;
    }
    if (column == kKettoMasterKana) return row.KanaName + X + row.RowName + k;
    return k;
  }
  // Tabs 3 and 4: this year's or the career results.
  FillResults(*this, row);
  const bool year = tab == kKettoTabYear;
  const std::array<int32_t, 6>& counts = year ? row.YearCounts : row.TotalCounts;
  const long long prize = year ? row.YearPrize : row.TotalPrize;
  const int R = KettoPlaceRuns(counts);
  switch (column) {
    case kKettoResPlaces:
      return KettoPlaceCountsKey(counts, year ? 4 : 6, year ? 9999 : 999999) + k;
    case kKettoResRuns:
      return (year ? StrFormat("%7.7d", 9999999 - R) : StrFormat("%8.8d", 99999999 - R)) + k;
    case kKettoResWinRate:
    case kKettoResTop2Rate:
    case kKettoResTop3Rate: {
      // Relies on the three rate columns following the runs column in this order, so the
      // difference is 1, 2 or 3. The fixed width of 7 pads with blanks, which keeps 62.500 before
      // 100.000.
      return StrFormat("%7.3f", 100 - PlaceRate(counts, column - kKettoResRuns)) + k;
    }
    case kKettoResPrize:
      return (year ? StrFormat("%10.10lld", 9999999999LL - prize)
                   : StrFormat("%11.11lld", 99999999999LL - prize)) +
             k;
    case kKettoResPrizePerRun:
      if (R < 1) return X + k;
      // A prize of 5000 over 8 runs is 625, giving 99374.00.
      return StrFormat("%8.2f", 99999 - static_cast<double>(prize) / R) + k;
    default:
      return k;
  }
}

void KettoList::SortRows(int column) {
  if (ListKind == kListClassItems) {
    // Setting SortColumn to 0 makes it differ from column 1, so the test below never reverses
    // class items.
    column = 1;
    SortColumn = 0;
    SortForward = true;
  }
  if (displayed_.empty()) return;
  // The same column again reverses the direction. Columns below 3 do so even after a change of
  // tab; the others must also be on the tab they were sorted on. A new column keeps the current
  // direction.
  if (column == SortColumn && (CurrentTab == SortTab || column < 3)) SortForward = !SortForward;
  SortColumn = column;
  SortTab = CurrentTab;
  SortDisplayed();
}

// Restores the order after the displayed rows were rebuilt, without touching the direction. A
// forgotten sort column, -1, leaves the rows as they are.
void KettoList::Resort() {
  if (displayed_.empty()) return;
  // Class items always stand in key order, whatever was forgotten.
  if (ListKind == kListClassItems) {
    SortRows(1);
    return;
  }
  if (SortColumn >= 0) SortDisplayed();
}

void KettoList::SortDisplayed() {
  // Keys are built once per row before sorting, since SortKey may read records and would be costly
  // inside the comparison.
  std::vector<std::pair<std::string, TKettoListTable*>> keyed;
  keyed.reserve(displayed_.size());
  for (TKettoListTable* row : displayed_)
    keyed.emplace_back(SortKey(*row, SortColumn, SortTab), row);
  // Stable, so rows with equal keys keep the order they had.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return CompareTextCI(a.first, b.first) < 0;
  });
  for (size_t i = 0; i < keyed.size(); ++i) displayed_[i] = keyed[i].second;
}

void KettoList::ForgetSortColumn() {
  // The columns after the name on the first two tabs hold counts that change with the status
  // group, so their old order no longer fits. Mark and name stay valid.
  if (SortColumn > 1 && CurrentTab <= 1) SortColumn = -1;
}

void KettoList::SetStatusGroup(int group) {
  StatusGroup = group;
  // With zero rows shown the group does not change which rows appear, so only the sort is dropped;
  // otherwise the rows must be chosen again.
  if (DispZeroData) {
    ForgetSortColumn();
  } else {
    BuildDisplayList();
  }
}

}  // namespace zelq
