#pragma once
// The conversion tables behind the full-width/half-width, kana and name-key
// routines (width_convert.h, kana_match.h), as flat arrays built once.
// Every full-width character the tables know lies in the code page 932 rows
// 0x81 to 0x83 (symbols, full-width digits and letters, hiragana, katakana),
// so each full-width table is indexed by the code minus 0x8100.

#include <array>
#include <cstdint>
#include <string>

namespace zelq::kana {

inline constexpr uint16_t kZenBlank = 0x8140;          // "　"
inline constexpr uint16_t kZenDakuten = 0x814A;        // "゛"
inline constexpr uint16_t kZenHandakuten = 0x814B;     // "゜"
inline constexpr unsigned char kHanDakuten = 0xDE;     // "ﾞ"
inline constexpr unsigned char kHanHandakuten = 0xDF;  // "ﾟ"

inline constexpr uint16_t kRowBase = 0x8100;
inline constexpr int kRowSpan = 0x300;

// Index of a full-width code in the tables, or -1 outside rows 0x81-0x83.
constexpr int Row(uint16_t code) {
  return (code >= kRowBase && code < kRowBase + kRowSpan) ? code - kRowBase : -1;
}

struct Tables {
  // ASCII of a full-width digit, letter or symbol of table A; 0 for none.
  std::array<char, kRowSpan> zenToAscii{};
  // Full-width code of an ASCII byte by table A / table B; 0 for none.
  std::array<uint16_t, 128> asciiToZenA{};
  std::array<uint16_t, 128> asciiToZenB{};
  // Half-width byte of a full-width character of table C; 0 for none.
  std::array<unsigned char, kRowSpan> zenToHalfC{};
  // Full-width code of the half-width kana byte 0xA1 + i.
  std::array<uint16_t, 63> hanKanaToZen{};
  // Half-width byte (0xA1-0xDF) of a full-width character of the kana table.
  std::array<unsigned char, kRowSpan> zenToHanKana{};
  // Half-width base byte and mark of a voiced katakana; 0 for none.
  std::array<unsigned char, kRowSpan> voicedBase{};
  std::array<unsigned char, kRowSpan> voicedMark{};
  // Folding: hiragana to katakana, small kana to large; 0 for none.
  std::array<uint16_t, kRowSpan> hiraToKata{};
  std::array<uint16_t, kRowSpan> smallToLarge{};
  // Merging a following "ﾞ" / "ﾟ" into a base character; 0 for none.
  std::array<uint16_t, kRowSpan> withDakuten{};
  std::array<uint16_t, kRowSpan> withHandakuten{};
};

const Tables& T();

// Looks a full-width code up in one of the row tables; 0 when outside.
template <typename Array>
auto Lookup(const Array& table, uint16_t code) -> typename Array::value_type {
  const int r = Row(code);
  return r < 0 ? typename Array::value_type{} : table[static_cast<size_t>(r)];
}

inline constexpr uint16_t Code(unsigned char lead, unsigned char trail) {
  return static_cast<uint16_t>(lead << 8 | trail);
}

// Merges "ﾞ" (semi = false) or "ﾟ" into the double-byte character at
// `last`, the start of the last character of `out`; false, and `out`
// unchanged, when that character takes no such mark.
bool MergeMarkAt(std::string& out, size_t last, bool semi);

// Output of the kana walkers: remembers where its last character starts, so
// that a following half-width mark merges only into a whole double-byte
// character.
class KanaWriter {
 public:
  void Put1(unsigned char c) {
    last_ = out_.size();
    out_.push_back(static_cast<char>(c));
  }
  void Put2(uint16_t code) {
    last_ = out_.size();
    out_.push_back(static_cast<char>(code >> 8));
    out_.push_back(static_cast<char>(code & 0xFF));
  }
  void PutCode(uint16_t code) { code > 0xFF ? Put2(code) : Put1(static_cast<unsigned char>(code)); }
  // Merges "ﾞ" (semi = false) or "ﾟ" into the last character; false when it
  // cannot be merged.
  bool Merge(bool semi) {
    return last_ != std::string::npos && out_.size() - last_ == 2 && MergeMarkAt(out_, last_, semi);
  }
  // Merges, or writes the full-width mark when the merge fails.
  void MergeOrPutMark(bool semi) {
    if (!Merge(semi)) Put2(semi ? kZenHandakuten : kZenDakuten);
  }
  size_t size() const { return out_.size(); }
  std::string& str() { return out_; }

 private:
  std::string out_;
  size_t last_ = std::string::npos;
};

}  // namespace zelq::kana
