// Owner, breeder, sire, coat, birth month, birthplace, market price and
// market, race-time owner and career of the aggregation.
#include "screens/racelist/dlog_sum_horse_kinds.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "foundation/blank_text.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/dlog_sum_check_kinds.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/dlog_sum_mark_kinds.h"

namespace zelq {

namespace {

constexpr size_t kOwnerCodeBytes = 6, kOwnerNameSize = 70;

std::vector<std::string> HorseCaptions(std::initializer_list<const char8_t*> texts) {
  std::vector<std::string> out;
  for (const char8_t* t : texts) out.push_back(detail::SjisFromU8(t));
  return out;
}

// The place of a caption in the list becomes both its group number and its key number. The hit
// functions use these numbers as literals, so inserting or reordering captions means changing them
// as well.
HorseScale FixedScale(const std::vector<std::string>& captions) {
  HorseScale s;
  s.fixed = true;
  for (size_t i = 0; i < captions.size(); ++i) s.Add(captions[i], static_cast<int32_t>(i));
  return s;
}

// ---- 22-27, 155 ----

void HorseDataHits(int kind, const SumBuildInput& in, int i, HorseHits& hits) {
  const OS_UD& row = (*in.rows)[static_cast<size_t>(i)];
  // Kind 22 counts every copy of a run (one per owner); the others the run
  // itself, though their drill-down takes the copies too.
  if (kind != 22 && row.OSRepeat != 0 && !in.membership) return;
  int at = -1;
  const TUList* u = SumRowHorse(in, row, &at);
  // A horse without data still counts here, in one shared group, whereas the price and market
  // kinds leave such a row out.
  if (u == nullptr) {
    hits.Key(SJ(u8"不明"));
    return;
  }
  switch (kind) {
    // The copy number goes along with the horse's index, so each copy of a run can name a
    // different owner.
    case kSumKindOwner: hits.Key(in.horses->GroupRowSubText(at, row.OSRepeat)); return;
    case kSumKindBreeder: hits.Key(u->BreederName); return;
    case kSumKindSire: hits.Key(u->SireName); return;
    case kSumKindDamSire: hits.Key(u->DamSireName); return;
    case kSumKindColour: hits.Key(std::string(CoatColorName(u->Entry.UXKeiro))); return;
    case kSumKindBirthMonth:
      // The month is padded to two places, so month 3 gives a key with a leading space and sorts
      // as text before month 12.
      hits.Key(StrFormat("%2d", StrToIntZ(u->Entry.UXBirth.view().substr(0, 2))) + SJ(u8"月生"));
      return;
    case kSumKindBirthPlace: hits.Key(u->Birthplace); return;
    default: return;
  }
}

// ---- 77 市場取引価格 (fixed 16) ----

const std::vector<std::string>& PriceCaptions() {
  // Two overlapping scales in one list: 0 to 10 are the fine bands and 11 to 14 the coarse ones.
  // PriceScale appends the user's own range as 15.
  static const std::vector<std::string> c = HorseCaptions({
      u8"        100万未満", u8" 100万- 500万未満", u8" 500万-1000万未満", u8"1000万-2000万未満",
      u8"2000万-3000万未満", u8"3000万-5000万未満", u8"5000万-7000万未満", u8"7000万-  １億未満",
      u8"  １億-  ２億未満", u8"  ２億-  ３億未満", u8"  ３億以上", u8"       1000万未満",
      u8"1000万-5000万未満", u8"5000万-１億未満", u8"  １億以上",
  });
  return c;
}

HorseScale PriceScale(const SumBuildInput& in) {
  HorseScale s = FixedScale(PriceCaptions());
  const SumRange& r = in.ranges.price;
  s.Add(ShortRangeCaption(StrFormat("%1d", r.low) + SJ(u8"万～") + StrFormat("%1d", r.high) + SJ(u8"万"), 13, 16),
        static_cast<int32_t>(s.captions.size()));
  return s;
}

// Each value is the lower bound of the next band, in 10,000 yen. Ten bounds make eleven bands and
// three make four, which must match the captions.
constexpr int kPriceBands[] = {100, 500, 1000, 2000, 3000, 5000, 7000, 10000, 20000, 30000};
constexpr int kPriceBands2[] = {1000, 5000, 10000};

// A priced horse joins one fine band, one coarse band and, if it fits, the user's range. A price
// of 700 passes 100 and 500, giving group 2, and no coarse bound, giving group 11; 20000 gives
// groups 9 and 14.
void PriceHits(const SumBuildInput& in, int i, HorseHits& hits) {
  const TUList* u = SumRowHorse(in, (*in.rows)[static_cast<size_t>(i)]);
  // No horse data or no positive price means no group at all, so the groups of this kind need not
  // cover every run.
  if (u == nullptr || u->SalePrice <= 0) return;
  const int e = u->SalePrice;
  int g = 0;
  while (g < static_cast<int>(std::size(kPriceBands)) && e >= kPriceBands[g]) ++g;
  hits.Number(g);
  int h = 0;
  while (h < static_cast<int>(std::size(kPriceBands2)) && e >= kPriceBands2[h]) ++h;
  hits.Number(11 + h);
  if (in.ranges.price.Holds(e)) hits.Number(15);
}

// ---- 78 取引市場 ----

void MarketHits(const SumBuildInput& in, int i, HorseHits& hits) {
  // The sale text itself is the key, so two markets are one group only if their texts are
  // identical.
  const TUList* u = SumRowHorse(in, (*in.rows)[static_cast<size_t>(i)]);
  if (u == nullptr || u->SaleText.empty()) return;
  hits.Key(u->SaleText);
}

// ---- 89 馬主(レース当時) ----

void RaceOwnerHits(const SumBuildInput& in, int i, HorseHits& hits) {
  // Groups are told apart by name, not by code. The code is stored only when a name first creates
  // its group, so later rows with the same name and another code join that group without changing
  // its number.
  const OS_UD& row = (*in.rows)[static_cast<size_t>(i)];
  const int c = RaceOwnerCode(row);
  std::string name = RaceOwnerName(row);
  if (TrimBlanks(name).empty() || c == 0) name = SJ(u8"(不明・未読)");
  hits.Key(std::move(name), c);
}

// ---- 69 キャリア(戦数)等 (fixed 43) ----

std::vector<std::string> CareerCaptions() {
  // Positions 0 to 10 are exact counts of earlier runs, 11 to 35 are ranges of that count, and 36
  // to 42 tell how many runs back from the latest the run lies. CareerHits relies on this order.
  std::vector<std::string> out;
  for (int n = 0; n <= 10; ++n) out.push_back(SJ(u8"  ") + ZenkakuNum2(n) + SJ(u8"戦"));
  for (const std::string& c : HorseCaptions({
           u8"  ～ 2戦", u8"  ～ 3戦", u8"  ～ 4戦", u8"  ～ 5戦", u8"  ～ 7戦", u8"  ～10戦", u8"  ～15戦",
           u8"  ～20戦", u8" 1戦～", u8" 2戦～", u8" 3戦～", u8" 4戦～", u8" 5戦～", u8" 7戦～", u8"10戦～",
           u8"11戦～", u8"16戦～", u8"21戦～", u8"26戦～", u8"31戦～", u8" 3～ 5戦", u8" 6～10戦", u8"11～15戦",
           u8"16～20戦", u8"21～30戦", u8" 1走前", u8" 2走前", u8" 3走前", u8" 4走前", u8"1～5走前",
           u8"6-10走前", u8"11～走前",
       })) {
    out.push_back(c);
  }
  return out;
}

// The groups overlap, so one run joins many and the group sums cannot be added up to a total. The
// sixth run of eight has m = 5 and joins 5, 16, 21, 22, 23, 14, 15, 17, 18, 19, 20 and 31; then s
// = 8 - 6 + 1 = 3 adds 38 and 40.
void CareerHits(const SumBuildInput& in, int i, HorseHits& hits) {
  const OS_UD& row = (*in.rows)[static_cast<size_t>(i)];
  const int b = row.OSCareerRunNo;
  // Run number 0 means the place in the career is not known, so the row joins no group.
  if (b == 0) return;
  const int m = b - 1;  // earlier runs
  // Eleven or more earlier runs have no exact group, so the twelfth run and later ones take only
  // the open group 26 here.
  if (b <= 11) {
    hits.Number(b - 1);
    hits.Number(16);
  } else {
    hits.Number(26);
  }
  // These three lines choose between complementary ranges, such as up to 2 and 3 or more, so one
  // of each pair applies to any run. The ranges below are tested one by one because they have no
  // exact complement in the scale.
  hits.Number(m <= 2 ? 11 : 21);
  hits.Number(m <= 3 ? 12 : 22);
  hits.Number(m <= 4 ? 13 : 23);
  if (m <= 5) hits.Number(14);
  if (m <= 7) hits.Number(15);
  if (m <= 15) hits.Number(17);
  if (m <= 20) hits.Number(18);
  if (m >= 1) hits.Number(19);
  if (m >= 2) hits.Number(20);
  if (m >= 7) hits.Number(24);
  if (m >= 10) hits.Number(25);
  if (m >= 16) hits.Number(27);
  if (m >= 21) hits.Number(28);
  if (m >= 26) hits.Number(29);
  if (m >= 31) hits.Number(30);
  if (m >= 3 && m <= 5) hits.Number(31);
  if (m >= 6 && m <= 10) hits.Number(32);
  if (m >= 11 && m <= 15) hits.Number(33);
  if (m >= 16 && m <= 20) hits.Number(34);
  if (m >= 21 && m <= 30) hits.Number(35);
  // 1 is the horse's latest run.
  const int s = row.OSRunCount - b + 1;
  // A run count smaller than the run number leaves no valid distance from the latest run; the
  // groups by earlier runs, added above, remain.
  if (s <= 0) return;
  if (s <= 4) hits.Number(35 + s);
  hits.Number(s <= 5 ? 40 : s <= 10 ? 41 : 42);
}

// ---- the kinds' scales and hits ----

HorseScale ScaleOf(int kind, const SumBuildInput& in) {
  // Kinds without a case get an empty scale that is not fixed, so their groups arise from the keys
  // as rows are met.
  switch (kind) {
    case kSumKindMarketPrice: return PriceScale(in);
    case kSumKindCareer: return FixedScale(CareerCaptions());
    default: return {};
  }
}

// The walk and HorseGroupsOfRow both come through here. A new kind needs its case here, in
// IsHorseSumKind and in BuildHorseSumKind, and also in ScaleOf if its groups are fixed.
void HitsOf(int kind, const SumBuildInput& in, int i, HorseHits& hits) {
  switch (kind) {
    case kSumKindOwner: case kSumKindBreeder: case kSumKindSire: case kSumKindDamSire:
    case kSumKindColour: case kSumKindBirthMonth: case kSumKindBirthPlace:
      HorseDataHits(kind, in, i, hits); return;
    case kSumKindMarketPrice: PriceHits(in, i, hits); return;
    case kSumKindMarket: MarketHits(in, i, hits); return;
    case kSumKindRaceOwner: RaceOwnerHits(in, i, hits); return;
    case kSumKindCareer: CareerHits(in, i, hits); return;
    default: return;
  }
}

void Say(const SumBuildInput& in, std::string text) {
  if (in.message != nullptr) *in.message = std::move(text);
}

// Only kinds whose hits depend on nothing in the row but the horse key and OSRepeat may be listed,
// since those two make up HorseRunKey. A kind that reads another field, such as the race-time
// owner or the career run number, would give later rows the groups of the horse's first row.
bool ByHorseKeyAlone(int kind) {
  switch (kind) {
    case kSumKindOwner:
    case kSumKindBreeder:
    case kSumKindSire:
    case kSumKindDamSire:
    case kSumKindColour:
    case kSumKindBirthMonth:
    case kSumKindBirthPlace:
      return true;
    default: return false;
  }
}

void HorseWalk(int kind, const SumBuildInput& in, bool progress, SumGroups& groups) {
  const auto hitsOf = [&](int i, HorseHits& hits) { HitsOf(kind, in, i, hits); };
  if (ByHorseKeyAlone(kind)) {
    // Each horse is looked up in the horse data once, not once per run.
    WalkHorseScaleByHorse(kind, in, ScaleOf(kind, in), progress, groups, hitsOf);
    return;
  }
  WalkHorseScale(kind, in, ScaleOf(kind, in), progress, groups, hitsOf);
}

}  // namespace

std::string RaceOwnersMissingText() { return SJ(u8"「レース当時の馬主」を読み込んで下さい(検索メニュー内)"); }
std::string CareerDataMissingText() { return SJ(u8"馬データまたは前走データを読み込んで下さい (F11)"); }

std::string RaceOwnerName(const OS_UD& row) {
  const std::string_view t = row.OSBanusiName.empty() ? std::string_view("000000") : row.OSBanusiName;
  // The size test comes first because substr throws when its start lies past the end of the text.
  // A text of six bytes or fewer has a code but no name.
  return t.size() > kOwnerCodeBytes ? std::string(t.substr(kOwnerCodeBytes, kOwnerNameSize)) : std::string();
}

// An empty owner text reads as code 0, which RaceOwnerHits puts in its unknown group.
int RaceOwnerCode(const OS_UD& row) {
  const std::string_view t = row.OSBanusiName.empty() ? std::string_view("000000") : row.OSBanusiName;
  return StrToIntZ(t.substr(0, kOwnerCodeBytes));
}

bool IsHorseSumKind(int kind) {
  switch (kind) {
    case kSumKindOwner: case kSumKindBreeder: case kSumKindSire: case kSumKindDamSire:
    case kSumKindColour: case kSumKindBirthMonth: case kSumKindBirthPlace: case kSumKindMarketPrice:
    case kSumKindMarket: case kSumKindRaceOwner: case kSumKindCareer: return true;
    default: return false;
  }
}

// The check-list and mark kinds are passed on before the index is tested, so the bounds check
// below covers this family only. The filters are not applied; a caller that needs them must test
// the row itself.
SumRowGroups HorseGroupsOfRow(int kind, const SumBuildInput& in, int index) {
  if (IsCheckSumKind(kind)) return CheckGroupsOfRow(kind, in, index);
  if (IsMarkSumKind(kind)) return MarkGroupsOfRow(kind, in, index);
  if (!IsHorseSumKind(kind) || in.rows == nullptr || index < 0 || index >= static_cast<int>(in.rows->size())) {
    return {};
  }
  // SumRaceOwner builds nothing without the loaded owners, so no row may claim a group here
  // either.
  if (kind == 89 && !in.raceOwnersLoaded) return {};
  HorseHits hits;
  HitsOf(kind, in, index, hits);
  // The scale is built anew on each call to turn positions into caption texts, which costs more
  // than the hits when many rows are asked in turn.
  return RowGroupsOfHits(ScaleOf(kind, in), hits);
}

void SumHorseData(int kind, const SumBuildInput& in, SumGroups& groups) { HorseWalk(kind, in, true, groups); }
void SumSalePrice(const SumBuildInput& in, SumGroups& groups) { HorseWalk(77, in, true, groups); }
void SumSaleMarket(const SumBuildInput& in, SumGroups& groups) { HorseWalk(78, in, true, groups); }

// Without the loaded owners the groups are left as they were and the caller gets a message, if it
// gave a place for one.
void SumRaceOwner(const SumBuildInput& in, SumGroups& groups) {
  if (!in.raceOwnersLoaded) {
    Say(in, RaceOwnersMissingText());
    return;
  }
  HorseWalk(89, in, false, groups);
}

// The horse data is only tested for presence here; CareerHits takes its numbers from the row
// itself.
void SumCareer(const SumBuildInput& in, SumGroups& groups) {
  if (in.horses == nullptr) {
    Say(in, CareerDataMissingText());
    return;
  }
  HorseWalk(69, in, false, groups);
}

// True means that the kind belongs to this family, not that groups were made: a build that stopped
// with a message about missing data returns true as well.
bool BuildHorseSumKind(int kind, const SumBuildInput& in, SumGroups& groups) {
  switch (kind) {
    case kSumKindOwner: case kSumKindBreeder: case kSumKindSire: case kSumKindDamSire:
    case kSumKindColour: case kSumKindBirthMonth: case kSumKindBirthPlace:
      SumHorseData(kind, in, groups); return true;
    case kSumKindMarketPrice: SumSalePrice(in, groups); return true;
    case kSumKindMarket: SumSaleMarket(in, groups); return true;
    case kSumKindRaceOwner: SumRaceOwner(in, groups); return true;
    case kSumKindCareer: SumCareer(in, groups); return true;
    default: return false;
  }
}

}  // namespace zelq
