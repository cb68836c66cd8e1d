#pragma once
// A window of a race card's own screens (rankings, time ranking, head-to-head
// table) reads the card's runners, so it goes with the card.

#include <QMdiArea>
#include <QObject>
#include <QWidget>

#include "app/open_request_base.h"
#include "app/ui/child_windows.h"

namespace zelq {

// A new W in the workspace of the opener (`ctx.owner`); when the opener's
// window is destroyed, W forgets the card (`ForgetCard`) and closes.
template <class W>
W* NewCardChildWindow(const OpenContext& ctx) {
  QMdiArea* area = WorkspaceOrMain(static_cast<QWidget*>(ctx.owner));
  auto* w = new W;
  if (area != nullptr) AddPlacedSubWindow(area, w);
  if (auto* owner = static_cast<QWidget*>(ctx.owner)) {
    QObject::connect(owner, &QObject::destroyed, w, [w] {
      w->ForgetCard();
      w->close();
    });
  }
  return w;
}

}  // namespace zelq
