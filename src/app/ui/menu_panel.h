#pragma once
// The menu panel shown while no screen is at work: the data-volume status
// and the commands a new user needs first.

#include <QWidget>

class QLabel;

namespace zelq {

class MainWindow;

class MenuPanel : public QWidget {
  Q_OBJECT

 public:
  explicit MenuPanel(MainWindow& window);
  // Shows the data-volume status of the store (DataVolumeText).
  void RefreshStatus();
  QLabel* statusLabel() const { return status_; }

 private:
  QLabel* status_;
};

}  // namespace zelq
