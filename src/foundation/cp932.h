#pragma once
// Code page 932 (Windows Shift_JIS) codec. Every record, key, file and output
// of the system holds code page 932 bytes in a narrow string; conversion to
// UTF-8 happens only at the edges (display, input, file-system paths).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// True for a byte that begins a double-byte character (0x81-0x9F, 0xE0-0xFC).
constexpr bool IsSjisLead(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}
// True for a byte that may follow a lead byte (0x40-0x7E, 0x80-0xFC).
constexpr bool IsSjisTrail(unsigned char c) {
  return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}
// True for a half-width katakana byte (0xA1-0xDF).
constexpr bool IsHankakuKana(unsigned char c) { return c >= 0xA1 && c <= 0xDF; }

// Byte length of the character that starts at s[i] (1 or 2; 1 for a dangling
// lead byte at the end). REQUIRES: i < s.size().
inline size_t SjisCharLen(std::string_view s, size_t i) {
  return (IsSjisLead(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
}

// The byte s[i] as unsigned. REQUIRES: i < s.size().
inline unsigned char ByteAt(std::string_view s, size_t i) { return static_cast<unsigned char>(s[i]); }
// The code (lead << 8 | trail) of the double-byte character at s[i].
// REQUIRES: i + 1 < s.size().
inline uint16_t SjisCodeAt(std::string_view s, size_t i) {
  return static_cast<uint16_t>(ByteAt(s, i) << 8 | ByteAt(s, i + 1));
}

// The largest cut <= n bytes that does not split a double-byte character.
size_t SjisBoundary(std::string_view s, size_t n);
// The text cut to at most n bytes without splitting a double-byte character
// (a lead byte at the end counts as a character of two bytes).
std::string SjisCut(std::string_view s, size_t n);

// Code page 932 bytes to UTF-8. A dangling lead byte, an invalid pair or an
// unmapped code becomes U+FFFD and sets *replaced (when given).
std::string SjisToUtf8(std::string_view sjis, bool* replaced = nullptr);

// SjisToUtf8 that also fills `offsets` (one entry per byte of the result,
// and one for its end) with the offset in `sjis` of the character each byte
// belongs to, so that positions found in the UTF-8 text map back exactly.
std::string SjisToUtf8Mapped(std::string_view sjis, std::vector<uint32_t>& offsets);

// UTF-8 to code page 932. A character with no code page 932 code, or an invalid
// UTF-8 sequence, becomes "?" (0x3F) and sets *replaced. Characters that have
// two codes in code page 932 take the canonical one (the one Windows writes).
std::string Utf8ToSjis(std::string_view utf8, bool* replaced = nullptr);

// Decodes the UTF-8 character at *at and moves past it; false (leaving *at)
// when the bytes there are no valid UTF-8 character, overlong forms and
// surrogates included. REQUIRES: *at < s.size().
bool NextUtf8(std::string_view s, size_t* at, char32_t* cp);

// Decodes one code (a single byte, or lead << 8 | trail) to a Unicode scalar;
// 0 when the code has no mapping.
char32_t SjisCodeToUnicode(uint16_t code);
// Encodes one Unicode scalar to its canonical code; 0 when none.
uint16_t UnicodeToSjisCode(char32_t cp);

// A code page 932 name as a file-system path (UTF-8 on disk).
std::filesystem::path SjisToPath(std::string_view sjis);
// A file-system path back to code page 932.
std::string PathToSjis(const std::filesystem::path& p);

}  // namespace zelq
