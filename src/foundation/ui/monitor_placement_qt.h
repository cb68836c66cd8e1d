#pragma once
// CenterOnMainMonitor: a window placed in the middle of the work area of the
// monitor that holds the main window (rules in foundation/monitor_placement.h).

class QWidget;

namespace zelq {

// With `scale` the size grows with the screen's pixels per inch. In
// developer mode, with Ctrl held, the placement is shown.
void CenterOnMainMonitor(QWidget* form, int width, int height, bool scale);

}  // namespace zelq
