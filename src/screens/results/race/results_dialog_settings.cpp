/*
 * Ties saved settings to the fields of ResultsDialogState. Each key carries an accessor that
 * fetches the state part when it is called, so registering does not touch the state.
 */
#include "screens/results/race/results_dialog_settings.h"

#include "app/settings_registry.h"

namespace zelq {

void RegisterResultsDialogSettings(SettingsRegistry& reg) {
  SettingKey flags{"SEISEKI_MENU", "WindowFlag", SettingKind::kFlags, kSeiMenuFlagDefault, 0, {}, {}};
  flags.text = [](TVLM& v) -> std::string& { return v.Part<ResultsDialogState>().SeiMenuFlag.text(); };
  reg.Add(std::move(flags));
  SettingKey hidden{"SEISEKI", "MseiHideFlag", SettingKind::kFlags, kMseiHideFlagDefault, 0, {}, {}};
  hidden.text = [](TVLM& v) -> std::string& { return v.Part<ResultsDialogState>().MseiHideFlag.text(); };
  reg.Add(std::move(hidden));
  struct Number {
    const char* key;
    int ResultsDialogState::*member;
    int defaultValue;
  };
  // These defaults repeat the initial values in ResultsDialogState, so the two places must change
  // together.
  for (const Number n : {Number{"WindowHeightSM", &ResultsDialogState::WindowHeightSM, 440},
                         Number{"EntStWindowTop", &ResultsDialogState::EntStWindowTop, -999},
                         Number{"EntStWindowLeft", &ResultsDialogState::EntStWindowLeft, -999}}) {
    SettingKey k{"SEISEKI", n.key, SettingKind::kInteger, {}, n.defaultValue, {}, {}};
    // The member pointer is copied into the lambda because `n` ends with its loop pass, while the
    // accessor lives on in the registry.
    k.number = [member = n.member](TVLM& v) -> int& { return v.Part<ResultsDialogState>().*member; };
    reg.Add(std::move(k));
  }
}

}  // namespace zelq
