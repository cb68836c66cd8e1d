/*
 * Reads the default tab out of the window's flag string and registers the [DENMA_MAIN] entries
 * that tie the INI keys to the fields of RaceCardState, ending with the card layout's own
 * settings.
 */
#include "screens/racecard/card/card_settings.h"

#include "app/settings_registry.h"
#include "screens/racecard/card/card_layout_settings.h"

namespace zelq {

// Three characters are read as one number, so "042" gives 42, while "043" is out of range and
// gives 0.
int CardDefaultTab() {
  const int tab = CardSettings().WindowFlag2.Number(card_flag2::kDefaultTab, 3);
  return tab >= 1 && tab <= 42 ? tab : 0;
}

void RegisterRaceCardSettings(SettingsRegistry& reg) {
  SettingKey flags{"DENMA_MAIN", "WindowFlag2", SettingKind::kFlags, kDenmaMainFlag2Default, 0, {}, {}};
  flags.text = [](TVLM& v) -> std::string& { return v.Part<RaceCardState>().WindowFlag2.text(); };
  reg.Add(std::move(flags));
  struct Number {
    const char* key;
    int RaceCardState::*member;
    int defaultValue;
  };
  for (const Number n : {Number{"WindowLeft", &RaceCardState::WindowLeft, 0},
                         Number{"WindowTop", &RaceCardState::WindowTop, 0},
                         Number{"WindowWidth", &RaceCardState::WindowWidth, 0},
                         Number{"WindowHeight", &RaceCardState::WindowHeight, 0},
                         Number{"BottomHeight", &RaceCardState::BottomHeight, 0},
                         Number{"STColorV", &RaceCardState::STColorV, 100}}) {
    SettingKey k{"DENMA_MAIN", n.key, SettingKind::kInteger, {}, n.defaultValue, {}, {}};
    // The member pointer is captured by value because the lambda outlives the loop variable.
    k.number = [member = n.member](TVLM& v) -> int& { return v.Part<RaceCardState>().*member; };
    reg.Add(std::move(k));
  }
  RegisterCardLayoutSettings(reg);
}

}  // namespace zelq
