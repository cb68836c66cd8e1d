#pragma once
// Number parsing that never fails on bad input. Fields of a record are read
// with these, so a blank or broken field reads as 0; a caller cannot tell
// such a field from a real 0.
//
// Accepted integer text: optional leading half-width blanks (0x20 only),
// one optional "-" or "+", then either decimal digits or a hexadecimal
// number introduced by "$", "x", "X", "0x" or "0X", and nothing after the
// digits (no trailing blank, point, full-width digit or other byte).

#include <cstdint>
#include <string_view>

namespace zelq {

// The integer of the text, or 0 when the text is not one. Decimal values
// must fit the signed 32-bit range; hexadecimal values may use all 32 bits
// and wrap into it ("$FFFFFFFF" is -1).
int32_t StrToIntZ(std::string_view text);

// The value of one hexadecimal digit ("0"-"9", "a"-"f", "A"-"F"); -1 for any
// other byte.
int HexDigitValue(char c);

// The 64-bit integer of the text after trimming bytes up to 0x20 at both
// ends; 0 when nothing is left. A text that is still not a 64-bit integer
// also gives 0 and clears *ok (when given); *ok is set otherwise.
int64_t StrToInt64Z(std::string_view text, bool* ok = nullptr);

// The number of the text, or 0 when it is not one: leading half-width
// blanks, an optional sign, digits with at most one "." (whatever the
// locale) and an optional exponent "E"/"e" with optional sign and digits.
// A value beyond the double range gives 0 too.
double StrToFloatZ(std::string_view text);

// Each byte is one bit, the first the most significant: "1" is 1, anything
// else 0 ("101" is 5).
int32_t BinStrToInt(std::string_view text);

}  // namespace zelq
