/*
 * Filters drag and drop events for a widget that takes horse names, leaving the decision on a drop
 * to the caller's callback.
 */
#include "userdata/ui/horse_name_drop.h"

#include <QDropEvent>
#include <QMimeData>

#include "app/shell_lookups.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

bool HandleHorseNameDragDrop(QEvent* event, const std::function<bool(const std::string&)>& dropped) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // Both drag events derive from QDropEvent, so one cast serves them.
      auto* e = static_cast<QDropEvent*>(event);
      if (e->mimeData()->hasText() && IsDragUmaName(FromQString(e->mimeData()->text()))) {
        e->acceptProposedAction();
      } else {
        e->ignore();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* e = static_cast<QDropEvent*>(event);
      // The name test is not repeated here; without text `dropped` is not called.
      if (e->mimeData()->hasText() && dropped(FromQString(e->mimeData()->text()))) {
        e->acceptProposedAction();
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace zelq
