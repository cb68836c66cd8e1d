/*
 * Ties the [MAIN_WINDOW] entry TTDSLarge, default 0, to the TokuWindowState field through an
 * accessor returning a reference.
 */
#include "screens/specialreg/toku_settings.h"

#include "app/settings_registry.h"

namespace zelq {

void RegisterTokuSettings(SettingsRegistry& reg) {
  SettingKey k{"MAIN_WINDOW", "TTDSLarge", SettingKind::kInteger, {}, 0, {}, {}};
  k.number = [](TVLM& v) -> int& { return v.Part<TokuWindowState>().TTDSLarge; };
  reg.Add(std::move(k));
}

}  // namespace zelq
