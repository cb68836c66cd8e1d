#pragma once
// The program's own help window that F1 opens: for the window the key was
// pressed in (the child window of the client area, a dialog, or the main
// window itself), its function keys from its key bar and its menu commands
// and buttons from its menus and tool bars (app/window_help.h). One help
// window, not modal, shown again for each F1.

class QWidget;

namespace zelq {

// The help of the window around `where` (the active window when null).
void ShowWindowHelp(QWidget* where);
// The help window while it is shown, else nullptr.
QWidget* ShownWindowHelp();

}  // namespace zelq
