/*
 * Registers the trade-price list's switch string with the settings registry, tied by reference to
 * the text in SeriState.
 */
#include "screens/extras/trade_prices/seri_settings.h"

#include "app/settings_registry.h"

namespace zelq {

void RegisterSeriSettings(SettingsRegistry& reg) {
  SettingKey flags{"SERI", "WindowFlag", SettingKind::kFlags, kSeriFlagDefault, 0, {}, {}};
  flags.text = [](TVLM& v) -> std::string& { return v.Part<SeriState>().WindowFlag.text(); };
  reg.Add(std::move(flags));
}

}  // namespace zelq
