#pragma once
// The simulation window's state and commands, headless: the run it owns,
// the display switches and the hidden items, the questions before clearing
// and closing, the quick scans, the summary after each change, the cells of
// the race list and the composite odds of every row. The Qt window shows
// what this holds and asks it what each command does.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/grid_cell.h"
#include "screens/simulation/simx_items.h"
#include "screens/simulation/simx_order.h"
#include "screens/simulation/simx_run.h"
#include "screens/simulation/simx_summary.h"

namespace zelq {

class SimxScreen {
 public:
  // Without lookups and sources, the running program's.
  explicit SimxScreen(std::shared_ptr<SearchLookups> lookups = nullptr,
                      std::shared_ptr<SimxSources> sources = nullptr);

  SimxRun& run() { return run_; }
  const SimxRun& run() const { return run_; }
  int RowCount() const { return static_cast<int>(run_.Rows.size()); }

  // [SIMX]: the hidden items and the three check marks, read as the window
  // opens and written back as it closes.
  void LoadSettings();
  void SaveSettings() const;

  // The tool bar's switches and the menu's check marks.
  SimxCellView view;
  int sortMode = 0;       // 0 "日毎場別順", 1 "発走日時順"
  bool markArea = false;  // "マーク集計" down
  bool large = false, stripes = false, underline = false;
  int cursorRow = 0;

  // The text of the empty window.
  static std::string EmptyText();
  // "全データのクリア"'s question, empty when there is nothing to clear.
  std::string ClearQuestion() const;
  // The question before the window closes: empty without rows or while the
  // main window closes all windows.
  std::string CloseQuestion(bool closingAll) const;

  // The rows gone and the summary empty.
  void ClearRows();
  void ShowSummary();
  const SimxSummary& summary() const { return summary_; }
  // The rows in the chosen display order: the order is an index over the
  // run's rows, which stay where the run put them.
  void SortNow();
  // The row shown at a display position (0-based, within RowCount()).
  const TSimxData& RowAt(int row) const { return run_.Rows[StorageIndex(row)]; }
  TSimxData& RowAt(int row) { return run_.Rows[StorageIndex(row)]; }

  // "簡易検索": both conditions back at their defaults and every combination
  // of bet kind 5, 6 or 7 bought; the period dialog and the run follow.
  void PrepareQuickScan(int kind);
  // A run by the period mode with the horse-mark sets of the settings, then
  // the summary and the order; false with `message` when it did not start.
  bool RunSearch(SearchHost& host, std::string* message);
  // The race list's hand-overs.
  bool SimulateRaces(std::vector<std::string> lines, SearchHost& host, std::string* message);
  bool SimulateAllRaces(int kind, const std::vector<std::string>& raceIds, SearchHost& host,
                        std::string* message);
  // "指順" is offered only when the conditions use an external index; when
  // it goes while down, "着順" goes down.
  bool IndexViewOffered() const { return run_.Race.UseIndex; }

  // The columns.
  const SimxHidden& hidden() const { return hidden_; }
  // Items 0 and 1 cannot be hidden; false when nothing changed.
  bool SetHidden(int item, bool hide);
  int ColumnCount() const;
  int ItemAt(int column) const { return ItemAtColumn(columns_, column); }
  int ColumnOfItem(int item) const;
  int ColumnUnits(int column) const;
  std::string HeaderText(int column) const;
  // The cell of a row (0-based) and column; the tickets of item 17 cut to
  // `ticketBytes` bytes with "…" when longer.
  SimxCell Cell(int row, int column, size_t ticketBytes);
  // The cell editor's text: the tickets of the "買い目" column, longer than
  // 801 bytes cut to 800 and "…"; empty for the other columns.
  std::string CellEditText(int row, int column);
  // "買い目内容": the row's tickets one a line with their odds.
  std::string TicketContent(int row);
  // The width of the last column in pixels from the window's client width,
  // the other columns' widths (each + 1) and the scroll bar's.
  static int LastColumnWidth(int clientWidth, int othersWidth, int scrollBarWidth, int gridFontSize,
                             int cellSize);

  // The race key and month-day of a row's results ("" for a local race,
  // whose results the list does not open).
  std::string ResultsKey(int row) const;
  // A race mark changed (kind 1..3; empty key: every race).
  void MarksChanged(const std::string& raceKey, int kind);

