#pragma once
// The program's application object: every event goes through the last guard
// of app/escaped_errors.h, so a handler's exception is reported and the
// program stays up.

#include <QApplication>

#include "app/ui/qt_messenger.h"

namespace zelq {

class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  // Its own: events arrive before the program's services are set up.
  QtMessenger messenger_;
};

}  // namespace zelq
