#pragma once
// What the screens' child windows share when they are made, when keys come
// to them and when they are brought to the front.

#include <functional>
#include <utility>

#include "app/open_request_base.h"
#include "app/window_history.h"

class QEvent;
class QKeyEvent;
class QMdiArea;
class QMdiSubWindow;
class QRect;
class QWidget;

namespace zelq {

// The workspace a new child window of `owner` goes into: the one the owner
// lies in, or else the one of the owner's window; null when neither has one.
QMdiArea* WorkspaceOf(QWidget* owner);
// The same, or else the workspace of the program's main window (a window
// opened from the main menu or by a caller without a window).
QMdiArea* WorkspaceOrMain(QWidget* owner);

// A released key: the function-key guide shows the row of the Shift and
// Ctrl keys still held.
void FollowKeyRelease(const QKeyEvent& e);

// What the keys of a screen window with races and tabs do (the race card,
// the results window).
struct ChildWindowKeys {
  // F2-F12 as 2-12, with Shift as 22-32.
  std::function<void(int)> functionKey;
  // Escape and the keypad's "/".
  std::function<void()> close;
  // Space (+1) and Shift+Space (-1); left to the control when empty.
  std::function<void(int)> stepTab;
  // PageUp (-1) and PageDown (+1); left to the control when empty.
  std::function<void(int)> stepRace;
  // End; left to the control when empty.
  std::function<void()> end;
  // Return and Enter (a list's double click); left to the control when empty.
  std::function<void()> enter;
};

// A key pressed in such a window: true when the window took it. Shift and
// Ctrl only change the guide's row and go on to the control.
bool HandleChildWindowKey(const QKeyEvent& e, const ChildWindowKeys& keys);

// An event seen by the window's event filter: presses go through
// HandleChildWindowKey, releases to FollowKeyRelease. True when taken.
bool FilterChildWindowKey(QEvent* event, const ChildWindowKeys& keys);

// A child window brought to the front: its node of the window history is
// selected (when it has one) and its function keys are installed.
void ChildWindowActivated(WindowHistory::NodeId node, const std::function<void()>& installKeys);

// Puts `child` into the workspace as a sub-window closed with it. Each time
// the workspace brings that sub-window to the front again (another child
// window closed or was left), `activated` runs; it goes with the child.
QMdiSubWindow* AddChildSubWindow(QMdiArea* area, QWidget* child, std::function<void()> activated);

// A new screen window W(args...) opened by `owner`, put into the owner's
// workspace (WorkspaceOrMain) as a child sub-window whose Activated() runs
// each time it comes to the front again. Without a workspace it stays a
// free window.
template <class W, class... Args>
W* NewChildScreen(QWidget* owner, Args&&... args) {
  auto* w = new W(std::forward<Args>(args)...);
  if (QMdiArea* area = WorkspaceOrMain(owner)) AddChildSubWindow(area, w, [w] { w->Activated(); });
  return w;
}
// The same for the opener of a request.
template <class W, class... Args>
W* NewChildScreen(const OpenContext& ctx, Args&&... args) {
  return NewChildScreen<W>(static_cast<QWidget*>(ctx.owner), std::forward<Args>(args)...);
}

// Shows `child` (its sub-window when it has one), raised and made the
// workspace's active window.
void ShowChildWindow(QWidget* child);

// Puts a screen window that placed itself (its stored or default place) into
// the workspace at that place: the workspace would otherwise move it beside
// the windows already open, where one sized to the client area sticks out.
void AddPlacedSubWindow(QMdiArea* area, QMdiSubWindow* window);

// As the workspace shrinks (a bar of the main window grew, a side panel
// showed, the main window was made smaller), its windows that are not
// maximised slide back inside it as far as their size lets them, so that a
// window sized to the client area stays whole.
void KeepWindowsWithinWorkspace(QMdiArea* area);

// Keeps the user's place among the workspace's windows: a window that opens
// comes to the front and is made active, and a window that closes while it
// is the active one gives the front back to the window that was active when
// it first came to the front (its opener; that one's opener when the opener
// closed meanwhile), not to whichever window the workspace activated last.
void KeepOpenersInFront(QMdiArea* area);

// The window that opened `w` as that tracker saw it (the one active when `w`
// first came to the front); null when it is not known or has closed.
QMdiSubWindow* OpenerOf(const QMdiSubWindow* w);

// Moves a child window that is not maximised back into the workspace's
// visible area, shrinking it first when it is larger than the area (its top
// left corner first when its controls keep it larger): a window opened at a
// stored place or size on a smaller screen stays reachable.
void KeepWithinClientArea(QMdiSubWindow* sub);

// Grows a child window that is not maximised so that the scrolled parts of
// it (a QScrollArea's body) show their content whole, as far as the
// workspace has room: a window opened narrower than its content scrolls
// only where the workspace is too small for it, and there keeps its size.
void GrowToScrolledContent(QMdiSubWindow* sub);

// "並べて表示" and "重ねて表示" within the workspace's visible area: the
// windows that are not minimised are shown normal and placed inside it, so
// that neither the workspace nor the main window grows.
void TileWithinClient(QMdiArea* area);
void CascadeWithinClient(QMdiArea* area);

// The place and size of the child window `sub` that are the user's own, for
// a screen to keep in its settings: "並べて表示" and "重ねて表示" place the
// windows for the moment only, so the place or size they gave is taken for
// the one the window had before, until the user moves or sizes it himself.
QRect UserGeometry(const QWidget* sub);

// Closes `child` (its sub-window when it has one) and, when it lay in a
// workspace, makes the still shown window `opener` lies in the active one:
// closing a window opened from another goes back to that one.
void CloseChildWindow(QWidget* child, QWidget* opener);

}  // namespace zelq
