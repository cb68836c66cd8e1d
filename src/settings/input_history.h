#pragma once
// Page 7 "履歴" of the settings dialog: deleting entries of the main form's
// input histories. Unlike every other page it works on the running lists at
// the click, so neither OK nor Cancel touches what was deleted; the lists are
// written when the program ends.

#include <array>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/side_lists.h"

namespace zelq {

struct InputHistoryItem {
  const char8_t* caption;  // the radio item of rgHistoryList
  SideList ShellLists::*list;
};
inline constexpr int kInputHistoryCount = 18;
const std::array<InputHistoryItem, kInputHistoryCount>& InputHistoryItems();

class InputHistoryEditor {
 public:
  explicit InputHistoryEditor(TVLM& v) : v_(v) {}

  // rgHistoryListClick: the lines become a copy of the chosen history.
  void Choose(int item);
  int chosen() const { return chosen_; }
  const std::vector<std::string>& lines() const { return lines_; }

  // btnDelHistoryClick: deletes line `selected` (none: -1 does nothing) and
  // writes the lines back into the history. Returns the line to select
  // afterwards: the one now at the same place, or -1 when there is none.
  int DeleteLine(int selected);
  // spbDelHistoryAllClick: with lines shown, asks
  // " 現在表示されている履歴を全て削除しますか？ " and on Yes empties the
  // lines and the history. Returns whether it emptied them.
  bool DeleteAll();

 private:
  SideList* chosenList();

  TVLM& v_;
  int chosen_ = -1;
  std::vector<std::string> lines_;
};

}  // namespace zelq
