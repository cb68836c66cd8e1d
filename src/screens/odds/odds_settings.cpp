/*
 * Registers the odds window's settings under one section, tying each key to a member of
 * OddsWindowState. A key carries a kind, a default and an accessor that returns a reference into
 * the state part of the TVLM it is given, so one accessor serves both reading and writing. Two
 * local helpers build the number and text keys, while the mode flags are built by hand because
 * they have their own kind and a default string.
 */
#include "screens/odds/odds_settings.h"

#include "app/settings_registry.h"

namespace zelq {

void RegisterOddsWindowSettings(SettingsRegistry& reg) {
  constexpr const char* kSection = "ODDS_FILE";
  SettingKey mode{kSection, "WindowMode", SettingKind::kFlags, kOddsWindowModeDefault, 0, {}, {}};
  mode.text = [](TVLM& v) -> std::string& { return v.Part<OddsWindowState>().WindowMode.text(); };
  reg.Add(std::move(mode));
  // The accessor is moved into the key's own lambda, because the key outlives this helper and its
  // parameters.
  const auto number = [&](const std::string& key, int defaultValue, std::function<int&(OddsWindowState&)> f) {
    SettingKey k{kSection, key, SettingKind::kInteger, {}, defaultValue, {}, {}};
    k.number = [f = std::move(f)](TVLM& v) -> int& { return f(v.Part<OddsWindowState>()); };
    reg.Add(std::move(k));
  };
  const auto text = [&](const std::string& key, std::function<std::string&(OddsWindowState&)> f) {
    SettingKey k{kSection, key, SettingKind::kText, {}, 0, {}, {}};
    k.text = [f = std::move(f)](TVLM& v) -> std::string& { return f(v.Part<OddsWindowState>()); };
    reg.Add(std::move(k));
  };
  number("WindowLeft", 0, [](OddsWindowState& s) -> int& { return s.WindowLeft; });
  number("WindowTop", 0, [](OddsWindowState& s) -> int& { return s.WindowTop; });
  number("WindowWidth", 0, [](OddsWindowState& s) -> int& { return s.WindowWidth; });
  number("WindowHeight", 0, [](OddsWindowState& s) -> int& { return s.WindowHeight; });
  number("FilterLow", 0, [](OddsWindowState& s) -> int& { return s.FilterLow; });
  // The number defaults here repeat the member initialisers of OddsWindowState (9999999 here, 10,
  // 50 and 5 below), so change both places together.
  number("FilterHigh", 9999999, [](OddsWindowState& s) -> int& { return s.FilterHigh; });
  number("SelTypeRen", 0, [](OddsWindowState& s) -> int& { return s.SelTypeRen; });
  number("SelType3Ren", 0, [](OddsWindowState& s) -> int& { return s.SelType3Ren; });
  number("SelType3Tan", 0, [](OddsWindowState& s) -> int& { return s.SelType3Tan; });
  number("JikeiAHyo", 10, [](OddsWindowState& s) -> int& { return s.JikeiAHyo; });
  number("JikeiASahre", 50, [](OddsWindowState& s) -> int& { return s.JikeiASahre; });
  number("JikeiARate", 5, [](OddsWindowState& s) -> int& { return s.JikeiARate; });
  number("BoxSortMode", 0, [](OddsWindowState& s) -> int& { return s.BoxSortMode; });
  for (size_t i = 0; i < 5; ++i) {
    // Sort keys count from 2 but the tab keys from 1: i = 0 gives SortMode2, TabTitle1 and
    // DispFieldFlag1. The index is captured by value because the accessor is kept beyond its loop
    // pass. The bound 5 must match the array sizes.
    number("SortMode" + std::to_string(i + 2), 0,
           [i](OddsWindowState& s) -> int& { return s.SortMode[i]; });
    text("TabTitle" + std::to_string(i + 1), [i](OddsWindowState& s) -> std::string& { return s.TabTitle[i]; });
    text("DispFieldFlag" + std::to_string(i + 1),
         [i](OddsWindowState& s) -> std::string& { return s.DispFieldFlag[i]; });
  }
  text("TabsOrder", [](OddsWindowState& s) -> std::string& { return s.TabsOrder; });
  text("BoxHideFlag", [](OddsWindowState& s) -> std::string& { return s.BoxHideFlag; });
}

}  // namespace zelq
