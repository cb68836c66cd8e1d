/*
 * Hands the settings registry the two [PSUM] keys, a flag string that defaults to kPsumFlagDefault
 * and a text with an empty default; both accessors return references into PsumState, not copies.
 */
#include "bets/summary/psum_settings.h"

#include "app/settings_registry.h"

namespace zelq {

void RegisterPsumSettings(SettingsRegistry& reg) {
  SettingKey flags{"PSUM", "WindowFlag", SettingKind::kFlags, kPsumFlagDefault, 0, {}, {}};
  flags.text = [](TVLM& v) -> std::string& { return v.Part<PsumState>().WindowFlag.text(); };
  reg.Add(std::move(flags));
  SettingKey items{"PSUM", "CsvOutFieldFlag", SettingKind::kText, {}, 0, {}, {}};
  items.text = [](TVLM& v) -> std::string& { return v.Part<PsumState>().CsvOutFieldFlag; };
  reg.Add(std::move(items));
}

}  // namespace zelq
