#pragma once
// The side panels give way to the workspace: while a child window is open
// and the workspace is narrower than a usable width (the main window made
// smaller, a panel shown on a small screen), the panels beside it are
// hidden, the menu panel first, until the workspace is usable again. The
// panel shown last stays, as the one the user asked for.

#include <functional>

class QDockWidget;
class QMainWindow;
class QMdiArea;

namespace zelq {

// Below this width a child window no longer shows a card's or a list's
// columns side by side.
inline constexpr int kUsableWorkspaceWidth = 640;

// `hide` hides a panel (the menu panel through the shell state, so that its
// flag follows); `first` is the panel that gives way first.
void KeepWorkspaceUsable(QMainWindow* window, QMdiArea* area, QDockWidget* first,
                         std::function<void(QDockWidget*)> hide);

}  // namespace zelq
