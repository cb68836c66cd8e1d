#pragma once
// What a window must look like on the user's screen, checked by the walk:
// it lies within the screen's available area (a child window within the
// client area), and no control that a visible layout places is narrower
// than its text, cut off by the window's edge or overlapping a sibling; every
// button of a dialog is in view (none scrolled away).
// Each fault is one line naming the window and the control.

#include <QString>
#include <QStringList>

class QWidget;

namespace zelq::test {

QStringList WindowFitFaults(QWidget* window);

}  // namespace zelq::test
