#pragma once
// S_SD: the result of one central race in memory, filled from its stored
// race (RA), payout (HR) and runner (SE) records by LoadRace
// (results_loader.h), with 28 runner slots SU_SD (slot n-1 holds horse
// number n). Units: times and laps in tenths of a second, payouts per
// 100-yen ticket in 10-yen units, prize money of places in 10,000 yen.
// Texts are code page 932.

#include <array>
#include <cstdint>
#include <string>

#include "store/kc_record.h"
#include "store/uma_index_entry.h"

namespace zelq {

inline constexpr int kResultSlots = 28;

// SuMasterData::Status.
enum SuHorseStatus : uint8_t {
  kSuStatusNotRead = 0, kSuInTraining = 1, kSuNotInTraining = 2, kSuStatusOther = 3, kSuRetired = 4,
};

// The horse master data of a runner, loaded on demand (results_horse_data.h).
struct SuMasterData {
  std::string BameiEng;  // name in Latin letters, "(JPN)" removed
  std::string FName, MName, MFName, MMName, FMFName, MMFName;  // sire, dam, ...
  int32_t MFCode = 0, MMFCode = 0, FMFCode = 0;  // breeding numbers
  std::string BrdrName;
  int32_t BrdrCode = 0;
  std::string Santi;     // birthplace, 12 bytes at most
  std::string Birthday;  // "mmdd"
  uint8_t Keiro = 0;     // coat colour code
  uint8_t Status = 0;    // 1 in training, 2 not in training, 3 other, 4 retired; 0 not read
  std::string SaleText, SaleMarket;  // the newest market sale: its price text and market
};

// What the grid shows of another run of the horse (previous, next or latest).
struct SuRunDetail {
  uint8_t ClassCode = 0;
  uint8_t TrackCode = 0;
  uint8_t CourseFlags = 0;   // bit 0 dirt, bit 1 jump race
  std::string RaceName;      // short name, 12 bytes at most
  uint16_t Distance = 0;
  uint8_t Runners = 0;       // registered runners
  uint8_t Ninki = 0;
  uint16_t Odds = 0;         // win odds x 10
  uint8_t Chakujun = 0;      // confirmed finishing position
  uint8_t IjoCode = 0;
  std::array<uint8_t, 4> Corner{};
  uint8_t Kyakusitu = 0;
  int32_t Ho9 = 0;           // "補9", 1..999 shown
  int32_t Hosei = 0;         // "補正", 1..999 shown
  uint8_t Last3FRank = 0;
  KCRecord Kisi;
};

// A runner's runs before this race, loaded on demand.
struct SuPrevSummary {
  std::string PrevId, PrevId2;  // 18-character runner ids; empty when none
  int Career = 0;               // runs before this race
  int Interval = 0;             // weeks since the previous run; -1 less than a week; 0 none
  std::array<std::string, 3> RaceMarks;  // the previous race's race marks
  SuRunDetail Run;
  std::array<std::string, 8> UmaMarks;   // the horse's marks in that race (central races)
  uint8_t ChangeFlags = 0;      // bit 0 first run after a change of trainer, bit 1 after gelding
};

// The run after this race: from the results, or a race-card entry (a
// 16-character race id, "00" appended when the entry was withdrawn).
struct SuNextRun {
  std::string NextId;
  int Interval = 0;
  std::array<std::string, 3> RaceMarks;
  SuRunDetail Run;
  uint8_t Wakuban = 0;          // bracket of a race-card entry
};

// The horse's newest run after this race.
struct SuLatestRun {
  std::string LatestId;         // empty when it has not run since
  int RunsAfter = 0;
  int Interval = 0;
  SuRunDetail Run;
};

struct SU_SD {
  UmaIndexEntry Horse;       // UXPtr -1 when the horse is not in the store
  std::string NameRest;      // second half of the record's name field, blanks removed
  uint8_t SexCode = 0;
  uint8_t Umaban = 0;
  uint8_t Wakuban = 0;
  uint8_t Chakujun = 0;      // confirmed finishing position, 0 none
  uint8_t Nyusen = 0;        // arrival position, 0 none
  uint8_t IjoCode = 0;       // 1 scratched ... 7 demoted
  uint8_t Ninki = 0;
  uint16_t Kinryo = 0;       // 0.1 kg
  uint16_t RaceTime = 0;
  int32_t FukaTime = 0;      // the user's additional time
  std::string Chakusa;       // margin code, 3 characters
  std::array<uint8_t, 4> Corner{};
  uint8_t Kyakusitu = 0;
  uint16_t Pci = 0;
  uint16_t BodyWeight = 0;
  int32_t WeightDiff = 0;    // 999 when not given
  uint16_t Last3F = 0;
  uint8_t Last3FRank = 0;
  int32_t GapAt3F = -1;
  uint16_t EarnedPrize = 0;  // 10,000 yen, places 1-5
  int32_t EarnedAdded = 0;   // 100 yen, places 1-3
  KCRecord Kisi;
  KCRecord Chok;
  uint8_t SameChokCount = 0;
  uint8_t RowPos = 0;        // arrival row, 0 none
  std::array<std::string, 8> UmaMarks;
  uint8_t Blinker = 0;
  uint8_t MinaraiCode = 0;
  uint8_t UmaSymbol = 0;
  uint16_t TanOdds = 0;      // win odds x 10
  uint8_t RefundFlag = 0;
  int32_t MiningTime = 0;    // hundredths of a second
  uint8_t MiningRank = 0;
  int32_t TmScore = 0;
  uint8_t TmRank = 0;
  uint16_t ExtraFlags = 0;   // extra-data blocks loaded for the grid
  SuMasterData Master;
  SuPrevSummary Prev;
  SuNextRun Next;
  SuLatestRun Latest;
  // Looked-up texts kept with the runner: "--" (name meaning) or "-" (placed
  // horses) when looked up and none found; empty when not looked up yet.
  std::string NameMeaning, PrevPlaced, NextPlaced;
  std::string OwnerName;
  int32_t OwnerCode = 0;
  std::string Fukushoku;     // silks description
};

struct S_SD {
  std::string PlaceCode, Year2;
  char KaisaiChar = 0, NichiChar = 0;
  std::string RaceNo, MonthText, DayText;
  uint8_t WeekdayCode = 0;
  uint8_t RaDataKind = 0;  // hexadecimal digit of the record's data kind
  uint8_t HrDataKind = 0;  // 0 without a payout record
  std::array<std::string, 3> RaceMarks;
  std::string RaceName, RaceNameEn;
  int32_t JushoKai = 0;
  std::string StartTime, StartTimeOld;
  uint8_t ClassCode = 0;
  uint8_t RaceKind = 0;
  uint8_t SymbolWeight = 0;
  std::string RaceSymbol;
  uint8_t WeightType = 0;
  char GradeChar = ' ';
  int32_t TokuNo = 0;
  uint8_t EntryCount = 0;
  uint8_t StarterCount = 0;
  uint8_t TrackFlags = 0;  // bit 0 dirt, bit 1 jump race
  uint8_t TrackCode = 0;
  std::string CourseKubun;
  uint8_t BabaCode = 0;
  uint8_t TenkoCode = 0;
  uint16_t Distance = 0;
  int32_t TanShareStdDev = 0;
  std::array<int32_t, 5> Prize{};
  std::array<int32_t, 3> AddedPrize{};
  // Indexed by arrival row 1..28 (index 0 unused).
  std::array<uint8_t, kResultSlots + 1> ArrivalOrder{};
  std::array<uint8_t, kResultSlots + 1> DeadHeat{};
  std::array<uint16_t, kResultSlots + 1> TimeByArrival{};
  std::array<uint16_t, 25> Laps{};
  std::array<std::string, 4> CornerText;  // the last corner first
  uint16_t RefundMask = 0;  // bit 0 win ... bit 7 trifecta
  std::array<uint8_t, 3> TanUma{};
  std::array<uint8_t, 5> FukuUma{};
  std::array<std::array<uint8_t, 2>, 3> WakuPair{};
  std::array<std::array<uint8_t, 2>, 3> UmarenPair{};
  std::array<std::array<uint8_t, 2>, 7> WidePair{};
  std::array<std::array<uint8_t, 2>, 6> UmatanPair{};
  std::array<std::array<uint8_t, 3>, 3> SanrenpukuTriple{};
  std::array<std::array<uint8_t, 3>, 6> SanrentanTriple{};
  std::array<int32_t, 3> TanPay{};
  std::array<int32_t, 5> FukuPay{};
  std::array<int32_t, 3> WakuPay{};
  std::array<int32_t, 3> UmarenPay{};
  std::array<int32_t, 7> WidePay{};
  std::array<int32_t, 6> UmatanPay{};
  std::array<int32_t, 3> SanrenpukuPay{};
  std::array<int32_t, 6> SanrentanPay{};
  std::array<uint8_t, 3> WakuNinki{};
  std::array<uint8_t, 3> UmarenNinki{};
  std::array<uint8_t, 7> WideNinki{};
  std::array<uint16_t, 6> UmatanNinki{};
  std::array<uint16_t, 3> SanrenpukuNinki{};
  std::array<uint16_t, 6> SanrentanNinki{};
  std::array<SU_SD, kResultSlots> Runners;
  std::string KaisaiNo2, NichiNo2;  // local results only

  bool IsJump() const { return (TrackFlags & 2) != 0; }
  // "yymmdd" of the race.
  std::string Date6() const { return Year2 + MonthText + DayText; }
  // The 8-character race key.
  std::string RaceKey() const {
    return PlaceCode + Year2 + std::string(1, KaisaiChar) + std::string(1, NichiChar) + RaceNo;
  }
  // The 10-character key of horse number `horse` in the race: the race key
  // and the number in two digits, as the user's marks, times and comments
  // are stored.
  std::string HorseKey(int horse) const {
    std::string key = RaceKey();
    key += static_cast<char>('0' + horse / 10 % 10);
    key += static_cast<char>('0' + horse % 10);
    return key;
  }
};

}  // namespace zelq
