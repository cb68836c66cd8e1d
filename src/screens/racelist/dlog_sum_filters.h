#pragma once
// Which rows of the race list take part in an aggregation: the period, the
// aggregation filters of the summary guide and the sub-condition
// ("(簡易絞り込み)").

#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/dlog_sum_group.h"
#include "store/os_ud.h"

namespace zelq {

// "集計範囲の設定": 0 "全範囲", 1 "指定範囲" with the two "yymmdd" edits.
struct SumPeriod {
  int flag = 0;
  std::string start, end;
};

// SetSumRange: first and last row of the period in rows kept newest first;
// false when the period holds no row (first = 0, last = -1 then, or both
// -1 without rows). With the dates entered in reverse the two edits are
// swapped. A start that is not a date sets no lower bound; an end that is not
// a date leaves the range empty and the edits as they are.
bool SetSumRange(const std::vector<OS_UD>& rows, SumPeriod& period, int& first, int& last);
// The date "yymmdd" lies in the period as the edits stand.
bool InSumPeriod(const SumPeriod& period, std::string_view date6);

enum SumSexFilter : int { kSumSexAll = 0, kSumSexMale = 1, kSumSexFemale = 2 };
enum SumStableFilter : int { kSumStableAll = 0, kSumEast = 1, kSumWest = 2, kSumOtherStable = 3 };

// The filter state of the summary guide; every field 0 / false means "all".
struct SumFilters {
  int track = 0;        // 0 全, 1 芝, 2 ダート, 3 障害
  int sex = 0;          // 0 全性, 1 牡ｾﾝ, 2 牝
  int prevTrack = 0;    // as track, for previous-run rows
  int eastWest = 0;     // 0 全, 1 関東, 2 関西, 3 他
  bool multiOnly = false;     // "多頭出しのみ"
  bool foreignOnly = false;   // "マル外のみ"
  bool noFillyRaces = false;  // "牝馬限定除く"
  int mark = 0;         // 0 全, 1 有, 2 無
  int subCond = 0;      // sub-condition code, 0 none
};

// What the filters read besides the row.
struct SumFilterContext {
  int kind = 0;           // the kind being built (copy rows pass only for 22)
  int currentYear = 0;    // the main window's year, four digits
  SumTallyOptions tally;  // field size of the sub-conditions
  bool repeatsPass = false;  // the repeats of a run pass too (the drill-down of kinds 23-27, 155)
};

// Track kind of course flags for the filter: 0 turf, 1 dirt, 2 and above
// jump races and races without a track code.
int SumTrackValue(const OS_UD& row);
bool TrackFilterPasses(int filter, const OS_UD& row);

bool RowPassesSumFilter(const SumFilters& f, const SumFilterContext& ctx, const OS_UD& row);
bool RowPassesPrevTdsFilter(const SumFilters& f, const OS_UD& prevRow);

// The sub-conditions of "(簡易絞り込み)" by their codes, named after their
// captions.
// clang-format off
enum SumSubCondition : int {
  kSubCondNone = 0, kSubCondFavourite = 1, kSubCondNinki2Down = 2, kSubCondNinki1To3 = 3,
  kSubCondNinki4Down = 4, kSubCondNinki1To5 = 5, kSubCondNinki6Down = 6, kSubCondThisYear = 11,
  kSubCondLastYear = 12, kSubCondYearsAgo2 = 13, kSubCondYearsAgo3 = 14, kSubCondYearsAgo4 = 15,
  kSubCondYearsAgo5 = 16, kSubCondLast3Years = 18, kSubCondLast5Years = 19,
  kSubCondLast10Years = 20, kSubCondCentralFour = 21, kSubCondLocal = 22, kSubCondRightHanded = 23,
  kSubCondLeftHanded = 24, kSubCondAge2 = 41, kSubCondAge3 = 42, kSubCondAge4 = 43,
  kSubCondAge5 = 44, kSubCondAge6 = 45, kSubCondAge7Up = 46, kSubCondField8Down = 51,
  kSubCondField11Down = 52, kSubCondField12Up = 53, kSubCondField16Up = 54, kSubCondWaku1 = 61,
  kSubCondWaku1To2 = 62, kSubCondWaku1To4 = 63, kSubCondWaku5To8 = 64, kSubCondWaku7To8 = 65,
  kSubCondWaku8 = 66, kSubCondSpecial = 71, kSubCondOrdinary = 72, kSubCondClass500Up = 73,
  kSubCondGraded = 74, kSubCondG1 = 75, kSubCondDist1300Down = 81, kSubCondDist1400To1600 = 82,
  kSubCondDist1700To2000 = 83, kSubCondDist2100To2400 = 84, kSubCondDist2500Up = 85,
  kSubCondGoingGood = 91, kSubCondGoingHeavy = 92, kSubCondGoingSoftOrWorse = 93,
};
// clang-format on

// The sub-conditions: the menu caption of a code ("" for an unknown code)
// and the test of a row.
std::string_view SubConditionCaption(int code);
bool SubConditionPasses(int code, const SumFilterContext& ctx, const OS_UD& row);
// Every code of the menu "(簡易絞り込み)" in menu order (0 "(無条件)" first).
const std::vector<int>& SubConditionCodes();

// The sub-condition menu pmSubCond as it shows: items (code 0 is
// "(無条件)"), separators and the starts of its four columns.
struct SubCondMenuEntry {
  enum What { kItem, kSeparator, kColumn };
  What what = kItem;
  int code = 0;
  std::string caption;  // code page 932
  std::string hint;
};
const std::vector<SubCondMenuEntry>& SubCondMenu();
// SubCondCaption: the caption of the first menu item after the first one
// whose code is `code`, and " のみ"; empty when no item has that code.
std::string SubCondCaption(int code);

}  // namespace zelq
