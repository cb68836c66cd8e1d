#pragma once
// HyosuRecord: the vote counts of one race for every bet type, read from the
// store's vote-count group files (store/vote_count_files.h describes them),
// with the refunds derived from its refunded runners. Votes are units of
// 100 yen; a combination without a count holds -1. Arrays are indexed by
// horse number (slot 0 unused) or by the slot numbers of
// foundation/combination_index.h.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/combination_index.h"

namespace zelq {

// Loaded parts: one bit per group read.
inline constexpr int32_t kHyosuTanFukuWaku = 1;
inline constexpr int32_t kHyosuUmaren = 2;
inline constexpr int32_t kHyosuWide = 4;
inline constexpr int32_t kHyosuUmatan = 8;
inline constexpr int32_t kHyosuSanrenpuku = 16;
inline constexpr int32_t kHyosuSanrentan = 32;
inline constexpr int32_t kHyosuAllParts = 63;
inline constexpr int32_t kHyosuReadFailed = -2;

inline constexpr int kHyosuHorseSlots = 28;

struct HyosuRecord {
  std::string RaceKey;  // 8 characters
  std::string RaceId;   // 16; its date decides the estimation rule
  char DataKind = '\0';
  int32_t RunnerCount = 0;
  int32_t PlacesPaid = 0;        // 0 (no place bets), 2 or 3
  int32_t ReturnRateClass = 0;   // 0..10
  std::array<int32_t, kHyosuHorseSlots + 1> Tan{}, Fuku{};  // by horse number
  std::array<int32_t, kWakuPairCount> Waku{};
  std::array<int32_t, kUmarenPairCount> Umaren{}, Wide{};
  std::array<int32_t, kUmatanPairCount> Umatan{};
  std::array<int32_t, kSanrenpukuCount> Sanrenpuku{};
  std::array<int32_t, kSanrentanCount> Sanrentan{};
  // Refunded flags (1): runners 1..18, and the combinations that hold a
  // refunded runner (brackets: a pair that can no longer be hit).
  std::array<uint8_t, kMaxOddsHorses + 1> RunnerRefund{};
  std::array<uint8_t, kWakuPairCount> WakuRefund{};
  std::array<uint8_t, kUmarenPairCount> PairRefund{};  // quinella and wide
  std::array<uint8_t, kUmatanPairCount> UmatanRefund{};
  std::array<uint8_t, kSanrenpukuCount> SanrenpukuRefund{};
  std::array<uint8_t, kSanrentanCount> SanrentanRefund{};
  int32_t LoadedParts = 0;
  std::array<int64_t, 8> Totals{};    // sales per bet type, refunds included
  std::array<int64_t, 8> Refunded{};  // refunded votes per bet type (computed)

  // The pool left to pay: total minus refunded votes of a bet type (0-7).
  int64_t Net(int bet) const { return Totals[bet] - Refunded[bet]; }
};

// Reads the race's stored votes (race key of 8 characters) into a zeroed
// record: group 1 must be an "H1" entry of a valid race key; it gives race
// key, race id, data kind, places paid, the runners refunded ('1' at stored
// bytes 39-56), win, place and bracket votes and totals, and loaded parts 1.
// Unless the selector is 1, groups 2 to 6 add quinella, wide, exacta, trio
// and trifecta with their totals (a group the store lacks stays out of the
// loaded parts). Group 1 missing: loaded parts -2 and false; group 1 not an
// H1 entry of a valid key: false.
bool ReadHyosuRecord(std::string_view raceKey, int selector, HyosuRecord& rec);
// ReadHyosuRecord with selector 1 into a record that holds no combination
// votes or their refunds beyond the quinella pairs' (made fresh, or read
// so and given its refunds since): those stay as they are, zero, instead
// of some 30 KB cleared again for every race of a tally.
bool ReadHyosuGroup1(std::string_view raceKey, HyosuRecord& rec);

// Totals of a race without the votes: total and refunded votes of each bet
// type as stored; the data kind digit, 0 when there is no vote data.
struct HyosuSumRec {
  std::string RaceKey;
  int DataKind = 0;
  std::array<int64_t, 8> Totals{};
  std::array<int64_t, 8> Refunded{};
};
// Win, place and bracket from group 1, and unless the selector is 1 the
// other five from groups 2-6; false when group 1 is missing.
bool ReadTanFukuHyosuSum(std::string_view raceKey, int selector, HyosuSumRec& sum);

// Derives the refunds from RunnerRefund over runners 1..RunnerCount: the
// refunded votes of win and place, places paid when 0 (fewer than 5 sold
// runners 0, 5-7 2, else 3), the pair flags (quinella and wide), the
// bracket pairs that can no longer be hit, and for the loaded parts the
// exacta, trio and trifecta flags, with their refunded votes.
void ComputeHyosuRefunds(HyosuRecord& rec);

}  // namespace zelq
