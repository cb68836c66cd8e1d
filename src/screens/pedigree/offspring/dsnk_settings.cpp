/*
 * Enters the offspring list's two settings in the registry, each with a function returning a
 * reference to its string in DsnkState, so the registry works on the live text.
 */
#include "screens/pedigree/offspring/dsnk_settings.h"

#include "app/settings_registry.h"

namespace zelq {

void RegisterDsnkSettings(SettingsRegistry& reg) {
  SettingKey flags{"SANKU", "WindowFlag", SettingKind::kFlags, kDsnkFlagDefault, 0, {}, {}};
  flags.text = [](TVLM& v) -> std::string& { return v.Part<DsnkState>().WindowFlag.text(); };
  reg.Add(std::move(flags));
  SettingKey items{"SANKU", "CsvOutFieldFlag", SettingKind::kText, {}, 0, {}, {}};
  items.text = [](TVLM& v) -> std::string& { return v.Part<DsnkState>().CsvOutFieldFlag; };
  reg.Add(std::move(items));
}

}  // namespace zelq
