// Horse index entries: built from a horse record, decoded into a
// UmaIndexEntry, and the blank entry that lookups start from.
#include "foundation/digit_text.h"
#include "foundation/horse_codes.h"
#include "foundation/record_fields.h"
#include "foundation/year_window.h"
#include "store/store_state.h"
#include "store/uma_files.h"
#include "store/uma_index_entry.h"

namespace zelq {
namespace uma {
namespace {

constexpr int kSymbolCodes = 48;  // codes above 47 belong to no set

// Flag bits of each horse symbol code.
constexpr std::array<uint16_t, kSymbolCodes> MakeSymbolFlags() {
  // Starts at zero, so a code in none of the lists, such as 13, has no flags. The lists overlap
  // and the bits are combined: code 12 is in the sire, local and market sets.
  std::array<uint16_t, kSymbolCodes> f{};
  for (int c : {6, 11, 16, 20, 22, 40, 41}) f[c] |= kFlagForeign;
  for (int c : {26, 27}) f[c] |= kFlagForeignBracket;
  for (int c : {3, 7, 8, 9, 12, 17, 19, 20, 23, 25, 27, 40, 41}) f[c] |= kFlagSire;
  for (int c : {5, 9, 10, 11, 12, 40}) f[c] |= kFlagLocal;
  for (int c : {21, 22, 23, 24, 25, 41}) f[c] |= kFlagLocalBracket;
  for (int c : {4, 8, 10, 12, 18, 19, 24, 25}) f[c] |= kFlagMarket;
  for (int c : {1, 2, 7}) f[c] |= kFlagLottery;
  for (int c : {15, 16, 17, 18, 19}) f[c] |= kFlagInvited;
  return f;
}
// Built at compile time, where a listed code of 48 or more would be an error instead of a write
// past the array.
constexpr std::array<uint16_t, kSymbolCodes> kSymbolFlags = MakeSymbolFlags();

// The value of a two-character field as one stored byte.
char TwoDigits(std::string_view record, int offset) {
  return static_cast<char>(FieldToInt(record, offset, 2));
}

// `count` two-digit values of the field at `offset`, one byte each.
void PutTwoDigitValues(std::string_view record, int offset, int count, char* out) {
  for (int i = 0; i < count; ++i) out[i] = TwoDigits(record, offset + 2 * i);
}

// Reverses PutTwoDigitValues: bytes 12, 34, 56 give 123456. Four bytes of at most 99 reach
// 99999999, which fits 32 bits. The cast keeps a byte from being read as negative.
uint32_t JoinTwoDigitValues(const char* p, int count) {
  uint32_t v = 0;
  for (int i = 0; i < count; ++i) v = v * 100 + static_cast<uint8_t>(p[i]);
  return v;
}

uint16_t FlagWord(std::string_view record) {
  const int symbol = FieldToInt(record, kUmSymbol, 2);
  uint16_t flags = symbol >= 0 && symbol < kSymbolCodes ? kSymbolFlags[symbol] : 0;
  const auto at = [&](int offset) {
    // A record too short for the field yields a blank, which leaves the flag unset instead of
    // reading past the end.
    return offset < static_cast<int>(record.size()) ? record[offset] : ' ';
  };
  if (at(kUmDeregistered) == '1') flags |= kFlagDeregistered;
  if (at(kUmDataKind) == '0') flags |= kFlagDeleted;
  if (at(kUmJraStabled) == '1') flags |= kFlagJraStabled;
  if (at(kUmSex) == '3') flags |= kFlagGelding;
  if (NeedsStarMark(record)) flags |= kFlagStarMark;
  // The no-record flag is worked out just for horses without a bracket symbol. It needs the race
  // count, all six placing counts and both pairs of money fields to be zero; one nonzero value is
  // enough to withhold it.
  if ((flags & (kFlagForeignBracket | kFlagLocalBracket)) == 0) {
    bool none = FieldToInt(record, kUmRaceCount, 3) == 0;
    for (int i = 0; i < 6; ++i) none = none && FieldToInt(record, kUmPlacings + 3 * i, 3) == 0;
    const int64_t main =
        int64_t{FieldToInt(record, kUmMainFlat, 9)} + FieldToInt(record, kUmMainJump, 9);
    const int64_t earned =
        int64_t{FieldToInt(record, kUmEarnedFlat, 9)} + FieldToInt(record, kUmEarnedJump, 9);
    if (none && main == 0 && earned == 0) flags |= kFlagNoRecord;
  }
  return flags;
}

}  // namespace

Serial KeySerial(std::string_view key) {
  // "yy" + a six-digit serial: the serial's digit pairs, a byte each.
  constexpr int kSerialAt = 2;
  // Key "03123456" gives bytes 12, 34 and 56, so the serial is 0x0C2238 and not the number 123456.
  // Each pair is cut to a byte before the shift, so it cannot spill into its neighbour.
  return (static_cast<Serial>(static_cast<uint8_t>(FieldToInt(key, kSerialAt, 2))) << 16) |
         (static_cast<Serial>(static_cast<uint8_t>(FieldToInt(key, kSerialAt + 2, 2))) << 8) |
         static_cast<uint8_t>(FieldToInt(key, kSerialAt + 4, 2));
}

int RecordBirthYear(std::string_view record) {
  const int year = FieldToInt(record, kUmBirthYear, 4);
  // A year outside 1000 to 2200 is not believed; the year then comes from the record's key, which
  // begins with "yy".
  if (year < 1000 || year > 2200) return FullYear(FieldView(record, kUmKey, 8));
  return year;
}

}  // namespace uma

using namespace uma;

void UmaStorePart::InitUmaIndexEntry(UmaIndexEntry& entry, std::string_view text, int part) {
  // The zelq:: prefix picks the free function; without it the name would find this member and call
  // itself.
  zelq::InitUmaIndexEntry(entry, text, static_cast<uint8_t>(part));
}

// Packs the record into the 64-byte form that DecodeUmaIndexEntry reads back, so the two must
// change together. On false `ud` is left as it was. The birth year is not stored, which is why
// SetUmaEntryFromIndex has to be given it.
bool UmaStorePart::BuildUmaIndexEntry(std::string_view record, std::array<char, 64>& ud,
                                      int recordNo) {
  if (record.size() < static_cast<size_t>(kRecordMinSize) || record.substr(0, 2) != "UM" ||
      recordNo < 0 || recordNo > kMaxNumber) {
    return false;
  }
  // Clears the whole entry first, so bytes that no field fills are zero and not left from an
  // earlier record.
  ud.fill('\0');
  char* p = ud.data();
  PutTwoDigitValues(record, kUmSerial, 3, p + kUdSerial);
  // Five digits go into three bytes as one, two and two: 12345 is stored as 1, 23, 45, and
  // decoding computes 1 * 10000 + 2345.
  p[kUdTrainer] = static_cast<char>(FieldToInt(record, kUmTrainer, 1));
  PutTwoDigitValues(record, kUmTrainer + 1, 2, p + kUdTrainer + 1);
  PutUInt16(FlagWord(record), p + kUdFlag);
  PutUInt16(recordNo, p + kUdRecordNo);
  PutTwoDigitValues(record, kUmSire, 4, p + kUdSire);
  // UmaFileCache reads this number and the next straight from the packed bytes to build its tables
  // by dam, so their layout is shared with it.
  PutTwoDigitValues(record, kUmDam, 4, p + kUdDam);
  PutTwoDigitValues(record, kUmDam2, 4, p + kUdDam2);
  PutTwoDigitValues(record, kUmDam3, 4, p + kUdDam3);
  PutTwoDigitValues(record, kUmOwner, 3, p + kUdOwner);
  p[kUdRaceCount] = static_cast<char>(FieldToInt(record, kUmRaceCount, 3));
  record.substr(kUmName, kUdNameSize).copy(p + kUdName, kUdNameSize);
  PutTwoDigitValues(record, kUmBreeder, 3, p + kUdBreeder);
  p[kUdCoat] = TwoDigits(record, kUmCoat);
  p[kUdBirthMonth] = TwoDigits(record, kUmBirthMonth);
  p[kUdBirthDay] = TwoDigits(record, kUmBirthMonth + 2);
  // Prize money in units of 10,000 yen: the first seven of nine digits.
  PutUInt24(static_cast<uint32_t>(FieldToInt(record, kUmMainFlat, 7) +
                                  FieldToInt(record, kUmMainJump, 7)),
            p + kUdMainPrize);
  PutUInt24(static_cast<uint32_t>(FieldToInt(record, kUmEarnedFlat, 7)), p + kUdEarnedPrize);
  int others = 0;
  for (int i = 0; i < 3; ++i) {
    p[kUdPlacings + i] = static_cast<char>(FieldToInt(record, kUmPlacings + 3 * i, 3));
    // The last three of the six counts share the fourth byte: 2, 1, 3, 4, 0, 6 are stored as 2, 1,
    // 3, 10.
    others += FieldToInt(record, kUmPlacings + 9 + 3 * i, 3);
  }
  p[kUdPlacings + 3] = static_cast<char>(others);
  return true;
}

// Fills the fields that the packed bytes hold and leaves the rest, UXCode among them, as the
// caller set them. An entry that is too short returns false before anything is written.
bool UmaStorePart::DecodeUmaIndexEntry(UmaIndexEntry& entry, std::string_view ud) {
  if (ud.size() < static_cast<size_t>(kEntrySize)) return false;
  const char* p = ud.data();
  // Reads bytes as unsigned, so a count of 200 does not come back negative where char is signed.
  const auto byte = [p](int offset) { return static_cast<uint8_t>(p[offset]); };
  entry.UXChokCode = byte(kUdTrainer) * 10000u + JoinTwoDigitValues(p + kUdTrainer + 1, 2);
  entry.UXKtF1Code = JoinTwoDigitValues(p + kUdSire, 4);
  entry.UXKtM1Code = JoinTwoDigitValues(p + kUdDam, 4);
  entry.UXKtM2Code = JoinTwoDigitValues(p + kUdDam2, 4);
  entry.UXKtM3Code = JoinTwoDigitValues(p + kUdDam3, 4);
  entry.UXOwnrCode = JoinTwoDigitValues(p + kUdOwner, 3);
  entry.UXBrdrCode = JoinTwoDigitValues(p + kUdBreeder, 3);
  entry.UXFlag = GetUInt16(p + kUdFlag);
  entry.UXMark = UmaFlagMark(entry.UXFlag);
  // The packed entry tells no other sex, so for other horses UXSex keeps its earlier value;
  // SetUmaEntryFromIndex relies on finding 0 there.
  if (entry.UXFlag & kFlagGelding) entry.UXSex = 3;
  entry.UXPtr = GetUInt16(p + kUdRecordNo);
  entry.UXRaceCnt = byte(kUdRaceCount);
  entry.UXName = ud.substr(kUdName, kUdNameSize);
  entry.UXKeiro = byte(kUdCoat);
  // "mmdd" (each "%2.2d"), written directly: a second registration decodes
  // an entry for each horse record it compares.
  char birth[8];
  // Month 4 and day 7 give "0407". Even two byte values of three digits would need just six of the
  // eight characters.
  char* end = PutNumber(PutNumber(birth, byte(kUdBirthMonth), 2), byte(kUdBirthDay), 2);
  entry.UXBirth = std::string_view(birth, static_cast<size_t>(end - birth));
  entry.UXHonsho = GetUInt24(p + kUdMainPrize);
  entry.UXShutoku = GetUInt24(p + kUdEarnedPrize);
  for (int i = 0; i < 4; ++i) entry.UXDosu[i] = byte(kUdPlacings + i);
  return true;
}

bool UmaStorePart::SetUmaEntryFromIndex(UmaIndexEntry& entry, std::string_view ud, int part,
                                        int birthYear) {
  // Decoding comes first because its size check also covers the three serial bytes read below.
  if (!DecodeUmaIndexEntry(entry, ud)) return false;
  char code[24];
  // Rebuilds the key from the year and the serial: 2003 with bytes 12, 34, 56 gives "03123456".
  // The width of 2 keeps leading zeros, without which the key would be too short.
  char* end = PutNumber(code, birthYear % 100, 2);
  for (int i = 0; i < 3; ++i) end = PutNumber(end, static_cast<uint8_t>(ud[i]), 2);
  entry.UXCode = std::string_view(code, static_cast<size_t>(end - code));
  // The entry is already filled when this returns false, so callers must go by the result and not
  // by the fields.
  if (entry.UXCode == kNeverFoundKey || (entry.UXFlag & kFlagDeleted)) return false;
  // A sex that is already set, such as 3 from the gelding flag, wins over `part`.
  if (entry.UXSex == 0) entry.UXSex = static_cast<uint8_t>(part);
  return true;
}

}  // namespace zelq
