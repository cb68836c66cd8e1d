// The horses behind a group of a horse-data kind.
#include "screens/racelist/dlog_matched_horses.h"

#include <algorithm>

#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/dlog_sum_filters.h"
#include "screens/racelist/dlog_sum_kinds.h"

namespace zelq {

namespace {

// The entry whose owner a copy of a run stands for (several owners listed),
// as GroupRowSubText reads it; the found entry otherwise.
int OwnerEntry(const HorseGroup& g, int at, int copy) {
  if (!g.MultiOwner) return at;
  const int i = at + copy - g.UmaGroup[static_cast<size_t>(at)].SameHorseNo;
  if (i < 0 || i >= static_cast<int>(g.UmaGroup.size()) ||
      g.UmaGroup[static_cast<size_t>(i)].Key() != g.UmaGroup[static_cast<size_t>(at)].Key()) {
    return at;
  }
  return i;
}

// The value of kind k (0 owner .. 5 birth month, 6 birthplace) of the
// horse entry `at` for a row of copy number `copy`: the tally kind less
// kSumKindOwner, in the kinds' order.
enum MatchedValue : int {
  kMatchedOwner = 0,
  kMatchedBreeder = 1,
  kMatchedSire = 2,
  kMatchedDamSire = 3,
  kMatchedColour = 4,
  kMatchedBirthMonth = 5,
  kMatchedBirthPlace = 6,
};

std::string HorseValue(const HorseGroup& g, int k, int at, int copy) {
  const TUList& u = g.UmaGroup[static_cast<size_t>(at)];
  switch (k) {
    case kMatchedOwner:
      return g.GroupRowSubText(at, copy);
    case kMatchedBreeder:
      return u.BreederName;
    case kMatchedSire:
      return u.SireName;
    case kMatchedDamSire:
      return u.DamSireName;
    case kMatchedColour:
      return std::string(CoatColorName(u.Entry.UXKeiro));
    case kMatchedBirthMonth:
      return StrFormat("%2d", StrToIntZ(u.Entry.UXBirth.view().substr(0, 2))) + SJ(u8"月生");
    case kMatchedBirthPlace:
      return u.Birthplace;
    default: return {};
  }
}

}  // namespace

std::string MatchedKindShortName(int kind) {
  switch (kind) {
    case kSumKindOwner: return SJ(u8"馬主");
    case kSumKindBreeder: return SJ(u8"生産者");
    case kSumKindSire: return SJ(u8"種牡馬");
    case kSumKindDamSire: return SJ(u8"母父馬");
    case kSumKindColour: return SJ(u8"毛色");
    case kSumKindBirthMonth: return SJ(u8"生月");
    case kSumKindBirthPlace: return SJ(u8"産地");
    default: return {};
  }
}

std::string MatchedHorsesNeedDataText() { return SJ(u8"馬データを読み込んで下さい"); }

MatchedHorses ShowMatchedHorses(SumEngine& e, std::string_view text) {
  MatchedHorses out;
  if (!e.SetSumRange() || e.rows == nullptr) return out;
  if (!e.horseDataRead || e.horses == nullptr) {
    out.status = MatchedHorses::kNoHorseData;
    return out;
  }
  out.status = MatchedHorses::kFound;
  const HorseGroup& g = *e.horses;
  const std::vector<OS_UD>& rows = *e.rows;
  const int k = e.kind == kSumKindBirthPlace ? kMatchedBirthPlace : e.kind - kSumKindOwner;
  SharedState& s = Shared();
  const int divisor = std::max(1, s.BeginProgress(e.last, e.first));
  const int end = std::min(e.last, static_cast<int>(rows.size()) - 1);
  std::vector<const TUList*> found;
  for (int i = std::max(e.first, 0); i <= end; ++i) {
    s.SetProgressPosition((i + 1) / divisor);
    const OS_UD& row = rows[static_cast<size_t>(i)];
    if (!e.RowPassesSumFilter(row)) continue;
    // A horse missing from the data is "≪不明≫" here, a value no group has.
    const int at = g.FindLastOfKey(row.OSUma.UXCode.view());
    if (at < 0) continue;
    if (HorseValue(g, k, at, row.OSRepeat) != text) continue;
    found.push_back(&g.UmaGroup[static_cast<size_t>(k == 0 ? OwnerEntry(g, at, row.OSRepeat) : at)]);
  }
  s.EndProgress();
  std::stable_sort(found.begin(), found.end(), [](const TUList* a, const TUList* b) { return a->Key() < b->Key(); });
  found.erase(std::unique(found.begin(), found.end(),
                          [](const TUList* a, const TUList* b) { return a->Key() == b->Key(); }),
              found.end());
  out.horses.reserve(found.size());
  for (const TUList* u : found) out.horses.push_back(*u);
  out.title = SJ(u8"【") + MatchedKindShortName(e.kind) + SJ(u8"】") + std::string(text);
  return out;
}

}  // namespace zelq
