#pragma once
// Rank helpers over the odds record of one race (no state of their own):
// the horse at a win popularity rank, composite trifecta odds, the rank of
// a combination by its odds within its bet type, the popularity order and
// the favourite's partner orders, and the trio and trifecta lists by odds
// with their odds-range summary. The odds window, the bet memo and the
// race-day menu's odds exports share them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "intake/odds/odds_record.h"

namespace zelq {

// An order list: slot 1..18 holds a horse number or 0 (slot 0 unused).
using OddsOrder = std::array<uint8_t, 19>;

// The horse whose win popularity equals `rank` (the lowest number); 0 none.
int HorseAtWinRank(const TOddsData& odds, int rank);
// Odds of the six-ticket trifecta box of three different horses (the priced
// orders only); 0 without trifecta odds or for a 0 or repeated number.
double TrioOddsFromTrifecta(const TOddsData& odds, int a, int b, int c);
// Odds of first, second, any third; 0 when not computable.
double TrifectaPairAxisOdds(const TOddsData& odds, int first, int second);

// Rank by odds within the bet type, 1 = lowest odds, equal odds sharing a
// rank (1, 2, 2, 4); 0 when the combination has no odds.
int WakurenOddsRank(const TOddsData& odds, int a, int b);
int UmarenOddsRank(const TOddsData& odds, int a, int b);
int UmatanOddsRank(const TOddsData& odds, int first, int second);
// By the lower odds, the upper ones breaking ties; 0 when either is 0.
int WideOddsRank(const TOddsData& odds, int a, int b);
// 1 with fewer than 3 runners.
int SanrenpukuOddsRank(const TOddsData& odds, int a, int b, int c);
int SanrentanOddsRank(const TOddsData& odds, int first, int second, int third);

// Horses by win popularity: ties in horse-number order in consecutive
// slots. Nothing for more than 18 runners. Gives the horses placed.
int BuildPopularityOrder(const TOddsData& odds, OddsOrder& order);
// The favourite in slot 1, its partners from slot 2 on by the odds of the
// pair (quinella; bracket quinella of the horse numbers where quinella is
// not sold), cheapest first; unpriced partners left out.
void UmarenPartnerOrder(std::string_view raceKey, const TOddsData& odds, OddsOrder& order);
// The same by the exacta odds of favourite first, partner second.
void UmatanPartnerOrder(std::string_view raceKey, const TOddsData& odds, OddsOrder& order);

// OddsCombinationKey: "%10.1f" of the odds (99999999.9 without odds), then
// "%2d" of each horse; sorting the keys sorts by odds, then horse numbers.
std::string OddsCombinationKey(int32_t storedOdds, int a, int b, int c = 0);
// Combinations gathered, then listed as the sorted OddsCombinationKey texts
// of them. A trifecta has thousands: they are sorted as numbers that order
// as their texts do, and each text is made once, in its place.
class CombinationKeySorter {
 public:
  void Add(int32_t storedOdds, int a, int b, int c = 0);
  // `list` replaced by the keys in order; the sorter is emptied.
  void SortInto(std::vector<std::string>& list);

 private:
  struct Entry {
    uint64_t order;
    int32_t odds;
    int a, b, c;
  };
  std::vector<Entry> entries_;
  bool wide_ = false;  // a figure wider than its column: sorted as texts
};
// "100倍未満[n点]  100～999.9[n点]  10万台[n点]  100万台[n点]  1000万以上[n点]  無投票[n点]"
// of stored odds x 10 counted in 1-999, 1000-9999, 10000-99999,
// 100000-999999, from 1000000, and 0 or less.
std::string OddsRangeCounts(const std::array<int, 6>& counts);
// The same of a list of combination keys; the key of an unpriced
// combination counts as "無投票".
std::string OddsRangeCountsOfKeys(const std::vector<std::string>& keys);
// Every trio (trifecta) of horses not excluded, sorted by odds, and the
// summary of its odds ranges; the list empty and the summary untouched
// without trio (trifecta) odds.
void ListSanrenpukuByOdds(const TOddsData& odds, std::vector<std::string>& list, std::string& summary);
void ListSanrentanByOdds(const TOddsData& odds, std::vector<std::string>& list, std::string& summary);

}  // namespace zelq
