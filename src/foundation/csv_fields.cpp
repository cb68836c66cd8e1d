/*
 * Splits lines into fields with three scans and quotes texts for output. A comma line without a
 * half-width blank goes through the comma-text scan; other comma lines and all tab lines are read
 * field by field, through a 1-based position that one step hands to the next. Import lines have
 * their own scan, which settles the separator before it reads a field. That scan and the
 * comma-text one count from 0 and share the reader of quoted fields.
 */
#include "foundation/csv_fields.h"

#include <algorithm>

#include "foundation/cp932.h"
#include "foundation/shared_state.h"

namespace zelq {
namespace {

// The quoted field whose opening quote is at 0-based `i`; `i` ends just past
// the closing quote, or at the end of the line when there is none.
std::string TakeQuoted(std::string_view line, size_t& i) {
  // For "a""b",c the first pass appends a and one quote, the second appends b and returns with `i`
  // at 6, the comma.
  std::string field;
  ++i;
  while (i < line.size()) {
    const size_t quote = line.find('"', i);  // a trail byte is never 0x22
    if (quote == std::string_view::npos) break;
    field.append(line.substr(i, quote - i));
    i = quote + 1;
    if (i < line.size() && line[i] == '"') {
      field.push_back('"');
      ++i;
      continue;
    }
    return field;
  }
  field.append(line.substr(i < line.size() ? i : line.size()));
  i = line.size();
  return field;
}

}  // namespace

void SplitCommaText(std::string_view line, std::vector<std::string>& fields) {
  line = line.substr(0, line.find('\0'));  // the comma text ends at a NUL
  auto isSpace = [&](size_t k) { return ByteAt(line, k) >= 1 && ByteAt(line, k) <= ' '; };
  const size_t n = line.size();
  size_t i = 0;
  while (i < n && isSpace(i)) ++i;
  while (i < n) {
    if (line[i] == '"') {
      fields.push_back(TakeQuoted(line, i));
    } else {
      // An unquoted item ends at a blank as well as at a comma, so a b,c gives three items.
      const size_t start = i;
      while (i < n && ByteAt(line, i) > ' ' && line[i] != ',') i += SjisCharLen(line, i);
      fields.emplace_back(line.substr(start, i - start));
    }
    while (i < n && isSpace(i)) ++i;
    if (i < n && line[i] == ',') {
      // The outer loop stops at the end of the line, so the empty field after a final comma has to
      // be added here: "a," gives two fields.
      if (i + 1 == n) fields.emplace_back();
      do ++i;
      while (i < n && isSpace(i));
    }
  }
}

namespace {

// Doubling and wrapping are decided in one pass: a"b,c becomes "a""b,c", while a text with none of
// these bytes comes back unchanged.
std::string QuoteCsv(std::string_view text, bool quoteBlank) {
  std::string out;
  out.reserve(text.size() + 2);
  bool wrap = false;
  for (char c : text) {  // trail bytes are never 0x20, 0x22 or 0x2C
    if (c == '"') {
      out.push_back('"');
      wrap = true;
    } else if (c == ',' || (c == ' ' && quoteBlank)) {
      wrap = true;
    }
    out.push_back(c);
  }
  return wrap ? '"' + out + '"' : out;
}

}  // namespace

void ScanCsvField(std::string_view line, size_t& pos, std::string& field, char separator) {
  field.clear();
  if (pos == 0) pos = 1;
  size_t start = pos;
  const char first = SkipBlanks(line, start, separator);
  if (start > line.size()) return;  // nothing but blanks left
  if (first != '"') {
    field = ScanField(line, pos, separator);
    return;
  }
  // `start` is the 1-based position of the opening quote; taken as a 0-based index it is the byte
  // after that quote.
  for (size_t i = start; i < line.size();) {
    const char c = line[i];
    if (c == '"') {
      if (i + 1 < line.size() && line[i + 1] == '"') {
        field.push_back('"');
        i += 2;
        continue;
      }
      // One step turns the index 1-based, the other passes the quote: in "ab",c the closing quote
      // has index 3 and `pos` becomes 5, the comma.
      pos = i + 2;
      return;
    }
    if (c == '\0' || c == '\r' || c == '\n') {
      pos = i + 2;
      return;
    }
    const size_t len = SjisCharLen(line, i);
    field.append(line.substr(i, len));
    i += len;
  }
  pos = line.size() + 1;
}

int SplitCsvLine(std::string_view line, std::vector<std::string>& fields, bool tab) {
  fields.clear();
  const char separator = tab ? '\t' : kFieldSeparator;
  if (!tab && line.find(' ') == std::string_view::npos) {
    SplitCommaText(line, fields);
    return static_cast<int>(fields.size());
  }
  size_t pos = 0;
  std::string field;
  do {
    // Moves from 0 to the first byte, and later past the separator on which the previous round
    // stopped. A final separator still passes the loop test, so one more round adds the empty last
    // field.
    ++pos;
    ScanCsvField(line, pos, field, separator);
    fields.push_back(field);
    if (SkipBlanks(line, pos, separator) != separator) break;
  } while (pos <= line.size());
  return static_cast<int>(fields.size());
}

int SplitImportLine(std::string_view line, std::vector<std::string>& fields, size_t maxFields) {
  fields.clear();
  // The length 3 is needed because the set begins with a NUL, which would otherwise end it at
  // once.
  line = line.substr(0, line.find_first_of(std::string_view("\0\r\n", 3)));
  // The separator: the first tab or comma outside a quoted first field.
  size_t first = 0;
  while (first < line.size() && BlankLen(line, first, '\t') > 0) ++first;
  // Only the move of `first` matters here: a comma inside a quoted first field must not be taken
  // for the separator of a tab-separated line.
  if (first < line.size() && line[first] == '"') TakeQuoted(line, first);
  const size_t cut = line.find_first_of(std::string_view(",\t", 2), first);
  const char separator =
      cut != std::string_view::npos && line[cut] == '\t' ? '\t' : kFieldSeparator;
  size_t i = 0;
  while (fields.size() < maxFields) {
    while (i < line.size()) {
      const size_t blank = BlankLen(line, i, separator);
      if (blank == 0) break;
      i += blank;
    }
    if (i < line.size() && line[i] == '"') {
      fields.push_back(TakeQuoted(line, i));
      i = std::min(line.find(separator, i), line.size());  // what follows the quote is no field's
    } else {
      const size_t start = i;
      // Blanks move `i` but not `kept`, so those inside a field stay and those before the
      // separator are cut off.
      size_t kept = i;  // the end of the last character that is not a blank
      while (i < line.size() && line[i] != separator) {
        const size_t blank = BlankLen(line, i, separator);
        i += blank > 0 ? blank : SjisCharLen(line, i);
        if (blank == 0) kept = i;
      }
      fields.emplace_back(line.substr(start, kept - start));
    }
    // Tested before the step past the separator: "a" ends here with one field, while "a," goes
    // round again and gets an empty second one.
    if (i >= line.size()) break;
    ++i;  // past the separator: a field follows, empty at the very end
  }
  return static_cast<int>(fields.size());
}

std::string QuoteStr(std::string_view text) {
  if (text.empty()) return {};
  return '"' + std::string(text) + '"';
}

std::string UnquoteStr(std::string_view text) {
  if (text.size() > 1 && text.front() == '"' && text.back() == '"') {
    return std::string(text.substr(1, text.size() - 2));
  }
  return std::string(text);
}

// Works in place, since `out` never overtakes `i`. Pairs are taken from the left, so three quotes
// in a row become two.
void UnescapeCsvQuotes(std::string& text) {
  size_t out = 0;
  for (size_t i = 0; i < text.size(); ++i, ++out) {
    text[out] = text[i];
    if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') ++i;
  }
  text.resize(out);
}

std::string QuoteCsvField(std::string_view text) {
  return QuoteCsv(text, Shared().TextOut.EnvFlag.IsOn(16));
}

std::string QuoteCsvFieldBlank(std::string_view text) { return QuoteCsv(text, true); }

std::string JoinCsvFields(const std::vector<std::string>& fields, std::string_view separator) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i != 0) line += separator;
    line += fields[i];
  }
  return line;
}

}  // namespace zelq
