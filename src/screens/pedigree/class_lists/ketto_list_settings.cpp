/*
 * Registers the class lists' view switches as one flags setting, bound to the text in KtowbrState
 * that the windows read and write.
 */
#include "screens/pedigree/class_lists/ketto_list_settings.h"

#include "app/settings_registry.h"

namespace zelq {

void RegisterKtowbrSettings(SettingsRegistry& reg) {
  SettingKey flags{"KTOWBR", "WindowFlag", SettingKind::kFlags, kKtowbrFlagDefault, 0, {}, {}};
  flags.text = [](TVLM& v) -> std::string& { return v.Part<KtowbrState>().WindowFlag.text(); };
  reg.Add(std::move(flags));
}

}  // namespace zelq
