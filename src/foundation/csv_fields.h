#pragma once
// CSV fields: reading comma- and tab-separated lines (the system's own lists
// and outputs, other programs' files, bet tickets) and quoting texts for CSV
// output.
//
// Reading: a field may be quoted with double quotes; inside, a doubled quote
// stands for one quote and separators are plain text. Blanks around a field
// are dropped. A separator at the very end of a line adds a final empty
// field. A quoted field that runs to the end of the line without its closing
// quote is everything after the opening quote. An empty comma-separated line
// has no fields; an empty tab-separated line has one empty field.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/text_scan.h"

namespace zelq {

// Reads one field starting at the 1-based `pos` into `field`. A quoted field
// leaves `pos` just past its closing quote (or past a NUL, CR or LF that ends
// it, or at the end of the line); an unquoted one leaves it on the separator.
void ScanCsvField(std::string_view line, size_t& pos, std::string& field,
                  char separator = kFieldSeparator);

// Fills `fields` with the fields of a comma- or (with `tab`) tab-separated
// line and returns their number.
int SplitCsvLine(std::string_view line, std::vector<std::string>& fields, bool tab = false);

// The fields an import reads of a line (comments, race marks, work data):
// no import looks past its fifth field.
inline constexpr size_t kImportLineFields = 6;

// Fills `fields` with at most `maxFields` leading fields of a line of an
// import file and returns their number. The separator is the byte that ends
// the first field, a tab or a comma; only it separates, so a comma-separated
// line keeps the tabs of its texts and a tab-separated one its commas.
// Quotes and the blanks around a field are read as SplitCsvLine reads them.
// The fields after `maxFields` are not read, so a line of millions of them
// costs no more than the scan of its first ones.
int SplitImportLine(std::string_view line, std::vector<std::string>& fields,
                    size_t maxFields = kImportLineFields);

// Splits a line the way a string list's comma text reads it: bytes up to
// 0x20 separate like commas (runs of them around a comma count as one), an
// item with blanks stands in double quotes.
void SplitCommaText(std::string_view line, std::vector<std::string>& fields);

// The text between double quotes; an empty text stays empty. No doubling.
std::string QuoteStr(std::string_view text);
// The text without one pair of surrounding double quotes, when it is longer
// than one byte and begins and ends with one.
std::string UnquoteStr(std::string_view text);
// Makes every doubled double quote single.
void UnescapeCsvQuotes(std::string& text);

// A text as a CSV output field: every double quote doubled, and the whole
// wrapped in double quotes when the text holds a comma or a double quote, or
// a half-width blank while character 16 of the EnvFlag setting is "1".
// REQUIRES: the shared state (Shared()) is set.
std::string QuoteCsvField(std::string_view text);
// The same, always wrapping a text that holds a half-width blank.
std::string QuoteCsvFieldBlank(std::string_view text);

// The fields joined into one output line, `separator` between them (no
// quoting, no line break).
std::string JoinCsvFields(const std::vector<std::string>& fields, std::string_view separator);

}  // namespace zelq
