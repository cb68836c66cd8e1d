#pragma once
// The time ranking "タイムランキング" of a race card (TfmDtrk) without its
// widgets: every past run of the card's runners that passes the conditions
// becomes a row (runner position × 1000 + past-run index), the rows are
// ordered by the ranking kind or a display item, and each runner's rows are
// counted. The runs live in the card's own lists; a run not read yet is
// completed through the source once and stays so in the card.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/o_ud.h"

namespace zelq {

inline constexpr int kTimeRankKinds = 8;
inline constexpr int kTimeRankPeriods = 6;
inline constexpr int kTimeRankSurfaces = 4;
inline constexpr int kTimeRankGoings = 8;
inline constexpr int kTimeRankBests = 3;
inline constexpr int kTimeRankStyles = 4;
inline constexpr int kTimeRankPlaces = 19;
inline constexpr int kTimeRankMaxRunners = 300;  // the counters and best-row flags
inline constexpr int kTimeRankItems = 86;

// The ranking kinds ("タイムランク / ソート 内容") by the numbers the conditions keep.
enum TimeRankKind : int {
  kTrRankHoseiTime = 0, kTrRankTime = 1, kTrRankLast3f = 2, kTrRankAve3f = 3, kTrRankSpeed = 4,
  kTrRankPci = 5, kTrRankNinkiHosei = 6, kTrRankFreeItem = 7,
};

// The choices of the place (past the racecourses 1-10 of choices 0-9),
// surface, going and running-style conditions.
enum TimeRankPlaceChoice : int {
  kTrPlaceTokyoNakayama = 10, kTrPlaceKyotoHanshin = 11, kTrPlaceCentralFour = 12,
  kTrPlaceLocal = 13, kTrPlaceOverseasLocal = 14, kTrPlaceRightHanded = 15, kTrPlaceLeftHanded = 16,
  kTrPlaceSlope = 17, kTrPlaceFlat = 18,
};
enum TimeRankSurfaceChoice : int {
  kTrSurfaceTurf = 0, kTrSurfaceDirt = 1, kTrSurfaceTurfDirt = 2, kTrSurfaceJump = 3,
};
enum TimeRankGoingChoice : int {
  kTrGoingAll = 0, kTrGoingGoodOnly = 1, kTrGoingNotGood = 2, kTrGoingYieldingOnly = 3,
  kTrGoingGoodYielding = 4, kTrGoingSoftHeavy = 5, kTrGoingSoftOnly = 6, kTrGoingHeavyOnly = 7,
};
enum TimeRankStyleChoice : int {
  kTrStyleAll = 0, kTrStyleFront = 1, kTrStyleFrontStalk = 2, kTrStyleMidRear = 3,
};

// The conditions as the controls hold them (choices numbered from 0).
struct TimeRankConditions {
  int rankKind = 0;  // 0 補正タイム .. 6 人気→補正, 7 フリー項目
  int baseDistance = 1600;
  int rangeChoice = 0;  // 0 range 1, 1 range 2, 2 全距離範囲
  int range1 = 200, range2 = 400;
  int period = 0;  // 0 全期間, 1 3 months .. 5 18 months
  bool placeOn = false;
  int place = 0;    // 0..9 the racecourses 01..10, 10..18 the groups
  int surface = 0;  // 0 芝, 1 ダート, 2 芝ダ, 3 障害
  bool weightOn = false;
  int going = 0;  // 0 全 .. 7 不良のみ
  int best = 0;   // 0 全, 1 最高値, 2 最新値
  bool lastNOn = false;
  int lastN = 7;
  int style = 0;  // 0 全, 1 逃げ, 2 逃・先, 3 中・後
  bool raceMarkOn = false;
  int raceMarkNo = 0;                          // 0..2: race mark 1..3
  std::string raceMark = std::string(6, ' ');  // a blank first character: "印無し"
  bool courseGroupOn = false;
  std::string courseGroup;  // 4-character code; empty: none
  bool oneHorseOn = false;
  int oneHorse = 0;  // entry of the one-horse list (runner position − 1)
  int chakuFrom = 1, chakuTo = 28;
};

struct TimeRankBounds {
  int minDistance = 0, maxDistance = 0;
  int periodStart = 0;  // day number; 0 no period limit
};

// The distance band and the period start of the conditions for the card
// race's day number.
TimeRankBounds ComputeBounds(const TimeRankConditions& c, int raceDay);
// Ranking kind 1 compares exact distances only: the range controls are off.
inline bool RangeControlsEnabled(const TimeRankConditions& c) { return c.rankKind != 1; }

// The card race as the conditions start from it: racecourse code, distance,
// course flags, and the first course group of its course (may be empty).
// A jump race opens on "障害" and the speed ranking.
void TakeCardConditions(TimeRankConditions& c, int placeCode, int distance, uint8_t courseFlags,
                        std::string_view courseGroups);

// What the ranking reads beyond the card's lists.
class TimeRankSource {
 public:
  virtual ~TimeRankSource() = default;
  // Fills a run of load state 0 or 2 from the store and its corrected time
  // against the card race.
  virtual void CompleteRun(O_UD& runner, OS_UD& run) = 0;
  // The 4-character codes of the groups holding the run's course.
  virtual std::string CourseGroups(const OS_UD& run) = 0;
  // The first load's wait window: true when the user pressed "中断".
  virtual bool PollWait(int /*counter*/, int /*total*/) { return false; }
  // ---- what the free item sort reads of the user's data ----
  // Horse mark `set` (1..8) of the runner today, of the runner in the run.
  virtual std::string TodayMark(const O_UD& /*runner*/, int /*set*/) { return {}; }
  virtual std::string RunMark(const OS_UD& /*run*/, int /*set*/) { return {}; }
  // The mark's position in the palette of its set; 999 when not in it.
  virtual int MarkIndex(std::string_view /*mark*/, int /*set*/) { return 999; }
  // Check type of the horse; 999 when it is no check horse.
  virtual int CheckType(std::string_view /*horseKey*/) { return 999; }
  // The race mark k (1..3) of the run's race (6 characters) and its order
  // key.
  virtual std::string RaceMark(const OS_UD& run, int k) {
    return k >= 1 && k <= 3 ? run.OSRaceMark[static_cast<size_t>(k - 1)].str() : std::string();
  }
  virtual std::string RaceMarkKey(const OS_UD& /*run*/, int /*k*/) { return {}; }
  // The order key of course-group codes (TVLM.CourseGroupOrderKey).
  virtual std::string CourseGroupKey(std::string_view /*codes*/) { return {}; }
  // The comment text a comment item's column shows; blank when none.
  virtual std::string CommentText(int /*item*/, const O_UD& /*runner*/, const OS_UD& /*run*/) {
    return {};
  }
  // External index slot 0..3 of the run: value (≤ −999996 none) and rank,
  // and the slot's order setting (0 largest first, 1 smallest, 2 smallest
  // with zero last).
  virtual void ExtIndex(const O_UD& /*runner*/, const OS_UD& /*run*/, int /*slot*/, int32_t* value,
                        int* rank) {
    *value = -999999;
    *rank = 0;
  }
  virtual int ExtIndexOrder(int /*slot*/) { return 0; }
  // The slot's value type (FormatExtIndexValue) as the last ExtIndex of it
  // found, and its title (empty: the item's own).
  virtual int ExtIndexType(int /*slot*/) { return 0; }
  virtual std::string ExtIndexTitle(int /*slot*/) { return {}; }
  // Loads the run's mining values while they are still negative.
  virtual void LoadMining(O_UD& /*runner*/, OS_UD& /*run*/) {}
};

// The count grid's cell (grid row, column 0..9) for n runners: text and
// colours; empty text beyond the runner count.
struct TimeRankCountCell {
  std::string text;
  uint32_t back = 0, fore = 0;  // 0x00BBGGRR
};

class TimeRank {
 public:
  // The card's runners (card positions from 1), its runner count and the
  // card race's day number; today's popularity, odds and weight are read
  // from the runners.
  TimeRank(std::vector<O_UD>& runners, int runnerCount, int raceDay)
      : runners_(runners), runnerCount_(runnerCount), raceDay_(raceDay) {}

