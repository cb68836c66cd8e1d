#pragma once
// Time-series odds of the odds window: the race's time-series files (JT:
// the O1 records of win, place and bracket quinella; JU: the O2 records of
// quinella, one announced record a line, oldest first) read as snapshots,
// with the votes behind each horse estimated from its odds, and the
// measures the time-series cells and outputs use. Votes are units of 100
// yen, odds tenths. Per-horse arrays are indexed by horse number 1-18.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/color.h"

namespace zelq {

struct TimeSeriesSnapshot {
  uint8_t kind = 0;        // 0 interim, 1 final of the day before, 2 final or confirmed
  uint8_t dayOffset = 0;   // race day - announcement day, 0-2
  std::string time;        // "hhmm00"
  int32_t total = 0;       // win total (pair series: the pair pool's total)
  int32_t carried = 0;     // win votes of horses without odds, from the snapshot before
  int32_t placeTotal = 0;
  int32_t placeCarried = 0;
  std::array<int32_t, 19> odds{}, votes{}, placeLow{}, placeHigh{}, placeVotes{};
};
using SnapshotList = std::vector<TimeSeriesSnapshot>;

// What a load needs of the race and the window.
struct SeriesLoadInputs {
  std::string raceDate;     // "yymmdd" of the race day
  int runners = 0;
  int rate = 0;             // the pool's return rate in tenths of a per cent (800 = 80.0 %)
  bool correct = false;     // "不正・誤差と思われるデータを補正する"
  bool raw = false;         // "マイナスでも表示する": cumulative votes may fall
};

// LoadWinSeries: the snapshots of the JT lines (win and place votes
// estimated, adjusted to the totals and corrected as the options say).
SnapshotList LoadWinSeries(const std::vector<std::string>& lines, const SeriesLoadInputs& in);
// LoadPairSeries: the pair series of `selected` (1-18) from the JU lines
// (quinella) or, when `quinella` is false, the JT lines' bracket quinella
// block (where a horse's bracket equals its number). Empty without a
// selected horse.
SnapshotList LoadPairSeries(const std::vector<std::string>& lines, const SeriesLoadInputs& in, int selected,
                          bool quinella);
// EstimatePlaceVotes: the place votes of horse h in `s`, whose place votes
// are filled up to h - 1 (horses after h still 0).
int32_t EstimatePlaceVotes(const TimeSeriesSnapshot& s, int h, int runners, bool nested = false);

// ---- measures of the cells and outputs ----
int SnapshotWinRank(const TimeSeriesSnapshot& s, int h, int runners);
// By the low place odds when `lower` ("下限"), else the high ones.
int SnapshotPlaceRank(const TimeSeriesSnapshot& s, int h, int runners, bool lower);
// The rank of h's vote increase from snapshot i to j; 0 without increase.
int IntervalWinRank(const SnapshotList& ts, int i, int j, int h, int runners);
int IntervalPlaceRank(const SnapshotList& ts, int i, int j, int h, int runners);

// The abnormal-interval criteria: WindowMode characters 13, 14 and 18 and
// [ODDS_FILE] JikeiAHyo (hundreds of votes), JikeiASahre (%), JikeiARate.
struct AbnormalCriteria {
  bool votesOn = false, shareOn = false, rateOn = false;
  int minVotes = 10, minShare = 50, minRate = 5;
};
// 99 abnormal, 0 normal.
int IsAbnormalInterval(const AbnormalCriteria& c, double intervalTotal, double intervalVotes,
                       double cumulativeVotes, double cumulativeTotal);
// The interval-vote colours of "金額(区間票数)で色分けする": background by the
// votes, a blue or red text black from 5000, white from 30000.
void IntervalVoteColor(int votes, Color& back, Color& font);
// "逆算オッズ" of h (tenths): the odds its estimated votes imply.
// `rateClass` is the race's return-rate class (4 for a special-rate race).
int BackCalcOdds(const TimeSeriesSnapshot& s, int h, int rateClass);
// The odds-timing code of the newest snapshot ("0hhmm", "7    ", "4    "),
// empty without snapshots.
std::string LastSnapshotTiming(const SnapshotList& ts);

// ---- layout by the column step ----
// cbxJikeiScale: the step of item 0-9 (1, 2, 3, 4, 5, 6, 8, 10, 15, 20).
int SeriesStepOfItem(int item);
// The snapshot shown in vertical grid row r >= 2 (k counted as the rows
// run) and the end of its interval; -1 when none. Rows cover every step-th
// snapshot and the newest one.
struct SeriesSpan {
  int first = -1;  // the row's snapshot (interval start)
  int last = -1;   // interval end
};
SeriesSpan VerticalSeriesSpan(int snapshots, int step, int row, int rowCount, bool reversed, bool cumulative);
// Rows of the vertical grid: header, newest, one per step and the newest.
int VerticalSeriesRows(int snapshots, int step);
// The snapshot of horizontal column c >= 5 (the newest first); -1 none.
int HorizontalSeriesIndex(int snapshots, int step, int col);
// lbJikeiLineNo: "表示データ" and "\r\n[ No.n ]" of the clicked snapshot.
std::string SeriesLineLabel(int snapshots, int step, int row, int col, int rowCount, bool horizontal,
                            bool reversed);

// The time label: "確" final, "前" the day before, "金" offset 2, else
// `blanks` blanks (interval labels of an ordinary snapshot: "～" after it).
std::string SnapshotTimeLabel(const TimeSeriesSnapshot& s, int blanks, bool interval = false);

// ---- the snapshot-time menu ----
struct TimeMenuItem {
  std::string caption;  // "前" for the day before, then "%2d:%2.2d"
  int tag = 0;          // minutes since midnight, negative the day before
  bool newColumn = false;
};
struct TimeMenu {
  bool found = false;
  std::string message;  // "単複枠連の時系列オッズデータがありません" when missing
  std::vector<TimeMenuItem> items;
};
TimeMenu BuildTimeMenu(std::string_view raceId, int kind);
// The ad-hoc condition that loads exactly the item's snapshot.
std::string TimeMenuCondition(const TimeMenuItem& item);
// ShowJikeiCondHints: [1..4] "[PART n] " and the description of condition
// n; [0] the hint of the label "指定" holding all four.
std::array<std::string, 5> JikeiCondHints();

}  // namespace zelq
