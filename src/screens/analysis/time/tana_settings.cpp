/*
 * Keeps the window's tab and time style within range and registers the [TIME] settings. Each key
 * hands out a reference to the string inside TanaState, so the registry and the window work on the
 * same text.
 */
#include "screens/analysis/time/tana_settings.h"

#include <algorithm>

#include "app/settings_registry.h"
#include "foundation/str_format.h"

namespace zelq {

void TanaState::SetTab(int tab) {
  // Two digits fill exactly characters 4 and 5, so tab 7 is written as "07" and the later flags
  // keep their positions.
  WindowFlag.SetSlice(4, StrFormat("%2.2d", std::clamp(tab, 0, kTanaTabs - 1)));
}

void TanaState::SetTimeStyle(int style) {
  WindowFlag.SetSlice(6, StrFormat("%2.2d", std::clamp(style, 0, 4)));
}

void RegisterTanaSettings(SettingsRegistry& reg) {
  SettingKey flags{"TIME", "WindowFlag", SettingKind::kFlags, kTanaFlagDefault, 0, {}, {}};
  flags.text = [](TVLM& v) -> std::string& { return v.Part<TanaState>().WindowFlag.text(); };
  reg.Add(std::move(flags));
  for (int n = 0; n < kTanaUserTabs; ++n) {
    SettingKey layout{"TIME",
                      n == 0 ? std::string("DispFieldFlag") : StrFormat("DispFieldFlag%d", n + 1),
                      SettingKind::kText,
                      {},
                      0,
                      {},
                      {}};
    // `n` is captured by value because the function is used after the loop has ended.
    layout.text = [n](TVLM& v) -> std::string& { return v.Part<TanaState>().DispFieldFlag[n]; };
    reg.Add(std::move(layout));
    SettingKey title{"TIME", StrFormat("TabTitle%d", n + 1), SettingKind::kText, {}, 0, {}, {}};
    title.text = [n](TVLM& v) -> std::string& { return v.Part<TanaState>().TabTitle[n]; };
    reg.Add(std::move(title));
  }
}

}  // namespace zelq
