#pragma once
// WIN5 tickets: a ticket picks horses in each of the day's five legs; every
// combination of one pick per leg is one bet. TWin5Data is the part of the
// day's WIN5 record that the WIN5 bet store keeps with the tickets.
//
// Vote code (29 characters, upper-case hexadecimal): the 90 picks as bits
// (leg 1 horse 1 first, 1 = picked) cut into six 16-bit groups "%4.4X" (the
// sixth holds the last 10 bits and six 0 bits), then "%5.5X" of the amount.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr int kW5Legs = 5;
inline constexpr int kW5Picks = 90;  // leg L, horse h at 18 x (L - 1) + h - 1

struct TW5FoData {
  uint8_t VoteResult = 0;  // result code of the vote that carried it, 0 not sent
  uint8_t Flags = 0;       // 1 marked, 32 in the vote being sent; not stored
  std::string VoteRef;     // the vote's time stamp DDHHMMSS + "%2.2d" number
  std::array<uint8_t, kW5Picks> Picks{};
  int32_t Amount = 0;      // per combination, 100-yen units
  int32_t Points = 0;      // combinations
  int32_t Refunded = 0;    // combinations holding a scratched horse
  int64_t Payout = 0;      // sum of the payouts per 100 yen of the hit combinations
};
using TW5FoList = std::vector<std::unique_ptr<TW5FoData>>;

// The fields of a day's WIN5 record that the store reads and writes.
struct TWin5Data {
  std::string Date;                                  // "yyyymmdd"
  std::array<std::string, kW5Legs> RaceKeys;         // 8 characters each
  std::array<uint8_t, kW5Legs> RunnerCounts{};       // 1-18
  std::array<std::array<uint8_t, 18>, kW5Legs> Scratched{};
  int32_t ReturnRate = 0;                            // tenths of a percent, not stored
  std::array<std::array<uint8_t, 2>, kW5Legs> Winners{};  // first and dead-heat winner
  std::array<uint8_t, kW5Legs> LegOrder{};           // one digit each
  int32_t Count1 = 0;
  int32_t VotesSold = 0;
  std::array<int32_t, kW5Legs> LegCounts{};
  int64_t CarryIn = 0, CarryOut = 0;
  uint8_t PayoutCount = 0;
  std::string PayoutText;  // 4-character prefix, then 29-character entries
  int64_t TotalStake = 0;   // 100-yen units
  int64_t TotalPoints = 0;  // combinations
};

void ClearW5FoList(TW5FoList& list);
TW5FoData& AddW5Fo(TW5FoList& list);

// The ticket's 29-character vote code.
std::string EncodeW5VoteCode(const TW5FoData& fo);

// Sets the ticket's picks from a vote code (after trimming; a "1G" line of
// an online WIN5 vote loses its first six characters). The number of picks,
// or -1 when the first 24 characters are not upper-case hexadecimal digits.
// The amount in characters 25-29 is not read back.
int DecodeW5VoteCode(std::string_view code, TW5FoData& fo);

// The readable picks of a vote code, e.g. "(1,3,5)-(2)-(未)-(4,6)-(7)";
// empty for a blank or undecodable code.
std::string W5VoteCodeText(std::string_view code);

// Fills the payout and the refunded count of every ticket from the day's
// result; a refunded count is only raised unless `overwrite`.
void TallyW5FoList(const TWin5Data& day, TW5FoList& list, bool overwrite);

// Totals of a ticket list in yen (64-bit: 10,000 tickets of large amounts
// pass 2^31 yen).
struct W5Totals {
  int64_t payout = 0;  // sum of Amount x Payout
  int64_t refund = 0;  // sum of Amount x Refunded x 100
  int64_t stake = 0;   // sum of Amount x Points x 100
};
W5Totals TotalW5FoList(const TW5FoList& list);

}  // namespace zelq
