#pragma once
// Finding and replacing text inside code page 932 text. A search goes by
// characters: an occurrence never begins on the second byte of a double-byte
// character. Case-insensitive forms fold ASCII letters only
// (foundation/text_case.h).
//
// Also the line-break marker: "%$cR$%" stands for CR LF where a multi-line
// text has to stand on one line (the HTML presets of the settings file).

#include <string>
#include <string_view>

namespace zelq {

inline constexpr std::string_view kCrLfMarker = "%$cR$%";

// Byte offset of the first occurrence of `sought` at or after `from`, or
// npos; an empty `sought` is never found. REQUIRES: `from` is 0 or the start
// of a character.
size_t FindText(std::string_view text, std::string_view sought, size_t from = 0);
size_t FindTextCI(std::string_view text, std::string_view sought, size_t from = 0);

// The first occurrence replaced, in place / in a copy.
void ReplaceFirst(std::string& text, std::string_view sought, std::string_view replacement);
std::string ReplacedFirst(std::string_view text, std::string_view sought,
                          std::string_view replacement);
void ReplaceFirstCI(std::string& text, std::string_view sought, std::string_view replacement);

// Every occurrence replaced, left to right; the inserted text is never
// searched again, so a replacement that holds the sought text is safe.
void ReplaceAll(std::string& text, std::string_view sought, std::string_view replacement);
std::string ReplacedAll(std::string_view text, std::string_view sought,
                        std::string_view replacement);
void ReplaceAllCI(std::string& text, std::string_view sought, std::string_view replacement);

// Every CR LF replaced by the marker, and back.
std::string CrLfToMarker(std::string_view text);
std::string MarkerToCrLf(std::string_view text);

}  // namespace zelq
