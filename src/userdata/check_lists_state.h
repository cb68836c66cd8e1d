#pragma once
// CheckListState: the four check lists, a part of the application state.
// The start loads them in the order horses, sires, owners, breeders; the
// end saves them in the same order.

#include "app/tvlm.h"
#include "userdata/check_horses.h"
#include "userdata/check_names.h"
#include "userdata/check_names_params.h"

namespace zelq {

struct CheckListState : StatePart {
  CheckHorseList horses;
  CheckNameList sires{CheckSireParams()};
  CheckNameList owners{CheckOwnerParams()};
  CheckNameList breeders{CheckBreederParams()};
};

inline CheckListState& CheckLists() { return Vlm().Part<CheckListState>(); }
inline CheckHorseList& CheckHorses() { return CheckLists().horses; }
inline CheckNameList& CheckSires() { return CheckLists().sires; }
inline CheckNameList& CheckOwners() { return CheckLists().owners; }
inline CheckNameList& CheckBreeders() { return CheckLists().breeders; }

void LoadCheckLists();
// False when a list could not be written (each failure is shown).
bool SaveCheckLists();

}  // namespace zelq
