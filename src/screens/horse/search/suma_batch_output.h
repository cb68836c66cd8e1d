#pragma once
// The horse list's batch image of the horse data window: for every listed
// horse, the chosen tab of that window written through its own image writer,
// all into one file (HTML with one page head and foot).

#include <string>
#include <vector>

#include "app/window_history.h"

namespace zelq {

class OutputTextFile;
class SumaList;
class WaitSession;

// The tab items of the pop-up "<<  馬データ画面タブ選択  >>": tag and caption
// (the user tabs 16..21 take the horse data window's user tab titles).
struct SumaBatchTab {
  int tag;
  std::string caption;
};
std::vector<SumaBatchTab> SumaBatchTabs();

// The image kind of a batch output: 410 + tab for HTML (kind 8), 810 + tab
// for CSV (kind 9).
int SumaBatchImageKind(int kind, int tab);

// Writes every listed horse (only marked ones with `markedOnly`) in display
// order with the horse data window's image kind `umaKind`; an HTML kind
// (below 500) gets the page head with `caption` and, also after a stop, the
// page foot. Offspring-only horses and registered horses each reuse one
// hidden window; a horse whose window cannot be opened is skipped and the
// next gets a new window. The item-name setting is restored at the end.
// Stops between horses when `wait` says so. The number of horses written.
int WriteHorseDataBatch(SumaList& list, const std::string& caption, WindowHistory::NodeId parent, int umaKind, bool markedOnly,
                        OutputTextFile& file, WaitSession* wait = nullptr);

}  // namespace zelq
