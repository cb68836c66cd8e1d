// The names of the list grids dragged out as text: a plain left press on a
// name cell (馬名, 騎手, 調教師, 馬主 ...) with text arms the drag, a move
// past the system's drag distance starts it, unless
// "ドラッグは範囲選択を優先する" leaves the drag to the selection.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QTableView>

#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_list_window_layout.h"
#include "screens/racelist/ui/dlog_list_view.h"

namespace zelq {

void DlogListView::ArmNameDrag(int tag, const QModelIndex& at, const QPoint& pos) {
  dragTag_ = -1;
  if (dragSelects && dragSelects()) return;
  DlogGridModel* model = models_[static_cast<size_t>(tag)];
  if (!IsListNameDragItem(model->ItemAt(at.column()))) return;
  const QString text = ToQString(model->GetEditText(at.column(), at.row() + 1, "")).trimmed();
  if (text.isEmpty()) return;
  dragTag_ = tag;
  dragFrom_ = pos;
  dragText_ = text;
}

bool DlogListView::MoveNameDrag(int tag, const QPoint& pos, Qt::MouseButtons buttons) {
  if (dragTag_ != tag || (buttons & Qt::LeftButton) == 0) return false;
  if ((pos - dragFrom_).manhattanLength() < QApplication::startDragDistance()) return true;
  dragTag_ = -1;
  auto* data = new QMimeData;
  data->setText(dragText_);
  auto* drag = new QDrag(grid(tag));
  drag->setMimeData(data);
  drag->exec(Qt::CopyAction);
  return true;
}

}  // namespace zelq
