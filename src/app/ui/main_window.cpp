#include "app/ui/main_window.h"

#include <QMdiArea>
#include <QStatusBar>

namespace zelq {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this)) {
  setWindowTitle(QStringLiteral("ZELQ"));
  setCentralWidget(mdi_);
  statusBar()->showMessage(QString());
  resize(1024, 720);
}

}  // namespace zelq
