#pragma once
// One row of the profit-and-loss summary "収支一覧": a race, a WIN5 day or a
// total over several of them. Money in yen unless said otherwise; returns,
// balances and every product added to them are 64-bit, so a year of large
// WIN5 payouts cannot overflow.

#include <array>
#include <cstdint>
#include <string>

namespace zelq {

inline constexpr int kPsumWin5 = 8;  // the WIN5 entry of the per-type arrays

// Row states. A state of 10 or more is a WIN5 row; the state modulo 10 is
// its class: 0 settled, 1 not settled, 2 cancelled, 3 invalid, 4 undetermined.
inline constexpr uint8_t kPsumSettled = 0;
inline constexpr uint8_t kPsumUnsettled = 1;
inline constexpr uint8_t kPsumVoid = 2;
inline constexpr uint8_t kPsumWin5Base = 10;

struct TPsumData {
  uint8_t State = 0;
  std::string RaceKey;  // 8 characters; a WIN5 row holds the two-digit year
  std::string Month, Day;
  std::string Weekday;  // one full-width letter, code page 932
  uint8_t RaceCond = 0;
  uint8_t AgeLimit = 0;
  int32_t Runners = 0;
  // Sums of yen and counts over many races: 64-bit wherever they are kept.
  int64_t RaceCount = 0;
  std::array<int64_t, 9> StakeByType{};
  int64_t Stake = 0;
  std::array<int64_t, 8> ReturnByType{};
  int64_t Win5Return = 0;
  int64_t Return = 0;
  int64_t Refund = 0;  // 100-yen units; rows only
  int64_t Balance = 0;
  std::array<int64_t, 9> PointsByType{};
  int64_t Points = 0;
  std::array<int64_t, 9> HitsByType{};
  int64_t Hits = 0;
  std::array<int32_t, 9> MaxPayoutByType{};  // 10-yen units per 100 yen
  std::array<int64_t, 9> BoughtByType{};
  int64_t Bought = 0;
  std::array<int64_t, 9> WonByType{};
  int64_t Won = 0;
  int64_t AnyHit = 0;
  std::string RaceMark1, RaceMark2, RaceMark3;
  std::string Memo;
  std::string RaceTitle;  // built on first display
  bool RaceTitleBuilt = false;

  bool IsWin5() const { return State >= kPsumWin5Base; }
  int StateClass() const { return State % 10; }
  // Counted in the day, month and balance: settled or not yet settled.
  bool Counted() const { return StateClass() <= 1; }
  // The largest of the nine maxima (the WIN5 one compared unsigned).
  int64_t LargestPayout() const;
};

// The border test in 64 bits: return x 100 >= stake x border percent.
constexpr bool ReachesBorder(int64_t returnYen, int64_t stakeYen, int borderPercent) {
  return returnYen * 100 >= stakeYen * borderPercent;
}

// Adds a row into a total: RaceCount + 1, every sum and count, the maxima
// (the WIN5 maximum unsigned). The refund is never summed.
void AddPsumInto(TPsumData& total, const TPsumData& row);

}  // namespace zelq
