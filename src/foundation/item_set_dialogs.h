#pragma once
// The two shared item dialogs, as the item-set routines (item_settings.h)
// see them. The program's window layer implements this interface with its
// modal dialogs and installs it at start-up; until then, and in tests that
// install nothing, every dialog is cancelled. Tests install a scripted fake.
//
//   "項目設定変更画面" (EditItemLines): one check-box line per entry; the user
//     ticks lines and changes their order. Fixed lines stay ticked.
//   "項目選択画面" (SelectItems): a chosen list and a master list of every
//     item; the user adds items from the master list, removes, ticks and
//     reorders chosen ones, or restores the default string. In the
//     three-state form the user can also make an entry fixed (on and locked).
// Both return true when the user confirmed, with the lines as they were
// left, in their new order.

#include <string>
#include <vector>

namespace zelq {

// One line of either dialog.
struct ItemLine {
  int item = -1;        // item number; -1 for a plain text line
  std::string text;     // what the line shows (code page 932)
  bool ticked = false;
  bool fixed = false;   // ticked and locked
  bool operator==(const ItemLine&) const = default;
};

struct ItemSettingsDialogRequest {
  std::string caption;  // empty: the dialog's own caption
  std::string guide;    // empty: the dialog's own guide text
  std::vector<ItemLine> lines;
};

struct ItemSelectionDialogRequest {
  std::string caption;             // empty: the dialog's own caption
  bool threeState = false;
  std::string defaultString;       // item string offered by the restore button
  std::vector<std::string> names;  // item number -> name, for restored items
  std::vector<ItemLine> chosen;
  std::vector<ItemLine> master;    // every item, in the order to offer them
};

class ItemSetDialogs {
 public:
  virtual ~ItemSetDialogs() = default;
  virtual bool EditItemLines(ItemSettingsDialogRequest& request) = 0;
  virtual bool SelectItems(ItemSelectionDialogRequest& request) = 0;
};

// The dialogs in use: the installed ones, else dialogs that cancel.
ItemSetDialogs& ItemDialogs();
// Installs `dialogs` (nullptr: back to cancelling) and returns the ones
// installed before. The caller keeps `dialogs` alive while installed.
ItemSetDialogs* SetItemDialogs(ItemSetDialogs* dialogs);

}  // namespace zelq
