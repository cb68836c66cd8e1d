#include "userdata/user_lists.h"

#include "app/program_lists.h"
#include "userdata/check_lists_state.h"
#include "userdata/external_index_defs.h"

namespace zelq {

void InstallUserDataLists() {
  LoadCheckLists();
  LoadExtIndexList();
  ProgramLists().savers.push_back([] {
    const bool lists = SaveCheckLists();
    return SaveExtIndexList() && lists;
  });
}

}  // namespace zelq
