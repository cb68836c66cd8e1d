#pragma once
// TSrDlog: everything a race search can restrict, held by the race list
// window and copied as a whole value (strings included) to the condition
// dialog and back. Sets are bit sets (element i present = bit i set; empty =
// no condition); ranges are low/high pairs, both ends inclusive, whose
// neutral pair means no condition; strings are no condition when empty.
// Units: odds x10, odds ratio x100, times tenths of a second, carried weight
// tenths of a kg, body weight kg, first prize 10,000 yen, payouts yen per
// 100 yen, distances metres.

#include <bitset>
#include <cstdint>
#include <string>

namespace zelq {

// ResetSrDlog parts.
inline constexpr int kResetAll = 255;
inline constexpr int kResetRace = 1;
inline constexpr int kResetHorse = 2;

// The InOut set's elements.
enum SrInOut : int { kInOutOuter = 0, kInOutStraight = 1, kInOutOther = 2 };
// Baken2: whose payouts RenLow..RenHigh test (連勝: 馬連, or 枠連 before 馬連 was sold).
enum SrPayKind : int {
  kPayPlace = 0,
  kPayRensho = 1,
  kPayUmaren = 2,
  kPayWakuren = 3,
  kPayWide = 4,
  kPayUmatan = 5,
  kPaySanrenpuku = 6,
  kPaySanrentan = 7,
};
// Baken: whose popularities HaiNinLow..HaiNinHigh test; 0 no test.
enum SrPopKind : int {
  kPopNone = 0,
  kPopUmaren = 1,
  kPopWakuren = 2,
  kPopWide = 3,
  kPopRensho = 4,
  kPopUmatan = 5,
  kPopSanrenpuku = 6,
  kPopSanrentan = 7,
};
// FukuOddsKind: which of a runner's place odds FukuOddsLow..FukuOddsHigh test.
enum SrFukuOddsKind : int {
  kFukuOddsLow = 0,
  kFukuOddsHigh = 1,
  kFukuOddsWhole = 2,
  kFukuOddsMean = 3,
  kFukuOddsRatio = 4,
};

struct TSrDlog {
  // Race conditions.
  uint16_t Class1 = 0;   // 1 新馬 .. 10 Ｇ１, 11 全重賞
  uint8_t Class2 = 0;    // 1 特別, 2 平場
  uint16_t Place = 0;    // racecourses 1..10
  uint16_t Month = 0;    // 1..12
  uint8_t Track = 0;     // 0 芝, 1 ダート, 2 障害
  uint8_t InOut = 0;     // 0 外回り, 1 直線, 2 他
  uint8_t Baba = 0;      // 1..4
  uint8_t Tenko = 0;     // 1..6
  uint8_t Shubetsu = 0;  // 1 ２歳, 2 ３歳, 3 ３歳上, 4 ４歳上
  uint16_t Gentei = 0;   // 1 牝馬 .. 11 牡セ
  uint8_t Juryo = 0;     // 1 ハンデ, 2 別定, 3 馬齢, 4 定量
  uint16_t Nichi = 0;    // day of the meeting 1..12
  uint16_t RaceNo = 0;   // 1..12
  // Horse marks.
  uint8_t UMark2Kind = 1, UMark3Kind = 2;
  std::bitset<128> UMark1, UMark2, UMark3;
  bool AllUMark1 = false, AllUMark2 = false, AllUMark3 = false;
  // Race marks: palette positions 0..511 in two halves.
  std::bitset<256> RMark1[2], RMark2[2];
  bool AllRMark1 = false, AllRMark2 = false;
  uint8_t RMark2Kind = 0;
  std::string Course;
  int32_t TokuNo = 0;
  uint8_t JvTC = 0;
  std::string CourseG;
  uint8_t Oonige = 0;
  bool Win5Race = false;
  uint8_t CNinki1Low = 1, CNinki1High = 28, CNinki2Low = 1, CNinki2High = 28, CNinki3Low = 1, CNinki3High = 28;
  uint8_t NNinki = 1, NNinkiChakuLow = 1, NNinkiChakuHigh = 28;
  uint8_t ONinki = 1;
  int32_t ONinOddsLow = 0, ONinOddsHigh = 99999;
  uint8_t MNinki = 1;
  int32_t MNinOdds = 0;
  uint8_t RateNinki1 = 2, RateNinki2 = 1;
  int32_t OddsRateLow = 0, OddsRateHigh = 99999;
  uint16_t KyoriLow = 1000, KyoriHigh = 5000;
  uint8_t TousuKind = 0, TousuLow = 1, TousuHigh = 28;
  int32_t ShoukinLow = 0, ShoukinHigh = 1000000;
  uint16_t TimeLow = 0, TimeHigh = 5999;
  int32_t TanLow = 100, TanHigh = 1000000;
  uint8_t Baken2 = 0;
  int32_t RenLow = 100, RenHigh = 100000000;
  uint8_t Baken = 0;
  int32_t HaiNinLow = 1, HaiNinHigh = 9999;
  uint8_t LapF = 3;
  uint16_t TenLow = 0, TenHigh = 999;
  uint8_t LapF2 = 5;
  uint16_t Ten2Low = 0, Ten2High = 999;
  uint8_t Lap = 3;
  uint16_t AgariLow = 0, AgariHigh = 999;
  uint16_t Sa12Low = 0, Sa12High = 999;
  bool UseIndex = false;
  int32_t ExtIndex = 0;
  uint8_t IndexRank1 = 1, IndexRank2 = 2;
  int32_t IndexVR1Low = 0, IndexVR2Low = 0, IndexVR1High = 999999, IndexVR2High = 999999;
  uint8_t IndexRankN1 = 1, IndexRankN2 = 2;
  uint8_t IndexNR1Low = 1, IndexNR2Low = 1, IndexNR1High = 18, IndexNR2High = 18;
  uint8_t IndexRankO1 = 1;
  int32_t IndexOR1Low = 0, IndexOR1High = 99999;
  uint8_t IndexRankNN1 = 1, IndexNN1Low = 1, IndexNN1High = 18;
  // Horse conditions.
  std::string Kishu, Chokyo;  // "%5.5d" codes joined
  bool KisiChokPair = false;
  std::string KettoF;         // "%8.8d" sire numbers joined
  bool KisiHenko = false;
  uint8_t KisiShozoku = 0, ChokShozoku = 0;  // 1 美浦, 2 栗東, 3 地方, 4 海外
  uint8_t IjoCode = 0;                        // 8 any abnormality
  uint8_t ChakuLow = 1, ChakuHigh = 28;
  uint8_t ChakuType = 0, ChakuType2 = 1;      // 0 confirmed, 1 past the post
  bool NoScratch = false;
  uint8_t NinkiLow = 1, NinkiHigh = 28;
  int32_t TanOddsLow = 10, TanOddsHigh = 99999;
  uint8_t FukuOddsKind = 0;
  int32_t FukuOddsLow = 10, FukuOddsHigh = 9999;
  bool NotP10 = false;
  uint16_t Time3FLow = 0, Time3FHigh = 999;
  uint8_t Rank3FLow = 1, Rank3FHigh = 28;
  uint8_t ChakusaKind = 0;
  uint16_t ChakusaLow = 0, ChakusaHigh = 999;
  uint8_t Kaku3Low = 1, Kaku3High = 28, Kaku4Low = 1, Kaku4High = 28;
  uint8_t AgeLow = 2, AgeHigh = 19;
  uint16_t UTimeLow = 0, UTimeHigh = 5999;
  uint8_t WakuLow = 1, WakuHigh = 8;
  uint8_t UmabanLow = 1, UmabanHigh = 28;
  uint16_t GeneLow = 1960, GeneHigh = 9999;  // ResetSrDlog ends it at the current year
  uint16_t RotaLow = 0, RotaHigh = 999;
  uint8_t YasumiLow = 1, YasumiHigh = 99;
  uint8_t CareerKind = 0;
  uint16_t CareerLow = 1, CareerHigh = 999;
  uint16_t TaijuLow = 300, TaijuHigh = 700;
  int32_t ZougenLow = -80, ZougenHigh = 80;
  uint16_t KinryoLow = 450, KinryoHigh = 700;
  uint8_t Minarai = 0;  // 0 無し .. 3 ▲3k
  uint8_t Sex = 0;      // 1 牡, 2 牝, 3 セン
  bool Nigeuma = false, Blinker = false, CheckUma = false;
  bool Kaime = false, RaceComm = false;
  std::string RCommWord;
  bool RCommCase = false, RCommRegex = false;
  std::string RaceName;
  uint16_t NKai = 0;
  int32_t IndexVLow = -99999, IndexVHigh = 999999;
  uint8_t IndexRLow = 1, IndexRHigh = 18;

  bool operator==(const TSrDlog&) const = default;
};

// Bit i of a set field.
template <class T>
constexpr bool InSet(T set, int i) {
  return i >= 0 && i < static_cast<int>(8 * sizeof(T)) && ((set >> i) & 1) != 0;
}
template <class T>
constexpr void AddToSet(T& set, int i) {
  set = static_cast<T>(set | (T(1) << i));
}

// Resets the record in place: part 1 the race conditions, 2 the horse
// conditions, 0 or 255 everything. `ownerListMode` is the list mode of the
// race list window that holds the record (4, the race search, starts with
// winners only); `curYear` ends the birth-year range.
void ResetSrDlog(int ownerListMode, TSrDlog& r, int part, int curYear);

// The race conditions of G1 preset `tag` (0..25); any other tag changes
// nothing.
void SetG1Preset(int tag, TSrDlog& r);

}  // namespace zelq
