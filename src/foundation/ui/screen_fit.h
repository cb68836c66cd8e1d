#pragma once
// A dialog that fits a smaller screen: its body scrolls where the screen's
// available area is smaller than the body, and the dialog with its frame
// stays within that area. On a large screen it opens at the body's whole
// size, as before.

class QScrollArea;
class QWidget;

namespace zelq {

// `body` in a frameless scroll area that asks for the body's whole size but
// lets the dialog be smaller.
QScrollArea* ScrollingBody(QWidget* body, QWidget* parent);

// Qt keeps the vertical bar of a scroll area whose body wraps its rows
// (height for width) once the bar has taken the body's width, even after the
// area grew to show the body whole: the bar is dropped and asked for again.
void RecheckScrollBars(QScrollArea* area);

// Each time `window` shows, it is made as large as its content asks
// (sizeHint) and no larger than its screen's available area (with its
// frame), and moved into it.
void KeepWithinScreen(QWidget* window);
// The same at once, for a window that is shown.
void KeepWithinScreenNow(QWidget* window);

}  // namespace zelq
