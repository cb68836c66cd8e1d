#include "app/tvlm.h"

namespace zelq {

void ShellPart::RemoveHistoryNode(NodeId node) {
  if (!History.RemoveHistoryNode(node)) return;
  NotifyShell();
  // Every screen registers in the history, so its count is the count of
  // open screens.
  if (History.windowCount() == 0) ResetFunctionKeys();
  if (History.windowCount() < 2 && !MenuPanelVisible && !HistoryPanelVisible) ShowMenuPanel(true);
}

void ShellPart::ShowMenuPanel(bool show) {
  MenuPanelVisible = show;
  if (MenuPanelHandler) MenuPanelHandler(show);
}

}  // namespace zelq
