#pragma once
// The frame of the kinds that group runs by what is known of the horse, by
// the user's check lists and by the user's marks. A kind prepares its scale
// (the fixed groups, or the groups an on-demand kind starts with) and names
// the groups of one row, its hits: a position in a fixed scale, or a key
// that finds or creates a group. The build and the drill-down ask the same
// hits, so a row is in a group exactly when the build put it there.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/shared_state.h"
#include "screens/racelist/dlog_horse_group.h"
#include "screens/racelist/dlog_sum_key_index.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "store/os_ud.h"

namespace zelq {

// The groups one row joins in a kind. For a fixed scale `numbers` are
// positions in the whole scale (before the minimum race count drops any);
// `keys` are the key texts of the same groups, for every kind.
struct SumRowGroups {
  std::vector<int> numbers;
  std::vector<std::string> keys;
  std::vector<int32_t> keyNums;  // the key numbers of the same groups
  bool empty() const { return keys.empty(); }
};

struct HorseHit {
  int number = -1;      // position in a fixed scale; -1 for a key
  std::string key;      // key of an on-demand group
  int32_t keyNum = 0;   // key number of a group the hit creates
};

struct HorseHits {
  std::vector<HorseHit> at;
  void Number(int g) { at.push_back({g, {}, 0}); }
  void Key(std::string k, int32_t num = 0) { at.push_back({-1, std::move(k), num}); }
};

// The groups a kind starts with: the whole scale of a fixed kind, or the
// first groups of an on-demand one.
struct HorseScale {
  bool fixed = false;
  bool none = false;  // the kind builds nothing (an empty mark palette)
  std::vector<std::string> captions;
  std::vector<int32_t> keyNums;
  void Add(std::string caption, int32_t keyNum) {
    captions.push_back(std::move(caption));
    keyNums.push_back(keyNum);
  }
};

// The row's horse in the loaded horse data and its index there; null when
// no data is loaded or the horse is not in it.
inline const TUList* SumRowHorse(const SumBuildInput& in, const OS_UD& row, int* index = nullptr) {
  if (index != nullptr) *index = -1;
  if (in.horses == nullptr) return nullptr;
  const int i = in.horses->FindLastOfKey(row.OSUma.UXCode.view());
  if (index != nullptr) *index = i;
  return i >= 0 ? &in.horses->UmaGroup[static_cast<size_t>(i)] : nullptr;
}

// The kinds that sum the owner-share prize before they build.
inline bool SumKindSharesOwnerPrize(int kind) {
  switch (kind) {
    case kSumKindOwner:
    case kSumKindBreeder:
    case kSumKindSire:
    case kSumKindDamSire:
    case kSumKindColour:
    case kSumKindBirthMonth:
    case kSumKindCheckSire:
    case kSumKindCheckDamSire:
    case kSumKindCheckNicks:
    case kSumKindCheckSireColour:
    case kSumKindCheckDamSireColour:
    case kSumKindCheckNicksColour:
    case kSumKindMarketPrice:
    case kSumKindMarket:
    case kSumKindCheckOwner:
    case kSumKindCheckRaceOwner:
    case kSumKindBirthPlace:
      return true;
    default: return false;
  }
}

// The prize of every row of the range, filters or not: the divisor of the
// prize share of kind 22 with several owners per horse.
int64_t OwnerSharePrize(const SumBuildInput& in);

// The groups of one row from its hits.
SumRowGroups RowGroupsOfHits(const HorseScale& scale, const HorseHits& hits);

// The walk's groups: the scale's first, then each key's group made the
// first time the key is met (the same answer as FindSumGroup, without a walk
// of the groups per row).
class HorseScaleGroups {
 public:
  HorseScaleGroups(const HorseScale& scale, SumGroups& groups) : groups_(groups) {
    for (size_t c = 0; c < scale.captions.size(); ++c) {
      TDLDosu& g = groups.emplace_back();
      g.key = scale.captions[c];
      g.keyNum = scale.keyNums[c];
      if (!scale.fixed) index_.try_emplace(g.key, static_cast<int>(c));
    }
  }
  // The groups of the hits, in their order (the keys are moved out).
  void Resolve(HorseHits& hits, std::vector<int>& out) {
    out.clear();
    for (HorseHit& h : hits.at) {
      int g = h.number;
      if (g < 0) {
        auto [at, added] = index_.try_emplace(h.key, static_cast<int>(groups_.size()));
        if (added) {
          TDLDosu& made = groups_.emplace_back();
          made.key = std::move(h.key);
          made.keyNum = h.keyNum;
        }
        g = at->second;
      }
      if (g >= 0 && g < static_cast<int>(groups_.size())) out.push_back(g);
    }
  }

