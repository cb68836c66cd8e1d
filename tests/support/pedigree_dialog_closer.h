#pragma once
// Closes the sire-line explanation and the registered-horse counts whenever
// one of them is open while it lives, so that a test that triggers every
// item of a menu goes on past the items that open them modally.

#include <QApplication>
#include <QTimer>

#include "screens/pedigree/sire_lines/ui/keito_window.h"
#include "screens/pedigree/registered/ui/uage_window.h"

namespace zelq::test {

struct PedigreeDialogCloser {
  QTimer timer;
  int closed = 0;
  PedigreeDialogCloser() {
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      QWidget* d = QApplication::activeModalWidget();
      if (qobject_cast<TfmDJBE*>(d) != nullptr || qobject_cast<TfmUage*>(d) != nullptr) {
        ++closed;
        static_cast<QDialog*>(d)->reject();
      }
    });
    timer.start();
  }
};

}  // namespace zelq::test
