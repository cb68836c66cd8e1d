/*
 * Builds one sorted list of text keys per bet type from a race's odds and answers rank and payout
 * questions about combinations. The builders feed odds and horse numbers to a
 * CombinationKeySorter, or hand the work to the trio and trifecta listers, and the position in the
 * finished list is the popularity rank. The rank lookups and ComboEntry rely on the horse numbers
 * starting at character 10 of an entry, two characters each. The payout tests do not use the
 * lists; they compare against the payouts in the odds record.
 */
#include "screens/odds/odds_combo_lists.h"

#include <algorithm>

#include "foundation/combination_index.h"
#include "foundation/str_format.h"
#include "intake/odds/sale_rules.h"
#include "screens/odds/odds_ranks.h"

namespace zelq {
namespace {

bool ComboExcluded(const TOddsData& o, int h) { return o.Excluded[static_cast<size_t>(h)] != 0; }

// Linear search that skips the first ten characters of each entry and compares only as many as the
// key has. An entry shorter than ten characters would make compare throw.
int RankOfKey(const std::vector<std::string>& list, const std::string& key) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].compare(10, key.size(), key) == 0) return static_cast<int>(i) + 1;
  }
  return 0;
}

// Puts the smaller number first and pads to two characters, so 7 and 3 give " 3 7", the same
// layout as in the list entries.
std::string PairKey(int a, int b) { return StrFormat("%2d%2d", std::min(a, b), std::max(a, b)); }

template <size_t N>
bool PaidAmong(const std::array<OddsPayout, N>& pays, int a, int b, int c = 0) {
  for (const OddsPayout& p : pays) {
    // A first number of 0 marks a slot without a payout. Pairs leave c at 0, so the third number
    // must be 0 too. The order counts here; callers with unordered bets sort their numbers first.
    if (p.nums[0] != 0 && p.nums[0] == a && p.nums[1] == b && p.nums[2] == c) return true;
  }
  return false;
}

bool HitHorses(int a, int b) { return a != b && a > 0 && b > 0; }

}  // namespace

void BuildWakurenList(const TOddsData& o, OddsComboLists& lists) {
  auto& list = lists.lists[kComboWakuren];
  list.clear();
  // The list is emptied before this test, so a bet type that is not loaded leaves no entries of an
  // earlier race behind.
  if ((o.OddsFlags & kOddsTanFukuWaku) == 0) return;
  CombinationKeySorter keys;
  for (int i = 1; i <= 8; ++i) {
    // Starts at i, not i + 1, because two horses of the same bracket form a valid pair such as
    // 3-3.
    for (int j = i; j <= 8; ++j) {
      const int32_t v = o.WakurenOdds[static_cast<size_t>(WakuPairIndex(i, j))];
      if (v > 0) keys.Add(v, i, j);
    }
  }
  keys.SortInto(list);
}

void BuildUmarenList(const TOddsData& o, OddsComboLists& lists) {
  auto& list = lists.lists[kComboUmaren];
  list.clear();
  if ((o.OddsFlags & kOddsUmaren) == 0) return;
  const int n = OddsTableHorses(o.RunnerCount);
  CombinationKeySorter keys;
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      const int32_t v = o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(i, j))];
      if (v > 0) keys.Add(v, i, j);
    }
  }
  keys.SortInto(list);
}

void BuildWideList(const TOddsData& o, OddsComboLists& lists) {
  auto& list = lists.lists[kComboWide];
  list.clear();
  if ((o.OddsFlags & kOddsWide) == 0) return;
  const int n = OddsTableHorses(o.RunnerCount);
  CombinationKeySorter keys;
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      // A wide bet has a range of odds; the low end decides both whether the pair is listed and
      // where it sorts.
      const int32_t v = o.WideOddsLow[static_cast<size_t>(UmarenPairIndex(i, j))];
      if (v > 0) keys.Add(v, i, j);
    }
  }
  keys.SortInto(list);
}

void BuildUmatanList(const TOddsData& o, OddsComboLists& lists) {
  auto& list = lists.lists[kComboUmatan];
  list.clear();
  if ((o.OddsFlags & kOddsUmatan) == 0) return;
  const int n = OddsTableHorses(o.RunnerCount);
  CombinationKeySorter keys;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      // Both orders of a pair are listed, so 18 horses with none excluded give 18 x 17 = 306 keys.
      // Unlike the quinella list, odds of 0 are not filtered out here.
      if (i == j || ComboExcluded(o, i) || ComboExcluded(o, j)) continue;
      keys.Add(o.UmatanOdds[static_cast<size_t>(UmatanPairIndex(i, j))], i, j);
    }
  }
  keys.SortInto(list);
}

