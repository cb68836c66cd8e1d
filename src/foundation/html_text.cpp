/*
 * Reduces HTML to plain text or CSV in a single byte walk and reads the value of a named input
 * field. HtmlWalk collects the text between tags in a cell and writes it out when a tag starts or
 * the input ends; a flag switches the separators, quoting and row marks. HtmlInputValue works
 * separately, searching an upper-cased copy and taking the value from the original.
 */
#include "foundation/html_text.h"

#include "foundation/csv_fields.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

// One walk for both forms: `csv` quotes cells and writes the markers.
std::string HtmlWalk(std::string_view html, bool csv) {
  std::string out, cell;
  auto flush = [&](const char* after) {
    // The trimmed view points into the cell, so it has to be written out before the cell is
    // cleared.
    const std::string_view t = TrimView(cell);
    if (!t.empty()) {
      out += csv ? QuoteCsvField(t) : std::string(t);
      out += after;
    }
    cell.clear();
  };
  bool inTag = false;
  size_t i = 0;
  while (i < html.size()) {
    // A comment does not end the cell, so "a<!--x-->b" gives "ab". One without an end swallows the
    // rest of the input.
    if (!inTag && html.compare(i, 4, "<!--") == 0) {
      const size_t end = html.find("-->", i + 4);
      i = end == std::string_view::npos ? html.size() : end + 3;
      continue;
    }
    const char c = html[i];
    if (inTag) {
      if (c == '>') inTag = false;
      ++i;
      continue;
    }
    if (c == '<') {
      // The cell goes out before any row or table mark: "<TD>A</TD><TD>5</TD></TR>" gives "A 5 "
      // and then CR LF.
      flush(csv ? "," : " ");
      if (StartsWithCI(html.substr(i), "</TR>")) {
        out += csv ? "%CR," : "\r\n";
        i += 5;
        continue;
      }
      // Only the bare tag matches; a table tag with attributes is skipped like other tags and
      // leaves no mark.
      if (csv && StartsWithCI(html.substr(i), "<TABLE>")) {
        out += "%TB,";
        i += 7;
        continue;
      }
      inTag = true;
      ++i;
      continue;
    }
    // Line breaks and tabs in the source are dropped, not turned into blanks. The cast keeps
    // double-byte characters, whose bytes could be negative as plain char.
    if (static_cast<unsigned char>(c) >= 0x20) cell += c;
    ++i;
  }
  flush(",");
  return out;
}

}  // namespace

std::string HtmlToText(std::string_view html) {
  if (TrimView(html).empty()) return {};
  return HtmlWalk(html, false);
}

std::string HtmlTableToCsv(std::string_view html) {
  if (TrimView(html).empty()) return {};
  return HtmlWalk(html, true);
}

std::string HtmlInputValue(std::string_view html, std::string_view name) {
  if (TrimView(html).empty() || TrimView(name).empty()) return {};
  const std::string want = UpperCaseSjis(name);
  // Offsets found in this copy are applied to the original, which relies on upper-casing to leave
  // the length and positions unchanged.
  const std::string upper = UpperCaseSjis(html);
  size_t at = 0;
  while ((at = upper.find("<INPUT", at)) != std::string::npos) {
    size_t end = upper.find('>', at);
    if (end == std::string::npos) end = upper.size();
    const std::string_view tag = html.substr(at, end - at);
    const std::string_view tagUpper = std::string_view(upper).substr(at, end - at);
    at = end;
    size_t p = tagUpper.find("NAME=");
    if (p == std::string_view::npos) continue;
    p += 5;
    if (p < tagUpper.size() && tagUpper[p] == '"') ++p;
    if (tagUpper.compare(p, want.size(), want) != 0) continue;
    p += want.size();
    // The name must end here: "NAME=AB" is no field "A".
    if (p < tagUpper.size() && tagUpper[p] != ' ' && tagUpper[p] != '"' && tagUpper[p] != '>') {
      continue;
    }
    size_t v = tagUpper.find("VALUE=");
    if (v == std::string_view::npos) continue;
    v += 6;
    if (v < tag.size() && tag[v] == '"') ++v;
    std::string value;
    // The value ends at a quote, at ">" or at a byte below "!", which includes a blank. The
    // original tag is read here, so letter case is kept.
    while (v < tag.size() && tag[v] != '"' && tag[v] != '>' &&
           static_cast<unsigned char>(tag[v]) >= '!') {
      value += tag[v++];
    }
    // An empty value does not end the search; a later tag with the same name can still supply one.
    if (!value.empty()) return value;
  }
  return {};
}

}  // namespace zelq
