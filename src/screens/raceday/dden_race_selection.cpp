/*
 * Holds the one installed race selection dialog and works out which races a finished selection
 * contains. The dialog is set through SetRaceSelectionDialog and run through
 * RunRaceSelectionDialog; ChosenRaces needs only the record.
 */
#include "screens/raceday/dden_race_selection.h"

#include <algorithm>

#include "app/screen_registry.h"
#include "foundation/messages.h"
#include "foundation/shared_state.h"

namespace zelq {
namespace {

RaceSelectionDialog& InstalledSelectionDialog() {
  // Created at the first call, so the dialog can be installed during start-up in any order.
  static RaceSelectionDialog dialog;
  return dialog;
}

}  // namespace

void SetRaceSelectionDialog(RaceSelectionDialog dialog) { InstalledSelectionDialog() = std::move(dialog); }

bool HasRaceSelectionDialog() { return static_cast<bool>(InstalledSelectionDialog()); }

bool RunRaceSelectionDialog(TSelRaceCond& copy, TDden& window, int operation) {
  // Calling an empty std::function would throw, so this case ends in a message and false.
  if (!InstalledSelectionDialog()) {
    Shared().messenger().Show(ScreenRegistry::NotBuiltText(u8"対象レース選択"));
    return false;
  }
  return InstalledSelectionDialog()(copy, window, operation);
}

std::vector<int> ChosenRaces(const TSelRaceCond& record, int raceCount) {
  std::vector<int> races;
  std::array<bool, 40> seen{};
  const int n = std::min(raceCount, static_cast<int>(record.Order.size()));
  for (int i = 0; i < n; ++i) {
    const int index = record.Order[static_cast<size_t>(i)];
    if (index < 0 || index >= raceCount || seen[static_cast<size_t>(index)]) continue;
    seen[static_cast<size_t>(index)] = true;
    // A chosen race that also carries kRaceFiltered has state 5 and is left out. With order 2, 0,
    // 1 and states 1, 0, 1 the result is 2, 0.
    if (record.State[static_cast<size_t>(index)] == kRaceChosen) races.push_back(index);
  }
  return races;
}

}  // namespace zelq