void BuildSanrenpukuList(const TOddsData& o, OddsComboLists& lists) {
  ListSanrenpukuByOdds(o, lists.lists[kComboSanrenpuku], lists.rangeSummary);
}

// Writes the same rangeSummary string as the trio list, so the two summaries cannot be held at
// once.
void BuildSanrentanList(const TOddsData& o, OddsComboLists& lists) {
  ListSanrentanByOdds(o, lists.lists[kComboSanrentan], lists.rangeSummary);
}

void BuildSanrenpukuAxisList(const TOddsData& o, int p, OddsComboLists& lists) {
  auto& list = lists.lists[kComboSanrenpukuAxis];
  list.clear();
  const int n = OddsTableHorses(o.RunnerCount);
  // The range tests on p must stand before ComboExcluded, which uses p as an array index.
  if ((o.OddsFlags & kOddsSanrenpuku) == 0 || p < 1 || p > n || ComboExcluded(o, p)) return;
  CombinationKeySorter keys;
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      if (i == p || j == p || ComboExcluded(o, i) || ComboExcluded(o, j)) continue;
      // The odds are those of the whole trio, but the key holds only the two partners; a reader of
      // this list has to add p itself.
      keys.Add(o.SanrenpukuOdds[static_cast<size_t>(SanrenpukuIndex(p, i, j))], i, j);
    }
  }
  keys.SortInto(list);
}

void BuildSanrentanAxisList(const TOddsData& o, int p, int place, OddsComboLists& lists) {
  auto& list = lists.lists[kComboSanrentanAxis];
  list.clear();
  const int n = OddsTableHorses(o.RunnerCount);
  if ((o.OddsFlags & kOddsSanrentan) == 0 || p < 1 || p > n || ComboExcluded(o, p)) return;
  CombinationKeySorter keys;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (i == j || i == p || j == p || ComboExcluded(o, i) || ComboExcluded(o, j)) continue;
      // The axis horse first, second and third with the ordered pair i, j.
      const int orders[3][3] = {{p, i, j}, {i, p, j}, {i, j, p}};
      // For each ordered pair the axis horse is tried in all three places. With p = 5, i = 3, j =
      // 8 and place 2 only 3-5-8 is added; place 0 adds 5-3-8, 3-5-8 and 3-8-5. Here the key holds
      // all three horses, unlike the trio axis list.
      for (int at = 1; at <= 3; ++at) {
        if (place != 0 && place != at) continue;
        const auto& t = orders[at - 1];
        keys.Add(o.SanrentanOdds[static_cast<size_t>(SanrentanIndex(t[0], t[1], t[2]))], t[0], t[1],
                 t[2]);
      }
    }
  }
  keys.SortInto(list);
}

void BuildComboLists(const TOddsData& odds, int axis, OddsComboLists& lists, int axisPlace) {
  // Cleared first so that no summary of an earlier race can remain. The trifecta list is built
  // after the trio list, so its summary is the later one to be written.
  lists.rangeSummary.clear();
  BuildWakurenList(odds, lists);
  BuildUmarenList(odds, lists);
  BuildWideList(odds, lists);
  BuildUmatanList(odds, lists);
  BuildSanrenpukuList(odds, lists);
  BuildSanrentanList(odds, lists);
  BuildSanrenpukuAxisList(odds, axis, lists);
  BuildSanrentanAxisList(odds, axis, axisPlace, lists);
}

int WakurenRankOf(const OddsComboLists& lists, int a, int b) { return RankOfKey(lists[kComboWakuren], PairKey(a, b)); }
int UmarenRankOf(const OddsComboLists& lists, int a, int b) { return RankOfKey(lists[kComboUmaren], PairKey(a, b)); }
int WideRankOf(const OddsComboLists& lists, int a, int b) { return RankOfKey(lists[kComboWide], PairKey(a, b)); }

int SanrenpukuRankOf(const OddsComboLists& lists, int a, int b, int c) {
  std::array<int, 3> t = {a, b, c};
  // List keys hold the trio in ascending order, so the numbers are sorted before the key is made.
  std::sort(t.begin(), t.end());
  return RankOfKey(lists[kComboSanrenpuku], StrFormat("%2d%2d%2d", t[0], t[1], t[2]));
}

