// The start arguments and titles of the horse-name search's group windows.
#include "screens/horse/namesearch/duma_start.h"

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

constexpr size_t kDumaCodeSize = 8;
constexpr size_t kDumaGroupNameSize = 40;

}  // namespace

std::string DumaGroupTitle(int kind) {
  switch (kind) {
    case kDumaGroupSire: return SJ(u8"種牡馬 産駒検索");
    case kDumaGroupDam: return SJ(u8"繁殖牝馬 産駒検索");
    case kDumaGroupDamLine: return SJ(u8"牝系３代検索");
    case kDumaGroupOwner: return SJ(u8"馬主 所有馬検索");
    case kDumaGroupBreeder: return SJ(u8"生産馬検索");
    case kDumaGroupSiblings: return SJ(u8"兄弟馬検索");
    default: return {};
  }
}

std::string DumaGroupCaption(int kind, std::string_view name) {
  return DumaGroupTitle(kind) + SJ(u8"【") + std::string(TrimBlanks(ExpandZenkakuSpaces(name))) + SJ(u8"】");
}

std::string DumaRelationArgument(int kind, int code, std::string_view name) {
  // Kind 1 with code 1234 gives "100001234", followed by the name.
  return StrFormat("%1d%8.8d", kind, code) + std::string(name);
}

void SetDumaGroupStart(DumaSearch& search, std::string_view argument, bool several) {
  // An empty argument counts as kind 0. Otherwise the first character is the kind: "012345678ABC"
  // splits into kind 0, code "12345678" and name "ABC".
  search.GroupKind = argument.empty() ? 0 : StrToIntZ(argument.substr(0, 1));
  const std::string_view rest = argument.size() > 1 ? argument.substr(1) : std::string_view{};
  if (several) {
    search.GroupName = SJ(u8"(複数一括)");
    // The whole run of codes is kept, for SearchGroups to take apart.
    search.GroupCode = std::string(rest);
    search.SearchKind = DumaSearchKind::kGroups;
  } else {
    search.GroupCode = std::string(rest.substr(0, kDumaCodeSize));
    // The length is compared first because substr throws when its start lies beyond the end. The
    // name is cut at 40 bytes before its blanks are trimmed.
    const std::string_view name = rest.size() > kDumaCodeSize ? rest.substr(kDumaCodeSize, kDumaGroupNameSize) : "";
    search.GroupName = std::string(TrimBlanks(name));
    search.SearchKind = DumaSearchKind::kGroup;
  }
}

bool DumaGroupNeedsBreedingCode(int kind) {
  return kind == kDumaGroupSire || kind == kDumaGroupDam || kind == kDumaGroupDamLine || kind == kDumaGroupSiblings;
}

int FindDumaBreedingCode(int kind, std::string_view name) {
  // 1 looks among stallions and 2 among mares, the same numbers CompleteRow uses for sire and dam;
  // the dam line and the siblings therefore look for a mare.
  const std::string record = Vlm().FindHanshokuByName(name, kind == kDumaGroupSire ? 1 : 2, 0);
  if (record.empty()) return 0;
  return jv::HnView(record).Int(jv::Hn::HansyokuNum);
}

}  // namespace zelq
