#include "app/ui/child_windows.h"

#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "app/shell_geometry.h"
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

QMdiArea* WorkspaceOrMain(QWidget* owner) {
  QMdiArea* area = WorkspaceOf(owner);
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (area == nullptr) area = top->findChild<QMdiArea*>();
  }
  return area;
}

void FollowKeyRelease(const QKeyEvent& e) {
  Vlm().FunctionKeys.UpdateFunctionKeyRow((e.modifiers() & Qt::ShiftModifier) != 0,
                                          (e.modifiers() & Qt::ControlModifier) != 0);
}

bool HandleChildWindowKey(const QKeyEvent& e, const ChildWindowKeys& keys) {
  const bool shift = (e.modifiers() & Qt::ShiftModifier) != 0;
  const int key = e.key();
  if (key >= Qt::Key_F2 && key <= Qt::Key_F12) {
    keys.functionKey(key - Qt::Key_F1 + 1 + (shift ? 20 : 0));
    return true;
  }
  switch (key) {
    case Qt::Key_Escape:
      keys.close();
      return true;
    case Qt::Key_Slash:
      if ((e.modifiers() & Qt::KeypadModifier) == 0) return false;
      keys.close();
      return true;
    case Qt::Key_Space:
      if (!keys.stepTab) return false;
      keys.stepTab(shift ? -1 : 1);
      return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      if (!keys.stepRace) return false;
      keys.stepRace(key == Qt::Key_PageUp ? -1 : 1);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!keys.enter) return false;
      keys.enter();
      return true;
    case Qt::Key_End:
      if (!keys.end) return false;
      keys.end();
      return true;
    case Qt::Key_Shift:
    case Qt::Key_Control: {
      TVLM& v = Vlm();
      v.FunctionKeys.UpdateFunctionKeyRow(shift, (e.modifiers() & Qt::ControlModifier) != 0);
      v.NotifyShell();
      return false;
    }
    default:
      return false;
  }
}

bool FilterChildWindowKey(QEvent* event, const ChildWindowKeys& keys) {
  if (event->type() == QEvent::KeyPress) {
    return HandleChildWindowKey(*static_cast<QKeyEvent*>(event), keys);
  }
  if (event->type() == QEvent::KeyRelease) FollowKeyRelease(*static_cast<QKeyEvent*>(event));
  return false;
}

void ChildWindowActivated(WindowHistory::NodeId node, const std::function<void()>& installKeys) {
  if (node != 0) Vlm().SelectHistoryNode(node);
  installKeys();
}

QMdiSubWindow* AddChildSubWindow(QMdiArea* area, QWidget* child, std::function<void()> activated) {
  QMdiSubWindow* sub = area->addSubWindow(child);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(area, &QMdiArea::subWindowActivated, child,
                   [sub, activated = std::move(activated)](QMdiSubWindow* active) {
                     if (active != nullptr && active == sub) activated();
                   });
  return sub;
}

void AddPlacedSubWindow(QMdiArea* area, QMdiSubWindow* window) {
  const QPoint place = window->pos();
  area->addSubWindow(window);
  window->move(place);
}

void KeepWithinClientArea(QMdiSubWindow* sub) {
  QMdiArea* area = sub != nullptr ? sub->mdiArea() : nullptr;
  if (area == nullptr || sub->isMaximized() || sub->isMinimized()) return;
  const QSize client = area->viewport()->size();
  if (client.isEmpty()) return;
  // A window sized for a wider workspace (a stored size, or the workspace
  // before a side panel showed) shrinks to it, as far as its controls let it;
  // one smaller than its controls need (a stored size from a smaller
  // workspace) grows to that, as far as the workspace has room.
  const QSize usable = sub->minimumSizeHint().boundedTo(client);
  const QSize fit(
      std::max({std::min(sub->width(), client.width()), sub->minimumWidth(), usable.width()}),
      std::max({std::min(sub->height(), client.height()), sub->minimumHeight(), usable.height()}));
  if (fit != sub->size()) sub->resize(fit);
  const QPoint at(std::clamp(sub->x(), 0, std::max(0, client.width() - sub->width())),
                  std::clamp(sub->y(), 0, std::max(0, client.height() - sub->height())));
  if (at != sub->pos()) sub->move(at);
}

