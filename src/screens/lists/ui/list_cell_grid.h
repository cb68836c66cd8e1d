#pragma once
// What the lists' grids share: the data of a cell for a role and the start
// of a drag from a cell.

#include <QBrush>
#include <QPoint>
#include <QVariant>
#include <functional>
#include <string>

#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/lists/overseas_results/kaigai_list.h"

class QAbstractItemModel;
class QEvent;
class QTableView;

namespace zelq {

namespace list_role = grid_role;

// The text and colours of any list cell (text, font, back, plainBack) for
// the role; no background for a plain one, nothing for the other roles.
template <class Cell>
QVariant ListCellColours(const Cell& c, int role) {
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(c.text);
    case Qt::ForegroundRole:
      return QBrush(ToQColor(c.font));
    case Qt::BackgroundRole:
      return c.plainBack ? QVariant() : QVariant(QBrush(ToQColor(c.back)));
    default:
      return {};
  }
}

// The same for a cell whose colours are always given (text, color,
// background).
template <class Cell>
QVariant ListCellTextRoles(const Cell& c, int role) {
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(c.text);
    case Qt::ForegroundRole:
      return QBrush(ToQColor(c.color));
    case Qt::BackgroundRole:
      return QBrush(ToQColor(c.background));
    default:
      return {};
  }
}

// The overseas lists' cell for the role.
inline QVariant ListCellData(const KaigaiCell& c, int role) { return GridCellData(c, role); }

// The lists' grids paint through the one grid delegate.
using ListCellDelegate = GridCellDelegate;

inline QTableView* NewListCellGrid(QWidget* parent, const char* name, QAbstractItemModel* model) {
  return NewGridView(parent, name, model);
}

// A drag from a grid cell: a left press remembers the cell, a move past the
// drag distance hands out the cell's text (when it has one).
class CellDragStart {
 public:
  // True when the event started a drag. `text` gives the text of (column,
  // 1-based row).
  bool Filter(QTableView* grid, QEvent* event, const std::function<std::string(int, int)>& text);

 private:
  QPoint at_;
  int column_ = -1, row_ = 0;
};

}  // namespace zelq
