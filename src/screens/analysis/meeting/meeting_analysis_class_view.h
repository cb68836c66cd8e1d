#pragma once
// The two counter views of the meeting analysis "開催分析": the race-class
// view "配当人気他" (the class tallies and the turf, dirt and all-races totals
// as payout-band shares of one bet type, or as the first two finishers'
// popularity, running style and frame) and the runner-class view "性齢東西他"
// (the runner classes by sex, affiliation and age, by weight carried and by
// body weight). Headless: the window draws what these give, and the text and
// CSV outputs take the same cell texts (the bare forms).

#include <array>
#include <string>
#include <vector>

#include "foundation/color.h"
#include "foundation/vga_colors.h"
#include "screens/analysis/meeting/meeting_analysis_tallies.h"

namespace zelq {

// Bet views of the race-class view (the buttons' tags).
namespace drnk_bet {
inline constexpr int kWin = 0;         // "単勝"
inline constexpr int kQuinella = 1;    // "連勝"
inline constexpr int kPopularity = 2;  // "人気"
inline constexpr int kRunStyle = 3;    // "脚質"
inline constexpr int kFrame = 4;       // "枠番"
inline constexpr int kWide = 5;        // "ワイド"
inline constexpr int kExacta = 6;      // "馬単"
inline constexpr int kTrio = 7;        // "3連複"
inline constexpr int kTrifecta = 8;    // "3連単"
inline constexpr int kBracket = 10;    // "枠連"
}  // namespace drnk_bet

// Summary modes: 0 "コース別分類", 1 "コース別集計", 2 "条件別分類", 3 "条件別集計".
namespace drnk_sum {
inline constexpr int kByCourse = 0;
inline constexpr int kCourseTotals = 1;
inline constexpr int kByCondition = 2;
inline constexpr int kConditionTotals = 3;
}  // namespace drnk_sum

// The payout band table (drnk_band) of a bet view: tags 3 to 8 give tag − 3,
// tag 10 gives 6, the others themselves.
int BandTableOfView(int tag);
// The views that show payout bands (not 人気, 脚質, 枠番).
bool IsPayoutView(int tag);

struct DrnkClassView {
  int sumMode = drnk_sum::kByCourse;
  int betTag = drnk_bet::kWin;
  bool counts = false;  // "数" (else "シェア")
  bool graph = false;   // "グラフ"
  // The display list: class tallies of MeetingAnalysisTallies::classes or
  // ::grouped, in the order shown.
  std::vector<const KaisaiClassTally*> rows;
};

// Fills the display list for the summary mode (regrouping the tallies for
// the two 集計 modes) and sorts it: by the class key in course order, by key
// characters 8-9 and then the key in condition order.
void ApplySumMode(MeetingAnalysisTallies& tallies, DrnkClassView& view);

// The column widths in pixels of the class grid (and its totals grid).
std::vector<int> LayoutClassGrid(const DrnkClassView& view, int fontUnit, int cellSize);
// The header of band column `column` (3-8) of a payout view; the fixed
// titles below 3 and for 9.
// The band grid's columns: the condition, the course, the races, the payout
// bands from 100 (columns 3 to 8) and the average payout.
enum DrnkBandColumn : int {
  kBandCondition = 0,
  kBandCourse = 1,
  kBandRaces = 2,
  kBandFirst = 3,
  kBandLast = 8,
  kBandAverage = 9,
};
std::string BandTitle(int tag, int column);
// The header row's text of a column of the class grid.
std::string ClassHeaderText(const DrnkClassView& view, int column);

// A class-grid cell: its text, the fraction its colour and bar use, and its
// font colour.
struct DrnkClassCellText {
  std::string text;
  double fraction = 0;
  Color font = vga::kBlack;
};
// Columns 2-9 of a row (column 9 the average payout; with "グラフ" the
// window asks 9 for its column 4). `bare` gives the CSV form.
DrnkClassCellText ClassCellText(const DrnkClassView& view, const KaisaiClassTally& t, int column,
                                bool bare);
// The six band fractions the bars show (shares, also with "数").
std::array<double, 6> ClassBandFractions(const DrnkClassView& view, const KaisaiClassTally& t);
// Column 0 (age class and class) and column 1 (racecourse, surface and
// distance; `turf` set for the blue "芝") of a row. The grid joins age and
// class with a half-width dot, the formatted text with a full-width one.
enum class ConditionDot { HalfWidth, FullWidth };
std::string ClassConditionText(const DrnkClassView& view, const std::string& key,
                               ConditionDot dot = ConditionDot::HalfWidth);
std::string ClassCourseText(const DrnkClassView& view, const std::string& key, bool* turf);
// The colour of a band share: red above 0.499, blue above 0.249, silver at
// 0, black otherwise.
Color BandColor(double fraction);

// One band of a bar: from `left`, `width` pixels, in `color` or, with
// `rowColour`, in the row's background.
struct DrnkBarSegment {
  int left = 0;
  int width = 0;
  Color color = 0;
  bool rowColour = false;
};
// The bands' bar colours: blue, aqua, lime, yellow, orange, red.
const std::array<Color, 6>& BandBarColors();
// The bars of a cell `width` pixels wide from x 0: bands 0-4 of a fraction
// above 0.0001 are width × fraction + 0.5 pixels wide, one after the other;
// the last band reaches the right edge, in the row colour when nothing was
// drawn before it or its fraction is below 0.0001.
std::vector<DrnkBarSegment> BarSegments(int width, const std::array<double, 6>& fractions);

// The runner-class view: sub-views 0 "性齢東西", 1 "斤量", 2 "馬体重".
struct DrnkRunnerRow {
  bool header = false;  // a title row on dark green
  std::string label;
  int block = -1;  // the RunnerClassTally block of a data row
};
struct DrnkRunnerLayout {
  std::vector<int> columnWidths;  // 7 columns, pixels
  std::vector<DrnkRunnerRow> rows;
  int digitWidth = 0;
};
DrnkRunnerLayout LayoutRunnerClassGrid(const MeetingAnalysisTallies& tallies, int subView,
                                       int fontUnit, int cellSize, int placeColumns, int digits);
// The titles of a header row.
enum DrnkRunnerColumn : int {
  kRunnerItem = 0,
  kRunnerDosu = 1,
  kRunnerWinRate = 2,
  kRunnerRentaiRate = 3,
  kRunnerPlaceRate = 4,
  kRunnerWinReturn = 5,
  kRunnerPlaceReturn = 6,
};
std::string RunnerHeaderText(int column);
// A data cell (columns 1-6) of a block, with its colour.
DrnkClassCellText RunnerCellText(const DosuTally& block, int column, int placeColumns,
                                 int digitWidth);

// The text of "レースリスト": one RaceKeyText (style 8) per tallied race,
// with a blank line at each change of meeting day when at most a quarter of
// the neighbouring keys change it.
std::string RaceListDumpText(const std::vector<std::string>& raceKeys);

}  // namespace zelq
