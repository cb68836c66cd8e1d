#pragma once
// The race-day menu's list view "dgDden": one row per race of the day under
// a header row, the columns of the items the user shows, each cell drawn as
// the core's cell rules say (dden_race_list_items.h). A double click (or Enter)
// acts on the cell's item: the race marks choose a mark, the comment edits
// it, the result state opens the results, the course groups the course map,
// anything else the race card; a click on the header row sorts by its item,
// and a drag of a column edge there widens or narrows the column (the marks'
// and course groups' widths are kept).
// With no race to show the grid gives way to "該当レースがありません".

#include <QWidget>
#include <vector>

#include "screens/raceday/dden_race_day_grids.h"
#include "screens/raceday/dden_race_list_items.h"

class QLabel;
class QStackedLayout;
class QTableView;

namespace zelq {

class TDden;
class GridModel;

class RaceListView : public QWidget {
  Q_OBJECT

 public:
  RaceListView(TDden& core, QWidget* parent = nullptr);

  // Columns, rows and the facts of every row again (after a load, a mark or
  // a setting).
  void Reload();
  // The item of a grid column; -1 when none.
  int ColumnItem(int column) const;
  // The race of the grid's current row; -1 when none.
  int CurrentRace() const;
  void SetCurrentRace(int raceIndex);
  // A double click or Enter on a cell.
  void ActAt(int row, int column);

  // The comment column takes the rest of the grid's width (list view only).
  void StretchComment();
  // TDden.SaveListColumnWidths: the kept items' widths that differ from
  // their defaults.
  void SaveColumnWidths();

  QTableView* grid() const { return grid_; }
  QLabel* emptyLabel() const { return empty_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TDden& core_;
  RaceListGrid cells_;
  GridModel* model_;
  QTableView* grid_;
  QLabel* empty_;
  QStackedLayout* stack_;
  std::vector<int> defaults_;  // each column's width as the layout gives it
  int resizing_ = -1;          // the column whose edge is dragged
  // The column whose right edge is within 3 pixels of x on the header row; -1 none.
  int EdgeAt(QPoint at) const;
  bool MouseOnGrid(QEvent* event);
};

}  // namespace zelq
