#pragma once
// Reducing HTML pages to text or CSV, and reading a form field of a page
// (the online-voting pages). Texts are code page 932; tags and the markers
// are ASCII, so a walk byte by byte never mistakes the second byte of a
// double-byte character for "<" or ">".

#include <string>
#include <string_view>

namespace zelq {

// The text of the page: comments skipped, control characters dropped, each
// non-empty cell (the text between tags, trimmed) followed by a blank, CR LF
// at every "</TR>", and a last cell after the final tag followed by ",".
std::string HtmlToText(std::string_view html);

// The same as CSV: every non-empty cell as a CSV field (QuoteCsvField)
// followed by ",", "%CR," at every "</TR>" and "%TB," at every "<TABLE>".
// The last cell is quoted like the others.
std::string HtmlTableToCsv(std::string_view html);

// The value of the first "<INPUT" tag whose NAME is exactly `name` (without
// ASCII case) and whose VALUE is not empty; empty when there is none.
std::string HtmlInputValue(std::string_view html, std::string_view name);

}  // namespace zelq