void GrowToScrolledContent(QMdiSubWindow* sub) {
  QMdiArea* area = sub != nullptr ? sub->mdiArea() : nullptr;
  if (area == nullptr || !sub->isVisible() || sub->isMaximized() || sub->isMinimized()) return;
  const QSize client = area->viewport()->size();
  if (client.isEmpty()) return;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QSize wanted = sub->size();
  for (QScrollArea* scroll : sub->findChildren<QScrollArea*>()) {
    QWidget* body = scroll->widget();
    if (body == nullptr || !scroll->widgetResizable() || !scroll->isVisibleTo(sub)) continue;
    const bool across = scroll->horizontalScrollBar()->isVisible();
    const bool down = scroll->verticalScrollBar()->isVisible();
    if (!across && !down) continue;
    const QSize content = body->sizeHint().expandedTo(body->minimumSizeHint());
    // What the window takes around the body, its scroll bars not counted.
    QSize around = sub->size() - scroll->viewport()->size();
    if (down) around.rwidth() -= scroll->verticalScrollBar()->width();
    if (across) around.rheight() -= scroll->horizontalScrollBar()->height();
    // A direction the body does not scroll in keeps the height it has.
    if (scroll->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
      wanted.setWidth(std::max(wanted.width(), content.width() + around.width()));
    if (scroll->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
      wanted.setHeight(std::max(wanted.height(), content.height() + around.height()));
  }
  // A direction whose content would not show whole even in the whole
  // workspace keeps the window's size: it scrolls there anyway.
  if (wanted.width() > client.width()) wanted.setWidth(sub->width());
  if (wanted.height() > client.height()) wanted.setHeight(sub->height());
  wanted = wanted.expandedTo(sub->size());
  if (wanted == sub->size()) return;
  sub->resize(wanted);
  KeepWithinClientArea(sub);
}

namespace {

// Slides the windows of a workspace that shrank back inside it, by no more
// than it shrank and only those that were inside it before: a window the
// user left past an edge stays there, and a growing workspace moves none.
class WorkspaceShrinkFilter : public QObject {
 public:
  explicit WorkspaceShrinkFilter(QMdiArea* area) : QObject(area), area_(area) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != area_->viewport() || event->type() != QEvent::Resize) return false;
    const auto* resize = static_cast<QResizeEvent*>(event);
    const QSize now = resize->size();
    const QSize before = resize->oldSize();
    if (!before.isValid()) return false;
    const int narrower = before.width() - now.width();
    const int lower = before.height() - now.height();
    if (narrower <= 0 && lower <= 0) return false;
    for (QMdiSubWindow* sub : area_->subWindowList()) {
      if (sub->isMaximized() || sub->isMinimized()) continue;
      const bool wasInside = sub->x() >= 0 && sub->y() >= 0 &&
                             sub->x() + sub->width() <= before.width() &&
                             sub->y() + sub->height() <= before.height();
      QPoint at = sub->pos();
      if (narrower > 0 && sub->x() + sub->width() <= before.width() &&
          sub->x() + sub->width() > now.width()) {
        at.setX(std::max({0, sub->x() - narrower, now.width() - sub->width()}));
      }
      if (lower > 0 && sub->y() + sub->height() <= before.height() &&
          sub->y() + sub->height() > now.height()) {
        at.setY(std::max({0, sub->y() - lower, now.height() - sub->height()}));
      }
      if (at != sub->pos()) sub->move(at);
      // One that was inside and is wider or higher than the workspace now
      // shrinks to it, as far as its controls let it, so that its close box
      // stays in view.
      if (wasInside && (sub->width() > now.width() || sub->height() > now.height())) {
        KeepWithinClientArea(sub);
      }
    }
    return false;
  }

 private:
  QMdiArea* area_;
};

}  // namespace

void KeepWindowsWithinWorkspace(QMdiArea* area) {
  area->viewport()->installEventFilter(new WorkspaceShrinkFilter(area));
}

namespace {

// The opener of each window, as the activations show it: the window active
// just before a window first became active.
class OpenerTracker : public QObject {
 public:
  static constexpr char kName[] = "zelqOpenerTracker";

