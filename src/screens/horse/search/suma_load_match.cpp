/*
 * Decides whether one horse master record passes the load conditions. The constructor turns the
 * condition texts into matching keys; Match then runs the tests in turn on a record and returns at
 * the first that fails. Texts typed for names, owner, breeder and birthplace are compared as keys
 * made by MakeKanaMatchKey on both sides. The sale data and the check lists are looked up last,
 * for records that have passed the rest.
 */
#include "screens/horse/search/suma_load_match.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/horse_codes.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/kana_match.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "userdata/check_lists_names.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

namespace Um = jv::Um;

// Lengths of the matching keys and of the converted fields.
constexpr size_t kSumaKeyBytes = 40, kSumaPlaceKeyBytes = 24;
constexpr size_t kSumaNameField = 36, kSumaOwnerField = 64, kSumaBreederField = 70, kSumaPlaceField = 20;
// The part of a master record the filter sees (without CR LF).
constexpr size_t kSumaRecordBytes = 1575;

// Elements of the three-generation block (Ketto3Bamei).
constexpr int kSumaHorseName = -1;
// The parents of element n stand at 2n + 2 (sire) and 2n + 3 (dam): the dam at 1 has her sire at 4
// and her dam at 5, whose own sire is at 12.
constexpr int kSumaLoadSire = 0, kSumaLoadDam = 1, kSumaLoadDamSire = 4, kSumaLoadSecondDam = 5,
              kSumaLoadSireDamSire = 8, kSumaLoadSecondDamSire = 12;
// Stallions in three generations are the even elements 0, 2, .., 12 (i = 0..6),
// mares the odd ones; each side's i.
constexpr std::array<int, 4> kSumaSireSideStallions = {0, 1, 3, 4};
// These give elements 4, 10 and 12.
constexpr std::array<int, 3> kSumaDamSideStallions = {2, 5, 6};
constexpr std::array<int, 3> kSumaSireSideMares = {1, 3, 4};
// i = 0 is element 1, the dam herself, who counts to her own side; the others give elements 5, 11
// and 13.
constexpr std::array<int, 4> kSumaDamSideMares = {0, 2, 5, 6};

// Horse symbol codes of the filters 1, 2, 4 and 5 and of the two exclusions.
constexpr std::array<uint8_t, 9> kSumaForeignMarks = {6, 11, 16, 20, 22, 26, 27, 40, 41};
// A code may stand in several sets: 11, 22, 40 and 41 are both foreign and local.
constexpr std::array<uint8_t, 12> kSumaLocalMarks = {5, 9, 10, 11, 12, 21, 22, 23, 24, 25, 40, 41};
constexpr std::array<uint8_t, 13> kSumaSireMarks = {3, 7, 8, 9, 12, 17, 19, 20, 23, 25, 27, 40, 41};
constexpr std::array<uint8_t, 11> kSumaMarketMarks = {1, 2, 4, 7, 8, 10, 12, 18, 19, 24, 25};
constexpr std::array<uint8_t, 6> kSumaMaruchiMarks = {5, 9, 10, 11, 12, 40};
// Together with the set above these are exactly the twelve codes of kSumaLocalMarks, so the local
// filter with both exclusions on leaves no horse.
constexpr std::array<uint8_t, 6> kSumaKakuchiMarks = {21, 22, 23, 24, 25, 41};

template <size_t N>
bool SumaIn(const std::array<uint8_t, N>& set, int code) {
  // The bytes are compared as int, so a code outside 0..255 is not found instead of wrapping onto
  // a listed one.
  return std::find(set.begin(), set.end(), code) != set.end();
}

bool SumaSymbolPasses(int filter, int code, std::string_view record) {
  switch (filter) {
    case kSymbolForeign:
      return SumaIn(kSumaForeignMarks, code);
    case kSymbolLocal:
      return SumaIn(kSumaLocalMarks, code);
    case kSymbolBroughtIn:
      // The star mark alone is not enough: a horse with a foreign code is left to the foreign
      // filter.
      return !SumaIn(kSumaForeignMarks, code) && NeedsStarMark(record);
    case kSymbolSire:
      return SumaIn(kSumaSireMarks, code);
    case kSymbolMarket:
      return SumaIn(kSumaMarketMarks, code);
    default: return true;
  }
}

// The field begins with the condition (its key cut to the condition key's
// length), or with `exact` equals it.
bool SumaKeyMatches(std::string_view fieldText, const std::string& key, bool exact, size_t keyBytes) {
  // With a condition key of 6 bytes the field's key is also made 6 bytes long, which turns
  // equality into "begins with". For an exact test `keyBytes` must be the limit the condition key
  // was made with, so that long names are cut alike on both sides.
  return MakeKanaMatchKey(fieldText, exact ? keyBytes : key.size()) == key;
}

