/*
 * Turns the codes of horse records into code page 932 texts and a one-character name mark. Sex,
 * short breed and coat names are fixed-width cells cut out of one string by index, the long breed
 * names come from a table built once, and the horse-symbol texts are joined from bit sets that say
 * which codes carry which mark. The record functions read raw bytes at fixed offsets and check the
 * record's length first; UmaRecordNameMark combines the other two.
 */
#include "foundation/horse_codes.h"

#include <initializer_list>

#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_cell.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

// A set of symbol codes (all below 64) as bits.
constexpr std::uint64_t CodeSet(std::initializer_list<int> codes) {
  std::uint64_t bits = 0;
  for (int c : codes) bits |= std::uint64_t{1} << c;
  return bits;
}

// The bound is tested first because shifting a 64-bit value by 64 or more is undefined; a code of
// 64 or above is in no set.
bool InSet(std::uint64_t set, int code) { return code < 64 && ((set >> code) & 1); }

bool IsLetterByte(std::string_view rec, size_t offset) {
  if (offset >= rec.size()) return false;
  const auto c = static_cast<unsigned char>(rec[offset]);
  // Double-byte lead bytes and half-width katakana lie above 0x7A, so a Japanese name fails this
  // test.
  return c >= 0x41 && c <= 0x7A;
}

}  // namespace

std::string_view SexName(std::uint8_t sexCode) { return TableCell(SJ(u8"？牡牝セ"), 2, sexCode); }

std::string_view BreedShortName(char breedChar) {
  if (breedChar < '2' || breedChar > '8') return {};
  // Seven cells of 6 bytes for '2' to '8', padded with blanks to equal width: '4' takes cell 2, "
  // 軽半 ", and the trim leaves "軽半".
  const std::string_view cell = TableCell(SJ(u8"サラ系準サラ 軽半  アア アラ系アラブ 中半 "), 6,
                                          static_cast<size_t>(breedChar - '2'));
  return TrimView(cell);
}

std::string BreedName(char breedChar) {
  static const auto kNames =
      SjisTable({u8"(未設定)", u8"サラブレッド", u8"サラブレッド系種", u8"準サラブレッド",
                 u8"軽半血種", u8"アングロアラブ", u8"アラブ系種", u8"アラブ", u8"中半血種"});
  if (breedChar < '0' || breedChar > '9') return kNames[0];
  if (breedChar <= '8') return kNames[static_cast<size_t>(breedChar - '0')];
  return SJ(u8"不明コード(") + breedChar + ")";
}

std::string_view CoatColorName(std::uint8_t code) {
  return TableCell(SJ(u8"不明栗毛栃栗鹿毛黒鹿青鹿青毛芦毛栗粕鹿粕青粕白毛"), 4, code);
}

std::string UmaSymbolMarks(std::uint8_t symbolCode) {
  // The codes that carry each mark, in the order the marks are written.
  static constexpr std::uint64_t kCodes[] = {
      CodeSet({15, 16, 17, 18, 19}),
      CodeSet({3, 7, 8, 9, 12, 17, 19, 20, 23, 25, 27, 40, 41}),
      CodeSet({4, 8, 10, 12, 18, 19, 24, 25}),
      CodeSet({6, 11, 16, 20, 22, 40, 41}),
      CodeSet({5, 9, 10, 11, 12, 40}),
      CodeSet({1, 7}),
      CodeSet({2}),
      CodeSet({26, 27}),
      CodeSet({21, 22, 23, 24, 25, 41}),
  };
  static const auto kMarks = SjisTable(
      {u8"(招)", u8"(父)", u8"(市)", u8"(外)", u8"(地)", u8"(抽)", u8"[抽]", u8"[外]", u8"[地]"});
  std::string out;
  for (size_t i = 0; i < std::size(kCodes); ++i) {
    // Code 41 is in the second, fourth and last sets, so it gives "(父)(外)[地]".
    if (InSet(kCodes[i], symbolCode)) out += kMarks[i];
  }
  return out;
}

bool IsForeignBredSymbol(std::uint8_t symbolCode) {
  // The union of the "(外)" and "[外]" sets in UmaSymbolMarks; the lists have to change together.
  static constexpr std::uint64_t kForeign = CodeSet({6, 11, 16, 20, 22, 26, 27, 40, 41});
  return InSet(kForeign, symbolCode);
}

bool IsForeignBredUmaRecord(std::string_view umaRecord) {
  if (umaRecord.size() < 200) return false;
  const int code = StrToIntZ(umaRecord.substr(198, 2));
  return code >= 0 && code <= 255 && IsForeignBredSymbol(static_cast<std::uint8_t>(code));
}

bool NeedsStarMark(std::string_view umaRecord) {
  return !IsForeignBredUmaRecord(umaRecord) && IsLetterByte(umaRecord, 212) &&
         !IsLetterByte(umaRecord, 256);
}

char UmaRecordNameMark(std::string_view umaRecord) {
  if (IsForeignBredUmaRecord(umaRecord)) return '$';
  if (NeedsStarMark(umaRecord)) return '*';
  return ' ';
}

}  // namespace zelq