  // Marking and clean-up (simx_marks.cpp); rows are display positions.
  // The operations of MarkRange, by the numbers the menus and the pop-up's
  // tags (tens digit) carry.
  enum MarkOp : int {
    kMarkAll = 0, kMarkClear = 1, kMarkInvert = 2, kMarkDeleteMarked = 3, kMarkDelete = 4,
    kMarkHits = 5, kMarkMisses = 6,
  };
  // The range marks by their tags: the hundreds the kind of range, the rest
  // the item, named after the menu captions ("単勝", "複勝(どれか)", ...; the
  // popularity items 50 and up in the same order).
  enum MarkRangeKind : int { kRangeYen = 1, kRangeNinki = 2, kRangeReturn = 5 };
  // clang-format off
  enum MarkRangeItem : int {
    kRangeWin = 0, kRangePlaceAny = 1, kRangeBracket = 2, kRangeQuinella = 3, kRangeExacta = 4,
    kRangeTrio = 5, kRangePlaceAll = 6, kRangeWideAny = 7, kRangeWideAll = 8, kRangeTrifecta = 9,
    kRangeHitPay = 40,
    kRangeWinNinki = 50, kRangePlaceNinkiAny = 51, kRangeBracketNinki = 52,
    kRangeQuinellaNinki = 53, kRangeExactaNinki = 54, kRangeTrioNinki = 55,
    kRangePlaceNinkiAll = 56, kRangeWideNinkiAny = 57, kRangeWideNinkiAll = 58,
    kRangeTrifectaNinki = 59,
    kRangeReturnRate = 95,
  };
  // clang-format on
  // The sets of rows the links hand over.
  enum LinkSet : int { kLinkAll = 0, kLinkHits = 1, kLinkMisses = 2, kLinkMarked = 4 };
  // MarkRange: an operation of MarkOp on the rows `from` to `to`, in either
  // order; the mark operations touch every row, the hit rows or the missed rows.
  void MarkRange(int op, int from, int to);
  void ToggleRowMark(int row);
  // The pop-up's cursor commands (tags 0, 1, 20, 21, 40, 41) and "この行の
  // マークを反転する" (2), "この行のデータを削除する" (4) at `cursor`.
  void MarkCursorRange(int tag, int cursor);
  // The range dialog's values for a range mark (tags 100..109, 140,
  // 250..259, 595).
  struct MarkAsk {
    std::string unit, prompt;
    int low = 0, high = 0, step = 1;
  };
  static MarkAsk MarkRangeAsk(int tag);
  // Marks the rows whose tested value of `tag` lies in low..high.
  void MarkByRange(int tag, int low, int high);
  // Marks the first row of each race named in the lines (race ids, with or
  // without "RX", or race keys of central racecourses); the rows marked.
  int MarkRaceIds(const std::vector<std::string>& lines);
  // Deletes every marked (or unmarked) row.
  void DeleteMarkedRows(bool marked);
  // Tags 0 delete duplicate races, 1 duplicate data (same tickets), 2 mark
  // duplicate races, 3 mark duplicate data; the earlier row survives.
  void Duplicates(int tag);

  // The race keys of a set of rows (0 all, 1 hit, 2 missed, 4 marked),
  // sorted, each once: what the links to other screens hand over; `dated`
  // puts "yyyymmdd" before each key (the profit-and-loss search's form).
  std::vector<std::string> LinkRaceKeys(int set, bool dated = false) const;

  // The keys a race-list command hands to the race search, rows of `set` in
  // list order: family 0 the race keys ("1着馬", "全馬"), 1 the runner keys of
  // horse A (unit 0), B (1) or both (2), 2 the runner keys of the first horse
  // of the win and place tickets (0), of every ticket horse (1) or of those
  // but A and B (2); each race's horses once in ascending order. Empty for
  // the styles without A or B (family 1) and the bracket quinella (2).
  std::vector<std::string> ListKeys(int family, int unit, int set) const;

  // "合成オッズを読み込む": the composite odds of every row that has none;
  // `step(i)` before row i keeps the message loop alive and gives true to
  // stop. The figures show when it was not stopped.
  void ReadGouseiOdds(const std::function<bool(int)>& step);

 private:
  void AfterRun();
  // The run's index of a display position; the rows' own order while the
  // index does not cover them (rows added or removed since the last sort).
  // Removes the rows whose storage index is set and sorts again (the
  // remaining rows keep their relative order).
  void RemoveRows(const std::vector<bool>& remove);
  size_t StorageIndex(int row) const {
    const size_t at = static_cast<size_t>(row);
    return order_.size() == run_.Rows.size() ? order_[at] : at;
  }

  SimxRun run_;
  std::vector<uint32_t> order_;
  SimxHidden hidden_{};
  SimxColumns columns_{};
  SimxSummary summary_;
};

// The rows as the grid shows them, striped when the screen says so; the
// tickets' column as many bytes as `ticketBytes` gives for its width.
class SimxGrid : public GridSource {
 public:
  explicit SimxGrid(SimxScreen& screen) : screen_(screen) {}
  int RowCount() const override { return screen_.RowCount(); }
  int ColumnCount() const override { return screen_.ColumnCount(); }
  std::optional<GridCell> TitleCell(int column) const override;
  GridCell Cell(int row, int column) const override;
  std::optional<std::string> EditText(int row, int column) const override {
    return screen_.CellEditText(row, column);
  }

  std::function<size_t(int)> ticketBytes = [](int) { return size_t{60}; };

 private:
  SimxScreen& screen_;
};

}  // namespace zelq
