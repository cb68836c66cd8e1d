#pragma once
// The race-day menu's parallel view ("plOld"): per meeting column a header
// (place and course) over a grid ("dg1".."dg3") of a title row and one row
// per race, the columns of the items chosen for the parallel grids, each
// cell drawn as dden_parallel_items.h says. A double click (or Enter) acts on the
// cell's item: the race marks choose a mark, the comment edits it, the
// result state opens the results, anything else the race card. Left and
// right arrows move across the grids.

#include <QTableView>
#include <QWidget>
#include <array>
#include <functional>

#include "screens/raceday/dden_race_day.h"
#include "screens/raceday/dden_race_day_grids.h"

class QLabel;

namespace zelq {

class TDden;
class GridModel;
class ParallelView;

class ParallelGrid : public QTableView {
  Q_OBJECT

 public:
  ParallelGrid(TDden& core, ParallelView& view, int column, QWidget* parent);

  // Columns, rows, widths, row heights and the facts of every race again.
  void SetupParallelGrid();
  int column() const { return column_; }
  // Grid rows: 0 the titles, 1.. the races of the column.
  int rowCount() const;
  int currentRow() const;
  void setCurrentRow(int row);
  // The race of a grid row; -1 for the titles and beyond the races.
  int RaceAt(int row) const;
  // The item of a grid column; -1 when none.
  int ColumnItem(int column) const;
  // A double click or Enter on a cell.
  void ActAt(int row, int column);
  // The width all grids take (the sum of the column widths).
  int GridWidth() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  TDden& core_;
  ParallelView& view_;
  int column_;
  ParallelGridCells cells_;
  GridModel* model_;
  void SetSelectedRow(int row);
};

class ParallelView : public QWidget {
  Q_OBJECT

 public:
  // A meeting column is made when a day first uses it (the first with the
  // view); `columnMade` gets the grid of each, its column's header made.
  ParallelView(TDden& core, std::function<void(ParallelGrid*)> columnMade,
               QWidget* parent = nullptr);

  // After a load, a setting or an item change: the grids of the present
  // meeting columns with their headers.
  void ArrangeMeetingColumns();
  // The width all grids take.
  int GridWidth() const;
  // Null for a column no day has used yet.
  ParallelGrid* grid(int column) const { return grids_[static_cast<size_t>(column)]; }
  QLabel* placeLabel(int column) const { return places_[static_cast<size_t>(column)]; }
  QLabel* courseLabel(int column) const { return courses_[static_cast<size_t>(column)]; }
  // The race of the focused grid's current row; -1 when no grid has the focus.
  int RaceAtCursor() const;
  // The grid of the race's column takes the focus at its row.
  void SetCursorRace(int raceIndex);
  // Left or right from grid `column` at `row`: true when another grid took
  // the focus (with one meeting the arrows stay in their grid).
  bool MoveAcross(int column, int row, bool right);
  // Columns 0..count-1 made now, those beyond the first hidden until a day
  // uses them (as after a day with more meetings): a spare menu makes the
  // second meeting's column ahead, which most days use.
  void MakeColumnsAhead(int count);

 private:
  // Columns 0..count-1 that are not made yet.
  void MakeColumns(int count);

  TDden& core_;
  std::function<void(ParallelGrid*)> columnMade_;
  std::array<QLabel*, kMaxDayMeetings> places_{};
  std::array<QLabel*, kMaxDayMeetings> courses_{};
  std::array<QWidget*, kMaxDayMeetings> boxes_{};
  std::array<ParallelGrid*, kMaxDayMeetings> grids_{};
};

}  // namespace zelq
