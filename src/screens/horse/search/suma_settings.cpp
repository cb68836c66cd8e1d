/*
 * Registers the horse search window's stored texts with the settings registry, each with an
 * accessor into SumaState, and reads the initial tab from the flags, resetting a number that names
 * no tab.
 */
#include "screens/horse/search/suma_settings.h"

#include "app/settings_registry.h"
#include "screens/horse/search/suma_items.h"

namespace zelq {

void RegisterSumaSettings(SettingsRegistry& reg) {
  SettingKey flags{"UMA_DATABASE", "WindowFlag", SettingKind::kFlags, kSumaFlagDefault, 0, {}, {}};
  flags.text = [](TVLM& v) -> std::string& { return v.Part<SumaState>().WindowFlag.text(); };
  reg.Add(std::move(flags));
  for (size_t i = 0; i < 8; ++i) {
    const std::string digit(1, static_cast<char>('1' + i));
    SettingKey layout{"UMA_DATABASE", "DispFieldFlag" + digit, SettingKind::kText, {}, 0, {}, {}};
    // The index is captured by value because the accessor outlives the loop: i = 2 ties
    // "DispFieldFlag3" to element 2.
    layout.text = [i](TVLM& v) -> std::string& { return v.Part<SumaState>().DispFieldFlag[i]; };
    reg.Add(std::move(layout));
    SettingKey title{"UMA_DATABASE", "TabTitle" + digit, SettingKind::kText, {}, 0, {}, {}};
    title.text = [i](TVLM& v) -> std::string& { return v.Part<SumaState>().TabTitle[i]; };
    reg.Add(std::move(title));
  }
}

int TakeSumaInitialTab() {
  FlagString& flags = SumaSettings().WindowFlag;
  const int tab = flags.Number(suma_flag::kInitialTab, 2);
  if (tab < kSumaTabCount) return tab;
  flags.SetSlice(suma_flag::kInitialTab, "00");
  return 0;
}

}  // namespace zelq
