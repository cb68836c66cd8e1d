#pragma once
// The check-horse page "チェック馬" of the race-day menu: one row per runner
// of the shown day that is on the user's check-horse list. Its 13 columns
// (the first two fixed) and the look of a cell; the rows, the sort and the
// actions are the menu's (TDden, dden_race_day_check_horses.cpp).

#include <functional>
#include <string>
#include <string_view>

#include "foundation/color.h"
#include "foundation/grid_cell.h"

namespace zelq {

struct KCRecord;

// The jockey (kind 0) or trainer (kind 1) of a runner line's code when the
// master table holds it; nullptr otherwise.
const KCRecord* DayRunnerPerson(std::string_view code, int kind);

// Offsets (from 0) of a card runner line that the day's runner pages read.
inline constexpr int kDayRunnerSexCode = 78;
inline constexpr int kDayRunnerTrainerCode = 85;
inline constexpr size_t kDayRunnerNameBytes = 36;

inline constexpr int kDayCheckHorseColumns = 13;

// The grid's columns, in the order of their headers.
// clang-format off
enum CheckHorseDayColumn : int {
  kCheckDayColPlace = 0, kCheckDayColRace = 1, kCheckDayColRaceName = 2, kCheckDayColDistance = 3,
  kCheckDayColUmaban = 4, kCheckDayColHorseName = 5, kCheckDayColCheckType = 6, kCheckDayColSex = 7,
  kCheckDayColAge = 8, kCheckDayColJockey = 9, kCheckDayColTrainer = 10, kCheckDayColDate = 11,
  kCheckDayColComment = 12,
};
// clang-format on

struct CheckHorseColumn {
  const char8_t* header;
  int width;  // characters
};
// Column 0..12; column 0 for anything else.
const CheckHorseColumn& CheckHorseColumnInfo(int column);

// How one cell looks. `typeBadge`: the check type's title is drawn on a
// rounded rectangle of `badge` (column 6). `uiFont`: the proportional UI
// font; `smaller`: one point smaller.
struct CheckHorseCellLook {
  std::string text;
  Color brush = 0xFFFFFF;
  Color textColor = 0x000000;
  bool typeBadge = false;
  Color badge = 0xFFFFFF;
  bool uiFont = false;
  bool smaller = false;
};

// The header cell: the sort column black on #00FF00, the others white on #008040.
CheckHorseCellLook CheckHorseHeaderCell(int column, int sortColumn);

// A runner page's grid (row 0 the headers, rows 1.. the runners) over the
// core's looks; each cell's text is its look's, the window's painter draws
// the rest from Look.
class RunnerCellGrid : public GridSource {
 public:
  RunnerCellGrid(std::function<int()> rows, int columns,
                 std::function<CheckHorseCellLook(int, int)> look)
      : rows_(std::move(rows)), columns_(columns), look_(std::move(look)) {}
  int RowCount() const override { return rows_(); }
  int ColumnCount() const override { return columns_; }
  GridCell Cell(int row, int column) const override {
    GridCell c;
    c.text = look_(row, column).text;
    return c;
  }
  CheckHorseCellLook Look(int row, int column) const { return look_(row, column); }

 private:
  std::function<int()> rows_;
  int columns_;
  std::function<CheckHorseCellLook(int, int)> look_;
};

}  // namespace zelq
