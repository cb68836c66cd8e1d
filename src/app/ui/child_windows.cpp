#include "app/ui/child_windows.h"

#include <QKeyEvent>
#include <QMdiArea>

#include "app/tvlm.h"

namespace zelq {

QMdiArea* WorkspaceOf(QWidget* owner) {
  QMdiArea* area = nullptr;
  for (QWidget* w = owner; w != nullptr && area == nullptr; w = w->parentWidget()) {
    area = qobject_cast<QMdiArea*>(w);
  }
  if (area == nullptr && owner != nullptr) area = owner->window()->findChild<QMdiArea*>();
  return area;
}

void FollowKeyRelease(const QKeyEvent& e) {
  Vlm().FunctionKeys.UpdateFunctionKeyRow((e.modifiers() & Qt::ShiftModifier) != 0,
                                          (e.modifiers() & Qt::ControlModifier) != 0);
}

}  // namespace zelq
