#pragma once
// The horse group of the race list's list mode 3 ("馬グループ戦歴"): one TUList
// per horse (per owner when several owners are listed), kept sorted by horse
// key, and what the search run asks of it. The race list's core
// (RaceSearch) holds it as a part, so that the group's fields and operations
// keep their names there.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/uma_index_entry.h"

namespace zelq {

// One horse of a horse group. The key is Entry.UXCode.
struct TUList {
  std::string BreederName, OwnerName, Birthplace;
  std::string SireName, DamName, DamSireName;  // up to 36 bytes each
  int32_t SalePrice = 0;                       // 10,000 yen
  std::string SaleText;
  UmaIndexEntry Entry;
  // Wins, second and third places, all other runs. Sixteen bits: the last
  // sums three 3-digit counts of the horse record.
  std::array<uint16_t, 4> Dosu{};
  int32_t SameHorseNo = 0;  // 0 for the first entry of a key, then 1, 2, ...

  std::string_view Key() const { return Entry.UXCode.view(); }
};

class HorseGroup {
 public:
  // Entries sorted by key once a group opener has finished; entries of one
  // key keep the order they were added in.
  std::vector<TUList> UmaGroup;
  bool GroupLoaded = false;
  bool MultiOwner = false;  // the several-owner option was on at the opening

  void ClearUmaGroup();
  // The owner name of group entry i with offset k: with MultiOwner the k-th
  // entry of the same horse (i + k - SameHorseNo of i), else entry i. Empty
  // for an index outside the group.
  std::string GroupRowSubText(int i, int k) const;

  // Sorts by key (stable) and, with more than one entry, numbers
  // SameHorseNo within each key.
  void SortUmaGroup();
  void NumberSameHorses();
  // The index of the last entry of the key, or -1.
  int FindLastOfKey(std::string_view key) const;
  // The copies a run of the horse takes in list mode 3: -1 when the horse
  // is not in the group, 0 without MultiOwner, else the SameHorseNo of the
  // key's last entry (one row per owner).
  int GroupCopiesOf(std::string_view key) const;
};

// The kinds of a group (OpenHorseGroup), named after their kind words.
// clang-format off
enum HorseGroupKind : int {
  kHorseGroupSire = 0, kHorseGroupOwner = 1, kHorseGroupBreeder = 2,
  kHorseGroupTrainerActive = 3, kHorseGroupTrainer = 4, kHorseGroupDam = 7,
  kHorseGroupSiblings = 8, kHorseGroupRelatives = 9, kHorseGroupRunners = 10,
  kHorseGroupRunnersLater = 11, kHorseGroupRunnersSoFar = 12, kHorseGroupNameSearch = 30,
};
// clang-format on

// Texts of a group opened by kind (OpenHorseGroup): the kind word of the
// caption and title, and the horse word of the reading text.
std::string GroupKindWord(int kind);
std::string GroupHorseWord(int kind);

}  // namespace zelq
