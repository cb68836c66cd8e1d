#pragma once
// Numbers written back as text in the system's fixed forms: full-width
// digits, circled numbers, signed values, thousands commas and right-aligned
// columns. Texts are code page 932; full-width characters take two bytes
// (two columns).

#include <cstdint>
#include <string>

namespace zelq {

// The decimal digits of `value` (from 0) as full-width digits "０"-"９".
std::string ZenkakuDigits(int value);

// 0 to 9: one full-width digit; otherwise "%2d" (two columns either way for
// values up to 99).
std::string ZenkakuNum2(int value);

// 1 to 20: the circled number ① to ⑳ (0x8740 onward); otherwise "%2d".
std::string CircledNum(int value);

// The decimal text with "+" in front when positive.
std::string IntToSignedStr(int value);

// "%2d" of the absolute value behind "+" (positive), " " (zero) or "-".
std::string IntToSigned2(int value);

// "%3.1f" / "%4.2f" of the value with "+" in front when positive.
std::string FloatToSigned1(double value);
std::string FloatToSigned2(double value);

// The absolute value with a comma every three digits from the right, "-" in
// front when negative ("1,234,567", "-1,000").
std::string IntToCommaStr(int value);

// The decimal text of a value from 0.
std::string Int64ToDecStr(int64_t value);

// IntToCommaStr for 64-bit values (commas up to 18 digits).
std::string Int64ToCommaStr(int64_t value);

// The decimal text right-aligned in `width` columns (a longer text is kept
// whole); with `comma`, IntToCommaStr right-aligned in
// width + (width - 1) / 3 columns. A width below 1 counts as 1.
std::string IntToWidthStr(int value, int width, bool comma);

}  // namespace zelq
