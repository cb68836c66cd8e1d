#pragma once
// The columns of the jockey and trainer list: the 33 column identifiers
// (`KCListColumn` 0..32) with their header titles, status names, widths and
// default sort directions, the four tabs' column sets, and the sort key of
// an entry by a column. Texts are code page 932.

#include <string>
#include <string_view>
#include <vector>

#include "store/kc_record.h"

namespace zelq {

inline constexpr int kKCColumnCount = 33;
inline constexpr int kKCTabCount = 4;

// The column identifiers by the codes that stored layouts use (0..32),
// named after their long titles.
namespace kc_col {
// clang-format off
enum KCColumn : int {
  kMark = 0, kName = 1, kArea = 2, kAge = 3, kBirthday = 4, kCareer = 5, kThisYear = 6,
  kThisYearWinRate = 7, kThisYearRentaiRate = 8, kThisYearPlaceRate = 9, kLastYear = 10,
  kLastYearWinRate = 11, kLastYearRentaiRate = 12, kLastYearPlaceRate = 13, kTotal = 14,
  kTotalWinRate = 15, kTotalRentaiRate = 16, kTotalPlaceRate = 17, kTotalWins = 18,
  kTotalRuns = 19, kCheckType = 20, kCode = 21, kName2 = 22, kDevRatio = 23, kComment = 24,
  kWinsRatio = 25, kRunsRatio = 26, kThisYearSum = 27, kLastYearSum = 28, kThisYearRank = 29,
  kLastYearRank = 30, kStable = 31, kLicence = 32,
};
// clang-format on
}  // namespace kc_col

// Tabs: 0 "基本", 1 "成績", 2 "前年比", 3 "コメント".
inline constexpr int kKCTabComment = 3;
inline constexpr int kKCTabPrevYear = 2;
std::string KCTabTitle(int tab);

// The header title; "(平地)" reads "(平障)" when `withJump`.
std::string KCColumnTitle(int id, bool withJump);
// The name in the status line's sort state (same rule); empty for 0.
std::string KCColumnStatusName(int id, bool withJump);
// Width in characters.
int KCColumnChars(int id);
// True for the columns that sort descending on their first click.
bool KCColumnDescending(int id);

// The column identifiers of a tab, left to right: without 23 outside
// developer mode and without 31 and 32 in a trainer list.
std::vector<int> KCColumnMap(int tab, int kind, bool developer);

// Affiliation 1 or 2.
inline bool KCCentral(const KCRecord& r) { return r.KCArea == 1 || r.KCArea == 2; }
inline bool KCRetired(const KCRecord& r) { return (r.KCFlags & 1) != 0; }
inline int KCStarts(const PlacingCounts& c) { return c[0] + c[1] + c[2] + c[3]; }

// The kana key followed by the short name, cut to 16 characters.
std::string KCBaseKey(const KCRecord& r);

// What a sort key reads besides the entry: its comment (column 24) and, for
// a jockey's stable (column 31), the stable trainer's entry.
struct KCSortContext {
  int kind = 0;
  std::string comment;
  const KCRecord* stable = nullptr;
};
// The text an entry sorts by in column `id` (ascending text order).
std::string KCSortKey(int id, const KCRecord& r, const KCSortContext& ctx);

}  // namespace zelq
