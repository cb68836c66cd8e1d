#pragma once
// What the screens' child windows share when they are made and when keys
// come to them.

class QKeyEvent;
class QMdiArea;
class QWidget;

namespace zelq {

// The workspace a new child window of `owner` goes into: the one the owner
// lies in, or else the one of the owner's window; null when neither has one.
QMdiArea* WorkspaceOf(QWidget* owner);

// A released key: the function-key guide shows the row of the Shift and
// Ctrl keys still held.
void FollowKeyRelease(const QKeyEvent& e);

}  // namespace zelq
