/*
 * Ties the integer members of RaceDialogState to their settings keys.
 */
#include "screens/racelist/dlog_race_dialog_settings.h"

#include "app/settings_registry.h"

namespace zelq {

void RegisterRaceListSettings(SettingsRegistry& reg) {
  auto add = [&reg](const char* key, int RaceDialogState::*member) {
    SettingKey k{"MAIN_WINDOW", key, SettingKind::kInteger, {}, 0, {}, {}};
    // Captures the member, not an address: the state part is looked up in the TVLM handed over at
    // each access.
    k.number = [member](TVLM& v) -> int& { return v.Part<RaceDialogState>().*member; };
    reg.Add(std::move(k));
  };
  add("SrDlogPanel", &RaceDialogState::SrDlogPanel);
  add("SrDlogLarge", &RaceDialogState::SrDlogLarge);
  add("EntDateRLarge", &RaceDialogState::EntDateRLarge);
  add("DlogS1Large", &RaceDialogState::DlogS1Large);
}

}  // namespace zelq
