/*
 * Keeps windows within the screen and lets their bodies scroll when room is short. A filter on the
 * window fits it at each show, once at once and once from the event loop. Fitting sets the size
 * first, then the position from the size reached, then rechecks the scroll bars of the areas
 * inside.
 */
#include "foundation/ui/screen_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace zelq {
namespace {

class BodyScrollArea : public QScrollArea {
 public:
  explicit BodyScrollArea(QWidget* parent) : QScrollArea(parent) {}
  // QScrollArea caps its own hint for large contents, which would open the dialog too small; this
  // one asks for the whole body and the frame.
  QSize sizeHint() const override {
    const QWidget* body = widget();
    if (body == nullptr) return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    return body->sizeHint().expandedTo(body->minimumSizeHint()) + QSize(frame, frame);
  }
  QSize minimumSizeHint() const override {
    const QWidget* body = widget();
    if (body == nullptr) return QScrollArea::minimumSizeHint();
    // Room for a part of the body and the scroll bars.
    const QSize least = body->minimumSizeHint();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // At most 160 pixels of the body each way: a body minimum of 300 x 100 with a bar of 15 gives
    // 175 x 115.
    return {std::min(least.width(), 160) + bar, std::min(least.height(), 160) + bar};
  }
};

void FitToScreen(QWidget* w) {
  const QScreen* screen = w->screen() != nullptr ? w->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // There is no window handle until the native window is made.
  QMargins frame = w->windowHandle() != nullptr ? w->windowHandle()->frameMargins() : QMargins();
  if (frame.isNull()) {
    // Before the window manager framed it: room for a usual frame.
    const int border = w->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, w);
    frame = QMargins(border, w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w) + border, border, border);
  }
  const QSize most(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
  // As large as its content where the screen has room (a size given before
  // its content was known would scroll it), no larger than the screen.
  const QSize wanted = w->size().expandedTo(w->sizeHint());
  const QSize fit(std::min(wanted.width(), most.width()), std::min(wanted.height(), most.height()));
  // A minimum size set on the window wins over the screen limit.
  if (fit != w->size()) w->resize(fit.expandedTo(w->minimumSize()));
  const int outerWidth = w->width() + frame.left() + frame.right();
  const int outerHeight = w->height() + frame.top() + frame.bottom();
  // QRect's right() is left + width - 1, hence the + 1: in an area 0 to 999 a window 400 wide at x
  // 700 moves to 600. The inner max keeps the upper bound from falling below the lower, as clamp
  // requires, so an oversized window sits at the left or top edge.
  const QPoint at(std::clamp(w->x(), area.left(), std::max(area.left(), area.right() + 1 - outerWidth)),
                  std::clamp(w->y(), area.top(), std::max(area.top(), area.bottom() + 1 - outerHeight)));
  if (at != w->pos()) w->move(at);
  for (QScrollArea* scroll : w->findChildren<QScrollArea*>()) RecheckScrollBars(scroll);
}

class ScreenKeeper : public QObject {
 public:
  explicit ScreenKeeper(QWidget* window) : QObject(window) { window->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* w = static_cast<QWidget*>(watched);
      FitToScreen(w);
      // Again once the frame is known.
      QTimer::singleShot(0, w, [w] { FitToScreen(w); });
    }
    return false;
  }
};

}  // namespace

void RecheckScrollBars(QScrollArea* area) {
  // Only an as-needed bar that is showing is asked for again; other policies stay as their owner
  // set them.
  if (area->verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded || !area->verticalScrollBar()->isVisible()) return;
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QScrollArea* ScrollingBody(QWidget* body, QWidget* parent) {
  auto* scroll = new BodyScrollArea(parent);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(body);
  return scroll;
}

void KeepWithinScreen(QWidget* window) { new ScreenKeeper(window); }

void KeepWithinScreenNow(QWidget* window) { FitToScreen(window); }

}  // namespace zelq