bool SumaMoneyInRange(int value, int low, int high) {
  // The full range counts as no condition and passes without a look at the value; once one bound
  // differs, both are tested, each inclusive.
  return (low == 0 && high == kSumaMoneyTop) || (value >= low && value <= high);
}

// The check type t + 1 stored in `cond` against the name's type in the list.
bool SumaCheckTypePasses(const SumaCheckCond& cond, int typeOfName, Color (*colour)(int, int)) {
  if (cond.type == 0) return true;
  // A stored 3 means type 2: a name of type 2 passes at once, one of type 5 only with sameColour
  // and when both types have the same colour.
  const int t = cond.type - 1;
  if (typeOfName == t) return true;
  return cond.sameColour != 0 && colour(typeOfName, -1) == colour(t, -1);
}

std::string SumaName(std::string_view record, int element) {
  const jv::UmView um(record);
  if (element == kSumaHorseName) return ZenkakuFieldText(um[Um::Bamei], kSumaNameField);
  return ZenkakuFieldText(um.Text(Um::Ketto3Bamei, element), kSumaNameField);
}

}  // namespace

// The matcher keeps a reference to `cond`, so the conditions must outlive it. Texts changed
// afterwards do not reach the keys made here, while flags, ranges and check types are read afresh
// by each Match.
SumaLoadMatcher::SumaLoadMatcher(const TSelData& cond) : c_(cond) {
  const auto add = [this](const SumaNameCond& n, std::initializer_list<int> elements) {
    if (n.name.empty()) return;
    names_.push_back({MakeKanaMatchKey(n.name, kSumaKeyBytes), n.exact != 0, std::vector<int>(elements)});
  };
  add(c_.Horse, {kSumaHorseName});
  add(c_.Sire, {kSumaLoadSire});
  add(c_.Dam, {kSumaLoadDam});
  add(c_.DamSire, {kSumaLoadDamSire});
  add(c_.SecondDam, {kSumaLoadSecondDam});
  add(c_.SecondDamSire, {kSumaLoadSecondDamSire});
  add(c_.SireDamSire, {kSumaLoadSireDamSire});
  // Builds one test over several elements. With the dam's side and mares, i = 0, 2, 5, 6 give
  // elements 1, 5, 11 and 13; both sides give seven elements. A side outside the three constants
  // gives none, and such a test fails for each record.
  const auto anywhere = [this](const SumaNameCond& n, uint8_t side, bool mares, const auto& sireSide,
                               const auto& damSide) {
    if (n.name.empty()) return;
    NameTest test{MakeKanaMatchKey(n.name, kSumaKeyBytes), n.exact != 0, {}};
    for (int i = 0; i <= 6; ++i) {
      const bool onSire = std::find(sireSide.begin(), sireSide.end(), i) != sireSide.end();
      const bool onDam = std::find(damSide.begin(), damSide.end(), i) != damSide.end();
      if (side == kSumaBothSides || (side == kSumaSireSide && onSire) || (side == kSumaDamSide && onDam)) {
        test.elements.push_back(2 * i + (mares ? 1 : 0));
      }
    }
    names_.push_back(std::move(test));
  };
  anywhere(c_.Stallion3, c_.Stallion3Side, false, kSumaSireSideStallions, kSumaDamSideStallions);
  anywhere(c_.Mare3, c_.Mare3Side, true, kSumaSireSideMares, kSumaDamSideMares);
  // Match takes an empty key as no condition.
  if (!c_.Owner.empty()) ownerKey_ = MakeKanaMatchKey(c_.Owner, kSumaKeyBytes);
  if (!c_.Breeder.empty()) breederKey_ = MakeKanaMatchKey(c_.Breeder, kSumaKeyBytes);
  if (!c_.BirthPlace.empty()) birthPlaceKey_ = MakeKanaMatchKey(c_.BirthPlace, kSumaPlaceKeyBytes);
}

bool SumaLoadMatcher::MatchNames(std::string_view record) const {
  // The tests are joined by "and", the elements of one test by "or": with a sire and a mare text
  // both must be met, the mare in one of up to seven places. Without tests the record passes.
  for (const NameTest& n : names_) {
    bool any = false;
    for (const int e : n.elements) {
      if (SumaKeyMatches(SumaName(record, e), n.key, n.exact, kSumaKeyBytes)) {
        any = true;
        break;
      }
    }
    if (!any) return false;
  }
  return true;
}

