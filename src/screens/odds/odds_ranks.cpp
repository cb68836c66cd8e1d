/*
 * Turns the stored odds of one race into ranks, combined odds and ordered lists. Odds are held in
 * tenths, with 0 for an unpriced combination. Apart from the wide one, the rank functions gather
 * the odds of their bet type and let RankAmong count the cheaper ones. Both partner orders run
 * through PartnerOrder, and the trio and trifecta lists pass each combination to a
 * CombinationKeySorter and to the range counts in a single loop. Only the sorter holds state,
 * between Add and SortInto.
 */
#include "screens/odds/odds_ranks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "foundation/combination_index.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/sale_rules.h"

namespace zelq {
namespace {

// 1 + the count of priced values below `own`; 0 when `own` is 0.
template <class Values>
int RankAmong(const Values& values, int32_t own) {
  // Unpriced entries must not count as cheap ones: for an own value of 35 among 0, 20, 35 and 50
  // only the 20 is lower, which gives rank 2.
  if (own == 0) return 0;
  int lower = 0;
  for (const int32_t v : values) lower += v != 0 && v < own;
  return lower + 1;
}

// The result is a slot of the counts array, in the order in which OddsRangeCounts prints them.
// Stored 999 (99.9) falls in slot 0, 1000 (100.0) in slot 1, and an unpriced 0 in slot 5.
int RangeOf(int32_t stored) {
  if (stored <= 0) return 5;
  if (stored < 1000) return 0;
  if (stored < 10000) return 1;
  if (stored < 100000) return 2;
  if (stored < 1000000) return 3;
  return 4;
}

// Common part of both partner orders; pairOdds gets the favourite first, which matters for ordered
// bets. The order stays all zero when there is no favourite or the field is too large.
void PartnerOrder(const TOddsData& odds, OddsOrder& order, int32_t (*pairOdds)(const TOddsData&, int, int)) {
  order.fill(0);
  const int n = odds.RunnerCount;
  // OddsOrder ends at slot 18, so a field of 19 or more gets no order.
  if (n >= 19) return;
  const int f = HorseAtWinRank(odds, 1);
  if (f == 0 || odds.TanNinki[static_cast<size_t>(f)] != 1) return;
  std::vector<std::string> keys;
  for (int i = 1; i <= n; ++i) {
    if (i == f) continue;
    const int32_t o = pairOdds(odds, f, i);
    if (o < 1) continue;
    // Fixed columns make the text order equal to odds, then horse number. Stored 125 with horse 3
    // becomes 12.5 right-aligned in ten characters followed by " 3", and the horse is read back
    // from position 10.
    keys.push_back(StrFormat("%10.1f%2d", o / 10.0, i));
  }
  std::sort(keys.begin(), keys.end());
  order[1] = static_cast<uint8_t>(f);
  size_t slot = 2;
  for (const std::string& k : keys) {
    if (slot >= order.size()) break;
    order[slot++] = static_cast<uint8_t>(std::stoi(k.substr(10, 2)));
  }
}

}  // namespace

int HorseAtWinRank(const TOddsData& odds, int rank) {
  for (int h = 1; h <= OddsTableHorses(odds.RunnerCount); ++h) {
    if (odds.TanNinki[static_cast<size_t>(h)] == rank) return h;
  }
  return 0;
}

// Adds the reciprocals of the six finishing orders and inverts the sum. Six orders at 60.0 each
// give 6 / 60 = 0.1 and so 10.0. An unpriced order adds nothing, so the result then covers the
// remaining tickets only.
double TrioOddsFromTrifecta(const TOddsData& odds, int a, int b, int c) {
  if ((odds.OddsFlags & kOddsSanrentan) == 0 || a == 0 || b == 0 || c == 0 || a == b || a == c || b == c) return 0;
  const int orders[6][3] = {{a, b, c}, {a, c, b}, {b, a, c}, {b, c, a}, {c, a, b}, {c, b, a}};
  double sum = 0;
  for (const auto& o : orders) {
    const int slot = SanrentanIndex(o[0], o[1], o[2]);
    // A negative slot would turn into a huge index once cast to size_t.
    if (slot < 0) continue;
    const int32_t v = odds.SanrentanOdds[static_cast<size_t>(slot)];
    if (v > 0) sum += 10.0 / v;
  }
  return sum > 0 ? 1.0 / sum : 0;
}

// The same reciprocal sum over the third horse. Thirds at 20.0 and 30.0 give 0.05 + 0.0333, which
// inverts to 12.0.
double TrifectaPairAxisOdds(const TOddsData& odds, int first, int second) {
  if ((odds.OddsFlags & kOddsSanrentan) == 0 || first == 0 || second == 0 || first == second) return 0;
  double sum = 0;
  for (int k = 1; k <= OddsTableHorses(odds.RunnerCount); ++k) {
    if (k == first || k == second) continue;
    const int slot = SanrentanIndex(first, second, k);
    if (slot < 0) continue;
    const int32_t v = odds.SanrentanOdds[static_cast<size_t>(slot)];
    if (v > 0) sum += 10.0 / v;
  }
  return sum > 0 ? 1.0 / sum : 0;
}

// Ranks against the whole bracket table, unlike the horse bets below, which gather only the slots
// of the race's horses.
int WakurenOddsRank(const TOddsData& odds, int a, int b) {
  const int slot = WakuPairIndex(a, b);
  if (slot < 0) return 0;
  return RankAmong(odds.WakurenOdds, odds.WakurenOdds[static_cast<size_t>(slot)]);
}

int UmarenOddsRank(const TOddsData& odds, int a, int b) {
  const int slot = UmarenPairIndex(a, b);
  if (slot < 0) return 0;
  const int n = OddsTableHorses(odds.RunnerCount);
  std::vector<int32_t> values;
  // Starting j above i takes each unordered pair once; a pair entered twice would push the ranks
  // behind it too far down.
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) values.push_back(odds.UmarenOdds[static_cast<size_t>(UmarenPairIndex(i, j))]);
  }
  return RankAmong(values, odds.UmarenOdds[static_cast<size_t>(slot)]);
}

