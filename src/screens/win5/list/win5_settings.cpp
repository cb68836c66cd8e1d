/*
 * Binds each WIN5 list setting to its field in Win5State: a key carries the section, name, kind
 * and default, and a text accessor that returns a reference, so one accessor can serve both
 * reading and writing.
 */
#include "screens/win5/list/win5_settings.h"

#include "app/settings_registry.h"

namespace zelq {

void RegisterWin5Settings(SettingsRegistry& reg) {
  SettingKey flags{"WIN5L", "WindowFlag", SettingKind::kFlags, kWin5FlagDefault, 0, {}, {}};
  flags.text = [](TVLM& v) -> std::string& { return v.Part<Win5State>().WindowFlag.text(); };
  reg.Add(std::move(flags));
  for (size_t i = 0; i < kWin5StoredLayouts; ++i) {
    const std::string n = std::to_string(i + 1);
    SettingKey layout{"WIN5L", "DispFieldFlag" + n, SettingKind::kText, {}, 0, {}, {}};
    // The index is captured by value because the accessor outlives the loop; index 0 belongs to
    // DispFieldFlag1.
    layout.text = [i](TVLM& v) -> std::string& { return v.Part<Win5State>().DispFieldFlag[i]; };
    reg.Add(std::move(layout));
    SettingKey title{"WIN5L", "TabTitle" + n, SettingKind::kText, {}, 0, {}, {}};
    title.text = [i](TVLM& v) -> std::string& { return v.Part<Win5State>().TabTitle[i]; };
    reg.Add(std::move(title));
  }
  SettingKey hide{"WIN5L", "RaceHideFlag", SettingKind::kText, kWin5RaceHideDefault, 0, {}, {}};
  hide.text = [](TVLM& v) -> std::string& { return v.Part<Win5State>().RaceHideFlag; };
  reg.Add(std::move(hide));
}

}  // namespace zelq
