/*
 * Installs one event filter on a widget's descendants at every depth, menus excepted.
 */
#include "foundation/ui/key_watch.h"

#include <QMenu>
#include <QWidget>

namespace zelq {

void WatchControlsOf(QWidget* root, QObject* watcher) {
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (qobject_cast<QMenu*>(w) == nullptr) w->installEventFilter(watcher);
  }
}

}  // namespace zelq
