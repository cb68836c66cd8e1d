#pragma once
// The day summary's output menu "pmTextOut" (F8, "出力"): headings, the
// formatted text lists, the comparison tables, the HTML, CSV and clipboard
// items and the CSV title switch. Every item carries its tag; the window
// hands the tags to the core's dispatcher (dsum_output.h).

#include <functional>

class QMenu;
class QWidget;

namespace zelq {

class DaySummary;

struct DsumOutputMenuActions {
  std::function<void(int)> textOutS;  // the dispatcher's items, by tag
  std::function<void(int)> outText;   // the comparison tables 0-2
  std::function<void()> reopen;       // after the CSV title switch
};

// The menu, a child of `owner`. Showing it sets the title switch from the
// day summary's settings.
QMenu* BuildDsumOutputMenu(QWidget* owner, DaySummary& core, DsumOutputMenuActions actions);

}  // namespace zelq
