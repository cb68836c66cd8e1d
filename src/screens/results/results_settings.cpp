/*
 * Registers the results window's flag string and three whole numbers with the settings registry,
 * each with an accessor that looks up the state in the TVLM it is given instead of holding a
 * pointer to it.
 */
#include "screens/results/results_settings.h"

#include "app/settings_registry.h"

namespace zelq {

void RegisterResultsSettings(SettingsRegistry& reg) {
  SettingKey flags{"SEISEKI", "WindowFlag", SettingKind::kFlags, kSeisekiFlagDefault, 0, {}, {}};
  flags.text = [](TVLM& v) -> std::string& { return v.Part<ResultsState>().WindowFlag.text(); };
  reg.Add(std::move(flags));
  struct Number {
    const char* key;
    int ResultsState::*member;
    int defaultValue;
  };
  for (const Number n : {Number{"WindowWidth", &ResultsState::WindowWidth, 0},
                         Number{"WindowHeight", &ResultsState::WindowHeight, 0},
                         Number{"TimeWidth", &ResultsState::TimeWidth, 240}}) {
    SettingKey k{"SEISEKI", n.key, SettingKind::kInteger, {}, n.defaultValue, {}, {}};
    // The member pointer is copied into the closure because n ends with the loop pass.
    k.number = [member = n.member](TVLM& v) -> int& { return v.Part<ResultsState>().*member; };
    reg.Add(std::move(k));
  }
}

}  // namespace zelq
