#pragma once
// The race-day menu's grids over the core: the list view (row 0 the
// headers, rows 1.. the visible races) and one parallel grid per meeting
// column (row 0 the titles, rows 1.. the column's races). The facts of the
// rows are read at a reload; the states a cell shows (result, going,
// weather, videos) as it is drawn. A cell's course-group labels are the
// window painter's, from GroupsAt.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "foundation/grid_cell.h"
#include "screens/raceday/dden_parallel_items.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/dden_race_list_items.h"

namespace zelq {

// A look's text, colours, alignment and boldness.
inline GridCell GridCellOfLook(const ListCellLook& look) {
  GridCell c = ColouredCell(look.text, look.textColor, look.brush);
  c.align = look.centred ? GridAlign::kCenter : GridAlign::kLeft;
  c.bold = look.bold;
  return c;
}

class RaceDayGrid : public GridSource {
 public:
  explicit RaceDayGrid(TDden& core) : core_(core) {}
  int ColumnCount() const override { return static_cast<int>(columns_.size()); }
  GridCell Cell(int row, int column) const override {
    const std::optional<ListCellLook> look = Look(row, column);
    return look ? GridCellOfLook(*look) : GridCell{};
  }
  // The item of a grid column; -1 when none.
  int ColumnItem(int column) const {
    return column >= 0 && column < ColumnCount() ? columns_[static_cast<size_t>(column)] : -1;
  }
  // The cell's look; none off the items or the races.
  virtual std::optional<ListCellLook> Look(int row, int column) const = 0;
  // The course-group codes a labels cell draws; empty for any other.
  virtual std::string GroupsAt(int row, int column) const = 0;

 protected:
  TDden& core_;
  std::vector<int> columns_;
  std::vector<ListRaceFacts> facts_;
  ListCellStyle style_;
};

class RaceListGrid : public RaceDayGrid {
 public:
  using RaceDayGrid::RaceDayGrid;
  // Columns, styles and the facts of every visible race again.
  void Reload() {
    columns_ = core_.ListColumns();
    const int rows = static_cast<int>(core_.ListRows().size());
    facts_.assign(static_cast<size_t>(core_.Day.RaceCount), ListRaceFacts{});
    for (int r = 1; r <= rows; ++r) {
      const int race = core_.ListRaceOfRow(r);
      if (race >= 0) facts_[static_cast<size_t>(race)] = core_.ListFacts(race);
    }
    style_ = core_.ListStyle();
  }
  int RowCount() const override { return static_cast<int>(core_.ListRows().size()) + 1; }
  std::optional<ListCellLook> Look(int row, int column) const override {
    const int item = ColumnItem(column);
    if (item < 0) return std::nullopt;
    if (row == 0) return ListHeaderCell(item, core_.SortKinds[2]);
    const int race = core_.ListRaceOfRow(row);
    if (race < 0) return std::nullopt;
    if (item >= 14 && item <= 16) core_.RefreshRaceState(race, item);
    return RaceListCell(core_.Day.RaceRows[static_cast<size_t>(race)], item, facts_[static_cast<size_t>(race)],
                        style_);
  }
  std::string GroupsAt(int row, int column) const override {
    const std::optional<ListCellLook> look = Look(row, column);
    if (!look || !look->labels) return {};
    return facts_[static_cast<size_t>(core_.ListRaceOfRow(row))].courseGroups;
  }
};

class ParallelGridCells : public RaceDayGrid {
 public:
  ParallelGridCells(TDden& core, int column) : RaceDayGrid(core), column_(column) {}
  void Reload() {
    columns_ = core_.ParallelColumns();
    const RaceDay& day = core_.Day;
    rows_ = column_ < day.MeetingCount ? day.MeetingRaceCount[static_cast<size_t>(column_)] + 1 : 0;
    facts_.assign(static_cast<size_t>(std::max(rows_, 1)), ListRaceFacts{});
    for (int r = 1; r < rows_; ++r) facts_[static_cast<size_t>(r)] = core_.ParallelFacts(core_.ParallelRaceAt(column_, r));
    style_ = core_.ListStyle();
  }
  // The focused grid's selected row, drawn silver where a cell has the
  // grid's own background; false when it was so already.
  bool SetSelectedRow(int row) {
    if (row == selected_) return false;
    selected_ = row;
    return true;
  }
  int RowCount() const override { return rows_; }
  std::optional<ListCellLook> Look(int row, int column) const override {
    const int item = ColumnItem(column);
    if (item < 0) return std::nullopt;
    if (row == 0) return ParallelTitleCell(item);
    const int race = core_.ParallelRaceAt(column_, row);
    if (race < 0) return std::nullopt;
    if (item >= 12 && item <= 14) core_.RefreshRaceState(race, ListItemOfParallel(item));
    if (item == 9 || item == 26) core_.ParallelVideoState(race, item);
    ListCellLook look =
        ParallelCell(core_.Day.RaceRows[static_cast<size_t>(race)], item, facts_[static_cast<size_t>(row)], style_);
    if (row == selected_ && look.brush == style_.background) look.brush = kSelected;
    return look;
  }
  std::string GroupsAt(int row, int column) const override {
    if (row == 0) return {};
    const std::optional<ListCellLook> look = Look(row, column);
    if (!look || !look->labels) return {};
    return facts_[static_cast<size_t>(row)].courseGroups;
  }

 private:
  static constexpr Color kSelected = 0xC0C0C0;
  int column_;
  int rows_ = 0;
  int selected_ = -1;
};

}  // namespace zelq
