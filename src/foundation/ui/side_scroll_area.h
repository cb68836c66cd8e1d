#pragma once
// SideScrollArea: holds a panel at the panel's own height and scrolls it
// sideways only, where the window is narrower than the panel needs, so that
// its labels stay whole instead of being squeezed over each other. It shows
// and hides with the panel (a panel hidden on purpose hides it too). Its
// height is the panel's and, while the width needs it, the scroll bar's, so
// that the bar never covers the panel's last row.

#include <QScrollArea>

namespace zelq {

class SideScrollArea : public QScrollArea {
 public:
  SideScrollArea(QWidget* panel, const QString& name, QWidget* parent);

  // Takes the panel's height again. Showing or hiding one of the panel's own
  // controls changes what it needs without a word to the area (the toolkit
  // lays the panel out at once), so its owner calls this afterwards.
  void Fit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace zelq
