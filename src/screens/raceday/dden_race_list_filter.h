#pragma once
// The filter panel of the race-day menu's list view ("　　－　表示レース限定
// －"): which races become rows, and the sort keys' fixed parts. The place
// buttons, the time, finish and surface groups narrow always; the six
// condition buttons (bets, race marks 1-3, check horses, comment) combine
// with AND or OR.

#include <array>
#include <functional>
#include <string>

#include "screens/raceday/dden_race_table.h"

namespace zelq {

struct RaceDay;

struct ListFilter {
  enum class Time { kAll, kMorning, kAfternoon, kFrom9R };  // "全" "午前" "午後" "9R-"
  enum class Finish { kAll, kEnded, kNotEnded };           // "全ﾚｰｽ" "終了" "未終了"
  enum class Surface { kAll, kTurf, kDirt };               // "全" "芝" "ダート"

  // "場１".."場3": the place code of the meeting slot (0: no such meeting,
  // the button hidden) and whether the button is down.
  std::array<int, 3> placeTag{};
  std::array<bool, 3> placeDown{};
  Time time = Time::kAll;
  Finish finish = Finish::kAll;
  Surface surface = Surface::kAll;
  bool bets = false;         // "買い目"
  std::array<bool, 3> marks{};  // "R印1", "２", "３"
  bool checkHorses = false;  // "チェック馬"
  bool comment = false;      // "レースコメ"

  // "リセット": every toggle released, the groups back on "全".
  void Reset();
  // One of the six combined conditions is pressed.
  bool AnyCondition() const;
  // After a load: a slot takes its meeting's place code; a button whose
  // place changed or whose meeting is gone is released.
  void TakePlaces(const RaceDay& day);
};

// Whether a race passes. `started`: the race counts as started (a past day,
// or today after post time + 1 minute); `hasComment` is asked only when the
// comment condition has to be decided. With OR and no condition pressed the
// conditions keep every race.
bool PassesListFilter(const RaceTable& race, const ListFilter& filter, bool useOr, bool started,
                      const std::function<bool()>& hasComment);

// The list's sort keys are the list items 0..28 whose header is clicked.
inline constexpr int kListSortKeys = 29;
// Descending at first for the check-horse count (9), the result state (16),
// the excluded horses (19) and the horse-mark counts (20-27).
bool ListSortStartsAscending(int key);
// The post time for sorting: "99:98" for a cancelled race, "99:99" for a
// void one, so both go last.
std::string ListSortPostTime(const RaceTable& race);

}  // namespace zelq
