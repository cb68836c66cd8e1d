#pragma once
// What a window must look like on the user's screen, checked by the walk:
// it lies within the screen's available area (a child window within the
// client area), and no control that a visible layout places is narrower
// than its text, cut off by the window's edge or overlapping a sibling; every
// button of a dialog is in view (none scrolled away).
// Each fault is one line naming the window and the control.

#include <QString>
#include <QStringList>

class QTableView;
class QWidget;

namespace zelq::test {

QStringList WindowFitFaults(QWidget* window);

// The cells of a grid's first `rows` rows whose one-line text (in the
// cell's font, the grid's when it gives none) is wider than its shown
// column, one line each ("row 2 column 3: 葉月カップ"): what the grid cuts
// to "…".
QStringList CutCellTexts(QTableView* view, int rows = 100);

}  // namespace zelq::test
