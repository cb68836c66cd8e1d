#pragma once
// PsumScreen: the profit-and-loss summary "収支一覧" (form `TfmPsum`) without
// widgets. It gathers a month of bet memos (the month file PD<yyyymm>.CSV)
// and WIN5 days (PD_WIN5/PW<yyyymm>.CSV) into one row per race and per WIN5
// day, sums them per day, month, year and racecourse, holds the filters,
// the view and the year and month shown, and answers the commands the
// window hands back. The cells are psum_cells.h, the outputs psum_outputs.h.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/open_request_base.h"
#include "bets/fo_data.h"
#include "bets/summary/psum_data.h"
#include "bets/w5_data.h"

namespace zelq {

// Views (tab control tcPsum).
enum PsumView : int {
  kPsumMonthList = 0,      // "月間一覧"
  kPsumMonthTotals = 1,    // "月間集計"
  kPsumMonthAnalysis = 2,  // "月間分析"
  kPsumYearTotals = 3,     // "年間集計"
  kPsumYearAnalysis = 4,   // "年間分析"
  kPsumYearPlaces = 5,     // "年間場所別集計"
};
inline constexpr int kPsumViews = 6;
inline constexpr int kPsumPlaces = 10;  // racecourse records 1-10, then WIN5
inline constexpr int kPsumFirstYear = 1985;

// The seven border rates "勝敗ボーダー回収率" by index.
inline constexpr std::array<int, 7> kPsumBorderRates{80, 100, 120, 150, 200, 300, 500};
inline constexpr int kPsumDefaultBorder = 4;  // 200%
// A stored index above 6 reads as 200%.
constexpr int PsumBorderIndex(int stored) {
  return stored >= 0 && stored <= 6 ? stored : kPsumDefaultBorder;
}

// BetTypeFilter bits: bet type t (0-7) is 1 << t, WIN5 1 << 8.
inline constexpr int kPsumWin5Bit = 1 << 8;

struct PsumFilters {
  int place = 0;               // 0 all, else racecourse code 1-10
  int area = 0;                // 0 all, else area index + 1
  int betTypes = 0;            // BetTypeFilter; 0 every type
  bool noWin5 = false;         // "WIN5を集計対象に含めない"
  bool hideZeroStake = false;  // "購入金額の合計が0のレースは表示しない"
  bool hideUnsettled = false;  // "未確定・中止のレースは表示しない"
  bool hitsOnly = false;       // "的中レースのみ表示(非保持)"
  bool dropZeroAmount = true;  // "購入金額が0の目は外す"
};

class PsumScreen {
 public:
  // Reads [PSUM] WindowFlag (FormCreate): the border, the switches, the right
  // item; year and month from today.
  PsumScreen();
  ~PsumScreen();
  PsumScreen(const PsumScreen&) = delete;
  PsumScreen& operator=(const PsumScreen&) = delete;
  // Writes them back (FormDestroy); the hits-only switch is written, never read.
  void SaveSettings() const;

  // ---- gathering ----
  // LoadMonth: the rows, day totals and month total of the month; `progress`
  // drives the main window's progress bar, one step per file line.
  void LoadMonth(int year, int month, bool progress);
  // AddRaceRow: the row of the race held in memo() and tickets().
  void AddRaceRow();
  // AddWin5Row: the row of one WIN5 day of judged tickets.
  void AddWin5Row(const TWin5Data& day, const TW5FoList& list);
  void SortRows();
  void SumMonth();
  // LoadYear: the twelve months of `year` into the month and racecourse
  // records and the year total; nothing is read while `year` is GatheredYear.
  void LoadYear(int year);
  void AddPlaceRow(const TPsumData& row);
  void SumPlaceBalance();
  void ClearRows();

  // tcPsumChange: empties RaceKeys and gathers the view's month or year.
  void Reload();
  // A filter changed: the year is gathered again at the next reload.
  void FiltersChanged() { GatheredYear = 0; }

  std::vector<TPsumData> Rows;
  std::vector<TPsumData> DayRows;
  std::vector<std::string> RaceKeys;
  // The same races as "yyyymmdd" + race key, for the race profit search.
  std::vector<std::string> RaceDates;
  TPsumData MonthTotal, YearTotal;
  std::array<TPsumData, 12> MonthRecords;
  std::array<TPsumData, kPsumPlaces + 1> PlaceRecords;
  int GatheredYear = 0;
  bool GatheringYear = false;
  int BorderPercent = 200;
  PsumFilters filters;
  // Month files read (tests and the benchmark see what a reload costs).
  int monthFilesRead = 0;

