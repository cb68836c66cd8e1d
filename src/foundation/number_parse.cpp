#include "foundation/number_parse.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

#include "foundation/digit_words.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The one integer grammar behind StrToIntZ and StrToInt64Z. Returns false
// for a text that is not an integer of type T.
template <typename T>
bool ParseInteger(std::string_view s, T& out) {
  using U = std::make_unsigned_t<T>;
  size_t i = 0;
  const size_t n = s.size();
  while (i < n && s[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  bool hex = false;
  if (i < n && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i == n) return false;
  U value = 0;
  if (hex) {
    for (; i < n; ++i) {
      const int d = HexValue(s[i]);
      if (d < 0 || value > (std::numeric_limits<U>::max() >> 4)) return false;
      value = static_cast<U>((value << 4) | static_cast<U>(d));
    }
    // Hexadecimal texts use all bits and wrap into the signed range.
    out = static_cast<T>(negative ? static_cast<U>(0 - value) : value);
    return true;
  }
  const U limit = negative ? static_cast<U>(std::numeric_limits<T>::max()) + 1
                           : static_cast<U>(std::numeric_limits<T>::max());
  for (; i < n; ++i) {
    const char c = s[i];
    if (c < '0' || c > '9') return false;
    const U d = static_cast<U>(c - '0');
    if (value > (limit - d) / 10) return false;
    value = static_cast<U>(value * 10 + d);
  }
  out = static_cast<T>(negative ? static_cast<U>(0 - value) : value);
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int32_t StrToIntZ(std::string_view text) {
  // Most fields are plain digits of a fixed width (vote counts have 11);
  // those need no grammar. Up to 18 digits fit in 64 bits; a value past the
  // 32-bit range is not an integer of the type, as in the grammar. The
  // digits before the last multiple of eight go one by one, the rest eight
  // at a time.
  const size_t n = text.size();
  if (n > 0 && n <= 18) {
    const char* p = text.data();
    uint64_t v = 0;
    size_t i = 0;
    for (; i < n % 8 && IsDigit(p[i]); ++i) v = v * 10 + static_cast<uint64_t>(p[i] - '0');
    if (i == n % 8) {
      for (; i < n; i += 8) {
        const uint64_t w = EightBytes(p + i);
        if (!EightDigits(w)) break;
        v = v * 100000000 + EightDigitsValue(w);
      }
    }
    constexpr auto kMax = static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    if (i == n) return v <= kMax ? static_cast<int32_t>(v) : 0;
  }
  int32_t v = 0;
  return ParseInteger(text, v) ? v : 0;
}

int64_t StrToInt64Z(std::string_view text, bool* ok) {
  const std::string_view t = TrimView(text);
  int64_t v = 0;
  const bool good = t.empty() || ParseInteger(t, v);
  if (ok != nullptr) *ok = good;
  return good ? v : 0;
}

double StrToFloatZ(std::string_view s) {
  size_t i = 0;
  const size_t n = s.size();
  while (i < n && s[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  const size_t start = i;
  size_t digits = 0;
  while (i < n && IsDigit(s[i])) ++i, ++digits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return 0.0;
  if (i < n && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    if (i < n && (s[i] == '-' || s[i] == '+')) ++i;
    size_t expDigits = 0;
    while (i < n && IsDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return 0.0;
  }
  if (i != n) return 0.0;
  // from_chars takes no leading "+", so the sign is applied here.
  double value = 0.0;
  const auto r = std::from_chars(s.data() + start, s.data() + n, value);
  if (r.ec != std::errc() || r.ptr != s.data() + n || !std::isfinite(value)) return 0.0;
  return negative ? -value : value;
}

int32_t BinStrToInt(std::string_view text) {
  uint32_t v = 0;
  for (char c : text) v = (v << 1) | (c == '1' ? 1u : 0u);
  return static_cast<int32_t>(v);
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace zelq
