#pragma once
// The grids of the race-day menu's runner pages (the check horses, the
// training videos): the painter that draws a cell as the core's look says
// (background, text colour, the check type's rounded badge, the focused cell
// framed in maroon), and what a click or a key on such a grid does.

#include <QStyledItemDelegate>
#include <functional>

class QEvent;
class QTableView;
class QWidget;

#include "screens/raceday/dden_day_check_horses.h"

namespace zelq {

class GridModel;

class RunnerCellPainter : public QStyledItemDelegate {
 public:
  RunnerCellPainter(const RunnerCellGrid& cells, QObject* parent) : QStyledItemDelegate(parent), cells_(cells) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  const RunnerCellGrid& cells_;
};

// A runner grid named `name` showing `cells` through `model`: no header sections (row 0 holds
// the headers), one cell at a time, not editable, drawn by RunnerCellPainter.
QTableView* NewRunnerGrid(GridModel& model, const RunnerCellGrid& cells, const char* name, QWidget* parent);

// The clicks and keys of a runner grid, for its page's event filter (the
// grid and its viewport watched): a click on the header row sorts by its
// column (left button only) and goes no further, a click on a runner makes
// its row the cursor row, Enter acts on the current runner cell. Returns
// whether the event is used up.
bool RunnerGridEvent(QTableView& grid, QObject* watched, QEvent* event, const std::function<void(int)>& sort,
                     const std::function<void(int)>& setCursorRow, const std::function<void(int, int)>& act);

}  // namespace zelq