bool SumaLoadMatcher::MatchCheckTypes(std::string_view record) const {
  const std::pair<const SumaCheckCond*, int> sires[] = {
      {&c_.SireType, kSumaLoadSire}, {&c_.DamSireType, kSumaLoadDamSire}, {&c_.SecondDamSireType, kSumaLoadSecondDamSire},
      {&c_.SireDamSireType, kSumaLoadSireDamSire}};
  for (const auto& [cond, element] : sires) {
    if (cond->type == 0) continue;
    if (!SumaCheckTypePasses(*cond, CheckKettoType(SumaName(record, element)), CheckTypeColor)) return false;
  }
  const jv::UmView um(record);
  // Owner and breeder types go with their own lookup and colour functions; a type number must be
  // given to the colour function of its own kind.
  if (c_.OwnerType.type != 0 &&
      !SumaCheckTypePasses(c_.OwnerType, CheckOwnerType(ZenkakuNameText(um[Um::BanusiName], kSumaOwnerField)),
                       CheckTypeColor2)) {
    return false;
  }
  if (c_.BreederType.type != 0 &&
      !SumaCheckTypePasses(c_.BreederType,
                       CheckBreederType(ZenkakuNameText(um[Um::BreederName], kSumaBreederField)),
                       CheckTypeColor3)) {
    return false;
  }
  return true;
}

bool SumaLoadMatcher::Match(std::string_view record) const {
  const jv::UmView um(record);
  // The horse key is the pedigree number without its first two digits: 2015104567 gives 15104567.
  // The comment and the sale lookups both use it.
  const std::string_view key = um.Text(Um::KettoNum.Part(2, 8));
  if (c_.CommentOnly != 0) {
    std::string comment;
    // A comment of nothing but blanks counts as no comment.
    if (!GetUmaComment(key, &comment) || TrimBlanks(comment).empty()) return false;
  }
  if (c_.AtCentreOnly != 0 && um.Char(Um::ZaikyuFlag) != '1') return false;
  if (c_.IncludeDeleted == 0 && um.Char(Um::DelKubun) == '1') return false;
  if (c_.Sexes != 0) {
    const int sex = um.Int(Um::SexCD);
    // The range test keeps the shift within the eight bits of Sexes. Code 2 tests the bit
    // kSumaSexFilly. Sexes 0 skips the test, whereas kSumaAllSexes still rejects a code other than
    // 1..3.
    if (sex < 0 || sex > 7 || (c_.Sexes & (1 << sex)) == 0) return false;
  }
  const int symbol = um.Int(Um::UmaKigoCD);
  if (!SumaSymbolPasses(c_.Symbol, symbol, record)) return false;
  if (c_.ExcludeMaruchi != 0 && SumaIn(kSumaMaruchiMarks, symbol)) return false;
  if (c_.ExcludeKakuchi != 0 && SumaIn(kSumaKakuchiMarks, symbol)) return false;
  if (c_.IncludeUnraced == 0) {
    int runs = 0;
    for (int k = 0; k < Um::ChakuSogo.count; ++k) runs += um.Int(Um::ChakuSogo, k);
    // A horse is unraced when its counts in ChakuSogo add up to 0.
    if (runs == 0) return false;
  }
  if (c_.Coat > 0 && um.Int(Um::KeiroCD) != c_.Coat) return false;
  if (c_.DateKind >= kSumaMakeDate && c_.DateKind <= kSumaDeleteDate) {
    const std::string_view date = c_.DateKind == kSumaMakeDate    ? um[Um::MakeDate]
                                  : c_.DateKind == kSumaEntryDate ? um[Um::RegDate]
                                                                  : um[Um::DelDate];
    // Dates written yyyymmdd sort as text in calendar order, so no conversion is needed. Both ends
    // are included; an empty DateFrom leaves the start open, but an empty DateTo rejects each
    // record that has a date text.
    if (date < c_.DateFrom || date > c_.DateTo) return false;
  }
  if (!MatchNames(record)) return false;
  if (!ownerKey_.empty() &&
      !SumaKeyMatches(ZenkakuNameText(um[Um::BanusiName], kSumaOwnerField), ownerKey_, false, kSumaKeyBytes)) {
    return false;
  }
  if (!breederKey_.empty() &&
      !SumaKeyMatches(ZenkakuNameText(um[Um::BreederName], kSumaBreederField), breederKey_, false, kSumaKeyBytes)) {
    return false;
  }
  if (!birthPlaceKey_.empty() || c_.South != 0) {
    const std::string place = ZenkakuNameText(um[Um::SanchiName], kSumaPlaceField);
    if (!birthPlaceKey_.empty() && !SumaKeyMatches(place, birthPlaceKey_, false, kSumaPlaceKeyBytes)) return false;
    // South needs the whole place text to equal one of these five characters; a longer text that
    // begins with one does not pass.
    if (c_.South != 0 && place != SJ(u8"豪") && place != SJ(u8"新") && place != SJ(u8"亜") &&
        place != SJ(u8"智") && place != SJ(u8"伯")) {
      return false;
    }
  }
  if (!c_.RawText.empty()) {
    // A text that would reach beyond the record never matches.
    const size_t size = std::min(record.size(), kSumaRecordBytes);
    // The sign is tested before the cast, which would make a negative position huge, and the reach
    // before substr, which throws for a start beyond the end. In a full record, position 1570 with
    // 6 bytes ends at 1576 and fails.
    if (c_.RawPos < 0 || static_cast<size_t>(c_.RawPos) + c_.RawText.size() > size ||
        record.substr(static_cast<size_t>(c_.RawPos), c_.RawText.size()) != c_.RawText) {
      return false;
    }
  }
  // An unknown trainer name (kSumaUnknownTrainer) matches no horse.
  if (c_.Trainer == kSumaUnknownTrainer) return false;
  // Both 0 and kSumaNoTrainer leave the trainer open.
  if (c_.Trainer > 0 && um.Int(Um::ChokyosiCode) != c_.Trainer) return false;
  // Money fields hold 9 digits of 100 yen; the first 7 are 10,000 yen.
  if (!SumaMoneyInRange(um.Int(Um::RuikeiSyutokuHeichi.Part(0, 7)), c_.EarnedLow, c_.EarnedHigh)) return false;
  // A field 012345678 is cut to 0123456 and compared as 123456, that is 1,234,560,000 yen.
  if (!SumaMoneyInRange(um.Int(Um::RuikeiHonsyoHeiti.Part(0, 7)), c_.PrizeLow, c_.PrizeHigh)) return false;
  // Month and day are independent: day 15 with month 0 finds horses born on the 15th of any month.
  if (c_.BirthMonth > 0 && um.Int(Um::BirthDate.Part(4, 2)) != c_.BirthMonth) return false;
  if (c_.BirthDay > 0 && um.Int(Um::BirthDate.Part(6, 2)) != c_.BirthDay) return false;
  // The price range and the market text take effect only through this call, so they are ignored
  // while SaleCount is 0.
  if (c_.SaleCount > 0 && !MatchSaleCondition(c_, key)) return false;
  return MatchCheckTypes(record);
}

