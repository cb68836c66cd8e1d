#pragma once
// TOddsUma: one horse of the odds window, entry i = horse number i + 1,
// taken from the opener's runner list. The window's horse-list pieces
// (marks, indexes, mining values) fill the rest.

#include <array>
#include <cstdint>
#include <string>

#include "store/kc_record.h"

namespace zelq {

struct TOddsUma {
  uint8_t Umaban = 0;
  uint8_t Wakuban = 0;
  std::string UmaKey;       // 8-character horse key
  std::string Bamei;        // name, code page 932, trimmed
  std::string Kisyu;        // jockey's short name
  KCRecord Kisi;            // the jockey, for his data screen
  KCRecord Chok;            // the trainer
  char BameiMark = ' ';     // "$" foreign-bred, "*" Latin sire name, else blank
  int32_t MiningTime = 0;   // predicted time, hundredths of a second
  uint8_t MiningRank = 0;
  int32_t TmMiningScore = 0;  // match-type mining score, hundredths
  uint8_t TmMiningRank = 0;
  // The extra column: the card's external index or the mining time;
  // -999999 none, -999998 the index file is missing.
  int32_t ExtValue = -999999;
  uint8_t ExtRank = 0;
  uint8_t MinaraiMark = 0;  // apprentice allowance: 0 none, 1 "☆", 2 "△", 3 "▲"
  uint16_t Futan = 0;       // tenths of a kilogram
  uint8_t Excluded = 0;
  uint8_t Sex = 0;          // 1 male, 2 female, 3 gelding
  uint8_t Blinker = 0;
  uint8_t TanNinki = 0;     // the card's win popularity
  uint8_t Chakujun = 0;     // finishing position, 0 unknown
  uint16_t ZiValue = 0;     // the card's ZI value; 0 unknown (results)
  char ZiMark = ' ';        // the mark shown in front of it
  uint8_t ZiRank = 0;       // its rank, also the colour class of its cells
  std::array<std::string, 9> Marks;  // horse marks of sets 1-8 (2 bytes each)
};

}  // namespace zelq
