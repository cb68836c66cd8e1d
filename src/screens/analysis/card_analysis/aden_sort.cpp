/*
 * Reorders the rows of a card analysis by one item and keeps the sort state (`SortItem`,
 * `SortAscending`, `SortByRace`) in the analysis itself. SortRows settles the direction first,
 * because the race prefix depends on it, then builds a key per row with AdenSortKey, sorts the
 * folded keys and writes the runner indexes back to `Rows`. Resort clears the current item and
 * goes through SortRows again.
 */
#include "screens/analysis/card_analysis/aden_sort.h"

#include <algorithm>

#include "foundation/code_chars.h"
#include "foundation/number_parse.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "screens/analysis/card_analysis/aden_items.h"

namespace zelq {
namespace {

bool AsSibling(int item) { return item >= 94 && item <= 98; }

}  // namespace

bool AdenKeyLess(const std::string& x, const std::string& y) { return CompareTextCI(x, y) < 0; }

std::string AdenRacePrefix(const TADen& d, bool invert) {
  if (!invert) return d.Place + d.Nichi + d.RaceNo;
  // Place 05, day 8, race 11 give 999999 - 50000 - 800 - 11 = 949188, so a later race gets a
  // smaller prefix.
  return StrFormat("%6.6d", 999999 - StrToIntZ(d.Place) * 10000 - Base36Digit(d.Nichi) * 100 -
                                StrToIntZ(d.RaceNo));
}

bool AdenSortStartsDescending(int item) {
  switch (item) {
    case kAdenBlinker:
    case kAdenSibling1:
    case kAdenSibling2:
    case kAdenSibling3:
    case kAdenSibling4:
    case kAdenSibling5:
    case kAdenDemoted:
    case kAdenWinShare:
    case kAdenPlaceShare:
    case kAdenDosuAll:
    case kAdenDosuFlat:
    case kAdenDosuTurf:
    case kAdenDosuDirt:
    case kAdenDosuJump:
    case kAdenDosuOutside:
      return true;
    default:
      return false;
  }
}

bool AdenSortRefused(int cardSource, int item) {
  static constexpr int kSpecial[] = {4,   5,   11,  12,  13,  14,  15,  17, 29,
                                     127, 148, 149, 152, 153, 154, 155, 156};
  static constexpr int kVirtual[] = {4, 11, 12, 13, 14, 15, 148, 149, 152, 153, 154, 155, 156};
  if (cardSource == kAdenSpecialRegs) {
    return std::find(std::begin(kSpecial), std::end(kSpecial), item) != std::end(kSpecial);
  }
  if (cardSource == kAdenVirtualCard) {
    return std::find(std::begin(kVirtual), std::end(kVirtual), item) != std::end(kVirtual);
  }
  return false;
}

bool SortRows(CardAnalysis& a, int key, const AdenSortOptions& o) {
  if (a.RowCount() == 0) return false;
  bool byRace = false;
  if (key >= 1000) {
    key -= 1000;
    byRace = true;
  }
  // Refused before any state changes, so a refused item leaves the direction and the item in force
  // as they were.
  if (AdenSortRefused(a.CardSource, key)) return false;
  a.SortByRace = byRace;
  // A negative item, such as the -1 left by a stopped sibling sort, is sorted as item 0.
  if (key < 0) key = 0;
  if (key == a.SortItem) {
    a.SortAscending = !a.SortAscending;
  } else {
    a.SortAscending = !AdenSortStartsDescending(key);
  }
  a.SortItem = key;
  const bool sibling = AsSibling(key);
  // Inverted race numbers keep the races in their natural order on screen
  // while the runners inside follow the direction.
  const bool invert = sibling ? a.SortAscending : !a.SortAscending;
  struct Entry {
    std::string key;
    int runner;
  };
  std::vector<Entry> list;
  list.reserve(a.Rows.size());
  const int n = a.RowCount();
  for (int i = 0; i < n; ++i) {
    if (sibling && o.siblingStep && o.siblingStep(i + 1, n)) {
      // With -1 the next request for the same item does not count as a repeat and starts in its
      // default direction. `Rows` is still untouched here, as it is written only after all keys
      // exist.
      a.SortItem = -1;
      return true;
    }
    const int r = a.Rows[static_cast<size_t>(i)];
    const TADen& d = a.Runners[static_cast<size_t>(r)];
    std::string k = AdenSortKey(a, d, key, o);
    if (byRace) k = AdenRacePrefix(d, invert) + k;
    list.push_back({UpperCaseSjis(k), r});
  }
  // The folded keys compare as plain bytes in the order of CompareTextCI.
  std::stable_sort(list.begin(), list.end(),
                   [](const Entry& x, const Entry& y) { return x.key < y.key; });
  for (int i = 0; i < n; ++i) a.Rows[static_cast<size_t>(i)] = list[static_cast<size_t>(i)].runner;
  return true;
}

void Resort(CardAnalysis& a, const AdenSortOptions& o) {
  if (a.RowCount() <= 1) return;
  const int item = a.SortItem;
  // Without this SortRows would see the same item again and reverse the direction.
  a.SortItem = -1;
  SortRows(a, item, o);
}

}  // namespace zelq
