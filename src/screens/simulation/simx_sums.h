#pragma once
// The summary tabs of a simulation's rows: the payout distribution, the
// payouts by popularity or numbers with their sort, the streaks of hit and
// missed races, the categories (field size, racecourse, class, going, month,
// week, favourite's odds, order of the first two) and the trifecta patterns.
// Each tab is rebuilt from the rows in display order whenever it is shown or
// its inputs change. Labels are code page 932.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/grid_cell.h"
#include "screens/simulation/simx_data.h"
#include "screens/simulation/simx_items.h"

namespace zelq {

// The tabs after "レース一覧" (0).
enum SimxSumTab : int {
  kSumDist = 1,
  kSumQuinellaPop = 2,
  kSumExactaPop = 3,
  kSumTrioPop = 4,
  kSumTrifectaPop = 5,
  kSumHitRuns = 6,
  kSumMissRuns = 7,
  kSumSize = 8,
  kSumPlace = 9,
  kSumClass = 10,
  kSumBaba = 11,
  kSumMonth = 12,
  kSumWeek = 13,
  kSumFavOdds = 14,
  kSumOrder = 15,
  kSumTrifectaAxis = 16,
  kSumTrifectaAnalysis = 17,
};
inline constexpr int kSimxTabCount = 18;
// Tabs 14 to 17 are offered in developer mode only.
inline constexpr int kSimxDeveloperTabs = 14;
const char8_t* SimxTabCaption(int tab);

// The columns of the fixed grids, named after their titles. Columns 5 to
// 11 are the payout columns of the popularity, axis and analysis tabs.
// clang-format off
enum SimxSumPayColumn : int {
  kSumPayAvg = 5, kSumPayMax = 6, kSumPayMin = 7, kSumPayManCount = 8, kSumPayManRate = 9,
  kSumPayJumanCount = 10, kSumPayJumanRate = 11,
};
// Tabs 2 to 5.
enum SimxSumPopColumn : int {
  kSumPopRank = 0, kSumPopKey = 1, kSumPopCount = 2, kSumPopShare = 3, kSumPopReturn = 4,
  kSumPopManShare = 10,
};
// Tabs 8 to 15.
enum SimxSumCatColumn : int {
  kSumCatKey = 0, kSumCatHitRaces = 1, kSumCatHitRate = 2, kSumCatTickets = 3,
  kSumCatHitTickets = 4, kSumCatTicketHitRate = 5, kSumCatAvgTickets = 6, kSumCatReturnRate = 7,
  kSumCatAvgPay = 8, kSumCatMaxPay = 9, kSumCatMinPay = 10, kSumCatManRate = 11,
  kSumCatJumanRate = 12,
};
// Tab 16.
enum SimxSumAxisColumn : int {
  kSumAxisKey = 0, kSumAxisTickets = 1, kSumAxisCount = 2, kSumAxisShare = 3, kSumAxisReturn = 4,
};
// Tab 17.
enum SimxSumAnalysisColumn : int {
  kSumAnaKey = 0, kSumAnaRaces = 1, kSumAnaShare = 2, kSumAnaTrioRatio = 3, kSumAnaReturn = 4,
  kSumAnaTrioAvg = 12,
};
// clang-format on

// One row of a summary tab. The payout sums and the counts over races are
// 64-bit: a decade of trifecta payouts passes 2^31 yen.
struct THSumData {
  std::string Key;
  int64_t Races = 0;
  int64_t PaySum = 0;
  int64_t HitRaces = 0;
  int64_t Tickets = 0, HitTickets = 0;
  int32_t MaxPay = 0, MinPay = 0;  // MinPay 0: none yet
  int64_t ManCount = 0, JumanCount = 0;
  int32_t Extra1 = 0, Extra2 = 0;
  int64_t Extra3 = 0;
};

// One row of the streak tabs: streaks of one length, with the first race of
// each (10 characters: yy mm dd racecourse race number) up to 100 characters.
struct TRenData {
  int32_t RunLength = 0;
  int32_t RunCount = 0;
  std::string RunRaces;
};

// The switches under the summary grid: the label mode, the track filter.
enum SimxSumLabel : int { kSumLabelWinNinki = 0, kSumLabelPayNinki = 1, kSumLabelNumbers = 2 };
// The track filter takes TrackFilter (foundation/course_flags.h).
// The bet kind of the popularity tabs 2 to 5 (the tab less one).
enum SimxSumPopKind : int {
  kSumPopKindQuinella = 1, kSumPopKindExacta = 2, kSumPopKindTrio = 3, kSumPopKindTrifecta = 4,
};

// The switches under the summary grid.
struct SimxSumSwitches {
  bool hitOnly = false;    // "的中レース" down (else "全レース")
  bool noPayData = false;  // "配当の無いデータも集計する"
  int label = 0;           // 0 "単勝人気", 1 "配当人気", 2 "出目"
  int scope = 0;           // 0 "表示順全場", 1 "各場ごと", 2 "東西裏別"
  int track = 0;           // 0 全, 1 芝, 2 ダート, 3 障害
  int going = 0;           // 0 全, 1 良 .. 4 不良
};

// The rows of the current tab and the window's counters.
struct SimxSums {
  std::vector<THSumData> rows;
  std::vector<TRenData> runs;
  int64_t SumRaceCount = 0, SumPayCount = 0;
  std::array<int32_t, 18> StartersCount{};    // by starters 1..18 at [n - 1]
  std::array<int32_t, 18> StartersAtLeast{};  // races with at least n starters
  double TicketSpaceSum = 0;
  std::array<int32_t, 101> DistCount{};
  int32_t DistTotal = 0, DistMax = 0;
  int SortColumn = 3;  // tabs 2..5
  int popKind = 0;     // the kind (1..4) of the popularity rows held
  int popLabel = 0;    // their label mode
};

// The rows of a run in display order.
using SimxRowList = std::vector<const TSimxData*>;

void ClearSumRows(SimxSums& s);
bool PassesSumFilter(const TSimxData& row, int track, int going);
int FindSumRow(const SimxSums& s, std::string_view label);
int LeastRunners(int kind, int rank);

// Tab 1: the 101 buckets of the payouts of bet kind `foType` (every slot of
// each row, or with `hitOnly` the rows' hit tickets).
void BuildDistribution(SimxSums& s, const SimxRowList& rows, int foType, int foStyle, bool hitOnly);
// The buckets a payout counts in, one per section that has one.
std::vector<int> DistBucketsOf(int64_t pay);
// The 14-byte label of a bucket.
const std::string& DistLabel(int bucket);

// Tabs 2..5: kind 1 quinella (bracket quinella where no quinella was
// sold), 2 exacta, 3 trio, 4 trifecta.
void BuildPopularitySum(SimxSums& s, const SimxRowList& rows, int kind, const SimxSumSwitches& sw);
// The starters a row's combination needs counted as races (its
// opportunities), from the counters of the last build.
int OpportunityCount(const SimxSums& s, const THSumData& row);
void SortSumRows(SimxSums& s, int column);
void ResortSumRows(SimxSums& s);

// Tabs 6 and 7: streaks of hit (`hits`) or missed races, scope by the
// switches.
void BuildRuns(SimxSums& s, const SimxRowList& rows, bool hits, int scope);

// The category tabs (8..15) and the trifecta patterns (16, 17).
void AddRaceToSum(THSumData& sum, const TSimxData& row);
void BuildSizeSum(SimxSums& s, const SimxRowList& rows, const SimxSumSwitches& sw);
void BuildPlaceSum(SimxSums& s, const SimxRowList& rows, const SimxSumSwitches& sw);
void BuildClassSum(SimxSums& s, const SimxRowList& rows, const SimxSumSwitches& sw);
void BuildBabaSum(SimxSums& s, const SimxRowList& rows, const SimxSumSwitches& sw);
void BuildMonthSum(SimxSums& s, const SimxRowList& rows, const SimxSumSwitches& sw);
void BuildWeekSum(SimxSums& s, const SimxRowList& rows, const SimxSumSwitches& sw);
void BuildFavOddsSum(SimxSums& s, const SimxRowList& rows, const SimxSumSwitches& sw);
void BuildOrderSum(SimxSums& s, const SimxRowList& rows, const SimxSumSwitches& sw);
void BuildTrifectaAxisSum(SimxSums& s, const SimxRowList& rows, const SimxSumSwitches& sw);
void BuildTrifectaAnalysis(SimxSums& s, const SimxRowList& rows, const SimxSumSwitches& sw);
void AddPatternPayout(THSumData& sum, int64_t pay, int i);
void AddAnalysisPayout(THSumData& sum, int64_t trifecta, int64_t trio, int i);

// Shared by the builders: one payout into a row (hits, sum, highest,
// lowest, the 10,000- and 100,000-yen counts), and the counts of races with
// at least n starters from those with n.
void AddPayToSumRow(THSumData& sum, int64_t pay);
void FinishStartersAtLeast(SimxSums& s);

// The tab switch's computation: tab `tab` (1..17) rebuilt from the rows.
void tcSimxChange(SimxSums& s, int tab, const SimxRowList& rows, int foType, int foStyle,
                  const SimxSumSwitches& sw);
// The help context of a tab (0..17).
int SumHelpContext(int tab);

// What the tab shows under the grid: the hit/all buttons with the check
// box's panel, the check box itself, the label buttons, the streak buttons,
// the track and going filters.
struct SimxSumControls {
  bool hitPanel = false, noPayBox = false, labels = false, scope = false, filters = false;
};
SimxSumControls SumControlsOf(int tab);

// The summary grid of a tab: its columns' widths (character units) and
// headers, and its cells.
std::vector<int> SumColumnUnits(int tab);
struct SimxSumHeader {
  std::string text;
  Color font = 0xFFFFFF;
  Color back = 0x000000;
};
SimxSumHeader SumHeader(const SimxSums& s, int tab, int column, const SimxSumSwitches& sw);
// The cell of data row `r` (1-based, record r - 1); nothing when the row
// holds no record.
SimxCell SumCell(const SimxSums& s, int tab, int r, int column);
// The data rows the tab holds.
int SumRowCount(const SimxSums& s, int tab);
// Tab 1's bar in column 3: its width in a cell of `cellWidth` pixels.
int DistBarWidth(const SimxSums& s, int r, int cellWidth);

// The records of a tab as the grid shows them, one row each; none on tab 0.
class SimxSumGrid : public GridSource {
 public:
  SimxSumGrid(const SimxSums& sums, const SimxSumSwitches& sw) : sums_(sums), sw_(sw) {}
  int RowCount() const override { return tab == 0 ? 0 : SumRowCount(sums_, tab); }
  int ColumnCount() const override { return static_cast<int>(SumColumnUnits(tab).size()); }
  std::optional<GridCell> TitleCell(int column) const override {
    const SimxSumHeader h = SumHeader(sums_, tab, column, sw_);
    return ColouredCell(h.text, h.font, h.back);
  }
  GridCell Cell(int row, int column) const override;

  int tab = 0;

 private:
  const SimxSums& sums_;
  const SimxSumSwitches& sw_;
};

}  // namespace zelq
