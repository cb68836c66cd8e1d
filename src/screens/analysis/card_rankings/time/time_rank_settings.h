#pragma once
// [TIME_RANK] of "ZELQ.INI": the time ranking's switches, its condition
// choices kept as the initial ones, the free-sort item, the two distance
// ranges, the item layouts and titles of the user tabs ★１ to ★８ and the
// window bounds. "WindowFlag" characters (numbered from 1; a missing tail
// comes from the default):
//   1-2 written "1"   3 condition panel   4 "結果を表示しない"   5 stripes
//   6 vertical lines   7 horizontal lines   8-9 tab index   10 speed in km/h
//   11 ranking kind   12 range choice   13 period   14 going   15 best/latest
//   16 running style   17-18 N of the last-N limit   19 last-N limit on
//   20 racecourse limit   21 weight limit   22 race-mark limit
//   23 no horse marks off the ★ tabs   24 race-mark number (0..2)
//   25 no race marks 2 and 3 off the ★ tabs   26 kept, not used here
//   27 cursor-row underline   28 enlargement   29 course-group limit

#include <array>
#include <string>

#include "app/tvlm.h"
#include "foundation/flag_string.h"

namespace zelq {

inline constexpr const char* kTimeRankFlagDefault = "11100110000000000700000011000";
inline constexpr int kTimeRankUserTabs = 8;

namespace time_rank_flag {
inline constexpr int kCondPanel = 3;
inline constexpr int kNoResults = 4;
inline constexpr int kStripes = 5;
inline constexpr int kVLines = 6;
inline constexpr int kHLines = 7;
inline constexpr int kTab = 8;  // two digits
inline constexpr int kKmh = 10;
inline constexpr int kRankKind = 11;
inline constexpr int kRangeChoice = 12;
inline constexpr int kPeriod = 13;
inline constexpr int kGoing = 14;
inline constexpr int kBest = 15;
inline constexpr int kStyle = 16;
inline constexpr int kLastN = 17;  // two digits
inline constexpr int kLastNOn = 19;
inline constexpr int kPlaceOn = 20;
inline constexpr int kWeightOn = 21;
inline constexpr int kRaceMarkOn = 22;
inline constexpr int kNoHorseMarks = 23;
inline constexpr int kRaceMarkNo = 24;
inline constexpr int kNoRaceMarks23 = 25;
inline constexpr int kUnderline = 27;
inline constexpr int kLarge = 28;
inline constexpr int kCourseGroupOn = 29;
}  // namespace time_rank_flag

struct TimeRankState : StatePart {
  FlagString WindowFlag{kTimeRankFlagDefault};
  std::string SelRMark = std::string(6, ' ');
  int FreeSortNo = 1;
  int Range1V = 200, Range2V = 400;
  std::array<std::string, kTimeRankUserTabs> DispFieldFlag;
  std::array<std::string, kTimeRankUserTabs> TabTitle;
  int WindowLeft = 0, WindowTop = 0, WindowWidth = 0, WindowHeight = 0;
};

inline TimeRankState& TimeRankSettings() { return Vlm().Part<TimeRankState>(); }

struct TimeRankConditions;

// "現在の設定条件を初期値にする(自動設定値を除く)": the conditions in force as
// the initial ones (the flag characters, the ranges, the free-sort item and
// the selected race mark); the racecourse, base distance, surface and
// course group that the card's race sets are left as they were.
void SaveTimeRankInitialConditions(const TimeRankConditions& c, int freeSortItem, FlagString& flags,
                                   TimeRankState& s);

// The built-in item layout of user tab n (0 for ★１ .. 7 for ★８), used while
// the tab's "DispFieldFlag" is empty.
const char* TimeRankBuiltInLayout(int n);
// The stored layout of user tab n, or the built-in one when none is stored.
std::string TimeRankUserLayout(const TimeRankState& s, int n);

}  // namespace zelq