  explicit OpenerTracker(QMdiArea* area) : QObject(area), area_(area) {
    setObjectName(QString::fromLatin1(kName));
    area->viewport()->installEventFilter(this);
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) { Activated(w); });
  }

  // The window that opened `w`, while it is open.
  QMdiSubWindow* OpenerOf(const QMdiSubWindow* w) const {
    auto it = entries_.find(const_cast<QMdiSubWindow*>(w));
    return it != entries_.end() ? it->second.opener.data() : nullptr;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == area_->viewport()) {
      // Each window of the workspace is watched as it comes in.
      if (event->type() == QEvent::ChildAdded) {
        static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
      }
      return false;
    }
    auto* sub = qobject_cast<QMdiSubWindow*>(watched);
    if (sub == nullptr || sub->parentWidget() != area_->viewport()) return false;
    // Only the window's own showing and closing: not those of the main
    // window around it (minimised, shown again).
    if (event->spontaneous()) return false;
    if (event->type() == QEvent::Close || event->type() == QEvent::WindowStateChange) EntryOf(sub);
    if (event->type() == QEvent::Close) {
      // The workspace activates another window as this one closes, before
      // it is hidden: whether it was the front one is known only now.
      if (area_->activeSubWindow() == sub) closingFront_ = sub;
      closing_.insert(sub);
    } else if (event->type() == QEvent::WindowStateChange) {
      stateChanged_.insert(sub);
    } else if (event->type() == QEvent::Show) {
      closing_.erase(sub);  // a close refused
      stateChanged_.erase(sub);
      Shown(sub);
    } else if (event->type() == QEvent::Hide && sub->isHidden()) {
      // Maximising a window, or the workspace maximising the next one in a
      // maximised one's place, changes its state, hides it and shows it
      // again at once: it has not closed, and keeps the front.
      const bool closing = closing_.erase(sub) > 0;
      if (stateChanged_.erase(sub) > 0 && !closing) return false;
      Hidden(sub);
    }
    return false;
  }

 private:
  struct Entry {
    QPointer<QMdiSubWindow> opener;
    bool activated = false;
    bool shown = false;
  };

  // The entry of `w`, made on first sight and dropped with the window
  // however it came in: a window made later at the same address starts
  // afresh, not with the opener and the showing of the one gone.
  Entry& EntryOf(QMdiSubWindow* w) {
    auto [it, made] = entries_.try_emplace(w);
    if (made) {
      connect(w, &QObject::destroyed, this, [this, w] {
        entries_.erase(w);
        closing_.erase(w);
        stateChanged_.erase(w);
      });
    }
    return it->second;
  }

  void Activated(QMdiSubWindow* w) {
    if (w == nullptr) return;
    Entry& e = EntryOf(w);
    if (!e.activated) {
      e.activated = true;
      if (last_ != w) e.opener = last_;
    }
    last_ = w;
    // While another window of the program is active (a file chooser, a
    // wait window), the workspace changes its front without moving the
    // main window's keys: the main window, active again, would give them
    // back to the control that last had them and so bring that one's
    // window to the front again. They follow the front window.
    if (QApplication::activeWindow() != area_->window()) TakeMainWindowKeys(w);
  }

  // The main window's keys go into `sub` unless they lie there already.
  void TakeMainWindowKeys(QMdiSubWindow* sub) {
    QWidget* focus = area_->window()->focusWidget();
    if (focus != nullptr && sub->isAncestorOf(focus)) return;
    QWidget* inner = sub->widget() != nullptr ? sub->widget()->focusWidget() : sub->focusWidget();
    if (inner == nullptr) inner = sub->widget() != nullptr ? sub->widget() : sub;
    inner->setFocus(Qt::OtherFocusReason);
  }

  void Shown(QMdiSubWindow* sub) {
    Entry& e = EntryOf(sub);
    if (e.shown) return;
    e.shown = true;
    if (sub->isMinimized()) return;
    // A window that opens comes to the front and takes the keys, whatever
    // window was active when it was asked for.
    sub->raise();
    if (area_->activeSubWindow() != sub) area_->setActiveSubWindow(sub);
    // Opened while the main window is not the active one (a wait window
    // showed as the screen loaded): the keys go to the new one.
    if (QApplication::activeWindow() != area_->window()) TakeMainWindowKeys(sub);
    // Once the screen has sized itself as it opens: as large as its
    // scrolled content where the workspace has room.
    QPointer<QMdiSubWindow> shown = sub;
    QTimer::singleShot(0, this, [shown] {
      if (!shown.isNull()) GrowToScrolledContent(shown);
    });
  }

  void Hidden(QMdiSubWindow* sub) {
    const bool wasFront = closingFront_ == sub || last_ == sub || area_->activeSubWindow() == sub;
    // Another window hidden as this one closes (the workspace maximising the
    // next one) leaves what this one was.
    if (closingFront_ == sub) closingFront_ = nullptr;
    // A window behind the front one closed: the front stays.
    if (!wasFront) return;
    GiveFront(VisibleOpener(sub));
  }

  void GiveFront(QMdiSubWindow* w) {
    if (w == nullptr) return;
    last_ = w;
    w->raise();
    if (area_->activeSubWindow() != w) area_->setActiveSubWindow(w);
    // The workspace maximising it in the closed one's place leaves the keys
    // with its frame: once that is done they go back to the control of the
    // window that had them, where Escape closes it.
    QPointer<QMdiSubWindow> front = w;
    QTimer::singleShot(0, this, [this, front] {
      if (front.isNull() || area_->activeSubWindow() != front || front->widget() == nullptr) return;
      QWidget* focus = QApplication::focusWidget();
      if (focus != nullptr && focus != front && !front->isAncestorOf(focus)) return;
      if (focus != nullptr && front->widget()->isAncestorOf(focus)) return;
      QWidget* inner = front->widget()->focusWidget();
      (inner != nullptr ? inner : front->widget())->setFocus(Qt::OtherFocusReason);
    });
  }

  // The first of the window's openers that is still shown.
  QMdiSubWindow* VisibleOpener(QMdiSubWindow* sub) {
    std::set<QMdiSubWindow*> seen{sub};
    QMdiSubWindow* w = sub;
    while (true) {
      auto it = entries_.find(w);
      if (it == entries_.end() || it->second.opener.isNull()) return nullptr;
      w = it->second.opener.data();
      if (!seen.insert(w).second) return nullptr;
      if (Showing(w)) return w;
    }
  }

  bool Showing(const QMdiSubWindow* w) const {
    return w->isVisible() && !w->isMinimized() && w->mdiArea() == area_;
  }

  QMdiArea* area_;
  QPointer<QMdiSubWindow> last_;
  QPointer<QMdiSubWindow> closingFront_;
  std::map<QMdiSubWindow*, Entry> entries_;
  std::set<QMdiSubWindow*> closing_;       // a close event came, the hiding not yet
  std::set<QMdiSubWindow*> stateChanged_;  // maximised or restored since last shown
};

}  // namespace

