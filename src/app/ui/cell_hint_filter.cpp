/*
 * Answers tool-tip requests over item views: the viewport leads to its view, the mouse position to
 * a cell, the cell to its text. Other events pass on untouched.
 */
#include "app/ui/cell_hint_filter.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QListView>
#include <QPalette>
#include <QToolTip>

#include "app/cell_hints.h"
#include "foundation/ui/plain_text.h"

namespace zelq {

bool CellHintFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip) return false;
  auto* viewport = qobject_cast<QWidget*>(watched);
  auto* view = viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
  // The position is in the watched widget's coordinates, and indexAt expects the viewport's.
  if (view == nullptr || view->viewport() != viewport) return false;
  const auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = view->indexAt(help->pos());
  if (!index.isValid()) return false;
  const int points = CurrentCellHintPointSize();
  const bool list = qobject_cast<QListView*>(view) != nullptr;
  const QString text = index.data(list ? Qt::DisplayRole : kCellHintRole).toString();
  // Size 0 turns the hints off, in lists too; returning true keeps the view from showing its own
  // tip.
  if (points == 0 || text.isEmpty()) {
    QToolTip::hideText();
    return true;
  }
  QPalette palette = QToolTip::palette();
  // Red sits in the lowest byte: 0xFF8040 would give red 0x40, green 0x80, blue 0xFF.
  const QColor ground((kCellHintColor & 0xFF), (kCellHintColor >> 8) & 0xFF,
                      (kCellHintColor >> 16) & 0xFF);
  palette.setColor(QPalette::ToolTipBase, ground);
  palette.setColor(QPalette::Window, ground);
  QToolTip::setPalette(palette);
  QFont font = QToolTip::font();
  font.setPointSize(points);
  QToolTip::setFont(font);
  const QRect cell = view->visualRect(index);
  const QPoint at = cell.bottomLeft() + QPoint(kCellHintDx, kCellHintDy);
  // Given the cell's rectangle, Qt hides the tip once the mouse leaves it.
  QToolTip::showText(viewport->mapToGlobal(at), EscapedToolTip(text), viewport, cell);
  return true;
}

}  // namespace zelq
