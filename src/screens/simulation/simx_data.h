#pragma once
// The rows of a bet simulation: one TSimxData per accepted race, with the
// race's facts, its finishing order and payouts, and the tickets the rule
// bought with what each paid. Every ticket is one 100-yen bet; payouts are
// yen per 100 yen, so a race's return rate is HitPay / TicketCount percent.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/class_code.h"
#include "foundation/course_flags.h"

namespace zelq {

inline constexpr int MaxSimxRows = 200000;
inline constexpr int MaxSimxTickets = 816;

// Bet types in the bet-ticket numbering: 0 win, 1 place, 2 bracket
// quinella, 3 quinella, 4 wide, 5 exacta, 6 trio, 7 trifecta.
struct TSimxTicket {
  uint8_t Kind = 0;
  uint8_t Uma1 = 0, Uma2 = 0, Uma3 = 0;  // unordered kinds ascending; brackets for kind 2
  int32_t Pay = 0;                       // payout per 100 yen when hit

  bool operator==(const TSimxTicket&) const = default;
};

// The slots of Pay, in the payout record's order.
namespace simx_pay {
inline constexpr int Win = 0, Place = 3, Bracket = 8, Quinella = 11, Wide = 14, Exacta = 21,
                     Trio = 27, Trifecta = 30, Count = 36;
}  // namespace simx_pay

struct TSimxData {
  std::string Place;  // racecourse code, 2
  std::string Year;   // two-digit year
  char KaiCode = 0;
  char NichiCode = 0;
  std::string RaceNo;    // 2
  uint8_t RowFlags = 0;  // bit 0 marked by the user
  std::string Month, Day;
  std::string RaceName;   // at most 12 bytes
  std::string StartTime;  // "hhmm"
  char Grade = ' ';
  ClassCode RaceClass = 0;
  uint8_t SymbolWeight = 0;
  uint8_t RaceKind = 0;
  uint8_t Tosu = 0;    // registered runners
  uint8_t Shusso = 0;  // starters
  CourseFlags Course = 0;
  uint8_t Baba = 0;
  uint8_t Tenko = 0;
  int16_t Kyori = 0;
  std::array<std::string, 3> RaceMark;  // 6 characters each
  int32_t TanShareSD = 0;
  int32_t GouseiOdds = 0;  // x100; for the "全ての目" styles the return rate in percent
  std::array<int32_t, 5> ChakuOdds{};
  std::array<int32_t, 5> NinkiOdds{};
  std::array<bool, 18> Torikeshi{};  // by horse number 1..18 at [n - 1]
  std::array<uint8_t, 5> ChakuUmaban{};
  std::array<uint8_t, 5> ChakuNinki{};
  std::array<uint8_t, 3> NinkiChaku{};  // position + 30 x abnormal code of favourites 1..3
  std::array<bool, 3> Douchaku{};       // places 2, 3, 4
  std::array<uint8_t, 3> ChakuIndexRank{};
  std::array<int32_t, simx_pay::Count> Pay{};
  std::array<uint8_t, 18> PayNinki{};    // 5 place, 3 bracket quinella, 3 quinella, 7 wide
  std::array<uint16_t, 15> PayNinkiL{};  // 6 exacta, 3 trio, 6 trifecta
  uint16_t TicketCount = 0;
  // At most MaxSimxTickets, sorted; empty for the "全ての目" styles, whose
  // TicketCount is the number of combinations.
  std::vector<TSimxTicket> Tickets;
  int32_t HitPay = 0;
  uint8_t HitCount = 0;
  uint8_t AChaku = 0, BChaku = 0;
  uint8_t ANinki = 0, BNinki = 0;
  uint8_t AUmaban = 0, BUmaban = 0;
  uint8_t AIndexRank = 0, BIndexRank = 0;
  int32_t AOdds = 0, BOdds = 0;

  // The 16-character race id of the row.
  std::string RaceId() const;
  // The 8-character race key.
  std::string RaceKey() const;
};

}  // namespace zelq
