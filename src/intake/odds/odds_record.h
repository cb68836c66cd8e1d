#pragma once
// TOddsData: the odds and result of one race in memory (never written to a
// file). The odds loaders fill it, the odds, race-card, results and betting
// screens read it. Odds are integers in tenths (123 is 12.3), 0 = none; per
// horse arrays are indexed by horse number (slot 0 unused), combination
// arrays by the slot numbers of foundation/combination_index.h.

#include <array>
#include <cstdint>
#include <string>

#include "foundation/combination_index.h"

namespace zelq {

// Bet types in the order of every rate, total and source array.
enum BetType : int {
  kBetTan = 0,         // win
  kBetFuku = 1,        // place
  kBetWakuren = 2,     // bracket quinella
  kBetUmaren = 3,      // quinella
  kBetWide = 4,        // quinella place
  kBetUmatan = 5,      // exacta
  kBetSanrenpuku = 6,  // trio
  kBetSanrentan = 7,   // trifecta
  kBetWin5 = 50,       // WIN5 (TakeoutRate only)
};
inline constexpr int kBetTypes = 8;

// OddsFlags and the odds-kind mask: one bit per bet group. A set bit of the
// mask leaves the group out of a load.
inline constexpr uint8_t kOddsTanFukuWaku = 1;  // win, place, bracket quinella
inline constexpr uint8_t kOddsUmaren = 2;
inline constexpr uint8_t kOddsWide = 4;
inline constexpr uint8_t kOddsUmatan = 8;
inline constexpr uint8_t kOddsSanrenpuku = 16;
inline constexpr uint8_t kOddsSanrentan = 32;
inline constexpr uint8_t kOddsBodyWeight = 64;
inline constexpr uint8_t kOddsResult = 128;
inline constexpr uint8_t kOddsAllOdds = 63;
// Odds group g (0 win-place-bracket ... 5 trifecta) as its bit.
inline constexpr uint8_t OddsGroupBit(int group) { return static_cast<uint8_t>(1u << group); }

inline constexpr int kOddsGroups = 6;
inline constexpr int kHorseSlots = 28;      // horse numbers 1 to 27 (slot 0 unused)
inline constexpr int kResultPlaces = 18;    // arrival places 1 to 18
// The arrival list holds every runner of a large field (places 1 to 27),
// which only the result of the all-types loader fills beyond 18.
inline constexpr int kArrivalPlaces = kHorseSlots - 1;
inline constexpr int kLapTimes = 25;

// Body-weight states.
inline constexpr uint8_t kWeightNormal = 1;
inline constexpr uint8_t kWeightNotMeasured = 6;
inline constexpr uint8_t kWeightNoPrevious = 7;
inline constexpr uint8_t kWeightNeither = 8;
inline constexpr uint8_t kWeightNone = 9;

// One paid combination: horse or bracket numbers (unused ones 0, unordered
// kinds smaller number first), payout per 100 yen and popularity.
struct OddsPayout {
  std::array<uint8_t, 3> nums{};
  int32_t pay = 0;
  int16_t ninki = 0;
};

struct TOddsData {
  // ---- identity ----
  std::string RaceId;                  // 16 characters
  uint8_t RaceKind = 0;                // race-kind (age-limit) code, e.g. 11
  char Grade = '\0';                   // grade code, e.g. 'A'
  uint8_t ClassCode = 0;               // class (condition) code
  int32_t ReturnRateClass = 0;         // GetReturnRateClass
  int32_t RunnerCount = 0;             // at most 18
  std::array<int16_t, kBetTypes> ReturnRates{};  // tenths of a per cent
  uint8_t FukuPlaces = 0;              // places paid by place bets: 2, 3, 0 unknown

  // ---- load state ----
  uint8_t OddsFlags = 0;               // groups loaded (bits above)
  uint8_t OddsMask = 0;                // groups to leave out, preset by the caller
  std::array<uint8_t, kOddsGroups> Sources{};  // odds source code of each group
  uint8_t ResultSource = 0;
  uint8_t WeightSource = 0;
  // Timing of each group: a kind character and "hhmm" ("01230", "4    ").
  std::array<std::string, kOddsGroups> Timings;

  // ---- per horse ----
  std::array<int32_t, kHorseSlots> TanOdds{}, FukuOddsLow{}, FukuOddsHigh{};
  std::array<uint8_t, kHorseSlots> TanNinki{}, FukuNinki{};
  std::array<uint8_t, kHorseSlots> Excluded{};  // scratched or excluded
  std::array<uint8_t, kHorseSlots> Running{};   // 1 = runs
  std::array<int16_t, kHorseSlots> BodyWeight{};
  std::array<int16_t, kHorseSlots> WeightChange{};  // 999 = unknown
  std::array<uint8_t, kHorseSlots> WeightState{};
  std::array<int16_t, kHorseSlots> Last600{};        // tenths of a second
  std::array<std::array<uint8_t, 4>, kHorseSlots> Corners{};
  std::array<int32_t, kHorseSlots> RunTime{};        // tenths of a second

  // ---- pools and combinations ----
  std::array<int64_t, kBetTypes> TotalVotes{};       // units of 100 yen
  std::array<int32_t, kWakuPairCount> WakurenOdds{};
  std::array<int32_t, kUmarenPairCount> UmarenOdds{};
  std::array<int32_t, kUmarenPairCount> WideOddsLow{}, WideOddsHigh{};
  std::array<int32_t, kUmatanPairCount> UmatanOdds{};
  std::array<int32_t, kSanrenpukuCount> SanrenpukuOdds{};
  std::array<int32_t, kSanrentanCount> SanrentanOdds{};

  // ---- result ----
  uint8_t RaceVoid = 0;                // 1 = cancelled or void
  char RaceDataKind = '\0';            // data kind of the stored race record
  uint8_t TurfGoing = 0, DirtGoing = 0;
  std::array<uint8_t, kArrivalPlaces + 1> Chakujun{};  // horse at arrival place 1..27
  std::array<uint8_t, kArrivalPlaces + 1> DeadHeat{};  // 1 = tied with the place before
  std::array<uint8_t, kArrivalPlaces + 1> IjoCode{};   // abnormality code per place
  std::array<std::string, kArrivalPlaces + 1> ResultText;  // margin or "取消" ...
  int32_t WinnerTime = 0;              // tenths of a second
  std::array<int16_t, kLapTimes> LapTimes{};
  std::array<OddsPayout, 3> TanPays;
  std::array<OddsPayout, 5> FukuPays;
  std::array<OddsPayout, 3> WakurenPays;
  std::array<OddsPayout, 3> UmarenPays;
  std::array<OddsPayout, 7> WidePays;
  std::array<OddsPayout, 6> UmatanPays;
  std::array<OddsPayout, 3> SanrenpukuPays;
  std::array<OddsPayout, 6> SanrentanPays;

  // ---- filled by the odds window ----
  std::array<std::string, 3> RaceMarks;  // 6 characters each
};

// Empties the record: every odds, count and flag 0, every text empty. With
// keepMask the caller's odds-kind mask survives (the loaders clear this way).
void ClearOddsData(TOddsData& odds, bool keepMask = true);

// Ranks win popularity from the win odds and place popularity from the
// lower place odds, 1..k in odds order (equal odds share a rank and the next
// rank is skipped: 1, 2, 2, 4); horses without odds or excluded get 0.
// Nothing happens unless win odds are loaded. Without `always`, a kind whose
// ranks the source brought (any non-zero rank) keeps them.
void RankOddsPopularity(TOddsData& odds, bool always);

}  // namespace zelq