int UmatanOddsRank(const TOddsData& odds, int first, int second) {
  const int slot = UmatanPairIndex(first, second);
  if (slot < 0) return 0;
  const int n = OddsTableHorses(odds.RunnerCount);
  std::vector<int32_t> values;
  for (int i = 1; i <= n; ++i) {
    // Both directions are entered, since 1-2 and 2-1 are separate bets with their own odds.
    for (int j = 1; j <= n; ++j) {
      if (i != j) values.push_back(odds.UmatanOdds[static_cast<size_t>(UmatanPairIndex(i, j))]);
    }
  }
  return RankAmong(values, odds.UmatanOdds[static_cast<size_t>(slot)]);
}

// Compares two figures per pair, so it counts by itself instead of using RankAmong. For a pair at
// 2.0-3.0, one at 2.0-2.5 counts as cheaper, while 2.0-3.0 and 2.1-2.2 do not.
int WideOddsRank(const TOddsData& odds, int a, int b) {
  const int slot = UmarenPairIndex(a, b);
  if (slot < 0) return 0;
  const int32_t low = odds.WideOddsLow[static_cast<size_t>(slot)];
  const int32_t high = odds.WideOddsHigh[static_cast<size_t>(slot)];
  if (low == 0 || high == 0) return 0;
  const int n = OddsTableHorses(odds.RunnerCount);
  int lower = 0;
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      const size_t s = static_cast<size_t>(UmarenPairIndex(i, j));
      const int32_t l = odds.WideOddsLow[s], h = odds.WideOddsHigh[s];
      // Without this an unpriced pair, with its lower figure at 0, would count as the cheapest of
      // all.
      if (l == 0) continue;
      lower += l < low || (l == low && h < high);
    }
  }
  return lower + 1;
}

int SanrenpukuOddsRank(const TOddsData& odds, int a, int b, int c) {
  const int n = OddsTableHorses(odds.RunnerCount);
  // Answered before the slot lookup, so the horse numbers do not matter in so small a field.
  if (n < 3) return 1;
  const int slot = SanrenpukuIndex(a, b, c);
  if (slot < 0) return 0;
  std::vector<int32_t> values;
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      for (int k = j + 1; k <= n; ++k) {
        values.push_back(odds.SanrenpukuOdds[static_cast<size_t>(SanrenpukuIndex(i, j, k))]);
      }
    }
  }
  return RankAmong(values, odds.SanrenpukuOdds[static_cast<size_t>(slot)]);
}

// Each call collects the full set again, 18 * 17 * 16 = 4896 values for 18 horses. For a complete
// ranking the sorted list of ListSanrentanByOdds costs far less than one call per combination.
int SanrentanOddsRank(const TOddsData& odds, int first, int second, int third) {
  const int slot = SanrentanIndex(first, second, third);
  if (slot < 0) return 0;
  const int n = OddsTableHorses(odds.RunnerCount);
  std::vector<int32_t> values;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      for (int k = 1; k <= n; ++k) {
        if (i != j && i != k && j != k) {
          values.push_back(odds.SanrentanOdds[static_cast<size_t>(SanrentanIndex(i, j, k))]);
        }
      }
    }
  }
  return RankAmong(values, odds.SanrentanOdds[static_cast<size_t>(slot)]);
}

