// The rules of the three duplicate families (which of L and E goes), their
// menu captions and questions.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_scan.h"
#include "foundation/text_trim.h"
#include "screens/racelist/dlog_row_thinning.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {


// "最先着" and its kin: the better (smaller, not 0) value stays, E on a tie.
ThinLoser KeepSmallest(int l, int e) {
  if (e != 0 && e <= l) return ThinLoser::kLower;
  // Here E is 0 or larger than L. L 3 against E 0 or 5 drops E; an L of 0 goes whatever E holds,
  // so two missing values drop L as well.
  return l != 0 ? ThinLoser::kEarlier : ThinLoser::kLower;
}
// "最低着順" and its kin: the larger value stays, L on a tie; E without one goes.
ThinLoser KeepLargest(int l, int e) {
  if (e == 0) return ThinLoser::kEarlier;
  // L 5 against E 8 drops L, an equal pair gives the same answer, and only a strictly larger L
  // drops E.
  return e >= l ? ThinLoser::kLower : ThinLoser::kEarlier;
}
// Compared as a number, because as text "10" would come before "9".
int ThinHorseNumber(const OS_UD& r) { return StrToIntZ(r.OSUmaban.view()); }

// Indexed by the tag itself, like kSameHorseCaptions below: both tables must stay in tag order,
// and the 0 to 12 bounds in SameHorseCaption and SameHorseQuestion must move with their length.
const char8_t* const kSameHorseTexts[] = {
    u8"最新",
    u8"最古",
    u8"最高人気(同一の場合は最新)",
    u8"最低人気(同一の場合は最新)",
    u8"最高指数順位(同一の場合は最新)",
    u8"最低指数順位(同一の場合は最新)",
    u8"最大指数値(同一の場合は最新)",
    u8"最小指数値(同一の場合は最新)",
    u8"最大ワーク1値(整数/同一の場合は最新)",
    u8"最小ワーク1値(0を除く整数/同一の場合は最新)",
    u8"最小ワーク1値(整数/同一の場合は最新)",
    u8"最高確定着順(同一の場合は最新)",
    u8"最低確定着順(同一の場合は最新)",
};
const char8_t* const kSameHorseCaptions[] = {
    u8"最新データを残す",
    u8"最古データを残す",
    u8"最高人気(同一の場合には最新)のデータを残す",
    u8"最低人気(同一の場合には最新)のデータを残す",
    u8"最高指数順位(同一の場合には最新)のデータを残す",
    u8"最低指数順位(同一の場合には最新)のデータを残す",
    u8"最大指数値(同一の場合には最新)のデータを残す",
    u8"最小指数値(同一の場合には最新)のデータを残す",
    u8"最大ワーク１値(整数/同一の場合には最新)のデータを残す",
    u8"最小ワーク１値(0を除く整数/同一の場合には最新)のデータを残す",
    u8"最小ワーク１値(整数/同一の場合には最新)のデータを残す",
    u8"最高確定着順(同一の場合には最新)のデータを残す",
    u8"最低確定着順(同一の場合には最新)のデータを残す",
};

struct RaceRuleText {
  int rule;
  const char8_t* caption;
  const char8_t* question;  // nullptr: built from the mark set
};
// Looked up by rule number, not by position, because the numbers jump from 5 to 12. The mark rules
// and 99 have no row; the two text functions build their wording themselves.
constexpr RaceRuleText kSameRaceTexts[] = {
    {0, u8"最先着馬を残す", u8"最先着"},
    {1, u8"最低着順馬を残す", u8"最低着順"},
    {2, u8"最上位人気馬を残す", u8"最上位人気"},
    {3, u8"最下位人気馬を残す", u8"最下位人気"},
    {4, u8"最も内枠の馬を残す", u8"最も内枠の"},
    {5, u8"最も外枠の馬を残す", u8"最も外枠の"},
    {12, u8"外部指数が最高順位の馬を残す", u8"外部指数順位が最上位の"},
};

const char8_t* const kSameZenTexts[] = {u8"最先着馬", u8"最低着順馬", u8"最高人気馬", u8"最低人気馬"};
const char8_t* const kSameZenCaptions[] = {u8"前走最先着馬を残す", u8"前走最低着順馬を残す",
                                           u8"前走最高人気馬を残す", u8"前走最低人気馬を残す"};

}  // namespace

