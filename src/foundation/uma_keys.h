#pragma once
// Horse keys. A horse is known by its pedigree registration number: ten
// digits, the four-digit birth year and a six-digit serial. Inside the
// system it is mostly held as the 8-digit UmaKey: the last two digits of the
// birth year and the same serial.

#include <string>
#include <string_view>

namespace zelq {

using UmaKey = std::string;

// True for exactly eight bytes "0"-"9".
bool IsUmaKey(std::string_view text);

// The 10-digit pedigree registration number of a horse key: "%4.4d" of
// FullYear of the first two digits and the serial; empty unless the key has
// 8 bytes. REQUIRES: Shared() is set.
std::string UmaKeyToKettoNum(std::string_view key);

// A horse id as typed or read, reduced to a horse key: trimmed; an output
// prefix "UX" (either case) removed, keeping at most the next ten bytes; a
// 10-digit number whose first two digits give more than 18 loses them (the
// century). Empty unless the result is a horse key.
std::string NormalizeUmaKey(std::string_view text);

}  // namespace zelq
