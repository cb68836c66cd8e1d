#pragma once
// KCRecord: one jockey or trainer in memory. The jockey and trainer tables
// hold them; runs, horses and many screens embed a copy (a plain value copy).

#include <array>
#include <cstdint>

#include "foundation/fixed_text.h"

namespace zelq {

// Placings: wins, seconds, thirds, others (4th, 5th and out of the first five).
using PlacingCounts = std::array<uint16_t, 4>;

// Bits of KCFlags above the deregistration digit (low bits, 0 active,
// 1 deregistered).
inline constexpr uint8_t kKCFlagFemale = 0x10;
inline constexpr uint8_t kKCFlagFoundByName = 0x20;  // one of several of that name

struct KCRecord {
  int32_t KCCode = 0;           // 5 digits in the data; -1 made from a name alone
  FixedText<8> KCName;          // short name; "--------" in a blank record of a code above 0
  FixedText<8> KCSurname;       // for "X．Surname" full names: the 8 bytes after the point
  FixedText<8> KCBirthDate;     // "yyyymmdd"; "00000000" in a blank record
  uint16_t KCLicenseYear = 0;   // year of the licence issue; 0 when not given
  uint8_t KCArea = 0;           // east/west affiliation 1 to 4 (4 foreign invited); 0 none
  FixedText<6> KCKana;          // first 6 bytes of the half-width kana name
  FixedText<2> KCKana2;         // the 2 bytes at offset 15 of the kana name
  PlacingCounts KCThisYear{};
  PlacingCounts KCLastYear{};
  PlacingCounts KCCareer{};
  uint8_t KCFlags = 0;
  uint16_t KCRankThisYear = 0;  // 0 without placings
  uint16_t KCRankLastYear = 0;
  int32_t KCTrainerCode = 0;    // a jockey's affiliated trainer; 0 until filled
  int32_t KCRecNo = 0;          // record number in the master files; -1 none
  uint8_t KCCheck = 0;          // check mark: 0 none, 1 to 12 a colour mark

  friend bool operator==(const KCRecord&, const KCRecord&) = default;
};

// A blank record of the code: every field 0, KCName "--------" for a code
// above 0 (else empty), KCBirthDate "00000000", KCRecNo -1.
KCRecord InitKCRecord(int32_t code);

}  // namespace zelq