// The newest rule always drops L, and the rules that compare values drop L on equal nonzero values
// too, which is how the captions' "the newest if equal" comes about. workL and workE matter to the
// three work 1 rules only; an unknown tag gives kNone.
ThinLoser SameHorseLoser(int tag, const OS_UD& l, const OS_UD& e, int64_t workL, int64_t workE) {
  switch (tag) {
    case kKeepNewest: return ThinLoser::kLower;
    case kKeepOldest: return ThinLoser::kEarlier;
    case kKeepTopNinki:
      // An E of 0 goes whatever L holds: L 12 against E 0 drops E, while 3 against 3 drops L.
      return l.OSNinki < e.OSNinki || e.OSNinki == 0 ? ThinLoser::kEarlier : ThinLoser::kLower;
    case kKeepLowNinki:
      // The reverse of the rule above: an E of 0 counts as the lowest popularity and stays, so L
      // 12 against E 0 drops L.
      return e.OSNinki == 0 || l.OSNinki <= e.OSNinki ? ThinLoser::kLower : ThinLoser::kEarlier;
    case kKeepTopIndexRank: return l.OSIndexRank < e.OSIndexRank ? ThinLoser::kEarlier : ThinLoser::kLower;
    case kKeepLowIndexRank: return l.OSIndexRank <= e.OSIndexRank ? ThinLoser::kLower : ThinLoser::kEarlier;
    case kKeepMaxIndex: return l.OSIndexValue <= e.OSIndexValue ? ThinLoser::kLower : ThinLoser::kEarlier;
    case kKeepMinIndex: return l.OSIndexValue >= e.OSIndexValue ? ThinLoser::kLower : ThinLoser::kEarlier;
    case kKeepMaxWork1: return workE >= workL ? ThinLoser::kLower : ThinLoser::kEarlier;
    case kKeepMinWork1NotZero: return workE <= workL || workL == 0 ? ThinLoser::kLower : ThinLoser::kEarlier;
    case kKeepMinWork1: return workE <= workL ? ThinLoser::kLower : ThinLoser::kEarlier;
    case kKeepTopKakutei:
      return l.OSKakutei < e.OSKakutei || e.OSKakutei == 0 ? ThinLoser::kEarlier : ThinLoser::kLower;
    case kKeepLowKakutei:
      return e.OSKakutei == 0 || l.OSKakutei <= e.OSKakutei ? ThinLoser::kLower : ThinLoser::kEarlier;
    default: return ThinLoser::kNone;
  }
}

ThinLoser SameRaceLoser(int rule, const OS_UD& l, const OS_UD& e) {
  switch (rule) {
    case kKeepFirstHome: return KeepSmallest(l.OSNyusen, e.OSNyusen);
    case kKeepLastHome: return KeepLargest(l.OSNyusen, e.OSNyusen);
    case kKeepTopNinkiHorse: return KeepSmallest(l.OSNinki, e.OSNinki);
    case kKeepLowNinkiHorse: return KeepLargest(l.OSNinki, e.OSNinki);
    case kKeepInnermost: {
      const int nl = ThinHorseNumber(l), ne = ThinHorseNumber(e);
      // The horse number decides, not a frame number. L 7 against E 3 drops L; L 3 against E 7, or
      // two equal numbers, drops E. An E that reads 0 stays, here and in the outermost rule.
      return ne == 0 || ne < nl ? ThinLoser::kLower : ThinLoser::kEarlier;
    }
    case kKeepOutermost: {
      const int nl = ThinHorseNumber(l), ne = ThinHorseNumber(e);
      return ne != 0 && ne <= nl ? ThinLoser::kEarlier : ThinLoser::kLower;
    }
    case kKeepTopIndexRankHorse: return KeepSmallest(l.OSIndexRank, e.OSIndexRank);
    case kKeepOneHorseNumber:
      // Two different horses of one race are no duplicates, so the pair is then left alone.
      return ThinHorseNumber(e) == ThinHorseNumber(l) ? ThinLoser::kLower : ThinLoser::kNone;
    default:
      if (rule >= kKeepMark1 && rule <= kKeepMark8) {
        const int set = rule - kKeepMark1 + 1;
        // The keys compare as text, which works because MarkRuleKey pads the index to three
        // digits: index 9 ("009") sorts before 10 ("010"). Identical keys drop L.
        return MarkRuleKey(l, set) < MarkRuleKey(e, set) ? ThinLoser::kEarlier : ThinLoser::kLower;
      }
      return ThinLoser::kNone;
  }
}

// Judged on zl and ze, while the answer still names L or E. The local `smallest` differs from
// KeepSmallest on a tie only: 2 against 2 drops E here and L there.
ThinLoser SameZenRaceLoser(int tag, const OS_UD& zl, const OS_UD& ze) {
  // Strict here: on equal values L stays.
  auto smallest = [](int l, int e) {
    if (e != 0 && e < l) return ThinLoser::kLower;
    return l != 0 ? ThinLoser::kEarlier : ThinLoser::kLower;
  };
  switch (tag) {
    case kKeepZenFirstHome: return smallest(zl.OSNyusen, ze.OSNyusen);
    case kKeepZenLastHome: return KeepLargest(zl.OSNyusen, ze.OSNyusen);
    case kKeepZenTopNinki: return smallest(zl.OSNinki, ze.OSNinki);
    case kKeepZenLowNinki: return KeepLargest(zl.OSNinki, ze.OSNinki);
    default: return ThinLoser::kNone;
  }
}

