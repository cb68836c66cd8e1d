/*
 * Registers the four integer presets for conditional marking and loads and saves the list of
 * recent log files as plain text lines.
 */
#include "screens/consensus/zosa_settings.h"

#include "app/settings_registry.h"
#include "foundation/text_files.h"

namespace zelq {

std::string ZosaHistoryPath() { return Vlm().ProgramDir + "WL.LST"; }

std::vector<std::string> LoadZosaHistory() {
  std::vector<std::string> names;
  AppendFileToStrings(&names, ZosaHistoryPath(), false);
  return names;
}

bool SaveZosaHistory(const std::vector<std::string>& names) {
  return SaveStringsToFile(names, ZosaHistoryPath());
}

void RegisterZosaSettings(SettingsRegistry& reg) {
  const auto add = [&](const char* key, int def, int ZosaState::*field) {
    SettingKey k{"ZOSA", key, SettingKind::kInteger, {}, def, {}, {}};
    // The member pointer is captured by value, so the accessor still works after this function
    // returns and reads whichever TVLM it is given.
    k.number = [field](TVLM& v) -> int& { return v.Part<ZosaState>().*field; };
    reg.Add(std::move(k));
  };
  add("ZosaOddsLow", 100, &ZosaState::ZosaOddsLow);
  add("ZosaOddsHigh", 9999, &ZosaState::ZosaOddsHigh);
  add("ZosaSoftCount", 2, &ZosaState::ZosaSoftCount);
  add("ZosaFocusCount", 10, &ZosaState::ZosaFocusCount);
}

}  // namespace zelq
