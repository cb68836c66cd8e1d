/*
 * Translates mouse events into slots through the subclass's SlotAtPoint and passes them to
 * whichever callbacks are set, first noting the position in mouseAt_.
 */
#include "screens/pedigree/table/ui/khyo_slot_view.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QToolTip>

#include "foundation/ui/qt_text.h"

namespace zelq {

void KettoSlotView::mouseMoveEvent(QMouseEvent* event) {
  mouseAt_ = event->position().toPoint();
  const int slot = SlotAtPoint(mouseAt_);
  const QString hint = slot < 0 ? QString() : ToQString(SlotHint(slot));
  if (hint != toolTip()) {
    setToolTip(hint);
    // Clearing the tool tip text does not close a hint already on the screen.
    if (hint.isEmpty()) QToolTip::hideText();
  }
}

void KettoSlotView::mousePressEvent(QMouseEvent* event) {
  mouseAt_ = event->position().toPoint();
  if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier) != 0 &&
      onShiftClick) {
    onShiftClick(SlotAtPoint(mouseAt_), mouseAt_);
  }
}

void KettoSlotView::mouseDoubleClickEvent(QMouseEvent* event) {
  mouseAt_ = event->position().toPoint();
  const int slot = SlotAtPoint(mouseAt_);
  if (slot >= 0 && onDoubleClick) onDoubleClick(slot);
}

void KettoSlotView::contextMenuEvent(QContextMenuEvent* event) {
  mouseAt_ = event->pos();
  const int slot = SlotAtPoint(mouseAt_);
  // Unlike a double click, the pop-up and the shift click are also reported off the slots, with
  // -1.
  if (onPopup) onPopup(slot, event->globalPos());
}

}  // namespace zelq
