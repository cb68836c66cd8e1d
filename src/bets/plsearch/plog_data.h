#pragma once
// One race row of the race profit-and-loss search: the race's facts, the
// user's stake and return per bet type and the running profit and loss.
//
// Money is in yen and 64-bit: one large ticket on a big trifecta returns
// more than 2^31 yen, and the totals add up thousands of races.

#include <array>
#include <cstdint>
#include <string>

namespace zelq {

inline constexpr int kPlogBetTypes = 8;  // bet types 0 win .. 7 trifecta
inline constexpr int kPlogMaxHorse = 18;
inline constexpr int kPlogMaxRows = 80000;

// TPlogData::Status.
inline constexpr uint8_t kPlogRead = 1;
inline constexpr uint8_t kPlogVoid = 2;
inline constexpr uint8_t kPlogTallied = 3;
inline constexpr uint8_t kPlogUnsettled = 5;  // no finishing order yet

struct TPlogData {
  std::string RaceKey8;
  std::string Month, Day;
  uint8_t Status = 0;
  uint8_t Tosu = 0;
  uint8_t ClassCode = 0;
  std::string RaceName;
  char GradeCode = ' ';
  uint8_t KigoJuryo = 0;  // low 4 bits restriction, high 4 bits weight rule
  std::string KigoCode;
  uint8_t SyubetsuCode = 0;
  uint8_t CourseFlags = 0;  // bit 0 dirt, bit 1 jump
  uint8_t Baba = 0;
  uint8_t Tenko = 0;
  int32_t Kyori = 0;
  std::string HassoTime;
  std::array<std::string, 3> RMark;
  std::string Memo;
  std::string WinnerName;
  uint32_t TanSet = 0, FukuSet = 0;  // bit n: horse n
  std::array<int64_t, kPlogMaxHorse> TanStake{}, FukuStake{};
  std::array<int64_t, kPlogBetTypes> TypeStake{};
  int64_t StakeAll = 0;
  std::array<int64_t, kPlogBetTypes> TypePay{};
  int64_t PayAll = 0;
  int32_t RefundUnits = 0;  // 100-yen units
  int64_t CumShushi = 0;
  std::array<int32_t, kPlogBetTypes> TypeTensu{};
  int32_t TensuAll = 0;
  std::array<int32_t, kPlogBetTypes> TypeHitTensu{};
  int32_t HitTensuAll = 0;
  std::array<int32_t, kPlogBetTypes> TypeMaxPay{};  // tens of yen per 100 yen
};

// The bet-type choice of the window: 0 all types, k selects bet type k - 1.
inline constexpr int kPlogAllTypes = 0;

// A row's figures for a bet-type choice.
struct PlogFigures {
  int64_t Stake = 0;
  int64_t Pay = 0;
  int32_t Tensu = 0;
  int32_t HitTensu = 0;
  int32_t MaxPay = 0;  // tens of yen per 100 yen
};

}  // namespace zelq
