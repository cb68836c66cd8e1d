#pragma once
// TADen: one runner of the card analysis "出馬表分析", every loaded runner of
// the race-day cards, the week's special registrations or a virtual card.
// The loaders (aden_analysis.h) fill the race part once per race and copy it
// to the race's other runners; the horse part comes from the horse record.
// Texts are code page 932.

#include <array>
#include <cstdint>
#include <string>

#include "store/kc_record.h"
#include "store/uma_index_entry.h"

namespace zelq {

// The six finish-count groups of `Chaku`, each (1st, 2nd, 3rd, out).
enum AdenChakuGroup { kChakuAll, kChakuFlat, kChakuTurf, kChakuDirt, kChakuJump, kChakuOther };

// The finishing orders of TADen::Order that are no place.
enum AdenOrderCode : int {
  kAdenOrderDisqualified = 97,  // "失格"
  kAdenOrderStopped = 98,       // "中止"
  kAdenOrderOutside = 99,       // "着外"
  kAdenOrderScratched = 100,    // "取消"
};

struct TADen {
  // ---- race part ----
  std::string Place;            // racecourse code, two digits
  char Kai = ' ', Nichi = ' ';  // meeting and day as code characters
  std::string RaceNo;           // two digits
  std::string RaceName;         // up to 12 bytes
  std::string MonthDay;         // "mmdd"
  std::string StartTime;        // "hhmm"; empty for special registrations and virtual cards
  std::uint8_t ClassCode = 0;
  char Grade = ' ';
  std::uint8_t WeightType = 0;
  std::uint8_t RaceKind = 0;
  std::string RaceSymbol;  // three characters
  std::uint16_t Distance = 0;
  std::uint8_t Course = 0;  // CourseFlags
  std::uint8_t TrackCode = 0;
  std::uint16_t Entries = 0;  // registered runners of the race
  // The race's marks 1 to 3 (race mark records), read with the day.
  std::array<std::string, 3> RaceMarks;
  // ---- runner part ----
  std::uint8_t Flags = 0;  // bit0 the horse part is filled
  std::uint8_t Mark = 0;   // bit0 the row's user mark; bit1 a name list gave a text
  std::uint32_t SelHistory = 0;
  std::uint8_t Waku = 0;    // 0 while the draw is not known
  std::uint8_t Umaban = 0;  // the list position for special registrations and virtual cards
  std::int32_t Futan = 0;   // 0.1 kg
  std::uint8_t Minarai = 0;
  KCRecord Kisi, Chok;         // copies of the master's records
  std::uint8_t ChokTasu = 0;   // other runners of the race with the same trainer
  std::uint8_t OwnerTasu = 0;  // ... with the same owner name
  std::int32_t Interval = -1;
  std::uint8_t Kyumei = 0;
  mutable std::uint8_t KokyuCache = 0;  // the demotion test: 0 not made, 1 no, 2 yes
  char Blinker = ' ';
  std::array<std::string, 8> UmaMark;  // mark sets 1 to 8, two bytes each
  UmaIndexEntry Uma;
  std::string NameTail;  // bytes 19-36 of the name, spaces removed
  std::uint8_t Sex = 0;
  std::string Breeder, Owner;
  std::int32_t OwnerCode = 0;
  std::string Birthday;  // "mmdd"
  std::uint8_t Keiro = 0;
  std::uint8_t UmaKigo = 0;
  std::string Father, Mother, MotherFather, MotherMotherFather, FatherMotherFather;
  // The keys of up to five siblings, "-" until first looked up (a cache,
  // so the texts of a const runner may fill it).
  mutable std::string SiblingKeys = "-";
  std::int32_t Honsho = -1, ShutokuFlat = -1, ShutokuJump = -1;  // 10,000 yen
  std::array<std::array<std::uint16_t, 4>, 6> Chaku{};
  // ---- odds and results ----
  std::int32_t WinOdds = 0, PlaceOddsLow = 0, PlaceOddsHigh = 0;
  double WinProb = 0, PlaceProb = 0;
  std::uint8_t WinPop = 0, PlacePop = 0;
  std::uint8_t Order = 0;
  std::int32_t PayWin = 0, PayPlace = 0, PayWakuren = 0, PayUmaren = 0, PayUmatan = 0,
               PaySanrenpuku = 0, PaySanrentan = 0;
  std::uint16_t Weight = 0;
  std::int32_t WeightDiff = 0;
  mutable std::int32_t VoteCache = -2;  // the entry-vote order: -2 not looked up, -1 none
  // ---- previous run (read on demand, aden_prev_runs.h) ----
  std::string PrevRaceId;  // race id and horse number (18); empty: none
  char PrevGrade = ' ';
  std::uint8_t PrevClass = 0, PrevTrack = 0, PrevCourse = 0, PrevGoing = 0, PrevRunners = 0;
  std::uint16_t PrevDistance = 0;
  std::uint8_t PrevWaku = 0, PrevPop = 0, PrevOrder = 0, PrevArrival = 0, PrevAbnormal = 0;
  std::int32_t PrevTimeDiff = 9999, PrevWeightDiff = 999;  // 9999, 999: none
  std::int32_t PrevFutan = 0, PrevWeight = 0;
  std::uint8_t PrevMinarai = 0;
  std::array<std::uint8_t, 4> PrevCorner{};
  std::uint8_t PrevBlinker = 0;  // blinker code + 1; 0 not read
  std::int32_t PrevKisiCode = 0, PrevChokCode = 0;
  std::string PrevKisiName, PrevChokName;
  std::uint8_t PrevAgariRank = 0;
  std::int32_t Career = -1;
  // ---- external indexes, mining, work data ----
  std::array<std::int32_t, 4> ExtIndex{}, ExtIndexSub{};
  std::array<std::uint8_t, 4> ExtIndexRank{};
  std::int32_t MiningTime = 0, MiningDiff = 0, TaisenScore = 0, TaisenGap = 0;
  std::uint8_t MiningRank = 0, TaisenRank = 0;
  std::array<std::string, 4> Work;

  // Every previous-run field as a runner is made: nothing read.
  void ClearPrevRun() {
    PrevRaceId.clear();
    PrevGrade = ' ';
    PrevClass = PrevTrack = PrevCourse = PrevGoing = PrevRunners = 0;
    PrevDistance = 0;
    PrevWaku = PrevPop = PrevOrder = PrevArrival = PrevAbnormal = 0;
    PrevTimeDiff = 9999;
    PrevWeightDiff = 999;
    PrevFutan = PrevWeight = 0;
    PrevMinarai = 0;
    PrevCorner = {};
    PrevBlinker = 0;
    PrevKisiCode = PrevChokCode = 0;
    PrevKisiName.clear();
    PrevChokName.clear();
    PrevAgariRank = 0;
  }

  // The key of the race among the loaded runners (race number, racecourse, date).
  std::string SameRaceKey() const { return RaceNo + Place + MonthDay; }
};

}  // namespace zelq
