#pragma once
// Case folding and ordering of code page 932 text, independent of the
// machine's locale. Only ASCII letters fold; a byte that is the second byte
// of a double-byte character is never touched, so "ソ" (0x83 0x5C) or "ア"
// (0x83 0x41) keep their bytes. Every sort key and every case-insensitive
// search of the system goes through these.

#include <string>
#include <string_view>

namespace zelq {

// A single-byte Latin letter, "A"-"Z" or "a"-"z".
constexpr bool IsAsciiLetter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
// The text starts with one.
constexpr bool StartsWithAsciiLetter(std::string_view text) {
  return !text.empty() && IsAsciiLetter(static_cast<unsigned char>(text.front()));
}

// "A"-"Z" for "a"-"z"; every other byte unchanged. Only for a byte known to
// stand alone (not the second byte of a double-byte character).
constexpr unsigned char AsciiUpper(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - ('a' - 'A')) : c;
}

// The text with single-byte "a"-"z" made "A"-"Z"; same length, double-byte
// characters unchanged.
std::string UpperCaseSjis(std::string_view text);

// True when the text begins with the prefix, ASCII letters folded.
bool StartsWithCI(std::string_view text, std::string_view prefix);

// Orders two texts byte by byte (bytes unsigned) after the folding of
// UpperCaseSjis; a text that is a prefix of the other sorts first. Returns
// <0, 0 or >0. Comparing UpperCaseSjis of both as plain bytes gives the same
// order, so a precomputed key sorts the same way.
int CompareTextCI(std::string_view a, std::string_view b);

// Strict-weak-order functor over CompareTextCI, for sort and ordered maps.
struct TextLessCI {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return CompareTextCI(a, b) < 0; }
};

}  // namespace zelq