// The finishing order is part of the bet, so the numbers go into the key unsorted: 3-5-8 and 5-3-8
// have different ranks.
int SanrentanRankOf(const OddsComboLists& lists, int first, int second, int third) {
  return RankOfKey(lists[kComboSanrentan], StrFormat("%2d%2d%2d", first, second, third));
}

bool ComboEntry(const OddsComboLists& lists, int kind, int rank, int& a, int& b, int& c) {
  const std::vector<std::string>& list = lists[kind];
  // On false a, b and c keep whatever the caller had in them.
  if (rank < 1 || rank > static_cast<int>(list.size())) return false;
  const std::string& e = list[static_cast<size_t>(rank - 1)];
  // Gives 0 when the entry is too short for the field. An entry that ends in " 312" after its
  // first ten characters yields a = 3, b = 12 and c = 0; atoi skips the leading blank.
  const auto num = [&e](size_t at) { return at + 2 <= e.size() ? std::atoi(e.substr(at, 2).c_str()) : 0; };
  a = num(10);
  b = num(12);
  c = num(14);
  return true;
}

// HitHorses is left out on purpose here, as it would refuse a paid pair within one bracket such as
// 3-3. A bracket number of 0 still fails, through the test in PaidAmong.
bool OddsResultHits::IsWakurenHit(int a, int b) const {
  return !hidden_ && PaidAmong(odds_.WakurenPays, std::min(a, b), std::max(a, b));
}

bool OddsResultHits::IsUmarenHit(int a, int b) const {
  return !hidden_ && HitHorses(a, b) && PaidAmong(odds_.UmarenPays, std::min(a, b), std::max(a, b));
}

bool OddsResultHits::IsWideHit(int a, int b) const {
  return !hidden_ && HitHorses(a, b) && PaidAmong(odds_.WidePays, std::min(a, b), std::max(a, b));
}

bool OddsResultHits::IsUmatanHit(int first, int second) const {
  return !hidden_ && HitHorses(first, second) && PaidAmong(odds_.UmatanPays, first, second);
}

bool OddsResultHits::IsSanrenpukuHit(int a, int b, int c) const {
  // All three pairs are checked, so a repeated horse or a number of 0 or less is refused before
  // sorting.
  if (hidden_ || !HitHorses(a, b) || !HitHorses(a, c) || !HitHorses(b, c)) return false;
  std::array<int, 3> t = {a, b, c};
  std::sort(t.begin(), t.end());
  return PaidAmong(odds_.SanrenpukuPays, t[0], t[1], t[2]);
}

bool OddsResultHits::IsSanrentanHit(int first, int second, int third) const {
  if (hidden_ || !HitHorses(first, second) || !HitHorses(first, third) || !HitHorses(second, third)) return false;
  return PaidAmong(odds_.SanrentanPays, first, second, third);
}

bool OddsResultHits::IsWinnerWideHit(int a, int b) const {
  if (hidden_ || a <= 0) return false;
  // The second entry counts as a winner only when its dead-heat mark is set. The test looks at a
  // alone: with 4 first and 9 second without a dead heat, (4, 9) can be a hit but (9, 4) cannot.
  const bool won = odds_.Chakujun[1] == a || (odds_.Chakujun[2] == a && odds_.DeadHeat[2] != 0);
  return won && IsWideHit(a, b);
}

bool IsUmarenBelowWakuren(const TOddsData& odds, int a, int b) {
  const int n = odds.RunnerCount;
  // With up to 8 runners the comparison is not made. The limits on n, a and b also keep the index
  // functions below within the horses the tables are meant for.
  if (n <= 8 || a == b || a < 1 || b < 1 || a > n || b > n || n > kMaxOddsHorses) return false;
  const int w = WakuPairIndex(HorseBracket(a, n), HorseBracket(b, n));
  if (w < 0) return false;
  const int32_t q = odds.UmarenOdds[static_cast<size_t>(UmarenPairIndex(a, b))];
  const int32_t k = odds.WakurenOdds[static_cast<size_t>(w)];
  // Odds are held in tenths, so 10 is 1.0 and missing odds of 0 never count as lower. A quinella
  // of 152 against a bracket quinella of 160 gives true; equal odds give false.
  return q >= 10 && k >= 10 && q < k;
}

}  // namespace zelq