  TimeRankConditions cond;
  // Set while controls are being set: LoadRows does nothing.
  bool busy = false;

  // Rebuilds the rows from the conditions; false when the load was stopped
  // (the wait window's "中断") or failed, with the rows found so far kept.
  bool LoadRows(TimeRankSource& source);
  bool RunPassesConditions(int position, int runIndex, TimeRankSource& source);
  void SortRows(TimeRankSource& source);
  // The free item sort: the same item again flips the direction.
  void SortRowsByItem(int item, TimeRankSource& source);
  void KeepBestRowPerRunner();
  void CountRowsPerRunner();
  // Standard or additional times of race `raceKey` (8 characters; empty:
  // of every race) changed: its shown runs go back to be read again and the
  // rows load again. False when no run was touched (nothing re-ranked).
  bool ForgetRunTimes(std::string_view raceKey, TimeRankSource& source);

  // The grid's column map of the current tab (BuildColumns of
  // time_rank_items.h); ColumnItem is -1 outside it.
  std::vector<int> columns;
  int ColumnItem(int column) const {
    return column >= 0 && column < static_cast<int>(columns.size())
               ? columns[static_cast<size_t>(column)]
               : -1;
  }

  const std::vector<int>& rows() const { return rows_; }
  const TimeRankBounds& bounds() const { return bounds_; }
  int raceDay() const { return raceDay_; }
  int runnerCount() const { return runnerCount_; }
  int count(int position) const;
  int freeSortItem() const { return freeSortItem_; }
  bool freeSortDescending() const { return freeSortDescending_; }
  void SetFreeSortItem(int item) { freeSortItem_ = item; }

