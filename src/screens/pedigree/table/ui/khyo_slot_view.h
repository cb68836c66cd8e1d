#pragma once
// The widget under both pedigree drawings: it turns the mouse into slots,
// shows the hint of the slot under it and hands double clicks, shift
// clicks and the pop-up on by slot. What is drawn where is the drawing's.

#include <QPoint>
#include <QWidget>
#include <functional>
#include <string>

namespace zelq {

class KettoSlotView : public QWidget {
 public:
  using QWidget::QWidget;

  std::function<void(int slot)> onDoubleClick;
  std::function<void(int slot, const QPoint& global)> onPopup;
  std::function<void(int slot, const QPoint& at)> onShiftClick;

 protected:
  // The slot drawn at a point of the widget, -1 none.
  virtual int SlotAtPoint(const QPoint& at) const = 0;
  // The hint of a slot (code page 932).
  virtual std::string SlotHint(int slot) const = 0;

  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

  QPoint mouseAt_;
};

}  // namespace zelq
