/*
 * Ties the virtual WIN5 screen's stored settings to the fields of Dvw5State and converts the
 * ticket-text choice to and from its flag characters. Registration gives each INI key a default
 * and a callback that finds the live field, so loading and saving work on the state itself. The
 * ticket choice is kept in two places of the same flag string, which its reader and writer must
 * treat alike.
 */
#include "screens/win5/virtual/dvw5_settings.h"

#include <algorithm>

#include "app/settings_registry.h"

namespace zelq {

int Dvw5TicketText(const FlagString& flags) {
  const int wide = flags.Number(dvw5_flag::kTicketText2, 2);
  // The two-digit copy counts only from 10 to 17; below that the single digit decides.
  if (wide >= 10 && wide <= 17) return wide;
  return flags.Digit(dvw5_flag::kTicketText);
}

void SetDvw5TicketText(FlagString& flags, int choice) {
  choice = std::clamp(choice, 0, 17);
  // Choice 12 is stored as '9' and "12", choice 5 as '5' and "05".
  flags.Set(dvw5_flag::kTicketText, static_cast<char>('0' + std::min(choice, 9)));
  flags.SetSlice(dvw5_flag::kTicketText2, std::string{static_cast<char>('0' + choice / 10),
                                                      static_cast<char>('0' + choice % 10)});
}

void RegisterDvw5Settings(SettingsRegistry& reg) {
  struct Flags {
    const char* key;
    FlagString Dvw5State::*member;
    const char* defaultText;
  };
  for (const Flags f : {Flags{"WindowFlag", &Dvw5State::WindowFlag, kDvw5FlagDefault},
                        Flags{"RaceHideFlag", &Dvw5State::RaceHideFlag, kDvw5RaceHideDefault},
                        Flags{"MarkGHideFlag", &Dvw5State::MarkGHideFlag, kDvw5MarkGHideDefault},
                        Flags{"BameiHideFlag", &Dvw5State::BameiHideFlag, kDvw5BameiHideDefault},
                        Flags{"OddsHideFlag", &Dvw5State::OddsHideFlag, kDvw5OddsHideDefault}}) {
    SettingKey k{"WIN5", f.key, SettingKind::kFlags, f.defaultText, 0, {}, {}};
    // The member pointer is captured by value because the loop variable is gone when the callback
    // runs.
    k.text = [member = f.member](TVLM& v) -> std::string& {
      return (v.Part<Dvw5State>().*member).text();
    };
    reg.Add(std::move(k));
  }
  struct Number {
    const char* key;
    int Dvw5State::*member;
    int defaultValue;
  };
  for (const Number n : {Number{"LeftPanelSize", &Dvw5State::LeftPanelSize, 0},
                         Number{"FocusHeight", &Dvw5State::FocusHeight, 150},
                         Number{"BaseOdds", &Dvw5State::BaseOdds, 100}}) {
    SettingKey k{"WIN5", n.key, SettingKind::kInteger, {}, n.defaultValue, {}, {}};
    k.number = [member = n.member](TVLM& v) -> int& { return v.Part<Dvw5State>().*member; };
    reg.Add(std::move(k));
  }
}

}  // namespace zelq
