#pragma once
// TSelData: the load conditions of the horse search window, with which the
// horses of an age range are read from the horse master files. Texts are
// code page 932; money is in units of 10,000 yen. A new window starts from
// ResetLoadConditions; the openers and the main menu's preset searches
// change it before the load.

#include <cstdint>
#include <string>
#include <string_view>

namespace zelq {

struct ShellToday;

// A name condition: the field begins with the text, or equals it when exact.
struct SumaNameCond {
  std::string name;
  uint8_t exact = 0;
  bool operator==(const SumaNameCond&) const = default;
};

// A check type + 1 (0 none) that the name must have; with sameColour any
// type of the same colour.
struct SumaCheckCond {
  uint8_t type = 0;
  uint8_t sameColour = 0;
  bool operator==(const SumaCheckCond&) const = default;
};

// Sides of the three-generation pedigree.
inline constexpr uint8_t kSumaBothSides = 0, kSumaSireSide = 1, kSumaDamSide = 2;
// Sex set bits.
inline constexpr uint8_t kSumaSexColt = 1 << 1, kSumaSexFilly = 1 << 2, kSumaSexGelding = 1 << 3;
inline constexpr uint8_t kSumaAllSexes = kSumaSexColt | kSumaSexFilly | kSumaSexGelding;
// No trainer condition; a name that names no trainer.
inline constexpr int kSumaNoTrainer = -1, kSumaUnknownTrainer = -2;
inline constexpr int kSumaMoneyTop = 9999999;
// Date kinds: none, make date, registration date, deletion date.
inline constexpr uint8_t kSumaNoDate = 0, kSumaMakeDate = 1, kSumaEntryDate = 2, kSumaDeleteDate = 3;

// The horse-symbol filter of TSelData::Symbol.
enum SumaSymbolFilter : int {
  kSymbolAll = 0,
  kSymbolForeign = 1,
  kSymbolLocal = 2,
  kSymbolBroughtIn = 3,
  kSymbolSire = 4,
  kSymbolMarket = 5,
};

struct TSelData {
  SumaNameCond Horse, Sire, Dam, DamSire, SecondDam, SecondDamSire, SireDamSire;
  SumaCheckCond SireType, DamSireType, SecondDamSireType, SireDamSireType;
  std::string Owner;
  SumaCheckCond OwnerType;
  std::string Breeder;
  SumaCheckCond BreederType;
  // A stallion / a mare anywhere in the first three generations.
  SumaNameCond Stallion3, Mare3;
  uint8_t Stallion3Side = kSumaBothSides, Mare3Side = kSumaBothSides;
  std::string BirthPlace;
  uint8_t South = 0;  // only horses born in the southern hemisphere
  int Coat = 0;       // 1..11, 0 all
  int EarnedLow = 0, EarnedHigh = kSumaMoneyTop;  // flat earned money (収得賞金)
  int PrizeLow = 0, PrizeHigh = kSumaMoneyTop;    // flat prize money (本賞金)
  int AgeLow = 2, AgeHigh = 11;
  int BirthMonth = 0, BirthDay = 0;
  uint8_t Sexes = kSumaAllSexes;
  int Trainer = kSumaNoTrainer;
  // The name typed for kSumaUnknownTrainer, shown again by the dialog.
  std::string TrainerName;
  // SumaSymbolFilter.
  int Symbol = 0;
  uint8_t AtCentreOnly = 0;
  uint8_t IncludeDeleted = 1, IncludeUnraced = 1;
  uint8_t ExcludeMaruchi = 0;  // "(地)"
  uint8_t ExcludeKakuchi = 0;  // "[地]"
  uint8_t CommentOnly = 0;
  int RawPos = 0;  // 0-based position in the master record
  std::string RawText;
  uint8_t DateKind = kSumaNoDate;
  std::string DateFrom, DateTo;  // "yyyymmdd"
  uint8_t SaleCount = 0;         // 1 sold at least once, 2 at least twice
  int PriceLow = 0, PriceHigh = kSumaMoneyTop;
  std::string Market;  // text in the market name

  bool operator==(const TSelData&) const = default;
};

// The neutral conditions: the default age range `ageLow`..`ageHigh`, the date
// range today - 14 days .. today; the six check types are kept.
void ResetLoadConditions(TSelData& c, const ShellToday& today, int ageLow, int ageHigh);

// One preset condition (start modes 1..16 give kind = mode - 1) with the text:
// 0 horse name exact, 1 sire, 2 dam, 3 dam's sire, 4 trainer by short name,
// 5 owner, 6 breeder, 7 sire + dam's sire (36 bytes each), 8 as 7 + dam's
// dam's sire, 12 check types of sire and dam's sire ("%3.3d" each), 13 as 12
// + dam's dam's sire, 14 stallion, 15 mare anywhere in three generations
// (exact); other kinds set nothing. The trainer is SumaTrainerByName's.
enum SumaPresetKind : int {
  kPresetHorse = 0,
  kPresetSire = 1,
  kPresetDam = 2,
  kPresetDamSire = 3,
  kPresetTrainer = 4,
  kPresetOwner = 5,
  kPresetBreeder = 6,
  kPresetSireDamSire = 7,
  kPresetThreeSires = 8,
  kPresetSireTypes = 12,
  kPresetThreeSireTypes = 13,
  kPresetStallion = 14,
  kPresetMare = 15,
};
void ApplyPresetCondition(TSelData& c, int kind, std::string_view text);

// The trainer of a short name in the trainer table; kSumaUnknownTrainer
// when no trainer has it, so that no horse passes.
int SumaTrainerByName(std::string_view name);

// The main menu's preset searches (start mode 99).
enum class SumaPreset {
  kNew2,          // "　　新規登録馬(２歳)"
  kNew3,          // "　　新規登録馬(３歳)"
  kNewDefault,    // "　　新規登録馬(規定範囲)"
  kDeleted,       // "　　抹消馬"
  kTop2,          // "　　２歳上位馬"
  kTop3,          // "　　３歳上位馬"
  kTop3Colts,     // "３歳上位・牡馬"
  kTop3Fillies,   // "３歳上位・牝馬"
  kOpenClass,     // "　　古馬オープン"
  kPastGreats,    // "過去の顕彰馬？(抹消馬)"
};
inline constexpr int kSumaPresetCount = 10;
// The menu caption of a preset (code page 932).
std::string SumaPresetCaption(SumaPreset p);
// Sets the preset's conditions on reset conditions `c`; `month` is today's.
void ApplyMenuPreset(TSelData& c, SumaPreset p, int curYear, int month, int ageLow, int ageHigh);

}  // namespace zelq