void KeepOpenersInFront(QMdiArea* area) { new OpenerTracker(area); }

QMdiSubWindow* OpenerOf(const QMdiSubWindow* w) {
  QMdiArea* area = w != nullptr ? w->mdiArea() : nullptr;
  if (area == nullptr) return nullptr;
  const auto* tracker = static_cast<const OpenerTracker*>(area->findChild<QObject*>(
      QString::fromLatin1(OpenerTracker::kName), Qt::FindDirectChildrenOnly));
  return tracker != nullptr ? tracker->OpenerOf(w) : nullptr;
}

void ShowChildWindow(QWidget* child) {
  QWidget* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget());
  if (frame == nullptr) frame = child;
  frame->show();
  KeepWithinClientArea(qobject_cast<QMdiSubWindow*>(frame));
  frame->raise();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) {
    if (sub->mdiArea() != nullptr) sub->mdiArea()->setActiveSubWindow(sub);
  }
}

void CloseChildWindow(QWidget* child, QWidget* opener) {
  auto* sub = qobject_cast<QMdiSubWindow*>(child->parentWidget());
  QMdiArea* area = sub != nullptr ? sub->mdiArea() : nullptr;
  QWidget* frame = sub != nullptr ? static_cast<QWidget*>(sub) : child;
  frame->close();
  for (QWidget* w = opener; w != nullptr && area != nullptr; w = w->parentWidget()) {
    if (auto* openerSub = qobject_cast<QMdiSubWindow*>(w)) {
      if (openerSub->mdiArea() == area && openerSub->isVisible())
        area->setActiveSubWindow(openerSub);
      break;
    }
  }
}