bool MatchSaleCondition(const TSelData& cond, std::string_view umaKey) {
  const std::string text(TrimBlanks(Vlm().GetSaleText(umaKey, 2, 5)));
  if (text.empty()) return false;
  std::vector<std::string_view> lines;
  // The last line has no line break after it: its end is the text size, and the step of 2 then
  // ends the loop.
  for (size_t at = 0; at <= text.size();) {
    size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(std::string_view(text).substr(at, end - at));
    at = end + 2;
  }
  // The count covers the horse's sales as a whole; price and market need not hold for each, but
  // must both hold on one and the same line.
  if (static_cast<int>(lines.size()) < cond.SaleCount) return false;
  // A sale line: the first sale day (8), the age, the price in yen from the
  // 18th character (10 digits), the market name from the 68th (80 bytes).
  constexpr size_t kPriceAt = 17, kPriceBytes = 10, kMarketAt = 67, kMarketBytes = 80;
  const bool anyPrice = cond.PriceLow == 0 && cond.PriceHigh == kSumaMoneyTop;
  const std::string market(TrimBlanks(cond.Market));
  for (const std::string_view line : lines) {
    if (!anyPrice) {
      // A line too short to have a price counts as 0 yen, which passes only when PriceLow is not
      // above 0. The bounds need 64 bits, as 9999999 times 10000 does not fit in 32.
      const int64_t yen = line.size() > kPriceAt ? StrToInt64Z(line.substr(kPriceAt, kPriceBytes)) : 0;
      if (yen < int64_t{cond.PriceLow} * 10000 || yen > int64_t{cond.PriceHigh} * 10000) continue;
    }
    if (!market.empty()) {
      // A line that ends before the market name gives an empty name, which cannot contain the
      // text.
      const std::string name = line.size() > kMarketAt ? StripSpaces(line.substr(kMarketAt, kMarketBytes), kMarketBytes)
                                                       : std::string();
      if (name.find(market) == std::string::npos) continue;
    }
    return true;
  }
  return false;
}

}  // namespace zelq
