#pragma once
// UmaIndexEntry: the in-memory form of one entry of the horse index (the UD
// entry of the yearly horse index file), read by every screen that shows a
// horse. A plain value; its two texts are cut to 8 and 18 bytes.

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/fixed_text.h"

namespace zelq {

// Bits of UXFlag that give the mark character.
inline constexpr uint16_t kUXFlagStar = 0x0040;
inline constexpr uint16_t kUXFlagDollar = 0x0010 | 0x0020;

// UXPtr values that are not record numbers.
inline constexpr int32_t kUXPtrNone = -1;
inline constexpr int32_t kUXPtrSearching = -2;

struct UmaIndexEntry {
  FixedText<8> UXCode;           // horse key
  uint16_t UXFlag = 0;
  char UXMark = '\0';            // UmaFlagMark of UXFlag; "x" in a blank entry
  uint8_t UXSex = 0;             // 0 either part, 1 part 1, 2 part 2, 3 gelding
  int32_t UXChokCode = 0;
  int32_t UXOwnrCode = 0;
  int32_t UXBrdrCode = 0;
  int32_t UXKtF1Code = 0;        // sire's breeding number
  int32_t UXKtM1Code = 0;        // dam
  int32_t UXKtM2Code = 0;        // second dam
  int32_t UXKtM3Code = 0;        // third dam
  int32_t UXPtr = 0;             // record number in the UM file; see kUXPtr*
  uint16_t UXRaceCnt = 0;        // registered races
  FixedText<18> UXName;
  uint8_t UXKeiro = 0;           // coat colour code
  FixedText<4> UXBirth;          // "mmdd"
  int32_t UXHonsho = 0;          // main prize money, flat and jumps, 10,000 yen
  int32_t UXShutoku = 0;         // earned prize money on the flat, 10,000 yen
  std::array<uint8_t, 4> UXDosu{};  // 1st, 2nd, 3rd, other placings

  friend bool operator==(const UmaIndexEntry&, const UmaIndexEntry&) = default;
};

// "*" when bit 0x0040 is set, else "$" when 0x0010 or 0x0020 is, else a blank.
char UmaFlagMark(uint16_t flag);

// A blank entry: every field 0, UXCode the text cut to 8 bytes, UXName the
// same text cut to 18 bytes, UXSex the part, UXPtr -1, UXMark "x".
void InitUmaIndexEntry(UmaIndexEntry& entry, std::string_view text, uint8_t part);

}  // namespace zelq
