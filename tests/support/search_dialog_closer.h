#pragma once
// Answers the race search's modal dialogs while it lives: takes every
// condition dialog as it stands and cancels the range dialog behind it, so
// that a search opened by a test runs with its opener's conditions and its
// window stays to be read.

#include <QApplication>
#include <QTimer>

#include "screens/racelist/ui/dlog_s1_dialog.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"

namespace zelq::test {

struct SearchDialogCloser {
  QTimer timer;
  int conditions = 0;  // condition dialogs taken
  SearchDialogCloser() {
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      QWidget* d = QApplication::activeModalWidget();
      if (auto* c = qobject_cast<TfmSrDlog*>(d)) {
        ++conditions;
        c->AcceptClick();
      } else if (auto* r = qobject_cast<TfmDlogS1*>(d)) {
        r->reject();
      }
    });
    timer.start();
  }
};

}  // namespace zelq::test
