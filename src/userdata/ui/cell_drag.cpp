/*
 * Starts a text drag from a cell by watching the mouse events of an item view's viewport. A left
 * press is noted and passed on, so clicking and selecting still work; a later move past the
 * platform's drag distance runs a copy drag with the text the callback gives.
 */
#include "userdata/ui/cell_drag.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

namespace zelq {
namespace {

class CellDragFilter final : public QObject {
 public:
  CellDragFilter(QAbstractItemView* grid, std::function<QString(int, int)> text)
      : QObject(grid), grid_(grid), text_(std::move(text)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      auto* e = static_cast<QMouseEvent*>(event);
      if (e->button() == Qt::LeftButton) start_ = e->position().toPoint();
      return false;
    }
    if (event->type() != QEvent::MouseMove) return false;
    auto* e = static_cast<QMouseEvent*>(event);
    if (!(e->buttons() & Qt::LeftButton) ||
        (e->position().toPoint() - start_).manhattanLength() < QApplication::startDragDistance()) {
      return false;
    }
    // The cell is taken from the press point, as the pointer may already be over a neighbour by
    // now.
    const QModelIndex cell = grid_->indexAt(start_);
    if (!cell.isValid()) return false;
    const QString text = text_(cell.row(), cell.column());
    if (text.isEmpty()) return false;
    auto* drag = new QDrag(grid_);
    auto* mime = new QMimeData;
    mime->setText(text);
    drag->setMimeData(mime);
    // Runs until the drop or the cancel; the drag object owns the mime data.
    drag->exec(Qt::CopyAction);
    // The move that started the drag is kept from the view, which would otherwise handle it too.
    return true;
  }

 private:
  QAbstractItemView* grid_;
  std::function<QString(int, int)> text_;
  QPoint start_;
};

}  // namespace

void InstallCellDrag(QAbstractItemView* grid, std::function<QString(int row, int column)> text) {
  // An item view gets its mouse events on the viewport, not on itself, so the filter has to sit
  // there.
  grid->viewport()->installEventFilter(new CellDragFilter(grid, std::move(text)));
}

}  // namespace zelq
