#pragma once
// Small value and text helpers used all over the screens and outputs. Texts
// are code page 932 and counted in bytes; positions are 1-based where the
// routine says so.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace zelq {

inline int IntMax(int a, int b) { return a > b ? a : b; }

inline void SwapInt(int& a, int& b) { std::swap(a, b); }
inline void SwapByte(uint8_t& a, uint8_t& b) { std::swap(a, b); }

// Sorts three values ascending in place: first with third, first with
// second, second with third.
inline void SortInt3(int& a, int& b, int& c) {
  if (a > c) std::swap(a, c);
  if (a > b) std::swap(a, b);
  if (b > c) std::swap(b, c);
}
inline void SortByte3(uint8_t& a, uint8_t& b, uint8_t& c) {
  if (a > c) std::swap(a, c);
  if (a > b) std::swap(a, b);
  if (b > c) std::swap(b, c);
}

inline int BoolToInt(bool b) { return b ? 1 : 0; }
inline char BoolToCh01(bool b) { return b ? '1' : '0'; }

inline int IfThenInt(bool flag, int a, int b) { return flag ? a : b; }
inline std::string IfThenStr(bool flag, std::string_view a, std::string_view b) {
  return std::string(flag ? a : b);
}

// The text repeated `count` times; empty for a count of 0 or less.
std::string DupeStr(std::string_view text, int count);

// How often the byte occurs in the text.
int CharCount(std::string_view text, char c);

// The 1-based position of `sought` in `text` at or after the 1-based
// `start`; 0 when not found, when `sought` is empty, or when `start` lies
// outside 1 to the length of the text.
int PosFrom(std::string_view sought, std::string_view text, int start);

// SjisCut to n bytes (none for n below 1): no character is cut, and a lone
// lead byte at the end goes too.
std::string LeftBytes(std::string_view text, int n);

// The text, followed by the part of the template beyond the text's length
// when the text is shorter ("AB" with "XXXX" gives "ABXX").
std::string FillFromTemplate(std::string_view text, std::string_view tmpl);

// For captions and menu items: a single "&" that is neither the first nor
// the last byte and has no "&" beside it is doubled; all else is kept.
std::string DoubleAmpersands(std::string_view text);

}  // namespace zelq
