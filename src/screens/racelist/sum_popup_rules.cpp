/*
 * Builds the captions of the popup items that copy names or open a list for a summary kind. Each
 * caption joins a head chosen by the tag with a text chosen by the kind, converted to Shift-JIS.
 */
#include "screens/racelist/sum_popup_rules.h"

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// Tags other than 1 (cursor row and above) and 2 (cursor row and below) mean all rows.
const char8_t* TagHead(int tag) {
  switch (tag) {
    case 1: return u8"カーソル以上の";
    case 2: return u8"カーソル以下の";
    default: return u8"全ての";
  }
}

}  // namespace

std::string SumTitleCopyCaption(int kind, int tag) {
  const char8_t* name = nullptr;
  switch (kind) {
    case 1: name = u8"騎手"; break;
    case 2: name = u8"調教師"; break;
    case 3: name = u8"馬"; break;
    case 22: name = u8"馬主"; break;
    case 23: name = u8"生産者"; break;
    case 24: name = u8"父"; break;
    case 25: name = u8"母父"; break;
    case 78: name = u8"取引市場名"; break;
    // An empty caption tells the caller that this kind has no names to copy.
    default: return {};
  }
  return detail::SjisFromU8(TagHead(tag)) + detail::SjisFromU8(name) + SJ(u8"名をクリップボードにコピー");
}

// Covers kinds 1 to 3 only; the others get an empty caption.
std::string SumTitleListCaption(int kind, int tag) {
  const char8_t* tail = nullptr;
  switch (kind) {
    case 1: tail = u8"騎手を騎手一覧画面で一覧"; break;
    case 2: tail = u8"調教師を調教師一覧画面で一覧"; break;
    case 3: tail = u8"馬を馬データ検索で一覧"; break;
    default: return {};
  }
  return detail::SjisFromU8(TagHead(tag)) + detail::SjisFromU8(tail);
}

}  // namespace zelq
