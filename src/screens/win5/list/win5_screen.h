#pragma once
// Win5Screen: the WIN5 data list "WIN5データ" (form `TfmDLW5`) without
// widgets. It holds the period, the rows of the WIN5 days of the period
// (newest first), the tab and its columns, the user layouts and the modes
// read from [WIN5L], and answers the grid's cells and the drill-downs.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/open_request_base.h"
#include "foundation/grid_cell.h"
#include "screens/win5/list/win5_cells.h"
#include "screens/win5/list/win5_day.h"
#include "screens/win5/list/win5_items.h"

namespace zelq {

// The row limit of a load.
inline constexpr int kWin5MaxRows = 100000;

class Win5Screen {
 public:
  // Reads [WIN5L] (FormCreate) and sets the period by the initial-period
  // setting.
  Win5Screen();
  // Writes the modes and layouts back (FormDestroy).
  void SaveSettings() const;

  // ---- period and rows ----
  // The period at creation from today: ToDate tomorrow, FromDate by the
  // initial-period digit (0 a year, 1 183 days before tomorrow, 2 all, 3
  // two years).
  void SetInitialPeriod();
  std::string FromDate, ToDate;
  // LoadRange: the rows of the period, newest first; true when any. An
  // invalid ToDate becomes today, a FromDate invalid or before the first
  // WIN5 day becomes that day. Only days the calendar holds meetings on are
  // read.
  bool LoadRange();
  void ClearRows();
  const std::vector<TDLW5Data>& rows() const { return rows_; }
  int RowCount() const { return static_cast<int>(rows_.size()); }
  // Forgets the rows' external-index ranks (items 107-110), so they are read
  // again from the index files as they are now.
  void ForgetExtRanks();
  // The row of grid row `gridRow` (1-based), or nullptr.
  const TDLW5Data* RowAt(int gridRow) const;
  // The period label: "WIN5データ無し" before a load, else both dates and
  // " (n件)".
  std::string PeriodText() const { return periodText_; }
  // OpenWin5Data's question after the load: the missing-days one when the
  // first WIN5 day's file is missing, the no-data one without rows; empty
  // when there is nothing to ask.
  std::string MissingDataQuestion() const;

  // ---- tabs and columns ----
  int tab() const { return tab_; }
  // tcDLW5Change: the tab's columns.
  void SetTab(int tab);
  // Space (+1) and Shift+Space (-1), wrapping round.
  void StepTab(int step);
  static bool IsUserTab(int tab) { return tab >= kWin5FixedTabs && tab < kWin5TabCount; }
  std::string TabTitle(int tab) const;
  const std::vector<Win5Column>& columns() const { return columns_; }
  int ColumnCount() const { return std::max(1, static_cast<int>(columns_.size())); }
  // ColumnItem: the item of a column; -1 for a negative one, 255 beyond the last.
  int ColumnItem(int column) const;
  bool ColumnSeparator(int column) const;
  int ColumnUnits(int column) const { return Win5ItemWidth(ColumnItem(column)); }

  // ---- user layouts (user tabs only; false elsewhere or when nothing changed) ----
  std::string UserLayout(int n) const { return Win5UserLayout(n, layouts_); }
  bool HideColumn(int column);
  bool ResetLayout();
  bool CopyLayoutTo(int n);
  // The item selection dialog over the 187 items.
  bool SelectLayout();
  // "この★タブの名前を変更する": asks "タブ名の変更"; true when the title changed.
  bool RenameTab();
  std::string UserTabTitle(int n) const;

  // ---- cells ----
  Win5Cell Cell(int column, int gridRow) const;
  std::string HeaderText(int column) const;
  // The header of the sort item's column black on lime, the others white on
  // green.
  Color HeaderBack(int column) const;
  Color HeaderFont(int column) const;
  // The item the days are sorted by: the date until a header sorts them.
  int sortItem = 0;
  bool sortDescending = false;
  // SortRows: a click on the header of `item` sorts the days by it, its
  // first direction on a new item, the other one on the same item again;
  // false (nothing done) for the row number.
  bool SortRows(int item);
  // lbSort's caption.
  const std::string& SortLabel() const { return sortLabel_; }
  // Two lines in dead-heat mode 0.
  bool DoubleHeight(int gridRow) const;
  Win5CellOptions CellOptions() const;

  // ---- modes ([WIN5L] WindowFlag) ----
  bool Flag(int n) const;
  void SetFlag(int n, bool on);
  int deadHeatMode = 0;
  int oddsColourMode = 0;
  // "最初にデータを読み込む期間の指定": the initial period's digit (0 a year,
  // 1 half a year, 2 all, 3 two years), used when the screen opens next.
  int InitialPeriodSetting() const;
  void SetInitialPeriodSetting(int digit);

  // ---- commands ----
  // The result-text entries of the output menu: tag 60 with a line per leg,
  // 50 without, 52 without and only the grid rows top..bottom (1-based) of a
  // selection. Asks the file name; false when none was given or the file was
  // not opened or written.
  bool WriteResultTextOutput(int tag, int top, int bottom) const;
  // dgDLW5DblClick on a data cell.
  void OpenCell(int column, int gridRow, const OpenContext& ctx) const;
  // pmDispSeisekiClick: the results of leg 0-4.
  void OpenLegResult(int gridRow, int leg, const OpenContext& ctx) const;

 private:
  void BuildColumns();

  std::vector<TDLW5Data> rows_;
  std::string periodText_;
  std::string sortLabel_;
  int tab_ = 0;
  std::vector<Win5Column> columns_;
  std::array<std::string, kWin5UserTabs> layouts_;
  std::array<std::string, kWin5UserTabs> titles_;
  std::string flags_;
};

// The list as its grid shows it: each cell's first line (the window's
// delegate draws both lines from the screen).
class Win5Grid : public GridSource {
 public:
  explicit Win5Grid(const Win5Screen& screen) : screen_(screen) {}
  int RowCount() const override { return screen_.RowCount(); }
  int ColumnCount() const override { return screen_.ColumnCount(); }
  std::optional<GridCell> TitleCell(int column) const override {
    return ColouredCell(screen_.HeaderText(column), screen_.HeaderFont(column),
                        screen_.HeaderBack(column));
  }
  GridCell Cell(int row, int column) const override {
    GridCell c;
    c.text = screen_.Cell(column, row + 1).line1.text;
    return c;
  }

 private:
  const Win5Screen& screen_;
};

}  // namespace zelq
