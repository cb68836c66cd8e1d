/*
 * Starts a text drag from a table view: a press stores its point and cell, and a later move is
 * measured against them.
 */
#include "screens/lists/ui/list_cell_grid.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <algorithm>

#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

bool CellDragStart::Filter(QTableView* grid, QEvent* event,
                           const std::function<std::string(int, int)>& text) {
  // Both conditions below must test the event type first, since m is usable only for mouse events.
  auto* m = static_cast<QMouseEvent*>(event);
  if (event->type() == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
    const QModelIndex i = grid->indexAt(m->position().toPoint());
    at_ = m->position().toPoint();
    column_ = i.isValid() ? i.column() : -1;
    // Kept 1-based so that 0 can mean no cell pressed.
    row_ = i.isValid() ? i.row() + 1 : 0;
    return false;
  }
  if (event->type() != QEvent::MouseMove || (m->buttons() & Qt::LeftButton) == 0 || row_ <= 0 ||
      (m->position().toPoint() - at_).manhattanLength() < QApplication::startDragDistance()) {
    return false;
  }
  const std::string dragged = text(column_, row_);
  // Cleared before the text is checked, so one press asks for the text once at most.
  row_ = 0;
  if (dragged.empty()) return false;
  auto* drag = new QDrag(grid);
  auto* mime = new QMimeData;
  mime->setText(ToQString(dragged));
  drag->setMimeData(mime);
  drag->exec(Qt::CopyAction);
  return true;
}

}  // namespace zelq