  // The runner and the run of a row (nullptr outside the lists).
  O_UD* RowRunner(int row);
  OS_UD* RowRun(int row);
  static int RowPosition(int row) { return row / 1000; }
  static int RowRunIndex(int row) { return row % 1000; }

  // The order key of a row under a ranking kind 0..6, under an item 0..85.
  std::string KindKey(int kind, int row);
  std::string ItemKey(int item, int row, TimeRankSource& source);

  // Texts of the screen.
  std::string RankingTitle() const;    // plMenu
  std::string ConditionText() const;   // sttCond
  std::string ChakuRangeText() const;  // lbChakuRange
  std::string StatusCount() const;     // plStbDtrk0
  std::string StatusDistance() const;  // plStbDtrk1
  // Why corrected times are missing: the card's past runs with a time that
  // the last load saw have no standard time at all. Empty otherwise.
  std::string StandardTimeNote() const;
  int CountGridRows() const { return runnerCount_ > 0 ? (runnerCount_ - 1) / 5 + 1 : 0; }
  TimeRankCountCell CountCell(int gridRow, int column) const;

 private:
  void OrderByKeys(std::vector<std::string>& keys, bool reverse);

  std::vector<O_UD>& runners_;
  int runnerCount_;
  int raceDay_;
  TimeRankBounds bounds_;
  std::vector<int> rows_;
  int timedRuns_ = 0, standardRuns_ = 0;  // of the last load, before the race day
  std::array<int, kTimeRankMaxRunners> counts_{};
  int freeSortItem_ = 1;
  bool freeSortDescending_ = false;
};

// A runner position as two characters: "%2d", from 100 on a letter for the
// tens ("A" = 10) and the last digit.
std::string TimeRankPositionText(int position);

// A line of the one-horse list: "%2.2d番 %-19s" of the position and name.
std::string HorseChoiceText(int position, const O_UD& runner);
// The list entry `delta` away from `index`, round from either end.
inline int NextHorseChoice(int index, int count, int delta) {
  return count > 0 ? ((index + delta) % count + count) % count : 0;
}

// The racecourse choices' texts ("札幌" .. "直線平坦").
const std::string& TimeRankPlaceText(int choice);

}  // namespace zelq
