/*
 * Turns CSV lines into ten-digit WIN5 rows, two digits per leg. The first line decides for the
 * whole batch in which columns the legs stand. The fields at those columns are then checked and
 * formatted line by line, and a row is kept only when five horses came out. A header line needs no
 * special skipping, because its "目1" style fields are not numbers and so yield no row.
 */
#include "bets/w5_csv_rows.h"

#include <array>

#include "bets/w5_data.h"
#include "foundation/csv_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"

namespace zelq {
namespace {

// A whole field of digits 1 to 18; 0 otherwise.
int CsvHorse(std::string_view field) {
  const std::string_view t = TrimView(field);
  if (t.empty() || t.size() > 2) return 0;
  int n = 0;
  for (const char c : t) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n >= 1 && n <= 18 ? n : 0;
}

// The legs' columns named by a header line, or false.
bool HeaderColumns(std::string_view line, std::array<size_t, kW5Legs>& columns) {
  const std::string half = ZenkakuToHankaku(line);
  const std::string me = SJ(u8"目");
  for (int leg = 1; leg <= kW5Legs; ++leg) {
    if (half.find(me + std::to_string(leg)) == std::string::npos) return false;
  }
  std::vector<std::string> fields;
  SplitCommaText(half, fields);  // appends
  std::array<bool, kW5Legs> found{};
  for (size_t f = 0; f < fields.size(); ++f) {
    const std::string& t = fields[f];
    if (t.size() < me.size() + 1 || t.compare(0, me.size(), me) != 0) continue;
    const char d = t[me.size()];
    if (d < '1' || d > '5') continue;
    const size_t leg = static_cast<size_t>(d - '1');
    // The first column that names a leg wins; a repeated name further right is ignored.
    if (found[leg]) continue;
    found[leg] = true;
    columns[leg] = f;
  }
  for (const bool f : found) {
    if (!f) return false;
  }
  return true;
}

}  // namespace

bool ParseW5CsvCombinations(const std::vector<std::string>& lines, std::vector<std::string>& rows) {
  std::array<size_t, kW5Legs> columns = {0, 1, 2, 3, 4};
  // A failed header search may already have written some columns, so the default order is set
  // again.
  if (!lines.empty() && !HeaderColumns(lines.front(), columns)) columns = {0, 1, 2, 3, 4};
  bool added = false;
  std::vector<std::string> fields;
  for (const std::string& line : lines) {
    const std::string_view t = TrimView(line);
    if (t.empty() || t.front() == ';') continue;
    fields.clear();
    SplitCommaText(line, fields);
    if (fields.size() < static_cast<size_t>(kW5Legs)) continue;
    std::string row;
    for (const size_t c : columns) {
      const int h = c < fields.size() ? CsvHorse(fields[c]) : 0;
      if (h == 0) break;
      row += StrFormat("%2.2d", h);
    }
    // Five two-digit horses make ten characters; a break above leaves fewer, such as "0307" when
    // the third field is invalid.
    if (row.size() != 10) continue;
    rows.push_back(std::move(row));
    added = true;
  }
  return added;
}

}  // namespace zelq
