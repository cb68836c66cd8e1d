#pragma once
// The aggregation kinds that group runs by who ran them: 3 "馬" (the horse
// by its foreign-bred sign and name; in the interval list also by its
// starting race), 45 "騎手 x 調教師" (the pair of codes), 81
// "Type:騎手x調教師" (the pair of check flags), all one group per key in the
// order of the first rows; and 58 "騎手分類", 59 "調教師分類" (affiliation,
// check flag, years since the licence, birthday), fixed scales of 26.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "screens/racelist/dlog_sum_kinds.h"

namespace zelq {

// True for the kinds of this family.
bool IsPersonSumKind(int kind);

// The key texts of the group a row goes to in kinds 3, 45 and 81 (for 3
// the starting race's id as the second key in the interval list, else
// empty); nullopt for other kinds. The same keys as the build, before the
// aggregation filters; the drill-down compares them with a group's.
struct SumRowKeys {
  std::string key, key2;
};
std::optional<SumRowKeys> PersonRowKey(int kind, const SumBuildInput& in, int index);

// The group numbers row `index` belongs to in kinds 58 and 59 (empty for
// none and for other kinds), ascending; the same answer the build gives
// the row, before the aggregation filters.
std::vector<int> PersonGroupsOfRow(int kind, const SumBuildInput& in, int index);

// What the rows of a build of kind 3 add up to, for the statistics under
// the grid: the prize of every row added, the distances of the wins and of
// the top-two places.
struct HorseRunStats {
  int64_t prize = 0;
  int64_t winDist = 0, wins = 0;
  int64_t renDist = 0, ren = 0;
};

// The grouping routines. Kind 3 also adds its rows to `stats` when given.
void SumUma(const SumBuildInput& in, SumGroups& groups, HorseRunStats* stats = nullptr);  // 3
void SumKisiChok(const SumBuildInput& in, SumGroups& groups);            // 45
void SumKisiChokType(const SumBuildInput& in, SumGroups& groups);        // 81
void SumKCClass(bool trainer, const SumBuildInput& in, SumGroups& groups);  // 58, 59

// Builds any kind of the family; false for other kinds.
bool BuildPersonSumKind(int kind, const SumBuildInput& in, SumGroups& groups);

// The horse statistics under the grid of kind 3, from the groups left after
// the minimum race count and the rows of the build (`stats`, the groups the
// minimum dropped included): the horses that ran
// ("出走頭数"), the winners ("勝馬頭数"), the winners' rate ("勝馬率",
// "%5.1f%%"), the prize per horse ("1頭当賞金", "万円"), and the mean
// distances of the wins ("平均勝利距離") and of the top-two places
// ("平均連対距離", "%6.1fm"); a text is empty when it has nothing to count.
std::array<std::string, 6> HorseGuideTexts(const HorseRunStats& stats, const SumGroups& groups);

}  // namespace zelq
