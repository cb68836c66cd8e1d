/*
 * Puts together the pop-up menu captions for copying or listing group names, as code page 932
 * text. The tag picks the opening words and the aggregation kind the rest; a kind without wording
 * of its own gets an empty string, whatever the tag.
 */
#include "screens/racelist/dlog_sum_popup_rules.h"

#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_sum_kinds.h"

namespace zelq {
namespace {

const char8_t* TagHead(int tag) {
  switch (tag) {
    case kTitlesUpToCursor:
      return u8"カーソル以上の";
    case kTitlesFromCursor:
      return u8"カーソル以下の";
    // Tag 0 and any number outside the enum read as all groups.
    default: return u8"全ての";
  }
}

}  // namespace

std::string SumTitleCopyCaption(int kind, int tag) {
  const char8_t* name = nullptr;
  switch (kind) {
    case kSumKindJockey: name = u8"騎手"; break;
    case kSumKindTrainer: name = u8"調教師"; break;
    case kSumKindHorse: name = u8"馬"; break;
    case kSumKindOwner: name = u8"馬主"; break;
    case kSumKindBreeder: name = u8"生産者"; break;
    case kSumKindSire: name = u8"父"; break;
    case kSumKindDamSire: name = u8"母父"; break;
    case kSumKindMarket: name = u8"取引市場名"; break;
    default: return {};
  }
  // The jockey kind with tag 1 gives カーソル以上の騎手名をクリップボードにコピー.
  return detail::SjisFromU8(TagHead(tag)) + detail::SjisFromU8(name) + SJ(u8"名をクリップボードにコピー");
}

std::string SumTitleListCaption(int kind, int tag) {
  const char8_t* tail = nullptr;
  switch (kind) {
    case kSumKindJockey: tail = u8"騎手を騎手一覧画面で一覧"; break;
    case kSumKindTrainer: tail = u8"調教師を調教師一覧画面で一覧"; break;
    case kSumKindHorse: tail = u8"馬を馬データ検索で一覧"; break;
    default: return {};
  }
  return detail::SjisFromU8(TagHead(tag)) + detail::SjisFromU8(tail);
}

}  // namespace zelq
