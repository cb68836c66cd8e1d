// The pop-up items of a pedigree search row.
#include "screens/pedigree/search/hin_popup.h"

#include "foundation/blank_text.h"
#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// A check type above this value means the name is not registered, so the item offers to register
// it; 998 and below offer to change or delete the type.
constexpr int kUnknownCheckType = 998;
// What a same-parent request lists: sires, broodmares, or both together.
constexpr int kSameSires = 0, kSameMares = 1, kSameBreeders = 2;

}  // namespace

// Full-width spaces are expanded before trimming, so padding of either kind is removed. The result
// heads the item texts and goes into the requests as the horse's name.
std::string HinPopupName(const THinData& row) {
  return std::string(TrimBlanks(ExpandZenkakuSpaces(row.name)));
}

// The items are built in menu order. Kind 1 gets the items for a sire's offspring and kind 2 those
// for a dam's; a row of another kind gets neither set. Items without a request carry only their
// id, so the action has to be chosen by that id.
std::vector<HinPopupItem> HinPopupItems(const THinData& row, bool checkMares) {
  const std::string name = HinPopupName(row);
  const std::string number8 = StrFormat("%8.8d", row.number);
  const bool sire = row.kind == 1, mare = row.kind == 2;
  std::vector<HinPopupItem> items;
  const auto add = [&](const char* id, const char8_t* text, std::optional<OpenRequest> request,
                       bool separator = false) {
    items.push_back({id, name + detail::SjisFromU8(text), std::move(request), separator});
  };
  // The number and name are those of the shared parent; side 1 means it is the sire, side 2 the
  // dam.
  const auto same = [](int kind, int number, const std::string& n, int side) {
    DispSameParentReq r;
    r.kind = kind;
    r.number = number;
    r.side = side;
    r.name = n;
    return OpenRequest(r);
  };
  // With checkMares set the item appears for a row of any kind, otherwise only for sires.
  if (sire || checkMares) {
    add("pmCheckKetto",
        CheckKettoType(name) > kUnknownCheckType ? u8" をチェック種牡馬に登録する"
                                                 : u8" のチェック種牡馬タイプの変更・削除",
        std::nullopt);
  }
  if (sire) add("pmSankuSire", u8" を父に持つ種牡馬", same(kSameSires, row.number, name, 1), true);
  if (mare) add("pmChildSire", u8" を母に持つ種牡馬", same(kSameSires, row.number, name, 2), true);
  if (sire) add("pmSankuHinkei", u8" を父に持つ繁殖牝馬", same(kSameMares, row.number, name, 1));
  if (mare) add("pmChildHinkei", u8" を母に持つ繁殖牝馬", same(kSameMares, row.number, name, 2));
  if (sire)
    add("pmAllSanku", u8" を父に持つ種牡馬と繁殖牝馬", same(kSameBreeders, row.number, name, 1));
  if (mare)
    add("pmAllChild", u8" を母に持つ種牡馬と繁殖牝馬", same(kSameBreeders, row.number, name, 2));
  // Here the parent is the row's own sire, not the row. The separator is needed only when no
  // offspring item above has already opened the group.
  add("pmSameSire", u8" と同じ父の種牡馬", same(kSameSires, row.sire, row.sireName, 1),
      !sire && !mare);
  add("pmBrotherSire", u8" と同じ母の種牡馬", same(kSameSires, row.dam, row.damName, 2));
  add("pmKettoHyo", u8" の血統表", DispKettoHyoByHanshokuReq{number8, row.kind}, true);
  add("pmDJBT", u8" の父系の系統解説", ShowKeitoExplainReq{row.number});
  // Without a registration number there is no horse data to open, so the item is left out.
  if (row.HasKettoNo())
    add("pmUmaData", u8" の馬データ", DispUmaOrSankuReq{row.kettoNo.substr(2, 8), name});
  add("pmOtherDhin", u8" を別の血統検索画面で開く",
      DispKettoSearchReq{row.number, row.kind, name, false}, true);
  // This request counts kinds from 0, so a sire's 1 becomes 0 and a broodmare's 2 becomes 1.
  add("pmDispChild", u8" の産駒(登録馬のみ)", DispDumaRelationReq{row.number, row.kind - 1, name});
  DispOffspringOfBreedingReq all;
  all.name = name;
  all.breedingNo = row.number;
  all.maresDamNo = row.dam;
  all.kind = row.kind;
  // The range 0 to 999 leaves the offspring unrestricted by age in practice.
  all.ageMin = 0;
  all.ageMax = 999;
  add("pmDispSanku", u8" の産駒(登録馬+未登録馬)", all);
  if (mare) {
    // No sire (kind -1), this mare as the dam (kind 1).
    DispVirtualKettoHyoReq v;
    v.dam = number8;
    v.damName = name;
    v.sireKind = -1;
    v.damKind = 1;
    add("pmVKHyo", u8" を母として仮想血統表を開く", v, true);
  }
  add("pmDelOthers", u8" を残して他を削除", std::nullopt, true);
  add("pmDelThis", u8" を削除", std::nullopt);
  // These two act from the cursor's position, not on a named horse, so they bypass the helper that
  // puts the name in front.
  items.push_back({"N26", SJ(u8"カーソル以上のデータの削除"), std::nullopt});
  items.push_back({"N27", SJ(u8"カーソル以下のデータの削除"), std::nullopt});
  return items;
}

std::optional<OpenRequest> HinOffspringListRequest(const HinSearch& search, bool mares,
                                                   bool registeredOnly) {
  if (search.Rows.empty()) return std::nullopt;
  // The registered-only list starts at age 2, both as the proposed value and as the lowest one
  // accepted; the other starts at 0.
  const int lowest = registeredOnly ? 2 : 0;
  int low = lowest, high = 99;
  if (!InputRangeEx(low, high, lowest, 99, 0, "%1d", SJ(u8"産駒の年齢範囲の指定"), SJ(u8"歳"), 1, 0,
                    0)) {
    return std::nullopt;
  }
  std::string numbers;
  for (const THinData& r : search.Rows) {
    // The registered-only list takes every row. The other skips rows without a number and those of
    // the opposite kind: with mares set, kinds 2 and 0 pass and kind 1 does not.
    if (!registeredOnly && (r.number <= 0 || (r.kind != 0 && r.kind != (mares ? 2 : 1)))) continue;
    numbers += StrFormat("%8.8d", r.number);
  }
  if (registeredOnly) return DispDumaOffspringListReq{numbers, mares ? 1 : 0, low, high};
  return DispSiresOffspringReq{numbers, mares, low, high};
}

}  // namespace zelq
