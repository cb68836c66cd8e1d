/*
 * Adds a single flag setting, WindowFlag under TAISENBA, whose accessor returns the text inside
 * the live TaisenbaState by reference.
 */
#include "app/settings_registry.h"
#include "screens/horse/opponents/luma_list.h"

namespace zelq {

void RegisterTaisenbaSettings(SettingsRegistry& reg) {
  SettingKey flags{"TAISENBA", "WindowFlag", SettingKind::kFlags, kTaisenbaFlagDefault, 0, {}, {}};
  flags.text = [](TVLM& v) -> std::string& { return v.Part<TaisenbaState>().WindowFlag.text(); };
  reg.Add(std::move(flags));
}

}  // namespace zelq