int BuildPopularityOrder(const TOddsData& odds, OddsOrder& order) {
  order.fill(0);
  const int n = odds.RunnerCount;
  // Leaves before any slot is written, so the caller gets an all-zero order and a count of 0.
  if (n > kMaxOddsHorses) return 0;
  int placed = 0;
  for (int h = 1; h <= n; ++h) {
    const int r = odds.TanNinki[static_cast<size_t>(h)];
    // A rank outside the field points at no slot: the horse stays out
    // rather than landing past the list.
    if (r < 1 || r > n || odds.TanOdds[static_cast<size_t>(h)] <= 0) continue;
    // A taken slot moves the horse up to the next free one; when every slot
    // up to n is taken it takes the nearest free one below, so that a
    // repeated rank never overwrites a horse already placed.
    int slot = r;
    while (slot <= n && order[static_cast<size_t>(slot)] != 0) ++slot;
    // With three runners ranked 3, 3 and 1, horse 1 takes slot 3, horse 2 finds nothing free above
    // and drops to slot 2, and horse 3 takes slot 1.
    if (slot > n) {
      slot = r - 1;
      while (slot >= 1 && order[static_cast<size_t>(slot)] != 0) --slot;
      if (slot < 1) continue;
    }
    order[static_cast<size_t>(slot)] = static_cast<uint8_t>(h);
    ++placed;
  }
  return placed;
}

// The lambdas must stay free of captures, because PartnerOrder takes a plain function pointer.
void UmarenPartnerOrder(std::string_view raceKey, const TOddsData& odds, OddsOrder& order) {
  if (IsUmarenSold(raceKey, odds.RunnerCount)) {
    PartnerOrder(odds, order, [](const TOddsData& o, int f, int i) {
      return o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(f, i))];
    });
  } else {
    PartnerOrder(odds, order, [](const TOddsData& o, int f, int i) {
      const int slot = WakuPairIndex(f, i);
      // A pair without a bracket slot reports 0, which PartnerOrder drops as unpriced.
      return slot < 0 ? 0 : o.WakurenOdds[static_cast<size_t>(slot)];
    });
  }
}

void UmatanPartnerOrder(std::string_view, const TOddsData& odds, OddsOrder& order) {
  PartnerOrder(odds, order, [](const TOddsData& o, int f, int i) {
    return o.UmatanOdds[static_cast<size_t>(UmatanPairIndex(f, i))];
  });
}

namespace {

// `value` right-aligned in `width` characters (wider when it is longer),
// with `tenths` its last digit after a point, written at `out`; gives the
// end.
char* PutRight(char* out, int64_t value, size_t width, bool tenths = false) {
  char digits[24];
  // With tenths set, 1234 is written as 123, a point and 4. The value must then not be negative,
  // as its last digit is made from the remainder; OddsCombinationKey passes only positive odds
  // that way.
  char* end = std::to_chars(digits, digits + sizeof digits, tenths ? value / 10 : value).ptr;
  if (tenths) {
    *end++ = '.';
    *end++ = static_cast<char>('0' + value % 10);
  }
  const auto size = static_cast<size_t>(end - digits);
  for (size_t pad = size; pad < width; ++pad) *out++ = ' ';
  return std::copy(digits, end, out);
}

}  // namespace

// Built from the figures' digits in one buffer: a race's trifecta lists
// thousands of keys, and a formatted print of a fraction cost more than all
// the rest.
std::string OddsCombinationKey(int32_t storedOdds, int a, int b, int c) {
  // Four figures of at most 11 characters each fit well inside the buffer, even when they overflow
  // their columns.
  char key[96];
  char* end = key;
  // The odds are stored in tenths: "%.1f" of a tenth is its digits.
  if (storedOdds > 0) {
    end = PutRight(end, storedOdds, 10, true);
  } else {
    static constexpr std::string_view kUnpriced = "99999999.9";
    end = std::copy(kUnpriced.begin(), kUnpriced.end(), end);
  }
  // Stored odds 1255 with horses 3, 7 and 12 give 125.5 in ten characters, then " 3", " 7" and
  // "12".
  end = PutRight(end, a, 2);
  end = PutRight(end, b, 2);
  // A third horse of 0 means a two-horse bet, whose key ends after the second number.
  if (c != 0) end = PutRight(end, c, 2);
  return std::string(key, static_cast<size_t>(end - key));
}

