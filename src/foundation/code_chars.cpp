/*
 * Converts between small numbers and the one- or two-byte codes used in keys. Writing computes the
 * byte from ranges, while reading looks it up in a 256-entry table built at compile time. The
 * two-character functions build on the single-character ones, so a change to the ranges must be
 * made in both IntToCodeChar and MakeCodeValues.
 */
#include "foundation/code_chars.h"

#include <array>

#include "foundation/digit_text.h"
#include "foundation/number_parse.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

constexpr std::array<uint8_t, 256> MakeCodeValues() {
  // Zero-initialised, so bytes that the loops below don't set read as 0.
  std::array<uint8_t, 256> t{};
  for (int c = '0'; c <= '9'; ++c) t[c] = static_cast<uint8_t>(c - '0');
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = static_cast<uint8_t>(c - 'A' + 10);
  for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<uint8_t>(c - 'a' + 36);
  for (int c = 0xB1; c <= 0xDD; ++c) t[c] = static_cast<uint8_t>(c <= 0xD6 ? c - 0xB1 + 62 : 99);
  return t;
}
constexpr std::array<uint8_t, 256> kCodeValues = MakeCodeValues();

}  // namespace

CodeChar IntToCodeChar(int value) {
  // Only the low byte counts: 256 gives "0", and -1 becomes 255 and gives NUL.
  const int v = value & 0xFF;
  if (v < 10) return static_cast<char>('0' + v);
  if (v < 36) return static_cast<char>('A' + v - 10);
  if (v < 62) return static_cast<char>('a' + v - 36);
  if (v < 100) return static_cast<char>(0xB1 + v - 62);
  return '\0';
}

CodeChar NumStrToCodeChar(std::string_view text) {
  // Two plain digits (the meeting and day of every race id a registration
  // turns into a race key) without the number grammar.
  if (text.size() == 2 && text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9') {
    // For example "12" gives 12 and so "C".
    return IntToCodeChar((text[0] - '0') * 10 + (text[1] - '0'));
  }
  return IntToCodeChar(StrToIntZ(text));
}

int CodeCharToInt(CodeChar c) { return kCodeValues[static_cast<unsigned char>(c)]; }

std::string CodeCharToNumStr(CodeChar c) {
  char digits[2];
  PutDigits(digits, static_cast<unsigned>(CodeCharToInt(c)), 2);
  return std::string(digits, 2);
}

int Base36Digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return 0;
}

std::string IntToCode2(int value) {
  if (value < 100) return StrFormat("%2.2d", value);
  // 100 splits into 10 and 0, giving "A0"; 999 splits into 99 and 9, giving byte 0xD6 and "9".
  return std::string{IntToCodeChar(value / 10), static_cast<char>('0' + value % 10)};
}

int Code2ToInt(std::string_view text) {
  const std::string_view t = TrimView(text);
  // The first byte decides the form: numbers below 100 were written with a leading digit, larger
  // ones with a letter or katakana byte.
  if (t.size() < 2 || (t[0] >= '0' && t[0] <= '9')) return StrToIntZ(t);
  return CodeCharToInt(t[0]) * 10 + StrToIntZ(t.substr(1, 1));
}

}  // namespace zelq
