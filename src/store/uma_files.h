#pragma once
// Files of the horse master store, all under the data folder's UM_DATA
// folder, one sub-folder per birth year (yyyy), one set per part P: 1 for
// males and geldings, 2 for females.
//
// UMyyyyP.DAT  Horse records (UM) of 1577 bytes as delivered, with CR LF;
//              record n at byte n * 1577. Appended in registration order,
//              later overwritten in place, never removed. Record numbers are
//              16 bits: at most 65,536 records.
// UDyyyyP.IDX  One 64-byte entry per horse record, appended in the same
//              order; entry k at byte k * 64. A deleted horse keeps its
//              entry with flag 0x0004. Numbers are little-endian.
//                0  3  serial bytes: the 6-digit serial of the horse key as
//                      three two-digit values
//                3  3  trainer code: first digit, then two two-digit values
//                6  2  flag word (UmaFlag below)
//                8  2  record number in the UM file
//               10 16  breeding numbers of sire, dam, second and third dam,
//                      four two-digit values each
//               26  3  owner code, three two-digit values
//               29  1  registered races, low 8 bits
//               30 18  horse name, first 18 bytes of the name field
//               48  3  breeder code, three two-digit values
//               51  1  coat colour code
//               52  2  birth month, birth day
//               54  3  main prize money (flat + jumps), units of 10,000 yen
//               57  3  earned prize money (flat), units of 10,000 yen
//               60  4  1st, 2nd, 3rd and other placings (others low 8 bits)
// URyyyy0.DAT  Race histories: one 256-byte first block per horse that ran;
//              block b at byte b * 256. Block: serial bytes (3), the number
//              of runs (first block; at most 255) or the continuation number
//              d (continuation block), then 42 slots of a 6-byte
//              PackedRaceUmaKey, unused slots zero. Runs are held sorted
//              ascending; the first block holds runs 1-42.
// URyyyy1.DAT  Continuation blocks of horses with more than 42 runs: block d
//              holds runs d * 42 + 1 to d * 42 + 42, found by serial bytes
//              and d; replaced in place or appended.
// URyyyy.IDX   5-byte entries: serial bytes, first-block number (16 bits);
//              one per first block, appended.
// BCyyyy.LOG   Name changes of the current year, directly in UM_DATA.
//
// A UM record's fields are read at these byte offsets (0-based).

#include <array>
#include <cstdint>
#include <string_view>

namespace zelq::uma {

inline constexpr int kRecordSize = 1577;     // with CR LF
inline constexpr int kRecordMinSize = 1575;  // without CR LF
inline constexpr int kEntrySize = 64;
inline constexpr int kBlockSize = 256;
inline constexpr int kBlockSlots = 42;
inline constexpr int kSlotSize = 6;
inline constexpr int kRaceIndexEntrySize = 5;
inline constexpr int kMaxNumber = 65535;  // record, entry and block numbers
inline constexpr int kMaxRuns = 255;
inline constexpr int kRunnerIdSize = 18;

// UM record offsets and widths.
inline constexpr int kUmDataKind = 2;    // "0" deletion, "2" name change
inline constexpr int kUmMakeDate = 3;    // 8
inline constexpr int kUmBirthYear = 11;  // 4
inline constexpr int kUmKey = 13;        // 8: the horse key
inline constexpr int kUmSerial = 15;     // 6
inline constexpr int kUmDeregistered = 21;
inline constexpr int kUmBirthMonth = 42;  // 2, then the day
inline constexpr int kUmName = 46;        // 36; the index keeps 18
inline constexpr int kUmJraStabled = 178;
inline constexpr int kUmSymbol = 198;  // 2
inline constexpr int kUmSex = 200;     // "2" female, "3" gelding
inline constexpr int kUmCoat = 202;    // 2
inline constexpr int kUmSire = 204, kUmDam = 248, kUmDam2 = 424, kUmDam3 = 776;  // 8 each
inline constexpr int kUmTrainer = 821;                                           // 5
inline constexpr int kUmBreeder = 854;                                           // 6
inline constexpr int kUmOwner = 950;                                             // 6
inline constexpr int kUmMainFlat = 1020, kUmMainJump = 1029;                     // 9 each
inline constexpr int kUmEarnedFlat = 1056, kUmEarnedJump = 1065;                 // 9 each
inline constexpr int kUmPlacings = 1074;                                         // 6 x 3
inline constexpr int kUmRaceCount = 1572;                                        // 3

// UD entry offsets.
inline constexpr int kUdSerial = 0, kUdTrainer = 3, kUdFlag = 6, kUdRecordNo = 8;
inline constexpr int kUdSire = 10, kUdDam = 14, kUdDam2 = 18, kUdDam3 = 22;
inline constexpr int kUdOwner = 26, kUdRaceCount = 29, kUdName = 30, kUdNameSize = 18;
inline constexpr int kUdBreeder = 48, kUdCoat = 51, kUdBirthMonth = 52, kUdBirthDay = 53;
inline constexpr int kUdMainPrize = 54, kUdEarnedPrize = 57, kUdPlacings = 60;

// Flag word bits.
enum UmaFlag : uint16_t {
  kFlagDeregistered = 0x0001,
  kFlagNoRecord = 0x0002,  // no races, placings or prize money
  kFlagDeleted = 0x0004,
  kFlagForeign = 0x0010,
  kFlagForeignBracket = 0x0020,
  kFlagStarMark = 0x0040,
  kFlagSire = 0x0080,
  kFlagLocal = 0x0100,
  kFlagLocalBracket = 0x0200,
  kFlagMarket = 0x0400,
  kFlagLottery = 0x0800,
  kFlagInvited = 0x1000,
  kFlagJraStabled = 0x4000,
  kFlagGelding = 0x8000,
};

// The horse key that is never found.
inline constexpr std::string_view kNeverFoundKey = "03103430";

// Serial bytes as one 24-bit number (first byte most significant), the key of
// the in-memory tables.
using Serial = uint32_t;

// Serial of characters 3-8 of a horse key: three two-digit values.
Serial KeySerial(std::string_view key);
// Serial of three stored bytes.
inline Serial SerialAt(const char* p) {
  return (static_cast<Serial>(static_cast<uint8_t>(p[0])) << 16) |
         (static_cast<Serial>(static_cast<uint8_t>(p[1])) << 8) | static_cast<uint8_t>(p[2]);
}
// Writes the three serial bytes.
inline void PutSerial(Serial s, char* p) {
  p[0] = static_cast<char>(s >> 16);
  p[1] = static_cast<char>(s >> 8);
  p[2] = static_cast<char>(s);
}

// The part of a sex code: 2 for "2" (female), else 1.
inline int PartOfSexCode(char sex) { return sex == '2' ? 2 : 1; }

// The birth year of a UM record: positions 12-15, or FullYear of the key
// when that is below 1000 or above 2200. REQUIRES: Store() is set.
int RecordBirthYear(std::string_view record);

}  // namespace zelq::uma
