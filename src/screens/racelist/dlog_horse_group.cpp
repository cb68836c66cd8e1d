// The horse group of list mode 3.
#include "screens/racelist/dlog_horse_group.h"

#include <algorithm>

#include "foundation/sjis_literal.h"

namespace zelq {

// MultiOwner keeps its value here; a caller that reopens the group with another owner option has
// to set it itself.
void HorseGroup::ClearUmaGroup() {
  UmaGroup.clear();
  GroupLoaded = false;
}

// Stepping back by SameHorseNo reaches the first entry of the horse, and k counts on from there.
// With i = 7, SameHorseNo 2 and k = 1 the entry read is 6. This relies on the group being sorted
// and numbered.
std::string HorseGroup::GroupRowSubText(int i, int k) const {
  const int n = static_cast<int>(UmaGroup.size());
  if (i < 0 || i >= n) return {};
  int at = i;
  if (MultiOwner) at = i + k - UmaGroup[static_cast<size_t>(i)].SameHorseNo;
  // An offset beyond the horse's entries (a copy of another run) finds nothing.
  if (at < 0 || at >= n || UmaGroup[static_cast<size_t>(at)].Key() != UmaGroup[static_cast<size_t>(i)].Key()) {
    return {};
  }
  return UmaGroup[static_cast<size_t>(at)].OwnerName;
}

// Only sorts; NumberSameHorses and FindLastOfKey both need this order, so run it before them.
// Stability matters because the order within a key decides which owner gets which SameHorseNo.
void HorseGroup::SortUmaGroup() {
  std::stable_sort(UmaGroup.begin(), UmaGroup.end(),
                   [](const TUList& a, const TUList& b) { return a.Key() < b.Key(); });
}

// Compares each entry with its neighbour alone, so equal keys must already be adjacent. Keys A, A,
// B are numbered 0, 1, 0.
void HorseGroup::NumberSameHorses() {
  if (UmaGroup.size() <= 1) return;
  for (size_t i = 0; i < UmaGroup.size(); ++i) {
    UmaGroup[i].SameHorseNo =
        i > 0 && UmaGroup[i].Key() == UmaGroup[i - 1].Key() ? UmaGroup[i - 1].SameHorseNo + 1 : 0;
  }
}

int HorseGroup::FindLastOfKey(std::string_view key) const {
  // The group is sorted: the entry before the first greater key.
  const auto it = std::upper_bound(UmaGroup.begin(), UmaGroup.end(), key,
                                   [](std::string_view k, const TUList& e) { return k < e.Key(); });
  // The begin test has to come first: with an empty group, or a key below all entries, there is no
  // previous entry to look at.
  if (it == UmaGroup.begin() || std::prev(it)->Key() != key) return -1;
  return static_cast<int>(std::prev(it) - UmaGroup.begin());
}

// The last entry carries the highest number of its key, so a horse listed for three owners gives
// 2, the copies beyond the first row.
int HorseGroup::GroupCopiesOf(std::string_view key) const {
  const int at = FindLastOfKey(key);
  if (at < 0) return -1;
  return MultiOwner ? UmaGroup[static_cast<size_t>(at)].SameHorseNo : 0;
}

std::string GroupKindWord(int kind) {
  switch (kind) {
    case kHorseGroupSire: return SJ(u8"種牡馬");
    case kHorseGroupOwner: return SJ(u8"馬主");
    case kHorseGroupBreeder: return SJ(u8"生産者");
    case kHorseGroupTrainerActive: return SJ(u8"調教師(現役馬)");
    case kHorseGroupTrainer: return SJ(u8"調教師");
    case kHorseGroupDam: return SJ(u8"繁殖牝馬");
    case kHorseGroupSiblings: return SJ(u8"兄弟馬");
    case kHorseGroupRelatives: return SJ(u8"近親馬");
    case kHorseGroupRunners: return SJ(u8"出走馬の成績");
    case kHorseGroupRunnersLater: return SJ(u8"後の成績");
    case kHorseGroupRunnersSoFar: return SJ(u8"そこまでの成績");
    case kHorseGroupNameSearch: return SJ(u8"馬名検索");
    default: return {};
  }
}

// Several kinds share one word here, and a number outside the enum gives an empty text, as in
// GroupKindWord.
std::string GroupHorseWord(int kind) {
  switch (kind) {
    case kHorseGroupSire:
    case kHorseGroupDam: return SJ(u8"産駒");
    case kHorseGroupOwner: return SJ(u8"所有馬");
    case kHorseGroupBreeder: return SJ(u8"生産馬");
    case kHorseGroupTrainerActive: return SJ(u8"現役管理馬");
    case kHorseGroupTrainer: return SJ(u8"管理馬");
    case kHorseGroupSiblings: return SJ(u8"兄弟馬");
    case kHorseGroupRelatives: return SJ(u8"近親馬");
    case kHorseGroupRunners:
    case kHorseGroupRunnersLater:
    case kHorseGroupRunnersSoFar: return SJ(u8"出走馬");
    case kHorseGroupNameSearch: return SJ(u8"検索馬");
    default: return {};
  }
}

}  // namespace zelq
