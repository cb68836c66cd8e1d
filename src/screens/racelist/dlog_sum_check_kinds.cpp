// The check-list kinds of the aggregation.
#include "screens/racelist/dlog_sum_check_kinds.h"

#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/dlog_sum_horse_kinds.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"

namespace zelq {

namespace {

// Groups runs by the user's check lists, either into a fixed scale of groups or under text keys
// made from a pair of types. BuildCheckSumKind picks the routine for a kind, and CheckWalk builds
// the scale and has the shared walkers call HitsOf for the rows. HitsOf turns a row into a
// position in that scale or into a key, so ScaleOf and HitsOf must agree on the order of groups.
// CheckGroupsOfRow runs the same two steps for a single row, which keeps its answer in line with
// the full build.
constexpr int kCheckTypes = 99;
// The value given to the "無し" groups, well clear of the types 0 to 98; ColorKey also tests for it.
constexpr int kUnlisted = 999;

// ---- 54, 55, 115, 116, 146: one group per type and "無し" (fixed 100) ----

HorseScale TypeScale(int kind) {
  HorseScale s;
  s.fixed = true;
  // Position i must hold type i, because HitsOf passes the type number as the position.
  for (int i = 0; i < kCheckTypes; ++i) {
    switch (kind) {
      case kSumKindCheckSire: s.Add(CheckTypeName(i, SJ(u8"チェック種牡馬 Type ")), i); break;
      case kSumKindCheckDamSire: s.Add(CheckTypeName(i, SJ(u8"チェック母父馬 Type ")), i); break;
      case kSumKindCheckBreeder: s.Add(CheckTypeName3(i, SJ(u8"チェック生産者 Type ")), i); break;
      // Covers both owner kinds, 115 and 116.
      default: s.Add(CheckTypeName2(i, SJ(u8"チェック馬主 Type ")), i); break;
    }
  }
  // Added after the 99 types, the "無し" group sits at position 99, where HitsOf sends larger type
  // numbers.
  switch (kind) {
    case kSumKindCheckSire: s.Add(SJ(u8"チェック種牡馬無し"), kUnlisted); break;
    case kSumKindCheckDamSire: s.Add(SJ(u8"チェック母父馬無し"), kUnlisted); break;
    case kSumKindCheckBreeder: s.Add(SJ(u8"チェック生産者無し"), kUnlisted); break;
    default: s.Add(SJ(u8"チェック馬主無し"), kUnlisted); break;
  }
  return s;
}

// ---- 57: the check horses (fixed 36) ----

HorseScale CheckHorseScale() {
  HorseScale s;
  s.fixed = true;
  // There is no group for other horses: HitsOf gives them no hit, so their runs are left out of
  // this kind.
  for (int i = 0; i < 36; ++i) s.Add(SJ(u8"チェック馬") + StrFormat("%3d", i), i);
  return s;
}

// ---- 70, 71: one group per colour of the types and "チェック無し" ----

std::string ColorCaption(int type) {
  // The caption also identifies the group, since HitsOf finds a type's position by searching for
  // this text. Both uses must go on sharing this function.
  return SJ(u8" 色 [") + StrFormat("%6.6x", static_cast<unsigned>(CheckTypeColor(type, -1))) + "]";
}

HorseScale ColorScale() {
  HorseScale s;
  s.fixed = true;
  for (int i = 0; i < kCheckTypes; ++i) {
    std::string c = ColorCaption(i);
    // Types of the same colour share the group of the first one, so a position here is not a type
    // number. If types 0 and 1 share a colour, type 2 with a new colour gets position 1.
    if (std::find(s.captions.begin(), s.captions.end(), c) == s.captions.end()) s.Add(std::move(c), i);
  }
  // Has to stay the last group: HitsOf uses the last position for types out of range.
  s.Add(SJ(u8"チェック無し"), kUnlisted);
  return s;
}

std::string ColorKey(int type) {
  // As wide as a six-digit colour, and "z" compares after every hex digit, so a missing type sorts
  // behind the colours.
  return type == kUnlisted ? std::string("z-----")
                           : StrFormat("%6.6x", static_cast<unsigned>(CheckTypeColor(type, -1)));
}

HorseScale ScaleOf(int kind) {
  switch (kind) {
    case kSumKindCheckSire: case kSumKindCheckDamSire: case kSumKindCheckOwner:
    case kSumKindCheckRaceOwner: case kSumKindCheckBreeder: return TypeScale(kind);
    case kSumKindCheckHorse: return CheckHorseScale();
    case kSumKindCheckSireColour: case kSumKindCheckDamSireColour: return ColorScale();
    // The pair kinds 56 and 76 get an empty scale; their groups come from the keys in HitsOf.
    default: return {};
  }
}

void HitsOf(int kind, const SumBuildInput& in, const HorseScale& scale, int i, HorseHits& hits) {
  const OS_UD& row = (*in.rows)[static_cast<size_t>(i)];
  // Kinds 57 and 116 are settled before the horse lookup, so they work for rows whose horse data
  // is not found.
  if (kind == 57) {
    const int t = CheckHorses().CheckHorseType(row.OSUma.UXCode.view());
    if (t >= 0) hits.Number(t);
    return;
  }
  if (kind == 116) {
    hits.Number(std::min(CheckOwnerType(RaceOwnerName(row)), kCheckTypes));
    return;
  }
  const TUList* u = SumRowHorse(in, row);
  // Without horse data the run joins no group at all, not even "無し".
  if (u == nullptr) return;
  switch (kind) {
    // The cap moves any number above 98 to position 99: type 12 stays 12, while 999 becomes 99.
    case kSumKindCheckSire: hits.Number(std::min(CheckKettoType(u->SireName), kCheckTypes)); return;
    case kSumKindCheckDamSire:
      hits.Number(std::min(CheckKettoType(u->DamSireName), kCheckTypes)); return;
    case kSumKindCheckOwner:
      hits.Number(std::min(CheckOwnerType(u->OwnerName), kCheckTypes)); return;
    case kSumKindCheckBreeder:
      hits.Number(std::min(CheckBreederType(u->BreederName), kCheckTypes)); return;
    case kSumKindCheckNicks:
      // Three digits for each side keep the pairs distinct and in numeric order: sire type 5 with
      // broodmare sire type 12 gives "005012".
      hits.Key(StrFormat("%3.3d%3.3d", CheckKettoType(u->SireName), CheckKettoType(u->DamSireName)));
      return;
    case kSumKindCheckNicksColour:
      hits.Key(ColorKey(CheckKettoType(u->SireName)) + ColorKey(CheckKettoType(u->DamSireName))); return;
    case kSumKindCheckSireColour: case kSumKindCheckDamSireColour: {
      const int t = CheckKettoType(kind == 70 ? u->SireName : u->DamSireName);
      const int last = static_cast<int>(scale.captions.size()) - 1;
      if (t >= kCheckTypes || t < 0) {
        hits.Number(last);
        return;
      }
      const auto at = std::find(scale.captions.begin(), scale.captions.end(), ColorCaption(t));
      // A caption missing from the scale counts as "チェック無し" instead of giving a position past the
      // end.
      hits.Number(at == scale.captions.end() ? last : static_cast<int>(at - scale.captions.begin()));
      return;
    }
    default: return;
  }
}

void CheckWalk(int kind, const SumBuildInput& in, SumGroups& groups) {
  const HorseScale scale = ScaleOf(kind);
  // Kinds 57 and 116 read no horse data and show no progress.
  const bool progress = kind != 57 && kind != 116;
  // Holds the scale by reference, so it may be used only while this call runs.
  const auto hitsOf = [&](int i, HorseHits& hits) { HitsOf(kind, in, scale, i, hits); };
  // Every kind but 116 (the race-time owner) reads the row's horse alone:
  // each horse is looked up once.
  if (kind == 116) {
    WalkHorseScale(kind, in, scale, progress, groups, hitsOf);
  } else {
    WalkHorseScaleByHorse(kind, in, scale, progress, groups, hitsOf);
  }
}

}  // namespace

bool IsCheckSumKind(int kind) {
  switch (kind) {
    case kSumKindCheckSire: case kSumKindCheckDamSire: case kSumKindCheckNicks:
    case kSumKindCheckHorse: case kSumKindCheckSireColour: case kSumKindCheckDamSireColour:
    case kSumKindCheckNicksColour: case kSumKindCheckOwner: case kSumKindCheckRaceOwner:
    case kSumKindCheckBreeder: return true;
    default: return false;
  }
}

SumRowGroups CheckGroupsOfRow(int kind, const SumBuildInput& in, int index) {
  // The index is checked here because HitsOf reads the row without a test of its own.
  if (!IsCheckSumKind(kind) || in.rows == nullptr || index < 0 || index >= static_cast<int>(in.rows->size())) {
    return {};
  }
  if (kind == 116 && !in.raceOwnersLoaded) return {};
  // The scale is rebuilt on each call, which matters to callers that loop over many rows; the full
  // build makes it once.
  const HorseScale scale = ScaleOf(kind);
  HorseHits hits;
  HitsOf(kind, in, scale, index, hits);
  return RowGroupsOfHits(scale, hits);
}

void SumCheckKetto(bool bms, const SumBuildInput& in, SumGroups& groups) { CheckWalk(bms ? 55 : 54, in, groups); }
void SumCheckNicks(const SumBuildInput& in, SumGroups& groups) { CheckWalk(56, in, groups); }
void SumCheckHorse(const SumBuildInput& in, SumGroups& groups) { CheckWalk(57, in, groups); }
void SumCheckKettoColor(bool bms, const SumBuildInput& in, SumGroups& groups) {
  CheckWalk(bms ? 71 : 70, in, groups);
}
void SumCheckColorNicks(const SumBuildInput& in, SumGroups& groups) { CheckWalk(76, in, groups); }
void SumCheckOwner(const SumBuildInput& in, SumGroups& groups) { CheckWalk(115, in, groups); }

void SumCheckRaceOwner(const SumBuildInput& in, SumGroups& groups) {
  // Leaves the groups untouched and, if the caller gave a place for it, sets the message to
  // explain the empty result.
  if (!in.raceOwnersLoaded) {
    if (in.message != nullptr) *in.message = RaceOwnersMissingText();
    return;
  }
  CheckWalk(116, in, groups);
}

void SumCheckBreeder(const SumBuildInput& in, SumGroups& groups) { CheckWalk(146, in, groups); }

// True means the kind belongs here, not that groups were made: kind 116 returns true even when its
// owners are not loaded.
bool BuildCheckSumKind(int kind, const SumBuildInput& in, SumGroups& groups) {
  switch (kind) {
    case kSumKindCheckSire: SumCheckKetto(false, in, groups); return true;
    case kSumKindCheckDamSire: SumCheckKetto(true, in, groups); return true;
    case kSumKindCheckNicks: SumCheckNicks(in, groups); return true;
    case kSumKindCheckHorse: SumCheckHorse(in, groups); return true;
    case kSumKindCheckSireColour: SumCheckKettoColor(false, in, groups); return true;
    case kSumKindCheckDamSireColour: SumCheckKettoColor(true, in, groups); return true;
    case kSumKindCheckNicksColour: SumCheckColorNicks(in, groups); return true;
    case kSumKindCheckOwner: SumCheckOwner(in, groups); return true;
    case kSumKindCheckRaceOwner: SumCheckRaceOwner(in, groups); return true;
    case kSumKindCheckBreeder: SumCheckBreeder(in, groups); return true;
    default: return false;
  }
}

}  // namespace zelq
