/*
 * Reads fields, digit runs and numbers from code page 932 text, handing a 1-based position from
 * one scanner to the next. Field and list scans skip leading blanks, then go by whole characters
 * to a stopping byte and leave the position on it. Stepping past that byte is left to the caller,
 * as NthField does between fields. Inside the functions offsets are 0-based, so `pos - 1` goes in
 * and `i + 1` comes out.
 */
#include "foundation/text_scan.h"

#include "foundation/cp932.h"
#include "foundation/number_parse.h"

namespace zelq {
namespace {

constexpr unsigned char kZenkakuBlank1 = 0x81;
constexpr unsigned char kZenkakuBlank2 = 0x40;

// Byte length of the blank that starts at 0-based `i`, or 0 when none does.
inline bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Reads from `pos` (already past the leading blanks) up to a byte for which
// `stop` is true; the result loses its trailing blanks.
template <typename Stop>
std::string ScanTo(std::string_view text, size_t& pos, char separator, Stop stop) {
  size_t i = pos - 1;
  const size_t start = i;
  size_t keptEnd = i;  // end of the last character that is not a blank
  // The stop test comes before the blank test, so a tab after some text ends a comma field: "a\tb"
  // gives "a". Going by whole characters keeps a trail byte 0x81 followed by "@" (0x40) from
  // passing for a full-width blank.
  while (i < text.size() && !stop(ByteAt(text, i))) {
    const size_t blank = BlankLen(text, i, separator);
    const size_t len = blank ? blank : SjisCharLen(text, i);
    i += len;
    // Blanks inside the text survive, since the next other character moves the mark past them.
    // With "ab  ,c" the mark stays at 2 while `i` runs on to 4, giving "ab" and position 5.
    if (!blank) keptEnd = i;
  }
  pos = i + 1;
  return std::string(text.substr(start, keptEnd - start));
}

}  // namespace

size_t BlankLen(std::string_view s, size_t i, char separator) {
  const unsigned char c = ByteAt(s, i);
  // As the separator, a tab must not be skipped, or the empty field in "a\t\tb" would vanish.
  if (c == ' ' || (c == '\t' && separator != '\t')) return 1;
  if (c == kZenkakuBlank1 && i + 1 < s.size() && ByteAt(s, i + 1) == kZenkakuBlank2) return 2;
  return 0;
}

char SkipBlanks(std::string_view text, size_t& pos, char separator) {
  if (pos == 0) pos = 1;
  while (pos <= text.size()) {
    const size_t blank = BlankLen(text, pos - 1, separator);
    if (blank == 0) return text[pos - 1];
    pos += blank;
  }
  return '\0';
}

int ScanInt(std::string_view text, size_t& pos) {
  SkipBlanks(text, pos);
  // No sign is read: "-5" gives 0 and leaves `pos` on the "-".
  return StrToIntZ(ScanDigits(text, pos));
}

std::string ScanDigits(std::string_view text, size_t& pos) {
  if (pos == 0) pos = 1;
  const size_t start = pos - 1;
  size_t i = start;
  while (i < text.size() && IsDigit(ByteAt(text, i))) ++i;
  pos = i + 1;
  // substr throws for a start beyond the size, so a position past the end is cut back and gives an
  // empty text.
  return std::string(text.substr(start < text.size() ? start : text.size(), i - start));
}

std::string ScanNonDigits(std::string_view text, size_t& pos) {
  if (pos == 0) pos = 1;
  const size_t start = pos - 1;
  size_t i = start;
  while (i < text.size() && !IsDigit(ByteAt(text, i))) i += SjisCharLen(text, i);
  pos = i + 1;
  return std::string(
      text.substr(start < text.size() ? start : text.size(), i > start ? i - start : 0));
}

std::string ScanField(std::string_view text, size_t& pos, char separator) {
  SkipBlanks(text, pos, separator);
  return ScanTo(text, pos, separator,
                [separator](unsigned char c) { return IsFieldStop(c, separator); });
}

std::string ScanListToken(std::string_view text, size_t& pos) {
  SkipBlanks(text, pos);
  return ScanTo(text, pos, kFieldSeparator, IsListStop);
}

std::string ScanUntilBlank(std::string_view text, size_t& pos) {
  SkipBlanks(text, pos);
  size_t i = pos - 1;
  const size_t start = i;
  while (i < text.size()) {
    const unsigned char c = ByteAt(text, i);
    if (c == '\0' || c == '\t' || c == '\r' || BlankLen(text, i, kFieldSeparator)) break;
    i += SjisCharLen(text, i);
  }
  pos = i + 1;
  return std::string(
      text.substr(start < text.size() ? start : text.size(), i > start ? i - start : 0));
}

std::string LeadingDigits(std::string_view text) {
  size_t pos = 1;
  SkipBlanks(text, pos);
  return ScanDigits(text, pos);
}

std::string ScanNumberText(std::string_view text) {
  size_t pos = 1;
  std::string out;
  char c = SkipBlanks(text, pos);
  if (c == '+' || c == '-') {
    if (c == '-') out.push_back('-');
    ++pos;
    c = SkipBlanks(text, pos);
  }
  bool point = false;
  // "- 1.5.2" gives "-1.5": the second point ends the number.
  for (size_t i = pos - 1; i < text.size(); ++i) {
    const unsigned char d = ByteAt(text, i);
    if (d == '.') {
      if (point) break;
      point = true;
    } else if (!IsDigit(d)) {
      break;
    }
    out.push_back(static_cast<char>(d));
  }
  if (out == "-" || out == ".") out.clear();
  return out;
}

std::string NthField(std::string_view text, int n) {
  if (n < 1 || text.empty()) return {};
  size_t pos = 1;
  for (int i = 1;; ++i) {
    std::string field = ScanField(text, pos);
    if (i == n) return field;
    // Tested before the step, so "a," still has an empty second field but no third.
    if (pos > text.size()) return {};
    ++pos;  // past the stopping byte
  }
}

}  // namespace zelq
