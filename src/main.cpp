#include <QApplication>

#include "app/ui/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zelq"));
  zelq::MainWindow window;
  window.show();
  return QApplication::exec();
}
