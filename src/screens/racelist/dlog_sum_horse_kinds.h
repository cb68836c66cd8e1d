#pragma once
// The aggregation kinds that group runs by what is known of the horse: the
// horse data read by "馬データ読込" (22 "馬主(最新/仮想)", 23 "生産者", 24
// "種牡馬", 25 "母父馬", 26 "毛色", 27 "生月", 155 "産地", 77 "市場取引価格",
// 78 "取引市場"), the owner at the time of the race (89), and where the run
// stands in the horse's career (69 "キャリア(戦数)等").

#include "screens/racelist/dlog_sum_horse_frame.h"
#include "screens/racelist/dlog_sum_kinds.h"

namespace zelq {

// The panel messages of missing data.
std::string RaceOwnersMissingText();     // kinds 89 and 116
std::string CareerDataMissingText();     // kind 69

// True for the kinds of this family.
bool IsHorseSumKind(int kind);

// The groups row `index` of the list joins in `kind`, the same answer the
// kind's build gives the row, before the aggregation filters; empty for
// none and for other kinds. Answers for the check-list and mark kinds too.
SumRowGroups HorseGroupsOfRow(int kind, const SumBuildInput& in, int index);

// The grouping routines.
void SumHorseData(int kind, const SumBuildInput& in, SumGroups& groups);  // 22-27, 155
void SumSalePrice(const SumBuildInput& in, SumGroups& groups);             // 77
void SumSaleMarket(const SumBuildInput& in, SumGroups& groups);            // 78
void SumRaceOwner(const SumBuildInput& in, SumGroups& groups);             // 89
void SumCareer(const SumBuildInput& in, SumGroups& groups);                // 69

// Builds any kind of the family; false for other kinds.
bool BuildHorseSumKind(int kind, const SumBuildInput& in, SumGroups& groups);

// The owner name of a row's race-time owner text (characters 7 to 76;
// "000000" stands for an empty text) and its code.
std::string RaceOwnerName(const OS_UD& row);
int RaceOwnerCode(const OS_UD& row);

}  // namespace zelq
