#include "app/ui/side_panel_room.h"

#include <QChildEvent>
#include <QDockWidget>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <set>
#include <vector>

namespace zelq {
namespace {

// The narrowest a side panel is.
constexpr int kLeastPanelWidth = 200;

class SidePanelRoom : public QObject {
 public:
  SidePanelRoom(QMainWindow* window, QMdiArea* area, QDockWidget* first,
                std::function<void(QDockWidget*)> hide)
      : QObject(window), window_(window), area_(area), first_(first), hide_(std::move(hide)) {
    window->installEventFilter(this);
    for (QDockWidget* dock : window->findChildren<QDockWidget*>()) Follow(dock);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Polished, a panel added later is whole (when it is added, not yet).
    if (watched == window_ && event->type() == QEvent::ChildPolished) {
      if (auto* dock = qobject_cast<QDockWidget*>(static_cast<QChildEvent*>(event)->child())) {
        Follow(dock);
      }
    } else if (watched == window_ && event->type() == QEvent::Resize) {
      CheckSoon();  // the main window made smaller
    }
    return false;
  }

 private:
  void Follow(QDockWidget* dock) {
    if (!followed_.insert(dock).second) return;
    // Only a panel shown or the main window resized makes the others give
    // way: a window opening in a narrow workspace leaves the panels alone.
    connect(dock, &QDockWidget::visibilityChanged, this, [this, dock](bool on) {
      if (!on) return;
      shownLast_ = dock;
      CheckSoon();
    });
  }

  void CheckSoon() {
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
      pending_ = false;
      GiveWay();
    });
  }

  bool ChildWindowOpen() const {
    for (QMdiSubWindow* sub : area_->subWindowList()) {
      if (sub->isVisible() && !sub->isMinimized()) return true;
    }
    return false;
  }

  void GiveWay() {
    // A main window too narrow for a usable workspace beside any panel (or
    // not laid out yet) gains nothing from hiding one.
    if (!window_->isVisible() || window_->width() < kUsableWorkspaceWidth + kLeastPanelWidth ||
        !ChildWindowOpen()) {
      return;
    }
    std::vector<QDockWidget*> order;
    if (first_ != nullptr) order.push_back(first_);
    for (QDockWidget* dock : window_->findChildren<QDockWidget*>()) {
      if (dock != first_) order.push_back(dock);
    }
    for (QDockWidget* dock : order) {
      if (area_->viewport()->width() >= kUsableWorkspaceWidth) return;
      if (dock == shownLast_ || dock->isHidden() || dock->isFloating()) continue;
      hide_(dock);
      window_->layout()->activate();
    }
  }

  QMainWindow* window_;
  QMdiArea* area_;
  QDockWidget* first_;
  std::function<void(QDockWidget*)> hide_;
  QPointer<QDockWidget> shownLast_;
  bool pending_ = false;
  std::set<QDockWidget*> followed_;
};

}  // namespace

void KeepWorkspaceUsable(QMainWindow* window, QMdiArea* area, QDockWidget* first,
                         std::function<void(QDockWidget*)> hide) {
  new SidePanelRoom(window, area, first, std::move(hide));
}

}  // namespace zelq
