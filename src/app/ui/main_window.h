#pragma once
// The main MDI window of ZELQ.

#include <QMainWindow>

class QMdiArea;

namespace zelq {

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

  QMdiArea* mdiArea() const { return mdi_; }

 private:
  QMdiArea* mdi_;
};

}  // namespace zelq
