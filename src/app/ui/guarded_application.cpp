/*
 * Runs Qt's own event delivery inside a guard and returns the guard's result.
 */
#include "app/ui/guarded_application.h"

#include "app/escaped_errors.h"

namespace zelq {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  return DeliverGuarded([&] { return QApplication::notify(receiver, event); }, messenger_);
}

}  // namespace zelq
