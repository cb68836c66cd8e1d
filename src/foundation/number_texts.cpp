/*
 * Turns numbers into code page 932 text, partly through StrFormat and std::to_string and partly by
 * composing two-byte characters from a lead and a trail byte. The comma forms share CommaText,
 * which takes magnitude and sign separately so that the digits can be grouped without regard to a
 * "-". No state is kept between calls.
 */
#include "foundation/number_texts.h"

#include "foundation/str_format.h"

namespace zelq {
namespace {

constexpr unsigned char kZenkakuZeroLead = 0x82;
constexpr unsigned char kZenkakuZeroTrail = 0x4F;  // "０" is 0x824F, "９" 0x8258
constexpr unsigned char kCircledLead = 0x87;
constexpr unsigned char kCircledOneTrail = 0x40;  // "①" is 0x8740, "⑳" 0x8753

// The sign is decided before rounding, so 0.04 with "%3.1f" gives "+0.0". A negative value brings
// its own "-" from the format.
std::string WithPlus(double value, const char* format) {
  std::string out(value > 0 ? "+" : "");
  return out.append(StrFormat(format, value));
}

// Commas before the last 3, 6, 9 ... digits, up to `maxDigits` digits.
std::string CommaText(uint64_t magnitude, bool negative, size_t maxDigits) {
  const std::string digits = std::to_string(magnitude);
  std::string out;
  out.reserve(digits.size() + 7);
  if (negative) out.push_back('-');
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    out.push_back(digits[i]);
    const size_t left = n - 1 - i;  // digits still to come
    // With maxDigits 18 the comma with 15 digits to come is written and the one with 18 to come is
    // not, so the largest int64_t begins "9223,372".
    if (left > 0 && left % 3 == 0 && left + 3 <= maxDigits) out.push_back(',');
  }
  return out;
}

uint64_t Magnitude(int64_t v) {
  // Unsigned subtraction is defined for the smallest int64_t too, where negating the signed value
  // would overflow.
  return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

}  // namespace

std::string ZenkakuDigits(int value) {
  const std::string digits = std::to_string(value);
  std::string out;
  out.reserve(digits.size() * 2);
  for (char c : digits) {
    // The "-" of a negative number is kept as a single byte.
    if (c < '0' || c > '9') {
      out.push_back(c);
      continue;
    }
    out.push_back(static_cast<char>(kZenkakuZeroLead));
    out.push_back(static_cast<char>(kZenkakuZeroTrail + (c - '0')));
  }
  return out;
}

std::string ZenkakuNum2(int value) {
  return value >= 0 && value <= 9 ? ZenkakuDigits(value) : StrFormat("%2d", value);
}

std::string CircledNum(int value) {
  if (value < 1 || value > 20) return StrFormat("%2d", value);
  return std::string{static_cast<char>(kCircledLead),
                     static_cast<char>(kCircledOneTrail + value - 1)};
}

std::string IntToSignedStr(int value) {
  std::string out(value > 0 ? "+" : "");
  return out.append(std::to_string(value));
}

std::string IntToSigned2(int value) {
  const char sign = value > 0 ? '+' : value == 0 ? ' ' : '-';
  return StrFormat("%c%2llu", sign, static_cast<unsigned long long>(Magnitude(value)));
}

std::string FloatToSigned1(double value) { return WithPlus(value, "%3.1f"); }
std::string FloatToSigned2(double value) { return WithPlus(value, "%4.2f"); }

std::string IntToCommaStr(int value) { return CommaText(Magnitude(value), value < 0, 15); }

std::string Int64ToDecStr(int64_t value) { return std::to_string(value); }

std::string Int64ToCommaStr(int64_t value) { return CommaText(Magnitude(value), value < 0, 18); }

std::string IntToWidthStr(int value, int width, bool comma) {
  if (width < 1) width = 1;
  std::string text = comma ? IntToCommaStr(value) : std::to_string(value);
  // Room is added for the commas of `width` digits: width 7 gives 7 + 6 / 3 = 9 columns, the
  // length of "1,234,567". A "-" takes one of these columns.
  const size_t columns = comma ? static_cast<size_t>(width + (width - 1) / 3) : width;
  if (text.size() < columns) text.insert(0, columns - text.size(), ' ');
  return text;
}

}  // namespace zelq