void CombinationKeySorter::Add(int32_t storedOdds, int a, int b, int c) {
  // The key's odds column holds tenths up to 99999999.9, the unpriced
  // figure; its horse columns two digits. Within those widths, texts padded
  // on the left order as the numbers they show.
  constexpr int32_t kUnpriced = 999999999;
  const int32_t shown = storedOdds > 0 ? storedOdds : kUnpriced;
  // One figure too wide for its column switches the whole list to text sorting, since the packed
  // number would no longer order as the text does.
  if (shown > kUnpriced || a < 0 || a > 99 || b < 0 || b > 99 || c < 0 || c > 99) wide_ = true;
  // The odds sit above three 7-bit fields, each large enough for 0 to 99, so comparing the numbers
  // compares odds first and then the horses from left to right. Even the largest 32-bit odds fit
  // after the shift.
  const uint64_t order = (static_cast<uint64_t>(shown) << 21) |
                         (static_cast<uint64_t>(a & 0x7F) << 14) |
                         (static_cast<uint64_t>(b & 0x7F) << 7) | static_cast<uint64_t>(c & 0x7F);
  // The odds are kept as they came, not as the substituted figure, because OddsCombinationKey
  // makes that substitution itself.
  entries_.push_back({order, storedOdds, a, b, c});
}

void CombinationKeySorter::SortInto(std::vector<std::string>& list) {
  if (!wide_) {
    // Equal order values print as equal texts here, so an unstable sort does no harm.
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& x, const Entry& y) { return x.order < y.order; });
  }
  list.clear();
  list.reserve(entries_.size());
  for (const Entry& e : entries_) list.push_back(OddsCombinationKey(e.odds, e.a, e.b, e.c));
  // The wide case can be sorted only now, once the texts exist.
  if (wide_) std::sort(list.begin(), list.end());
  entries_.clear();
  // Reset with the entries, so that a wide figure in one list does not slow down the next.
  wide_ = false;
}

std::string OddsRangeCounts(const std::array<int, 6>& counts) {
  return StrFormat(SJ(u8"100倍未満[%1d点]  100～999.9[%1d点]  10万台[%1d点]  100万台[%1d点]  1000万以上[%1d点]  無投票[%1d点]")
                       .c_str(),
                   counts[0], counts[1], counts[2], counts[3], counts[4], counts[5]);
}

std::string OddsRangeCountsOfKeys(const std::vector<std::string>& keys) {
  std::array<int, 6> counts{};
  for (const std::string& key : keys) {
    const std::string odds = key.substr(0, 10);
    // The unpriced figure is caught before parsing, as its number would otherwise count in the
    // highest range. Rounding keeps a product just below a whole number from losing a tenth; 125.5
    // becomes 1255 and lands in slot 1.
    const int32_t stored = odds.find("99999999.9") != std::string::npos
                               ? 0
                               : static_cast<int32_t>(std::lround(std::strtod(odds.c_str(), nullptr) * 10.0));
    ++counts[static_cast<size_t>(RangeOf(stored))];
  }
  return OddsRangeCounts(counts);
}

void ListSanrenpukuByOdds(const TOddsData& odds, std::vector<std::string>& list, std::string& summary) {
  list.clear();
  if ((odds.OddsFlags & kOddsSanrenpuku) == 0) return;
  const int n = OddsTableHorses(odds.RunnerCount);
  std::array<int, 6> counts{};
  CombinationKeySorter keys;
  for (int d = 1; d <= n; ++d) {
    for (int f = d + 1; f <= n; ++f) {
      for (int h = f + 1; h <= n; ++h) {
        // Unpriced trios are still listed and counted in the last range; only those with an
        // excluded horse are passed over.
        if (odds.Excluded[static_cast<size_t>(d)] || odds.Excluded[static_cast<size_t>(f)] ||
            odds.Excluded[static_cast<size_t>(h)]) {
          continue;
        }
        const int32_t v = odds.SanrenpukuOdds[static_cast<size_t>(SanrenpukuIndex(d, f, h))];
        keys.Add(v, d, f, h);
        ++counts[static_cast<size_t>(RangeOf(v))];
      }
    }
  }
  keys.SortInto(list);
  summary = OddsRangeCounts(counts);
}

void ListSanrentanByOdds(const TOddsData& odds, std::vector<std::string>& list, std::string& summary) {
  list.clear();
  if ((odds.OddsFlags & kOddsSanrentan) == 0) return;
  const int n = OddsTableHorses(odds.RunnerCount);
  std::array<int, 6> counts{};
  CombinationKeySorter keys;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      for (int k = 1; k <= n; ++k) {
        // The slot below is used without a check for a negative value, so repeated horse numbers
        // have to be filtered out first. Eight runners with none excluded give 8 * 7 * 6 = 336
        // keys.
        if (i == j || i == k || j == k || odds.Excluded[static_cast<size_t>(i)] ||
            odds.Excluded[static_cast<size_t>(j)] || odds.Excluded[static_cast<size_t>(k)]) {
          continue;
        }
        const int32_t v = odds.SanrentanOdds[static_cast<size_t>(SanrentanIndex(i, j, k))];
        keys.Add(v, i, j, k);
        ++counts[static_cast<size_t>(RangeOf(v))];
      }
    }
  }
  keys.SortInto(list);
  summary = OddsRangeCounts(counts);
}

}  // namespace zelq
