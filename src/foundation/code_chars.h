#pragma once
// Code characters: one byte that stands for a number from 0 to 99 in short
// keys and file names (the meeting number and day of a race key, item
// numbers of the list layouts).
//
//   0-9    "0" to "9"
//   10-35  "A" to "Z"
//   36-61  "a" to "z"
//   62-99  the half-width katakana bytes 0xB1 to 0xD6 (62 = 0xB1, 99 = 0xD6)
//
// Reading accepts the same bytes and also 0xD7 to 0xDD, which are capped at
// 99; any other byte reads as 0.

#include <cstdint>
#include <string>
#include <string_view>

namespace zelq {

using CodeChar = char;

// The code character of `value`; only the low byte of the value counts, and
// 100 to 255 give the NUL character.
CodeChar IntToCodeChar(int value);

// IntToCodeChar of StrToIntZ of the text ("05", " 5" and "5" give "5").
CodeChar NumStrToCodeChar(std::string_view text);

// The value 0 to 99 of a code character, 0 for a byte that is none.
int CodeCharToInt(CodeChar c);

// "%2.2d" of CodeCharToInt.
std::string CodeCharToNumStr(CodeChar c);

// Base-36 digit: "0"-"9" as 0-9, "A"-"Z" and "a"-"z" both as 10-35; any
// other byte 0.
int Base36Digit(char c);

// Two-character item number: 0 to 99 as "%2.2d"; 100 to 999 as the code
// character of value / 10 followed by the last digit ("A0" = 100, "ﾖ9" = 999).
std::string IntToCode2(int value);

// Reads an item number back: the text is trimmed; a text shorter than two
// bytes or beginning with a digit reads with StrToIntZ; otherwise the first
// byte is a code character (tens) and the second a digit.
int Code2ToInt(std::string_view text);

}  // namespace zelq
