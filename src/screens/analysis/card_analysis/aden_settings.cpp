#include "screens/analysis/card_analysis/aden_settings.h"

#include <algorithm>

#include "app/settings_registry.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"

namespace zelq {

std::array<std::string, kAdenUserTabs> AdenTabsState::DefaultTabTitles() {
  // Tabs 6 to 12: the comment tabs, nine bytes each.
  const std::string pieces =
      SJ(u8"C馬コメ  馬コメ   予想コメ 結果コメ 前結コメ 前Kコメ  前K次メモ");
  std::array<std::string, kAdenUserTabs> titles;
  for (size_t k = 5; k < titles.size(); ++k) {
    const size_t at = (k - 5) * 9;
    if (at < pieces.size())
      titles[k] = std::string(TrimView(std::string_view(pieces).substr(at, 9)));
  }
  return titles;
}

int AdenStartTab(const FlagString& flags) {
  return std::clamp(flags.Number(6, 2), 0, kAdenTabs - 1);
}

void SetAdenStartTab(FlagString& flags, int tab) {
  flags.SetSlice(6, StrFormat("%2.2d", std::clamp(tab, 0, kAdenTabs - 1)));
}

std::string AdenColWidthKey(int tab, int item) { return StrFormat("005%3.3d%6.6d", tab, item); }

void RegisterAdenSettings(SettingsRegistry& reg) {
  const std::array<std::string, kAdenUserTabs> defaults = AdenTabsState::DefaultTabTitles();
  for (int n = 0; n < kAdenUserTabs; ++n) {
    SettingKey layout{"ADEN", StrFormat("DispFieldFlag%d", n + 1), SettingKind::kText, {}, 0, {},
                      {}};
    layout.text = [n](TVLM& v) -> std::string& { return v.Part<AdenTabsState>().DispFieldFlag[n]; };
    reg.Add(std::move(layout));
    SettingKey title{"ADEN", StrFormat("TabTitle%d", n + 1), SettingKind::kText, defaults[n], 0, {},
                     {}};
    title.text = [n](TVLM& v) -> std::string& { return v.Part<AdenTabsState>().TabTitle[n]; };
    reg.Add(std::move(title));
  }
}

}  // namespace zelq
