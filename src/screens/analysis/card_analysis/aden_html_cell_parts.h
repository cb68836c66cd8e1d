#pragma once
// The small pieces the card analysis's HTML item cells share.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/html_pieces.h"
#include "foundation/sjis_literal.h"

namespace zelq {

inline std::string AdenHtmlBlank() { return SJ(u8"　"); }
// "<TD>　</TD>": an item without a value still writes its cell.
inline std::string AdenHtmlEmpty() { return "<TD>" + AdenHtmlBlank() + "</TD>"; }
inline std::string AdenHtmlOrBlank(std::string_view text) {
  return TrimBlanks(text).empty() ? AdenHtmlBlank() : std::string(text);
}
// A cell opened by one of the ready-made tags.
inline std::string AdenHtmlTagged(const std::string& open, std::string_view text) {
  return open + HtmlEscape(text) + "</TD>";
}
// Ranks 1 to 3 on yellow, aqua and lime.
inline std::string_view AdenHtmlRank(int rank) {
  return Top3HtmlColor(static_cast<std::uint8_t>(std::clamp(rank, 0, 255)), "");
}

}  // namespace zelq
