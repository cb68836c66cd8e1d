#pragma once
// O_UD: one horse as the screens hold it (a runner of a race card, or any
// horse shown with its history): its horse index entry, the data decoded
// from its horse or offspring record, the fields of its current race-card
// entry, its marks and placing counts, and its runs. Created zero-filled with
// an empty run list; the decoders fill it. It owns its runs.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/fixed_text.h"
#include "store/kc_record.h"
#include "store/os_ud.h"
#include "store/uma_index_entry.h"

namespace zelq {

// Groups of four counts (1st, 2nd, 3rd, other) in OUDosu.
enum DosuGroup : int {
  kDosuAll = 0,
  kDosuFlat = 1,
  kDosuTurf = 2,
  kDosuDirt = 3,
  kDosuJump = 4,
  kDosuTurfHeavy = 5,   // turf on heavy or bad going
  kDosuDirtHeavy = 6,   // dirt on heavy or bad going
};

// OUHoseiMax slots: best corrected times of the last 3, 5 and 7 loaded runs.
enum HoseiMaxSlot : int {
  kHoseiTurf3 = 0, kHoseiOther3 = 1, kHoseiTurf5 = 2,
  kHoseiOther5 = 3, kHoseiTurf7 = 4, kHoseiOther7 = 5,
};

inline constexpr int32_t kNoIndexValue = -999999;  // OUIndexValue without a value

struct O_UD {
  UmaIndexEntry OUIndex;         // UXPtr -2 decoded from a horse record, -3 from offspring
  uint8_t OUDecoded = 0;         // 1 once a horse or offspring record was decoded
  uint8_t OUJraStable = 0;       // 2 horse record position 179 "0", 1 when "1", else 0
  uint8_t OUWakuban = 0;         // current entry: frame number
  uint8_t OUUmaban = 0;          // current entry: horse number
  uint16_t OUFutan = 0;          // current entry: weight carried, tenths of a kilogram
  uint8_t OUMinarai = 0;         // current entry: apprentice code
  KCRecord OUKisi;               // jockey of the current entry
  KCRecord OUChok;               // trainer
  int32_t OUMassyo = 0;          // deregistration code of the horse record
  std::string OUBameiEng;        // name in Latin letters
  FixedText<18> OUBamei2;        // bytes 19-36 of the name without spaces
  std::string OUBrdrName;
  std::string OUOwnrName;
  int32_t OUOwnrCode = 0;
  uint8_t OUSex = 0;             // 1 male, 2 female, 3 gelding
  uint8_t OUKeiro = 0;           // coat colour code
  FixedText<8> OUBirthday;       // "yyyymmdd"
  FixedText<12> OUSanti;         // place of production
  uint8_t OUUmaKigo = 0;         // horse symbol code 0..99
  char OUMark = '\0';            // "$" foreign-bred, "*" Latin sire name, else blank
  std::string OUSaleText;        // market-sale text, fetched on first use
  std::string OUNameMeaning;     // meaning of the name, fetched on first use
  std::string OUShotai;          // invitation region
  FixedText<36> OUFName;         // sire
  FixedText<36> OUMName;         // dam
  FixedText<36> OUMFName;        // dam's sire
  FixedText<36> OUMMName;        // second dam
  FixedText<36> OUMMFName;       // second dam's sire
  FixedText<36> OUFMFName;       // sire's dam's sire
  int32_t OUMFCode = 0;
  int32_t OUMMFCode = 0;
  int32_t OUFMFCode = 0;
  int32_t OUHonsho = 0;          // main prize money, flat plus jumps
  int32_t OUHonshoJ = 0;         // the part of OUHonsho won over jumps
  int32_t OUFukasho = 0;         // added money, flat plus jumps
  int32_t OUShutoku = 0;         // earned prize money, flat
  int32_t OUShutokuJ = 0;        // earned prize money, jumps
  std::string OUSiblings;        // 8-character horse keys; "--" when none
  uint16_t OUEntryValue = 0;     // the card's rating from the latest run; 999 after the reset
  char OUEntryMark = '\0';       // "+" latest run in a higher class, ">" lower, else blank
  uint8_t OUEntryRank = 0;
  int32_t OUIndexValue = 0;      // external index or data-mining value; kNoIndexValue none
  uint8_t OUIndexRank = 0;
  int32_t OUMiningTime = 0;      // predicted time, hundredths of a second
  uint8_t OUMiningRank = 0;
  int32_t OUTmScore = 0;         // match-type data-mining score
  uint8_t OUTmRank = 0;
  double OUTanOdds = 0;          // 0 when none
  double OUFukuOddsLow = 0;
  double OUFukuOddsHigh = 0;
  uint16_t OUBataiju = 0;        // 0 when none
  int32_t OUZogen = 0;           // 999 when none
  std::array<FixedText<2>, 8> OUUmaMark{};  // two blanks when none
  std::array<uint16_t, 6> OUHoseiMax{};     // HoseiMaxSlot
  uint16_t OUNinki = 0;
  uint8_t OUFukuNinki = 0;
  uint16_t OUChakujun = 0;       // finishing order from real-time results; 0 none
  uint8_t OUTorikeshi = 0;       // 1 when scratched
  std::array<uint8_t, 28> OUDosu{};  // DosuGroup * 4 + (0 1st, 1 2nd, 2 3rd, 3 other)
  FixedText<6> OUMakeDate;       // make date of the decoded record, "yymmdd"
  FixedText<8> OUTorokuDate;     // registration date "yyyymmdd"
  FixedText<8> OUMassyoDate;     // deregistration date "yyyymmdd"
  std::vector<OS_UD> OURuns;     // newest first, closed by one end entry

  // Kept on the row for the race card and the screens that read it.
  uint8_t OUBlinker = 0;         // 1 with blinkers in the current entry
  int32_t OUKankaku = 0;         // weeks since the latest run
  int32_t OUKankakuDays = 0;     // days since the latest run
  uint16_t OURunsSinceRest = 0;  // 0 none
  uint8_t OUKisiChanged = 0;     // 1 once a jockey-change notice was applied
  uint8_t OUNinkiRank = 0;
  int32_t OUMiningTime2 = 0;     // second data-mining slot
  uint8_t OUMiningRank2 = 0;
  uint8_t OUProcFlags = 0;       // kProc*: bits 1-3, the row shows an older state of the horse
  char OUIndexSign = '\0';       // sign character of the external index
  FixedText<2> OUIndexTag;       // two-character tag of the external index
  uint8_t OUIndexFlag = 0;       // 1 when an external index value is present
};

// OUProcFlags: set where a horse is rolled back to a date (runs taken away,
// the tallies recounted); bit 2 stays set when a roll-back was cut short.
inline constexpr uint8_t kProcRunsTrimmed = 0x02;
inline constexpr uint8_t kProcCutShort = 0x04;
inline constexpr uint8_t kProcRecounted = 0x08;

// Number of runs before the end entry.
size_t RunCount(const O_UD& horse);

// The starts of a count group: its four counts added.
inline int DosuSum(const O_UD& horse, int group) {
  int n = 0;
  for (size_t i = 0; i < 4; ++i) n += horse.OUDosu[static_cast<size_t>(group) * 4 + i];
  return n;
}

}  // namespace zelq
