/*
 * Holds the one shared pointer to the installed dialogs and falls back to an object that cancels
 * each request while the pointer is null.
 */
#include "foundation/item_set_dialogs.h"

namespace zelq {
namespace {

class CancelledItemDialogs final : public ItemSetDialogs {
 public:
  bool EditItemLines(ItemSettingsDialogRequest&) override { return false; }
  bool SelectItems(ItemSelectionDialogRequest&) override { return false; }
};

ItemSetDialogs* g_installed_item_dialogs = nullptr;

}  // namespace

ItemSetDialogs& ItemDialogs() {
  static CancelledItemDialogs cancelled;
  return g_installed_item_dialogs ? *g_installed_item_dialogs : cancelled;
}

// Passing the returned pointer back in later restores the earlier dialogs.
ItemSetDialogs* SetItemDialogs(ItemSetDialogs* dialogs) {
  ItemSetDialogs* before = g_installed_item_dialogs;
  g_installed_item_dialogs = dialogs;
  return before;
}

}  // namespace zelq
