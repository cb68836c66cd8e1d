/*
 * Registers the integer setting DSTXLarge of section MAIN_WINDOW, tied by reference to the
 * dialog's state part.
 */
#include "settings/stx_settings.h"

#include "app/settings_registry.h"

namespace zelq {

void RegisterStxSettings(SettingsRegistry& reg) {
  SettingKey large{"MAIN_WINDOW", "DSTXLarge", SettingKind::kInteger, {}, 0, {}, {}};
  large.number = [](TVLM& v) -> int& { return v.Part<StxDialogState>().DSTXLarge; };
  reg.Add(std::move(large));
}

}  // namespace zelq
