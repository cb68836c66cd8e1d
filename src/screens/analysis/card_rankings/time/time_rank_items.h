#pragma once
// The time ranking's 86 display items (header title, item name, width in
// characters), the item lists of its 16 tabs and the column map that a tab
// gives under the display switches and the card.

#include <string>
#include <string_view>
#include <vector>

#include "store/o_ud.h"

namespace zelq {

inline constexpr int kTimeRankTabs = 16;
inline constexpr int kTimeRankFirstUserTab = 8;

// The items by the codes that stored layouts use (0..85), named after
// their item names ("今回": today's card, the rest: the ranked run).
// clang-format off
enum TimeRankItemCode : int {
  kTrRank = 0, kTrTime = 1, kTrMargin = 2, kTrHoseiTime = 3, kTrTodayUmaban = 4,
  kTrTodayHorseMark1 = 5, kTrHorseNameS = 6, kTrCheckHorseMark = 7, kTrTodayOdds = 8,
  kTrTodayNinki = 9, kTrTodayChakujun = 10, kTrDistance = 11, kTrTodaySexAge = 12, kTrDate = 13,
  kTrIntervalToToday = 14, kTrMeeting = 15, kTrRaceName = 16, kTrRaceMark1 = 17, kTrRunners = 18,
  kTrNinki = 19, kTrChakujun = 20, kTrJockeyS = 21, kTrKinryo = 22, kTrGoing = 23, kTrPassing = 24,
  kTrAve3f = 25, kTrLast3f = 26, kTrSpeed = 27, kTrPci = 28, kTrHorseMark1 = 29, kTrLast3fRank = 30,
  kTrClass = 31, kTrKinryoToday = 32, kTrTodayJockeyS = 33, kTrForecastComment = 34,
  kTrResultComment = 35, kTrKolComment = 36, kTrKolNextMemo = 37, kTrHorseComment = 38,
  kTrCheckHorseComment = 39, kTrRaceComment = 40, kTrForecastCommentS = 41, kTrResultCommentS = 42,
  kTrKolCommentS = 43, kTrKolNextMemoS = 44, kTrHorseCommentS = 45, kTrCheckHorseCommentS = 46,
  kTrRaceCommentS = 47, kTrRaceIdOld = 48, kTrRaceIdNew = 49, kTrKettoNum = 50,
  kTrTodayForecastComment = 51, kTrTodayForecastCommentS = 52, kTrTodayHorseMark2 = 53,
  kTrTodayHorseMark3 = 54, kTrHorseMark2 = 55, kTrHorseMark3 = 56, kTrTodayTrainerS = 57,
  kTrDateS = 58, kTrTodayHorseMark4 = 59, kTrTodayHorseMark5 = 60, kTrTodayHorseMark6 = 61,
  kTrTodayHorseMark7 = 62, kTrTodayHorseMark8 = 63, kTrHorseMark4 = 64, kTrHorseMark5 = 65,
  kTrHorseMark6 = 66, kTrHorseMark7 = 67, kTrHorseMark8 = 68, kTrRaceMark2 = 69, kTrRaceMark3 = 70,
  kTrAverageFurlong = 71, kTrExtIndexA = 72, kTrExtIndexB = 73, kTrExtIndexC = 74,
  kTrExtIndexD = 75, kTrPci3 = 76, kTrRpci = 77, kTrCourseMark = 78, kTrCourseGroup = 79,
  kTrRunningStyle = 80, kTrMining = 81, kTrMiningRank = 82, kTrTaisenMining = 83,
  kTrTaisenMiningRank = 84, kTrLast3fPointDiff = 85,
};
// clang-format on

struct TimeRankItem {
  std::string header;  // the title row's text
  std::string name;    // the item-layout dialog's and the outputs' name
  int chars = 0;       // default width in characters
};

// Items 0 to 85; an empty item outside.
const TimeRankItem& TimeRankItemAt(int item);
// The titles of the built-in tabs 0 to 7 ("基本" .. "全て").
const std::string& TimeRankTabTitle(int tab);
// The item list of built-in tab 0 to 7 (tab 7 holds all 86 items).
const std::vector<int>& TimeRankTabItems(int tab);

// The mark set (1 to 8) of a mark item: today's (5, 53, 54, 59-63) and the
// run's (29, 55, 56, 64-68); 0 for every other item.
int MarkSetOfItem(int item);
bool IsTodayMarkItem(int item);
// Comment items: 34 to 47, 51 and 52.
bool IsTimeRankCommentItem(int item);

// Items whose column width the user may set and the screen keeps.
bool TimeRankWidthIsKept(int item);

// What the column map of a tab leaves out.
struct TimeRankColumnInputs {
  int tab = 0;
  std::string userLayout;      // a user tab's layout string (3 characters an item)
  bool noHorseMarks = false;   // "馬印を表示しない(★タブ以外)"
  bool noRaceMarks23 = false;  // "レース印２・３を表示しない(★タブ以外)"
  bool noResults = false;      // "結果を表示しない"
  bool virtualCard = false;    // today's marks go
  bool setInUse[9] = {true, true, true, true, true, true, true, true, true};  // [set]
  bool odds = false, popularity = false, results = false;  // any runner has one today
};
// Whether any of the first `count` runners has odds, a popularity or a
// finishing position today.
void TakeTodayPresence(TimeRankColumnInputs& in, const std::vector<O_UD>& runners, int count);

// The column map of the tab (item codes in column order, at most 255).
std::vector<int> BuildColumns(const TimeRankColumnInputs& in);

}  // namespace zelq
