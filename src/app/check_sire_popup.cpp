/*
 * Reads the flag on each call and keeps no copy.
 */
#include "app/check_sire_popup.h"

#include "foundation/shared_state.h"

namespace zelq {

bool CheckKettoDamItemsVisible(const SharedState& state) {
  return state.MainWindow.WindowFlag.IsOn(41);
}

}  // namespace zelq
