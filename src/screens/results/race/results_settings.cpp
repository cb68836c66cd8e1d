/*
 * Fills the registry with the results window's keys in section SEISEKI, then lets
 * RegisterResultsDialogSettings add its own. Each key built here carries a default and a lambda
 * returning a reference to a ResultsState field, looked up from the TVLM passed at call time.
 */
#include "screens/results/race/results_settings.h"

#include "app/settings_registry.h"
#include "screens/results/race/results_dialog_settings.h"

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
  // These defaults repeat the initialisers in ResultsState, such as 240 for TimeWidth, so a change
  // has to be made in both places.
  for (const Number n : {Number{"WindowWidth", &ResultsState::WindowWidth, 0},
                         Number{"WindowHeight", &ResultsState::WindowHeight, 0},
                         Number{"TimeWidth", &ResultsState::TimeWidth, 240}}) {
    SettingKey k{"SEISEKI", n.key, SettingKind::kInteger, {}, n.defaultValue, {}, {}};
    k.number = [member = n.member](TVLM& v) -> int& { return v.Part<ResultsState>().*member; };
    reg.Add(std::move(k));
  }
  for (size_t i = 0; i < 8; ++i) {
    const std::string digit(1, static_cast<char>('1' + i));
    SettingKey layout{"SEISEKI", "DispFieldFlag" + digit, SettingKind::kText, {}, 0, {}, {}};
    // The index is captured by value because the stored lambda outlives the loop.
    layout.text = [i](TVLM& v) -> std::string& { return v.Part<ResultsState>().DispFieldFlag[i]; };
    reg.Add(std::move(layout));
    SettingKey title{"SEISEKI", "TabTitle" + digit, SettingKind::kText, {}, 0, {}, {}};
    title.text = [i](TVLM& v) -> std::string& { return v.Part<ResultsState>().TabTitle[i]; };
    reg.Add(std::move(title));
  }
  for (size_t i = 0; i < 4; ++i) {
    // The first key has no digit: i = 0 gives IndexNo with default 0, i = 1 gives IndexNo2 with
    // default 1.
    SettingKey k{"SEISEKI", i == 0 ? std::string("IndexNo") : "IndexNo" + std::to_string(i + 1),
                 SettingKind::kInteger, {}, i == 0 ? 0 : 1, {}, {}};
    k.number = [i](TVLM& v) -> int& { return v.Part<ResultsState>().IndexNo[i]; };
    reg.Add(std::move(k));
  }
  RegisterResultsDialogSettings(reg);
}

}  // namespace zelq
