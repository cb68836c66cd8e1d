/*
 * Makes code page 932 texts ready for display: bars become full-width, and data kind numbers
 * become labels, with a fallback label for unlisted kinds.
 */
#include "foundation/form_texts.h"

#include "foundation/sjis_literal.h"
#include "foundation/text_replace.h"

namespace zelq {

std::string EscapeBarChar(std::string_view text) { return ReplacedAll(text, "|", SJ(u8"｜")); }

std::string MiningDataKindText(int kind) {
  switch (kind) {
    case 1: return SJ(u8"前日値(出馬表発表時)");
    case 2: return SJ(u8"当日値(天候馬場発表時)");
    case 3: return SJ(u8"レース直前値(馬体重発表時)");
    case 4:
    case 7: return SJ(u8"レース直前値(成績確定)");
    default: return SJ(u8"データ区分不明");
  }
}

}  // namespace zelq
