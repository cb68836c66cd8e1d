#pragma once
// The in-memory picture of a race's betting: one bet memo header
// (TPmemData) and its ordered ticket list of TFoData records. Every bet
// screen, file and output works on these.
//
// Money: ticket amounts and stakes in units of 100 yen; odds as odds x 10
// (3.3 is 33, 0 = unknown); payouts in a memo as the payout of a 100-yen
// ticket divided by 10; a memo's total return in units of 10 yen.
// Horse numbers 1-18 and bracket numbers 1-8; a ticket whose first horse is
// 0 is an empty row, skipped by every judgement, total, output, vote and
// store. A multi ticket holds 1 as its first horse and its horses in the
// multi spec (layout below).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// Bet type codes (TFoData::BetType). 0-7 single tickets, one combination
// each; the multi codes are the character codes of G, H, I, L, Q, R, S, V.
enum FoBetType : uint8_t {
  kFoWin = 0,
  kFoPlace = 1,
  kFoBracket = 2,
  kFoQuinella = 3,
  kFoWide = 4,
  kFoExacta = 5,
  kFoTrio = 6,
  kFoTrifecta = 7,
  kFoTrioFormation = 71,
  kFoTrioBox = 72,
  kFoTrioAxis1 = 73,
  kFoTrioAxis2 = 76,
  kFoTrifectaFormation = 81,
  kFoTrifectaBox = 82,
  kFoTrifectaAxis1 = 83,
  kFoTrifectaAxis12 = 86,
};
// Imported bet CSV only: read as 83 and 86 with the multi flag set.
inline constexpr uint8_t kFoCsvTrifectaAxis1Multi = 87;
inline constexpr uint8_t kFoCsvTrifectaAxis12Multi = 88;

// A code of 8 or more stakes as a multi ticket; above 9 it is expanded.
constexpr bool IsMultiBetType(int code) { return code >= 8; }
constexpr bool IsKnownMultiBetType(int code) {
  return code == 71 || code == 72 || code == 73 || code == 76 || code == 81 || code == 82 ||
         code == 83 || code == 86;
}
// Trifecta multi tickets have codes of 80 and above.
constexpr bool IsTrifectaMulti(int code) { return code >= 80; }

// TFoData::Flags bits. Judgement clears and sets kFoHit and kFoRefunded only.
inline constexpr uint8_t kFoHit = 1;
inline constexpr uint8_t kFoDuplicate = 2;
inline constexpr uint8_t kFoFilter1 = 4;
inline constexpr uint8_t kFoRefunded = 8;
inline constexpr uint8_t kFoFilter2 = 16;
inline constexpr uint8_t kFoInVote = 32;
inline constexpr uint8_t kFoCurrent = 128;

inline constexpr int kFoAreas = 24;       // 'A' to 'X'
inline constexpr int kFoMaxHorse = 18;

// MultiSpec layout (1-based characters): 1-2 axis 1, 3-4 axis 2 (two
// digits, "00" unused), 5-6 multi flag ("01" = any order of the axes,
// trifecta axis tickets only), 7-24 column 1, 25-42 column 2, 43-60
// column 3 ('1' at the n-th character when horse n is chosen). Formations
// need all 60 characters, the other multi tickets at least 24.
inline constexpr size_t kMultiSpecShort = 24;
inline constexpr size_t kMultiSpecFull = 60;

// The largest amount one ticket holds, in 100-yen units (9,999,900 yen):
// the vote log keeps a ticket's amount in five digits. Every reader and
// every input refuses more.
inline constexpr int32_t kFoMaxAmount = 99999;

// True when the text (blanks around it aside) is a run of digits whose
// value is above kFoMaxAmount, however long.
bool AmountAboveTicket(std::string_view text);

// One bet ticket.
struct TFoData {
  uint8_t Area = 0;        // 0-23, shown as 'A' + Area
  uint8_t BetType = 0;     // FoBetType
  uint8_t VoteResult = 0;  // two-digit result code of the vote that carried it, 0 not sent
  std::string VoteRef;     // "ddhhnnss" of that vote + the ticket's "%2.2d" number in it
  uint8_t Horse1 = 0, Horse2 = 0, Horse3 = 0;
  int32_t Amount = 0;      // 100-yen units; per combination for a multi ticket
  int32_t Odds10 = 0;
  std::string Mark;        // at most 2 bytes; "消" strikes the ticket out
  std::string MultiSpec;
  int32_t Points = 0;      // combinations of a multi ticket, 0 for single tickets
  uint8_t Flags = 0;
};

// The ticket list: owns its records, each allocated on its own so that a
// screen may hold on to one while the list changes around it.
using TFoList = std::vector<std::unique_ptr<TFoData>>;

// Frees every ticket and empties the list.
void ClearFoList(TFoList& list);
// Appends a zeroed ticket and gives it.
TFoData& AddFo(TFoList& list);

// The bet memo header of one race.
struct TPmemData {
  std::string RaceKey;               // 8-character short race key
  std::string Month, Day;            // "mm", "dd" of the race date
  uint8_t Cancelled = 0;             // 1: every ticket refunded
  uint8_t OrderFromPayout = 0;       // the order was taken from the payouts
  uint8_t RunnerCount = 0;           // 1-18
  uint8_t RaceCond = 0;
  char Grade = ' ';
  uint8_t AgeLimit = 0;
  std::array<int32_t, 18> Odds10{};  // win odds of horses 1-18
  std::array<uint8_t, 18> Scratched{};
  int32_t Budget = 0;                // 100-yen units
  std::array<double, 12> CompositeOdds{};  // areas A-L, times 100
  double CompositeOddsAll = 0, CompositeOddsANetB = 0, CompositeOddsAB = 0;
  double CompositeOddsABC = 0, CompositeOddsFilter1 = 0;
  int32_t WinTime = 0, Last3F = 0, Last4F = 0;  // tenths of a second
  std::array<uint8_t, 5> Order{};    // horses finishing 1st-5th
  std::array<uint8_t, 4> DeadHeat{}; // [0] 1st and 2nd ... [3] 4th and 5th
  std::array<int32_t, 3> PayWin{};
  std::array<int32_t, 5> PayPlace{};
  std::array<int32_t, 3> PayBracket{};
  std::array<int32_t, 3> PayQuinella{};
  std::array<int32_t, 7> PayWide{};
  std::array<int32_t, 6> PayExacta{};
  std::array<int32_t, 3> PayTrio{};
  std::array<int32_t, 6> PayTrifecta{};
  // Totals are 64-bit: a large multi ticket's return passes 2^31 tens of yen.
  int64_t Stake = 0;                 // 100-yen units
  int64_t Return = 0;                // 10-yen units
  int32_t TopPayout = 0;             // largest payout of a hit ticket
  std::string Memo;
};

// Clears every field (grade to a blank).
void ClearPmem(TPmemData& memo);

// The area letter 'A' + area.
char AreaLetter(int area);

// Background colour (0xBBGGRR) of an area: by the area modulo 8, 0 the main
// window's background colour setting.
uint32_t AreaColour(int area);

// The struck-out mark "消".
const std::string& StrikeMark();
bool IsStruckOut(const TFoData& fo);

// MultiSpec pieces: the axes (0 when unused or the spec is short), the multi
// flag, and whether horse h (1-18) is chosen in column c (1-3).
int MultiAxis(std::string_view spec, int which);
bool MultiFlag(std::string_view spec);
bool MultiColumnHas(std::string_view spec, int column, int horse);

}  // namespace zelq
