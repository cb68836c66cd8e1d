/*
 * A list widget whose rows are drawn by a callback and can be dragged. The delegate passes drawing
 * and row height to the box, and the box passes drawing on to its painter. Choices by the user
 * arrive through `chosen`, while ShowMarks and ShowCount refill the rows silently. A drag carries
 * only the row number; the box moves nothing itself but reports the drop through `dropped`, and
 * the owner changes its data and shows it again.
 */
#include "settings/ui/mark_list_box.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "foundation/ui/qt_text.h"
#include "settings/mark_lists.h"

namespace zelq {
namespace {

// A private format, so that text or files dragged over the list are not taken for a mark.
constexpr const char* kMarkDragFormat = "application/x-zelq-mark-row";

class MarkItemDelegate final : public QStyledItemDelegate {
 public:
  explicit MarkItemDelegate(MarkListBox* box) : QStyledItemDelegate(box), box_(box) {}
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& index) const override {
    // Painter callbacks change pen and brush without putting them back; save and restore keep that
    // from reaching the next row.
    p->save();
    box_->paintItem(p, o.rect, index.row(), (o.state & QStyle::State_Selected) != 0);
    p->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& index) const override {
    // Width 0 means not fixed, and the standard hint is used. Every row gets the same height, as
    // setUniformItemSizes requires.
    const int width = box_->itemWidth() > 0 ? box_->itemWidth() : QStyledItemDelegate::sizeHint(o, index).width();
    return {width, box_->itemHeight()};
  }

 private:
  MarkListBox* box_;
};

}  // namespace

MarkListBox::MarkListBox(const char* name, int itemHeight, QWidget* parent)
    : QListWidget(parent), itemHeight_(itemHeight) {
  setObjectName(QString::fromLatin1(name));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setItemDelegate(new MarkItemDelegate(this));
  // Catches the keys and any other change of the current row. The row is -1 when no row is current
  // any more.
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    if (chosen) chosen(row);
  });
  // A click on the row that is already current changes nothing above, yet must count, for instance
  // to give the same colour to another mark. A click on a new row calls `chosen` twice, so
  // callbacks must bear repetition.
  connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (chosen) chosen(row(item));
  });
}

void MarkListBox::ShowMarks(const MarkList& list) {
  // Blocks the widget's own signals, so `chosen` stays quiet; the model still informs the view.
  // Rows are added or removed at the end only: going from 5 marks to 3 deletes two items, then all
  // texts are rewritten. takeItem gives up ownership, hence the delete.
  const QSignalBlocker quiet(this);
  while (count() > list.count()) delete takeItem(count() - 1);
  while (count() < list.count()) addItem(QString());
  for (int i = 0; i < list.count(); ++i) item(i)->setText(ToQString(list.marks[static_cast<size_t>(i)]));
  setCurrentRow(list.HasSelection() ? list.selected : -1);
  if (!list.HasSelection()) clearSelection();
  // A mark's colour can change while its text does not, so the redraw is asked for explicitly.
  viewport()->update();
}

void MarkListBox::ShowCount(int n, int selected) {
  const QSignalBlocker quiet(this);
  while (count() > n) delete takeItem(count() - 1);
  while (count() < n) addItem(QString());
  setCurrentRow(selected);
  // Any negative row means no selection.
  if (selected < 0) clearSelection();
  viewport()->update();
}

void MarkListBox::SetItemHeight(int height) {
  itemHeight_ = height;
  // The delegate's size hint changed: the view lays its items out again.
  doItemsLayout();
  viewport()->update();
}

void MarkListBox::paintItem(QPainter* p, const QRect& rect, int row, bool selected) const {
  // Without a painter the row stays undrawn.
  if (painter_) painter_(p, rect, row, selected);
}

void MarkListBox::AcceptDropsFrom(std::function<bool(MarkListBox*)> accepts) {
  accepts_ = std::move(accepts);
  setAcceptDrops(true);
  // In a scroll area the drag events arrive at the viewport, so it must accept drops as well;
  // mouseMoveEvent tests the flag on the widget.
  viewport()->setAcceptDrops(true);
}

void MarkListBox::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  // indexAt gives row -1 on empty space, so neither that nor another button can begin a drag.
  pressedRow_ = event->button() == Qt::LeftButton ? indexAt(event->position().toPoint()).row() : -1;
  pressedAt_ = event->position().toPoint();
}

void MarkListBox::mouseMoveEvent(QMouseEvent* event) {
  // The distance is the sum of both axes: from (10, 10) to (13, 14) is 7, which is still a plain
  // move if the drag distance is 10.
  if (pressedRow_ < 0 || !(event->buttons() & Qt::LeftButton) || !acceptDrops() ||
      (event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance()) {
    QListWidget::mouseMoveEvent(event);
    return;
  }
  const int row = pressedRow_;
  // Reset before exec, which returns only when the drag is over, so that later moves do not start
  // another drag from the same press.
  pressedRow_ = -1;
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(kMarkDragFormat), QByteArray::number(row));
  auto* drag = new QDrag(this);
  drag->setMimeData(data);
  // The returned action is not used: no row is removed here, because `dropped` does the moving.
  drag->exec(Qt::MoveAction);
}

MarkListBox* MarkListBox::Source(const QDropEvent* event) const {
  // Null when the drag comes from another application or another kind of widget.
  auto* source = qobject_cast<MarkListBox*>(event->source());
  if (source == nullptr || !event->mimeData()->hasFormat(QString::fromLatin1(kMarkDragFormat))) return nullptr;
  return accepts_ && accepts_(source) ? source : nullptr;
}

void MarkListBox::dragEnterEvent(QDragEnterEvent* event) {
  if (Source(event) != nullptr) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void MarkListBox::dragMoveEvent(QDragMoveEvent* event) {
  // Only above a mark, which is selected under the cursor.
  const QModelIndex at = indexAt(event->position().toPoint());
  if (Source(event) == nullptr || !at.isValid()) {
    event->ignore();
    return;
  }
  // This emits currentRowChanged, so `chosen` runs and the owner's selection follows the cursor
  // during the drag. The dragged row must therefore come from the mime data, not from the
  // selection.
  setCurrentRow(at.row());
  event->acceptProposedAction();
}

void MarkListBox::dropEvent(QDropEvent* event) {
  MarkListBox* source = Source(event);
  const QModelIndex at = indexAt(event->position().toPoint());
  // A drop on the empty space below the last mark is refused, as during the drag.
  if (source == nullptr || !at.isValid()) {
    event->ignore();
    return;
  }
  const int row = event->mimeData()->data(QString::fromLatin1(kMarkDragFormat)).toInt();
  event->acceptProposedAction();
  if (dropped) dropped(source, row, at.row());
}

}  // namespace zelq