 private:
  SumGroups& groups_;
  std::unordered_map<std::string, int> index_;
};

// Creates the scale's groups and walks the range: each row that passes the
// filters goes into the groups `hitsOf(i, hits)` names. With `progress` the
// main window's progress bar follows the walk.
template <class HitsOf>
void WalkHorseScale(int kind, const SumBuildInput& in, const HorseScale& scale, bool progress, SumGroups& groups,
                    HitsOf hitsOf) {
  if (in.rows == nullptr || scale.none) return;
  HorseScaleGroups made(scale, groups);
  const std::vector<OS_UD>& rows = *in.rows;
  SumFilterContext ctx = in.ctx;
  ctx.kind = kind;
  SharedState& s = Shared();
  const int divisor = progress ? std::max(1, s.BeginProgress(in.last, in.first)) : 1;
  const int end = std::min(in.last, static_cast<int>(rows.size()) - 1);
  HorseHits hits;
  std::vector<int> at;
  for (int i = std::max(in.first, 0); i <= end; ++i) {
    if (progress) s.SetProgressPosition((i + 1) / divisor);
    const OS_UD& row = rows[static_cast<size_t>(i)];
    if (!RowPassesSumFilter(in.filters, ctx, row)) continue;
    hits.at.clear();
    hitsOf(i, hits);
    made.Resolve(hits, at);
    for (const int g : at) AddRowToSum(groups[static_cast<size_t>(g)], row, ctx.tally);
  }
}

// As WalkHorseScale, for kinds whose hits of a row depend on one key of the
// row alone (its horse, its text): `keyOf(i, key)` sets that key, and the
// hits (`hitsOf(i, key, hits)`) are asked once per key, its groups
// remembered for the rows after.
// The same groups in the same order, since a key's groups are made at its
// first row. At most `memoLimit` keys are remembered.
template <class Key, class Hash, class KeyOf, class HitsOf>
void WalkHorseScaleByKey(int kind, const SumBuildInput& in, const HorseScale& scale, bool progress,
                         SumGroups& groups, KeyOf keyOf, HitsOf hitsOf, size_t memoLimit = 1u << 20) {
  if (in.rows == nullptr || scale.none) return;
  HorseScaleGroups made(scale, groups);
  const std::vector<OS_UD>& rows = *in.rows;
  SumFilterContext ctx = in.ctx;
  ctx.kind = kind;
  SharedState& s = Shared();
  const int divisor = progress ? std::max(1, s.BeginProgress(in.last, in.first)) : 1;
  const int end = std::min(in.last, static_cast<int>(rows.size()) - 1);
  // A key's groups stand in `pool` after their count.
  SumKeyIndex<Key, Hash> memo;
  std::vector<int> pool;
  HorseHits hits;
  std::vector<int> at;
  Key key{};
  for (int i = std::max(in.first, 0); i <= end; ++i) {
    if (progress) s.SetProgressPosition((i + 1) / divisor);
    const OS_UD& row = rows[static_cast<size_t>(i)];
    if (!RowPassesSumFilter(in.filters, ctx, row)) continue;
    keyOf(i, key);
    const int* first = nullptr;
    size_t n = 0;
    if (const uint32_t* m = memo.Find(key)) {
      n = static_cast<size_t>(pool[*m]);
      first = pool.data() + *m + 1;
    } else {
      hits.at.clear();
      hitsOf(i, key, hits);
      made.Resolve(hits, at);
      first = at.data();
      n = at.size();
      if (memo.size() < memoLimit) {
        memo.Insert(key, static_cast<uint32_t>(pool.size()));
        pool.push_back(static_cast<int>(n));
        pool.insert(pool.end(), at.begin(), at.end());
      }
    }
    for (size_t h = 0; h < n; ++h) AddRowToSum(groups[static_cast<size_t>(first[h])], row, ctx.tally);
  }
}

// A row by its horse key and copy number, for the kinds whose hits of a
// row depend on no more (WalkHorseScaleByKey).
struct HorseRunKey {
  uint64_t code = 0;
  uint32_t sizeAndCopy = 0;
  bool operator==(const HorseRunKey&) const = default;
};

struct HorseRunKeyHash {
  size_t operator()(const HorseRunKey& k) const {
    return std::hash<uint64_t>{}(k.code ^ (static_cast<uint64_t>(k.sizeAndCopy) * 0x9E3779B97F4A7C15ull));
  }
};

inline void SetHorseRunKey(const OS_UD& row, HorseRunKey& k) {
  const std::string_view code = row.OSUma.UXCode.view();
  k.code = 0;
  std::memcpy(&k.code, code.data(), std::min(code.size(), sizeof k.code));
  k.sizeAndCopy = static_cast<uint32_t>(code.size()) | static_cast<uint32_t>(row.OSRepeat) << 8;
}

// WalkHorseScaleByKey with the row's horse as the key.
template <class HitsOf>
void WalkHorseScaleByHorse(int kind, const SumBuildInput& in, const HorseScale& scale, bool progress,
                           SumGroups& groups, HitsOf hitsOf) {
  WalkHorseScaleByKey<HorseRunKey, HorseRunKeyHash>(
      kind, in, scale, progress, groups,
      [&](int i, HorseRunKey& k) { SetHorseRunKey((*in.rows)[static_cast<size_t>(i)], k); },
      [&](int i, const HorseRunKey&, HorseHits& hits) { hitsOf(i, hits); });
}

}  // namespace zelq
