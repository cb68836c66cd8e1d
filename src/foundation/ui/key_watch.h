#pragma once
// A window that takes keys before its controls do.

class QObject;
class QWidget;

namespace zelq {

// `watcher` sees the events of every control inside `root` before the
// control does; menus keep their own (Escape closes only the open menu).
// `root` itself is not watched. Called again for controls made later.
void WatchControlsOf(QWidget* root, QObject* watcher);

}  // namespace zelq
