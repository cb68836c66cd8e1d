/*
 * Registers the two [KC_DATA] settings of the people screens, backed by PeopleState, and reads one
 * main window flag.
 */
#include "screens/people/kc_people_settings.h"

#include "app/settings_registry.h"

namespace zelq {

bool KCTallyBase() { return Shared().MainWindow.WindowFlag.Digit(69) > 0; }

void RegisterPeopleSettings(SettingsRegistry& reg) {
  SettingKey flags{"KC_DATA", "WindowFlag", SettingKind::kFlags, kKCDataFlagDefault, 0, {}, {}};
  // Returns a reference, so the registry reaches the state's own text, not a copy.
  flags.text = [](TVLM& v) -> std::string& { return v.Part<PeopleState>().WindowFlag.text(); };
  reg.Add(std::move(flags));
  SettingKey items{"KC_DATA", "OutFieldFlag1", SettingKind::kText, {}, 0, {}, {}};
  items.text = [](TVLM& v) -> std::string& { return v.Part<PeopleState>().OutFieldFlag1; };
  reg.Add(std::move(items));
}

}  // namespace zelq
