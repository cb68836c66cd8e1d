/*
 * Describes two AURX settings to the registry, each with an accessor that returns a reference into
 * AurxState, so whoever calls it works on the live value.
 */
#include "settings/aurx_settings.h"

#include "app/settings_registry.h"

namespace zelq {

void RegisterAurxSettings(SettingsRegistry& reg) {
  SettingKey server{"AURX", "RepairServer", SettingKind::kText, kMakerDownloadServer2, 0, {}, {}};
  server.text = [](TVLM& v) -> std::string& { return v.Part<AurxState>().RepairServer; };
  reg.Add(std::move(server));
  SettingKey large{"AURX", "Large", SettingKind::kInteger, {}, 0, {}, {}};
  large.number = [](TVLM& v) -> int& { return v.Part<AurxState>().Large; };
  reg.Add(std::move(large));
}

}  // namespace zelq
