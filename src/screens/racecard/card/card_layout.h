#pragma once
// CardLayout: a race card window's copy of the layout settings
// (card_layout_settings.h) and the commands that edit it. The window copies
// the tab layout, the 25 user item lists and the ten past-run sets when it
// is made and writes back, when it closes, only what it changed in that
// time, so two open cards never undo each other's edits. Names, run counts,
// the tab position and the default tab go to the main form at once.
//
// After a command that returns true the window rebuilds its columns and
// arranges its grids ("re-lay").

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "screens/racecard/card/card_layout_settings.h"
#include "screens/racecard/card/card_tabs.h"

namespace zelq {

// A grid column as the layout commands see it.
struct LayoutColumn {
  int code = 0;       // run × 1000 + item code (run 0: a runner item)
  int listIndex = -1; // entry of the tab's item list it came from, -1 none
  int pastRunSet = 0; // set 1 to 10 of a past-run column, else 0
};

class CardLayout {
 public:
  CardTabs tabs;
  std::array<std::string, kUserTabCount> itemLists;
  std::array<bool, kUserTabCount> itemListChanged{};
  std::array<std::string, kPastRunSetCount> pastRunSets;
  std::array<bool, kPastRunSetCount> pastRunSetChanged{};
  // The tool bar's 24 button flags ("1" shown), and whether this window
  // changed them.
  std::string toolButtons;
  bool toolButtonsChanged = false;
  bool notExpandPastRuns = false;  // "過去走項目を展開しない"
  bool fullMode = false;           // fixed part and split line ignored until the next tab

  // Creation: copies the main form's layout (empty values take their
  // defaults), builds the tabs and shows the stored default tab (a hidden
  // one as the temporary tab).
  void Load();
  // Closing: the tab layout, item lists, sets and tool-button flags this
  // window changed go back to the main form.
  void WriteBack() const;

  // The item list of user tab `kind` (18 to 42); empty for the fixed screens.
  const std::string& ItemList(int kind) const;
  // Names of the tabs that use past-run set s, in tab order (hidden ones in
  // parentheses), joined with ",".
  std::string PastRunSetUsers(int set) const;
  // The sets 1 to 10 the item list of content kind `kind` uses.
  std::array<bool, kPastRunSetCount> SetsUsedBy(int kind) const;

  // ---- commands (dialogs and messages through the running state) ----
  // "タブの表示順・表示の有無を変更する(&T)".
  bool EditTabLayout();
  // "タブの表示順・表示の有無を初期値に戻す": asks first.
  bool ResetTabLayout();
  // Renames the shown user tab; true when the name changed.
  bool RenameUserTab();
  // Edits the shown tab's items (user tabs; kind 17 edits set A).
  bool EditShownItems();
  // Edits set 1 to 10; `plain` is the grid pop-up's form without fixed
  // entries.
  bool EditPastRunSet(int set, bool plain);
  // Run count of one set (1 to 10) or of all (0) through the input box.
  enum class RunCountResult { kCancelled, kIgnored, kStored };
  RunCountResult AskRunCount(int set);
  // The run-count rule without the input box: a trimmed answer 4 to 60 is
  // stored, anything else ignored.
  static bool SetRunCountText(int set, std::string_view answer);
  // Hides the clicked column's item; `leftColumns` is the left grid's
  // column count.
  bool HideItem(const LayoutColumn& column, int leftColumns);
  // Copies the shown tab's item list as built (item codes without markers
  // and hidden entries) to user tab `tag` (1 to 25).
  bool CopyToUserTab(const std::vector<int>& tabItems, int tag);
  // Resets the shown user tab's items and forgets its stored widths.
  bool ResetShownItems();
  // Makes the shown kind the default tab (with the warning for slow kinds).
  void SetDefaultTab();
  // Stores and applies a tab position 0 to 4.
  void SetTabPosition(int position);

  // The two caption texts of the menus.
  std::string RunCountCaption(int set) const;
  std::string PastRunSetCaption(int set) const;
  // Selects tab `index` (a tab change ends the temporary full mode).
  void SelectTab(int index);

  // The corrected-time bar's choice ("%2.2d%2.2d%2.2d": the item indexes of
  // its left, middle and right boxes) kept per content kind 1, 2, 18 and 19
  // while the window lives. Saving on another kind does nothing; restoring
  // gives an empty text there.
  void SaveHtBarChoice(std::string_view choice);
  std::string RestoreHtBarChoice() const;

 private:
  // Kinds 1, 18 start with no items chosen, kinds 2, 19 with "着順" on the right.
  std::array<std::string, 4> htBarChoice_ = {"000000", "000001", "000000", "000001"};
};

// The text a past-run set's caption and users use: "A" to "J".
char SetLetter(int set);

}  // namespace zelq
