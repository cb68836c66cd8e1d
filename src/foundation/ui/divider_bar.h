#pragma once
// DividerBar: a thin bar that a screen drags to size the panel beside it.
// While the left button is held, every move reports the mouse position
// along the bar's axis relative to the bar (negative above or left of it);
// the screen sets the panel's size from it.

#include <QFrame>

#include <functional>

namespace zelq {

class DividerBar : public QFrame {
 public:
  // Qt::Vertical: a horizontal bar dragged up and down (reports y);
  // Qt::Horizontal: an upright bar dragged sideways (reports x).
  DividerBar(Qt::Orientation drag, const char* name, QWidget* parent);

  std::function<void(int offset)> onDrag;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  Qt::Orientation drag_;
};

}  // namespace zelq