std::string MarkRuleKey(const OS_UD& row, int n) {
  // n counts from 1; a 0 would wrap round to a huge index.
  const std::string_view mark = row.OSUmaMark[static_cast<size_t>(n - 1)].view();
  // The mark's own text follows the index, so different marks that share an index still get a
  // fixed order.
  return StrFormat("%3.3d", UmaMarkIndex(mark, n)) + std::string(mark);
}

bool WorkRuleValue(std::string_view text, int64_t* value) {
  const std::string_view t = TrimView(text);
  // A sign, a letter or a double-byte character in front makes the text no number, and *value is
  // then left untouched. "12.7" passes and counts as 12.
  if (t.empty() || t.front() < '0' || t.front() > '9') return false;
  // A long run of digits saturates rather than wrapping.
  int64_t v = 0;
  for (const char ch : LeadingDigits(t)) {
    // Up to this bound v * 10 + 9 still fits. Once v is INT64_MAX it stays above the bound, so
    // further digits leave it there.
    v = v > (INT64_MAX - 9) / 10 ? INT64_MAX : v * 10 + (ch - '0');
  }
  *value = v;
  return true;
}

std::string SameHorseCaption(int tag) {
  return tag >= 0 && tag <= 12 ? detail::SjisFromU8(kSameHorseCaptions[tag]) : std::string();
}

std::string SameHorseQuestion(int tag) {
  if (tag < 0 || tag > 12) return {};
  return SJ(u8"同一馬の") + detail::SjisFromU8(kSameHorseTexts[tag]) + SJ(u8"のデータ以外のデータを削除しますか？");
}

std::string SameRaceCaption(int tag) {
  if (tag < 0 || tag >= 200) return {};
  // A menu tag is the rule plus 100 for the marked-only half: 112 is rule 12 on marked rows.
  const int rule = tag % 100;
  const bool marked = tag >= 100;
  std::string caption;
  if (rule >= kKeepMark1 && rule <= kKeepMark8) {
    caption = SJ(u8"馬印") + std::to_string(rule - 20);
    return caption;  // the mark items keep their caption in both halves
  }
  if (rule == 99) return marked ? SJ(u8"重複データの削除(１件は残す/マークのみ)") : SJ(u8"重複データの削除(１件は残す)");
  for (const RaceRuleText& t : kSameRaceTexts) {
    if (t.rule == rule) caption = detail::SjisFromU8(t.caption);
  }
  if (caption.empty()) return {};
  return marked ? caption + SJ(u8"(マークのみ)") : caption;
}

std::string SameRaceQuestion(int tag) {
  if (tag < 0 || tag >= 200) return {};
  const int rule = tag % 100;
  const std::string prefix = tag >= 100 ? SJ(u8"マークしたデータのみを対象として、") : std::string();
  if (rule == 99) return prefix + SJ(u8"重複") + SJ(u8"データを削除しますか？");
  std::string text;
  if (rule >= kKeepMark1 && rule <= kKeepMark8) {
    text = SJ(u8"馬印") + std::to_string(rule - 20) + " :" + MarkSymbolText(rule - 20) + SJ(u8"が最上位の");
  }
  for (const RaceRuleText& t : kSameRaceTexts) {
    if (t.rule == rule) text = detail::SjisFromU8(t.question);
  }
  if (text.empty()) return {};
  return prefix + SJ(u8"同一レースの") + text + SJ(u8"馬のデータ以外の") + SJ(u8"データを削除しますか？");
}

std::string SameZenRaceCaption(int tag) { return tag >= 0 && tag <= 3 ? detail::SjisFromU8(kSameZenCaptions[tag]) : std::string(); }

std::string SameZenRaceQuestion(int tag) {
  if (tag < 0 || tag > 3) return {};
  return SJ(u8"前走同一レースでの") + detail::SjisFromU8(kSameZenTexts[tag]) + SJ(u8"のデータ以外のデータを削除しますか？");
}

const std::vector<int>& SameHorseTags() {
  static const std::vector<int> tags = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  return tags;
}

// A rule added here also needs a row in kSameRaceTexts or a branch in SameRaceCaption and
// SameRaceQuestion, or both texts come back empty.
const std::vector<int>& SameRaceRules() {
  static const std::vector<int> rules = {0, 1, 2, 3, 4, 5, 21, 22, 23, 24, 25, 26, 27, 28, 12, 99};
  return rules;
}

}  // namespace zelq
