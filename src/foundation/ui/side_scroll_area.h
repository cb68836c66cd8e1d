#pragma once
// SideScrollArea: holds a panel at the panel's own height and scrolls it
// sideways only, where the window is narrower than the panel needs, so that
// its labels stay whole instead of being squeezed over each other. It shows
// and hides with the panel (a panel hidden on purpose hides it too).

#include <QScrollArea>

namespace zelq {

class SideScrollArea : public QScrollArea {
 public:
  SideScrollArea(QWidget* panel, const QString& name, QWidget* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The panel's height (a fixed one, else what it asks for) and the scroll
  // bar's when the width needs it.
  void Fit();
};

}  // namespace zelq
