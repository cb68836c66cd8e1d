/*
 * Fixes the bar's thickness and cursor from its drag axis, then passes each left-button move to
 * the screen's callback.
 */
#include "foundation/ui/divider_bar.h"

#include <QMouseEvent>

namespace zelq {

DividerBar::DividerBar(Qt::Orientation drag, const char* name, QWidget* parent) : QFrame(parent), drag_(drag) {
  setObjectName(QString::fromLatin1(name));
  setFrameShape(QFrame::NoFrame);
  if (drag == Qt::Vertical) {
    setFixedHeight(5);
    setCursor(Qt::SplitVCursor);
  } else {
    setFixedWidth(5);
    setCursor(Qt::SplitHCursor);
  }
}

void DividerBar::mouseMoveEvent(QMouseEvent* event) {
  // An unset onDrag is skipped, since calling an empty std::function throws. Qt keeps sending
  // moves outside the bar while the button is held.
  if ((event->buttons() & Qt::LeftButton) != 0 && onDrag) {
    const QPoint at = event->position().toPoint();
    onDrag(drag_ == Qt::Vertical ? at.y() : at.x());
  }
  QFrame::mouseMoveEvent(event);
}

}  // namespace zelq
