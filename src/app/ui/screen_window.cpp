/*
 * Keeps a child window in step with its history node and its function keys. Register creates the
 * node, Activated applies place, selection and keys, and both an accepted close and the destructor
 * end in Unregister, which does its work only once.
 */
#include "app/ui/screen_window.h"

#include <QCloseEvent>
#include <QMdiArea>

#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

ScreenWindow::ScreenWindow(const std::string& formName, QWidget* parent)
    : QMdiSubWindow(parent), formName_(formName) {
  setObjectName(QString::fromStdString(formName));
  // An accepted close also deletes the object, so no pointer to the screen may be used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
}

ScreenWindow::~ScreenWindow() { Unregister(); }

void ScreenWindow::Register(WindowHistory::NodeId parent, int image, const std::string& caption) {
  setWindowTitle(ToQString(caption));
  node_ = Vlm().AddHistoryNode(parent, this, image, caption);
}

void ScreenWindow::Rename(const std::string& caption) {
  setWindowTitle(ToQString(caption));
  if (node_ != 0) Vlm().RenameHistoryNode(node_, caption);
}

void ScreenWindow::SetKeys(int count, std::vector<std::string> labels,
                           std::function<void(int)> handler) {
  keyCount_ = count;
  keyLabels_ = std::move(labels);
  keyHandler_ = std::move(handler);
  // A screen that is already active gets no new activation, so its new keys are applied at once.
  if (mdiArea() != nullptr && mdiArea()->activeSubWindow() == this) Activated();
}

void ScreenWindow::Activated() {
  TVLM& v = Vlm();
  const ChildPlace place = v.ChildActivationPlace({x(), y()}, isMaximized());
  if (place.left != x() || place.top != y()) move(place.left, place.top);
  if (node_ != 0 && v.IsHistoryNode(node_)) v.SelectHistoryNode(node_);
  if (keyHandler_) {
    v.SetFunctionKeys(
        this, [this](void*, int code) { keyHandler_(code); }, keyCount_, keyLabels_);
  } else {
    v.ResetFunctionKeys();  // no key of this screen may reach another one
  }
}

void ScreenWindow::ShowWindow() {
  // show() alone would leave a minimized window minimized.
  if (isMinimized()) showNormal();
  show();
  KeepWithinClientArea(this);
  if (mdiArea() != nullptr) mdiArea()->setActiveSubWindow(this);
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
  if (!Vlm().Closing && !CanCloseScreen()) {
    event->ignore();
    return;
  }
  QMdiSubWindow::closeEvent(event);
  // The base class may still refuse the close; the node must then stay.
  if (event->isAccepted()) Unregister();
}

void ScreenWindow::Unregister() {
  if (node_ == 0) return;
  const WindowHistory::NodeId node = node_;
  // Cleared before the removal, so that a second call, such as the destructor's, returns at once.
  node_ = 0;
  TVLM& v = Vlm();
  // The installed handler captures this screen and must not outlive it; another screen's keys
  // stay.
  if (v.FunctionKeys.window() == this) v.ResetFunctionKeys();
  v.RemoveHistoryNode(node);
}

}  // namespace zelq
