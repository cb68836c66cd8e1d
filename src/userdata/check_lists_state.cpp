/*
 * Loads and saves the four lists together.
 */
#include "userdata/check_lists_state.h"

namespace zelq {

void LoadCheckLists() {
  CheckListState& s = CheckLists();
  s.horses.LoadCheckHorseList();
  s.sires.Load();
  s.owners.Load();
  s.breeders.Load();
}

bool SaveCheckLists() {
  CheckListState& s = CheckLists();
  bool ok = s.horses.SaveCheckHorseList();
  // Save stands before && so that an earlier failure does not skip this list.
  ok = s.sires.Save() && ok;
  ok = s.owners.Save() && ok;
  ok = s.breeders.Save() && ok;
  return ok;
}

}  // namespace zelq
