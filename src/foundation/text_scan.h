#pragma once
// Position-based scanners over code page 932 text: CSV and tab-separated
// fields, comma lists of the settings, numbers typed by the user.
//
// A scan position is a 1-based byte position passed by reference; a scanner
// starts where it points and leaves it after what it read. Position 0 counts
// as 1. Blanks are the half-width blank, the full-width blank (0x81 0x40)
// and the tab, except that the tab is not a blank while it is the field
// separator. The separator is the comma; only SplitCsvLine
// (foundation/csv_fields.h) scans with the tab, for tab-separated lines.
// Scanners never fail: malformed input gives shorter or empty results.

#include <string>
#include <string_view>

namespace zelq {

inline constexpr char kFieldSeparator = ',';

// True for a byte below 0x20 or the separator.
constexpr bool IsFieldStop(unsigned char c, char separator = kFieldSeparator) {
  return c < 0x20 || c == static_cast<unsigned char>(separator);
}
// True for a byte below 0x20, "," or ";".
constexpr bool IsListStop(unsigned char c) { return c < 0x20 || c == ',' || c == ';'; }

// The length of the blank at 0-based `i` (1 or 2 bytes), 0 for no blank.
size_t BlankLen(std::string_view s, size_t i, char separator = kFieldSeparator);

// Moves `pos` past blanks; returns the byte now at `pos`, or NUL at the end.
char SkipBlanks(std::string_view text, size_t& pos, char separator = kFieldSeparator);

// Skips blanks and reads the digits "0"-"9" that follow; their value (0 when
// there are none, or when it does not fit 32 bits). `pos` ends after them.
int ScanInt(std::string_view text, size_t& pos);

// The run of digits / of non-digits from `pos`; `pos` ends after it.
std::string ScanDigits(std::string_view text, size_t& pos);
std::string ScanNonDigits(std::string_view text, size_t& pos);

// Skips blanks and reads up to the end, a byte below 0x20 or the separator;
// returns the text without trailing blanks. `pos` ends on the stopping byte.
std::string ScanField(std::string_view text, size_t& pos, char separator = kFieldSeparator);

// As ScanField, stopping at a byte below 0x20, "," or ";".
std::string ScanListToken(std::string_view text, size_t& pos);

// Skips blanks and reads up to NUL, tab, CR, a half-width or a full-width
// blank; `pos` ends on the stopping character.
std::string ScanUntilBlank(std::string_view text, size_t& pos);

// The digits that follow leading blanks.
std::string LeadingDigits(std::string_view text);

// The signed decimal number at the start of the text as text: blanks are
// skipped, "+" is dropped, "-" kept (blanks after either skipped), then
// digits and at most one "."; a lone "-" or "." gives an empty text.
std::string ScanNumberText(std::string_view text);

// The n-th comma-separated field (from 1) as ScanField reads it; empty for
// n below 1, an empty text or a text with fewer fields.
std::string NthField(std::string_view text, int n);

}  // namespace zelq
