#pragma once
// Blank removal and blank clean-up in code page 932 text. The full-width
// blank is 0x81 0x40; it is only recognised as a whole character, never
// across the second byte of another one.

#include <string>
#include <string_view>

namespace zelq {

// The text without full-width and half-width blanks, at most `limit` bytes
// (a double-byte character that does not fit is left out).
std::string StripSpaces(std::string_view text, size_t limit);
// StripSpaces when the remove-blanks option (character 19 of the EnvFlag
// setting) is on, else the text unchanged.
// REQUIRES: the shared state (Shared()) is set.
std::string StripSpacesIfOpt(std::string_view text, size_t limit);
// The text without blanks at either end: bytes up to 0x20 (half-width
// blanks, control bytes) and full-width blanks, which the data service pads
// its full-width fields with. Characters are walked whole, so the second byte
// of a double-byte character is never taken for a blank.
std::string_view TrimBlanks(std::string_view text);
// Every run of half-width blanks reduced to one.
std::string CollapseSpaces(std::string_view text);
// Each full-width blank replaced by two half-width blanks.
std::string ExpandZenkakuSpaces(std::string_view text);
// Every byte below 0x20 other than tab, LF and CR replaced by a blank.
std::string ControlCharsToSpace(std::string_view text);

}  // namespace zelq
