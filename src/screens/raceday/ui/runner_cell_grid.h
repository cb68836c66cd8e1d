#pragma once
// The grids of the race-day menu's runner pages (the check horses, the
// training videos): a model over the core's cells (row 0 the headers, rows
// 1.. the runners) and the painter that draws a cell as the core's look says
// (background, text colour, the check type's rounded badge, the focused cell
// framed in maroon), and what a click or a key on such a grid does.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <functional>

class QEvent;
class QTableView;
class QWidget;

#include "screens/raceday/day_check_horses.h"

namespace zelq {

class RunnerCellModel : public QAbstractTableModel {
 public:
  RunnerCellModel(std::function<int()> rows, int columns, std::function<CheckHorseCellLook(int, int)> cell,
                  QObject* parent = nullptr)
      : QAbstractTableModel(parent), rows_(std::move(rows)), columns_(columns), cell_(std::move(cell)) {}
  void Reload() {
    beginResetModel();
    endResetModel();
  }
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_(); }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns_; }
  QVariant data(const QModelIndex& index, int role) const override;
  CheckHorseCellLook Look(const QModelIndex& index) const { return cell_(index.row(), index.column()); }

 private:
  std::function<int()> rows_;
  int columns_;
  std::function<CheckHorseCellLook(int, int)> cell_;
};

class RunnerCellPainter : public QStyledItemDelegate {
 public:
  RunnerCellPainter(const RunnerCellModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  const RunnerCellModel& model_;
};

// A runner grid named `name` over `model`: no header sections (row 0 holds
// the headers), one cell at a time, not editable, drawn by RunnerCellPainter.
QTableView* NewRunnerGrid(RunnerCellModel& model, const char* name, QWidget* parent);

// The clicks and keys of a runner grid, for its page's event filter (the
// grid and its viewport watched): a click on the header row sorts by its
// column (left button only) and goes no further, a click on a runner makes
// its row the cursor row, Enter acts on the current runner cell. Returns
// whether the event is used up.
bool RunnerGridEvent(QTableView& grid, QObject* watched, QEvent* event, const std::function<void(int)>& sort,
                     const std::function<void(int)>& setCursorRow, const std::function<void(int, int)>& act);

}  // namespace zelq
