#pragma once
// The 32 items (`PersonItem`) of the meeting analysis's person grid: their
// headers, full names and widths, the item lists of the tabs "成績", "賞金",
// "コメント", "全て" and "★１"-"★４", and the ★ layout strings (3 characters
// an item: "1" shown or "0" hidden, then the two-digit item number). Texts
// are code page 932.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr int kPersonItems = 32;
namespace person_item {
// The items by the numbers the layout strings use, named after their names.
// clang-format off
enum PersonItem : int {
  kRank = 0, kName = 1, kDosu = 2, kWinRate = 3, kRentaiRate = 4, kPlaceRate = 5, kWinReturn = 6,
  kPlaceReturn = 7, kFairWinReturn = 8, kTop3Ninki = 9, kNinkiTrust = 10, kAvgOrder = 11,
  kAvgPop = 12, kPrizeSum = 13, kPrizePerRun = 14, kCode = 15, kFirsts = 16, kSeconds = 17,
  kThirds = 18, kFourths = 19, kFifths = 20, kFourthOrWorse = 21, kSixthOrWorse = 22, kRuns = 23,
  kCareerWinRate = 24, kCareerRentaiRate = 25, kCareerPlaceRate = 26, kCareer = 27, kArea = 28,
  kAge = 29, kHorseNo = 30, kComment = 31,
};
// clang-format on
}  // namespace person_item

// Views of the screen: 0 jockeys, 1 trainers, 2 race classes, 3 runner
// classes, 4 sires, 5 owners.
namespace drnk_view {
inline constexpr int kJockeys = 0;
inline constexpr int kTrainers = 1;
inline constexpr int kClasses = 2;
inline constexpr int kRunnerClasses = 3;
inline constexpr int kSires = 4;
inline constexpr int kOwners = 5;
}  // namespace drnk_view
inline bool IsPersonView(int view) { return view == 0 || view == 1 || view == 4 || view == 5; }
// Sires and owners have no master record: no lifetime, career,
// affiliation, age or comment.
inline bool IsHorseSideView(int view) { return view == 4 || view == 5; }

// Tabs: 0 "成績", 1 "賞金", 2 "コメント", 3 "全て", 4-7 "★１"-"★４".
inline constexpr int kDrnkTabs = 8;
enum DrnkTab : int {
  kDrnkTabResults = 0,
  kDrnkTabPrize = 1,
  kDrnkTabComments = 2,
  kDrnkTabAll = 3,
  kDrnkTabUser1 = 4
};
inline constexpr int kDrnkStarTab = 4;
std::string DrnkTabTitle(int tab);

// The grid's header text of an item ("着別度数", " 勝率").
std::string PersonItemHeader(int item);
// The name in the sort state and the layout dialog (" 単勝回収値", "勝率").
std::string PersonItemFullName(int item);
// Width in font units; `dosuWidth` is the width of the 着別度数 text.
int PersonItemWidth(int item, int view, int dosuWidth);
// True for the items whose sort puts the smallest key first (順位, 名前,
// コード, コメント); every other item sorts its largest values first.
bool PersonItemAscending(int item);

// The fixed items of tabs 0-3.
const std::vector<int>& DrnkTabItems(int tab);
// A stored ★ layout as the tab uses it: empty, every item of the "全て"
// order shown; shorter than 96 characters, completed from the template of
// items 0-31 hidden.
std::string StarLayoutOf(std::string_view stored);
// The shown items of a layout string, in its order (at most 32 read).
std::vector<int> StarLayoutItems(std::string_view layout);

// The column items of a tab (FilterPersonItems): the tab's items without
// 24-29 and 31 in the sire and owner views, and without 30 unless
// "参戦者のみ" is visible.
std::vector<int> FilterPersonItems(int tab, int view, bool memberOnlyVisible,
                                   const std::array<std::string, 4>& starLayouts);

}  // namespace zelq
