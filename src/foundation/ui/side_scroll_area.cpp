#include "foundation/ui/side_scroll_area.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>

namespace zelq {

SideScrollArea::SideScrollArea(QWidget* panel, const QString& name, QWidget* parent)
    : QScrollArea(parent) {
  setObjectName(name);
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const bool hidden = panel->isHidden();
  setWidget(panel);
  // setWidget shows the panel: one hidden until it has something to show
  // stays hidden.
  if (hidden) panel->hide();
  panel->installEventFilter(this);
  setVisible(!hidden);
  Fit();
}

bool SideScrollArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget()) {
    switch (event->type()) {
      // The panel shown or hidden itself (not with the window).
      case QEvent::ShowToParent:
        show();
        break;
      case QEvent::HideToParent:
        hide();
        break;
      case QEvent::Resize:
        Fit();
        // The panel's resize as it shows is sent after the size is set:
        // one that Fit made meanwhile reaches neither it nor its layout,
        // which would keep the rows where the old height put them.
        if (QLayout* rows = widget()->layout();
            rows != nullptr && rows->geometry() != widget()->contentsRect())
          rows->update();
        break;
      case QEvent::LayoutRequest:
        Fit();
        break;
      default:
        break;
    }
  }
  return QScrollArea::eventFilter(watched, event);
}

void SideScrollArea::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  Fit();
}

void SideScrollArea::Fit() {
  QWidget* panel = widget();
  if (panel == nullptr) return;
  const bool fixed = panel->minimumHeight() == panel->maximumHeight();
  const int height = fixed ? panel->maximumHeight() : panel->sizeHint().height();
  const bool bar = panel->minimumSizeHint().width() > width();
  const int total = height + (bar ? horizontalScrollBar()->sizeHint().height() : 0);
  if (minimumHeight() != total || maximumHeight() != total) setFixedHeight(total);
}

}  // namespace zelq