  TPmemData& memo() { return memo_; }
  TFoList& tickets() { return tickets_; }

  // "結果の取り込み": the month's race rows (views 0-2; nothing without rows)
  // or every month of the year (views 3-5), then the view gathered again.
  // A failed write stops the import with its message: false.
  bool ImportResults();

  // ---- drill-downs and links ----
  // dgPsum's double click or Enter: true when the rows changed (a month
  // chosen in the year view, a race mark set) and the grid must be shown
  // again.
  bool OpenCell(int column, int gridRow, const OpenContext& ctx);
  // 0x601: the marks of the race (every race for an empty key) read again.
  void RereadMarks(std::string_view raceKey);
  // "当該レース一覧(WIN5は除く)", "当該レース収支検索(WIN5は除く)", "期間指定集計".
  bool OpenRaceList(const OpenContext& ctx) const;
  bool OpenPlogRaces(const OpenContext& ctx) const;
  bool OpenPlogPeriod(const OpenContext& ctx) const;

  // ---- view, year and month ----
  int view = kPsumMonthList;
  int year = 0, month = 1;
  int maxYear = 0;  // the current year
  bool MonthView() const { return view <= kPsumMonthAnalysis; }
  int borderIndex() const { return borderIndex_; }
  void SetBorderIndex(int index);
  // The bet-type buttons down (bit t for "単勝".."３連単", 8 "WIN5"); the
  // WIN5 button counts only while it is shown (WIN5 not excluded).
  void SetBetTypeButtons(int buttons);
  int betTypeButtons() const { return buttons_; }
  void SetNoWin5(bool on);
  // "各設定を初期設定に戻す": the filters and the border to their defaults;
  // the refund display, the right item and the text size stay.
  void ResetSettings();
  bool showRefunds = true;  // "返還を明示する(月間一覧)"
  int rightItem = 1;        // cbxCommCont: 0 bet comment, 1 race comment, 2 conditions and name
  bool large = false;       // "この画面の表以外の文字等をを拡大する"

  // The data rows of dgPsum in the view, and the row of grid row r (1-based)
  // of the month list or the month totals; nullptr elsewhere.
  int GridRowCount() const;
  const TPsumData* RowAt(int gridRow) const;
  TPsumData* MutableRowAt(int gridRow);
  // The record behind grid row r of any grid view (the month and racecourse
  // records in the year views).
  const TPsumData* RecordAt(int gridRow) const;
  // The total row's record: the month total, or the year total in views 3-5.
  const TPsumData& TotalRecord() const { return view >= kPsumYearTotals ? YearTotal : MonthTotal; }
  // Whether the view shows rows (tabs 0 and 1 without rows show "データがありません").
  bool HasGridRows() const;

  // Month and year stepping. Each gives true when the year or month changed
  // (then Reload has run); `selectLast` says which row the grid selects.
  bool StepMonth(int step);
  bool StepYear(int step);
  // PageUp / PageDown with the grid's current row (1-based; 0 hidden grid):
  // true when the screen moved (the grid then selects *selectRow, -1 the last
  // row), false when the grid scrolls as usual.
  bool PageUp(int currentRow, int* selectRow);
  bool PageDown(int currentRow, int* selectRow);
  // "↑" (-1) and "↓" (+1): the year in views 3 and 4, the month elsewhere.
  bool ArrowStep(int step);

 private:
  void AddWin5Legs(TPsumData& row, const TWin5Data& day, const TW5FoList& list);
  bool KeepRow(const TPsumData& row) const;
  bool ImportMonthResults();

  TPmemData memo_;
  TFoList tickets_;
  std::vector<std::string> yearRaceKeys_, yearRaceDates_;  // the races of GatheredYear
  int borderIndex_ = kPsumDefaultBorder;
  int buttons_ = 0;
};

// The race key's racecourse code (characters 1-2), 0 when not a number.
int PsumPlaceCode(std::string_view raceKey);

}  // namespace zelq
