/*
 * Orders the runners inside each race, picks a border line from how densely rows fill the list,
 * and hides an item of a summary layout. Sorting builds one text key per row and moves a parallel
 * previous-run list with the rows. The border choice reads the first and last row as newest and
 * oldest, then compares keys of neighbouring rows, so it needs rows kept by date.
 */
#include "screens/racelist/dlog_list_options.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "foundation/day_numbers.h"

namespace zelq {
namespace {

// The longest run of one race that is put in order.
constexpr size_t kMaxSortedRun = 28;

bool SameRace(const OS_UD& a, const OS_UD& b) {
  return a.OSRaceNum == b.OSRaceNum && a.OSNichi == b.OSNichi && a.OSKai == b.OSKai && a.OSYear == b.OSYear &&
         a.OSJyoCD == b.OSJyoCD;
}

std::string Numbered(const char* format, int value, std::string_view umaban) {
  char head[16];
  std::snprintf(head, sizeof head, format, value);
  std::string key(head);
  key += umaban;
  return key;
}

// A position key: placed runners by their position, the others after them
// by abnormality code.
std::string PlaceKey(int place, int abnormality, std::string_view umaban) {
  // Both heads have four characters, so text order is number order: place 3 of horse "05" gives
  // "000305", and code 1 without a place gives "990105", behind the placed runners.
  return place != 0 ? Numbered("0%3.3d", place, umaban) : Numbered("99%2.2d", abnormality, umaban);
}

// Rows [first, first + order.size()) put into the given order, which names
// their offsets in the run.
template <class Row>
void Permute(std::vector<Row>& list, size_t first, const std::vector<size_t>& order, std::vector<Row>& held) {
  // All rows of the run leave the list before one is put back, because a target position may still
  // hold a row that is needed later. The order must name each offset exactly once.
  held.clear();
  for (const size_t k : order) held.push_back(std::move(list[first + k]));
  for (size_t k = 0; k < held.size(); ++k) list[first + k] = std::move(held[k]);
}

}  // namespace

std::string InRaceSortKey(const OS_UD& row, int order) {
  const std::string_view umaban = row.OSUmaban.view();
  switch (order) {
    case kOrderKakutei: return PlaceKey(row.OSKakutei, row.OSIjyo, umaban);
    case kOrderNyusen: return PlaceKey(row.OSNyusen, row.OSIjyo, umaban);
    case kOrderNinki:
      return row.OSNinki != 0 ? Numbered("%3.3d", row.OSNinki, umaban) : "999" + std::string(umaban);
    default: return std::string(umaban);
  }
}

// Sorts offsets instead of rows, so that one order can be applied to both lists. Keys "07", "02",
// "05" give offsets 1, 2, 0, or 0, 2, 1 when the dates ascend. Races are found as neighbouring
// rows, so a race split by other rows is sorted in separate parts.
void SortWithinRaces(std::vector<OS_UD>& rows, std::vector<OS_UD>* zen, int order, bool dateAscending) {
  std::vector<std::string> keys;
  std::vector<size_t> slots;
  std::vector<OS_UD> held;
  size_t start = 0;
  while (start < rows.size()) {
    size_t end = start + 1;
    while (end < rows.size() && SameRace(rows[end], rows[start])) ++end;
    const size_t n = end - start;
    if (n >= 2 && n <= kMaxSortedRun) {
      keys.resize(n);
      for (size_t k = 0; k < n; ++k) keys[k] = InRaceSortKey(rows[start + k], order);
      slots.resize(n);
      std::iota(slots.begin(), slots.end(), size_t{0});
      std::stable_sort(slots.begin(), slots.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
      // Shown oldest first, the list is read from its end.
      if (dateAscending) std::reverse(slots.begin(), slots.end());
      bool moved = false;
      for (size_t k = 0; k < n && !moved; ++k) moved = slots[k] != k;
      if (moved) {
        Permute(rows, start, slots, held);
        // Entry i of this list belongs to row i; without the same move the previous runs would
        // stand beside other horses.
        if (zen != nullptr && end <= zen->size()) Permute(*zen, start, slots, held);
      }
    }
    start = end;
  }
}

// The parts are joined for an equality test, not for sorting, which is why the race number can
// come first. Any other choice gives an empty key.
std::string BorderChoiceKey(const OS_UD& r, int c) {
  std::string key;
  switch (c) {
    case kBorderRace:
      key = r.OSRaceNum.view();
      key += r.OSJyoCD.view();
      key += r.OSYear.view();
      key += r.OSMonth.view();
      key += r.OSDay.view();
      break;
    case kBorderPlaceDay:
      key = r.OSJyoCD.view();
      key += r.OSYear.view();
      key += r.OSMonth.view();
      key += r.OSDay.view();
      break;
    case kBorderDay:
      key = r.OSYear.view();
      key += r.OSMonth.view();
      key += r.OSDay.view();
      break;
    case kBorderMonth:
      key = r.OSYear.view();
      key += r.OSMonth.view();
      break;
    case kBorderYear:
      key = r.OSYear.view();
      break;
    default: break;
  }
  return key;
}

int ChooseBorderLine(const std::vector<OS_UD>& rows) {
  const int n = static_cast<int>(rows.size());
  if (n < 3) return kBorderNone;
  // Counts both end days: a list of a single day gives 1.
  const int d = DateNumYymmdd(RunDate6(rows.front())) - DateNumYymmdd(RunDate6(rows.back())) + 1;
  if (d <= 6 && n > 36 * d) return kBorderRace;
  // The whole-number division counts full weeks, so 10 days are 1 week and 181 rows are enough.
  // With d above 6 the divisor is at least 1.
  if (d > 6 && n / static_cast<double>(d / 7) > 180) return kBorderRace;
  if (d > 180 && n / (d / 365.0) > 5000) return kBorderRace;
  // Long lists are judged by their head and tail.
  const bool sampled = n > 5000;
  const int firstPass = sampled ? 1000 : n;
  const int t = sampled ? 1000 + (n - 2000) : firstPass;
  // Runs from the narrowest key to the widest, so the first choice that fits is the finest one.
  for (int c = kBorderRace; c <= kBorderYear; ++c) {
    // Starting at -1 makes j the number of key changes after the first group: 12 rows in 4 groups
    // give j = 3 and an average run of 4, which is accepted.
    int j = -1;
    std::string prev, key;
    for (int i = 0; i < firstPass; ++i) {
      key = BorderChoiceKey(rows[static_cast<size_t>(i)], c);
      if (key != prev) {
        ++j;
        prev.swap(key);
      }
    }
    if (sampled) {
      prev.clear();
      for (int i = n - 1; i >= n - 2000; --i) {
        key = BorderChoiceKey(rows[static_cast<size_t>(i)], c);
        if (key != prev) {
          ++j;
          prev.swap(key);
        }
      }
    }
    // At least two changes are required, which also keeps the division away from zero.
    if (j > 1) {
      const int run = t / j;
      if (run >= 2 && run <= 13) return c;
    }
  }
  return kBorderNone;
}

bool HideSumLayoutItem(std::string& layout, int item) {
  if (item <= 1) return false;
  constexpr size_t kEntry = 3, kMaxEntries = 255;
  // An entry is a flag and two digits: hiding item 12 in "105112" gives "105012". Incomplete text
  // at the end is ignored.
  for (size_t at = 0, e = 0; at + kEntry <= layout.size() && e < kMaxEntries; at += kEntry, ++e) {
    const char hi = layout[at + 1], lo = layout[at + 2];
    // An entry whose code is not two digits is passed over and stays unchanged, as the edit is
    // made in place.
    if (hi < '0' || hi > '9' || lo < '0' || lo > '9') continue;
    if ((hi - '0') * 10 + (lo - '0') != item) continue;
    if (layout[at] == '0') return false;
    layout[at] = '0';
    return true;
  }
  return false;
}

}  // namespace zelq