namespace {

std::vector<QMdiSubWindow*> ArrangedWindows(QMdiArea* area) {
  std::vector<QMdiSubWindow*> out;
  for (QMdiSubWindow* w : area->subWindowList(QMdiArea::CreationOrder)) {
    if (w->isVisible() && !w->isMinimized()) out.push_back(w);
  }
  return out;
}

// What an arrangement keeps on each window it placed: the user's own
// geometry before it, and the one it gave (none while it is placing them).
constexpr char kOwnGeometry[] = "zelqOwnGeometry";
constexpr char kArrangedGeometry[] = "zelqArrangedGeometry";

// Marks the windows as being arranged, keeping the user's own geometry of each.
void StartArranging(const std::vector<QMdiSubWindow*>& windows) {
  for (QMdiSubWindow* w : windows) {
    const QRect own = UserGeometry(w);
    w->setProperty(kOwnGeometry, own);
    w->setProperty(kArrangedGeometry, QRect());
  }
}

void EndArranging(const std::vector<QMdiSubWindow*>& windows) {
  for (QMdiSubWindow* w : windows) w->setProperty(kArrangedGeometry, w->geometry());
}

// The client area's size once the layouts waiting to run have run: a bar
// that grew meanwhile (the function keys of another window) has taken its
// room.
QSize SettledClientSize(QMdiArea* area) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  return area->viewport()->size();
}

}  // namespace

QRect UserGeometry(const QWidget* sub) {
  const QRect now = sub->geometry();
  const QVariant own = sub->property(kOwnGeometry);
  if (!own.isValid()) return now;
  const QRect before = own.toRect();
  const QRect arranged = sub->property(kArrangedGeometry).toRect();
  if (arranged.isNull()) return before;  // being arranged
  // Each of the place and the size is the user's once it is not the arranged one.
  return QRect(now.topLeft() == arranged.topLeft() ? before.topLeft() : now.topLeft(),
               now.size() == arranged.size() ? before.size() : now.size());
}

void TileWithinClient(QMdiArea* area) {
  const std::vector<QMdiSubWindow*> windows = ArrangedWindows(area);
  for (QMdiSubWindow* w : windows) w->showNormal();
  StartArranging(windows);
  // Placed once more when placing them changed the client area.
  for (int pass = 0; pass < 2; ++pass) {
    const QSize client = SettledClientSize(area);
    const std::vector<ScreenRect> cells =
        TileCells(static_cast<int>(windows.size()), client.width(), client.height());
    for (size_t i = 0; i < windows.size(); ++i) {
      const ScreenRect& c = cells[i];
      // A window may not shrink below its own minimum: it then overlaps its
      // neighbour but is moved back inside the area.
      windows[i]->setGeometry(c.left, c.top, c.width, c.height);
      KeepWithinClientArea(windows[i]);
    }
    if (SettledClientSize(area) == client) break;
  }
  EndArranging(windows);
}

void CascadeWithinClient(QMdiArea* area) {
  const std::vector<QMdiSubWindow*> windows = ArrangedWindows(area);
  for (QMdiSubWindow* w : windows) w->showNormal();
  StartArranging(windows);
  std::vector<ScreenRect> wanted;
  for (QMdiSubWindow* w : windows) {
    const QRect own = UserGeometry(w);
    wanted.push_back({0, 0, own.width(), own.height()});
  }
  const int step = std::max(16, area->fontMetrics().height() + 8);
  for (int pass = 0; pass < 2; ++pass) {
    const QSize client = SettledClientSize(area);
    const std::vector<ScreenRect> places =
        CascadePlaces(wanted, client.width(), client.height(), step);
    for (size_t i = 0; i < windows.size(); ++i) {
      windows[i]->setGeometry(places[i].left, places[i].top, places[i].width, places[i].height);
      KeepWithinClientArea(windows[i]);
      windows[i]->raise();
    }
    if (!windows.empty()) area->setActiveSubWindow(windows.back());
    if (SettledClientSize(area) == client) break;
  }
  EndArranging(windows);
}

}  // namespace zelq
