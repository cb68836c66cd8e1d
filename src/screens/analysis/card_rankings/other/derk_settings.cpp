/*
 * Reads and writes the packed parts of the rankings' settings and ties each setting to its key in
 * the file. Several values share the WindowFlag string by character position, so the getters force
 * whatever was stored into a valid range and the setters write a fixed number of characters. The
 * fixed column counts are packed too, two digits a tab.
 */
#include "screens/analysis/card_rankings/other/derk_settings.h"

#include <algorithm>

#include "app/settings_registry.h"
#include "foundation/blank_text.h"
#include "foundation/number_parse.h"
#include "foundation/str_format.h"

namespace zelq {

int DerkState::Tab() const { return std::clamp(WindowFlag.Number(16, 2), 0, kDerkTabs - 1); }

int DerkState::RateType() const {
  const int t = WindowFlag.Digit(19);
  // A digit from 3 to 9 reads as 1, which is also the value in the default flags.
  return t <= 2 ? t : 1;
}

int DerkState::FadeMarkSet() const {
  const int m = WindowFlag.Digit(20);
  // Set 1 is not accepted because it has a switch of its own, FadeMark1.
  return m >= 2 && m <= 8 ? m : 0;
}

void DerkState::SetTab(int tab) {
  // Two digits at all times, so tab 7 is written "07" and fills both characters that Tab reads.
  WindowFlag.SetSlice(16, StrFormat("%2.2d", std::clamp(tab, 0, kDerkTabs - 1)));
}

void DerkState::SetRateType(int type) {
  WindowFlag.Set(19, static_cast<char>('0' + std::clamp(type, 0, 2)));
}

std::array<int, kDerkTabs> ParseFixedColCounts(std::string_view text) {
  std::array<int, kDerkTabs> counts;
  counts.fill(kDerkAutoFixed);
  for (int t = 0; t < kDerkTabs; ++t) {
    const size_t at = static_cast<size_t>(t) * 2;
    // Stops at the first incomplete pair; that tab and the later ones stay automatic. "03  12"
    // gives 3, 99, 12 and then 99 for the rest.
    if (at + 2 > text.size()) break;
    const std::string_view pair = TrimBlanks(text.substr(at, 2));
    if (!pair.empty()) counts[static_cast<size_t>(t)] = StrToIntZ(pair);
  }
  return counts;
}

std::string FixedColCountsText(const std::array<int, kDerkTabs>& counts) {
  std::string text;
  // Clamping to 0 to 99 keeps each count at two characters; a third digit would shift the pairs of
  // all later tabs.
  for (int n : counts) text += StrFormat("%2.2d", std::clamp(n, 0, 99));
  return text;
}

void RegisterDerkSettings(SettingsRegistry& reg) {
  SettingKey flags{"DERK", "WindowFlag", SettingKind::kFlags, kDerkFlagDefault, 0, {}, {}};
  flags.text = [](TVLM& v) -> std::string& { return v.Part<DerkState>().WindowFlag.text(); };
  reg.Add(std::move(flags));
  for (int n = 0; n < kDerkUserTabs; ++n) {
    SettingKey layout{"DERK", StrFormat("DispFieldFlag%d", n + 1), SettingKind::kText, {}, 0, {},
                      {}};
    // The accessor runs after the loop has ended, so n is captured by value. The key is numbered
    // from 1, the array from 0.
    layout.text = [n](TVLM& v) -> std::string& { return v.Part<DerkState>().DispFieldFlag[n]; };
    reg.Add(std::move(layout));
    SettingKey title{"DERK", StrFormat("TabTitle%d", n + 1), SettingKind::kText, {}, 0, {}, {}};
    title.text = [n](TVLM& v) -> std::string& { return v.Part<DerkState>().TabTitle[n]; };
    reg.Add(std::move(title));
  }
  // Only the member pointer is kept in the accessor; the state object is looked up in the TVLM
  // passed at each call.
  auto place = [&reg](const char* key, int DerkState::*member) {
    SettingKey k{"DERK", key, SettingKind::kInteger, {}, 0, {}, {}};
    k.number = [member](TVLM& v) -> int& { return v.Part<DerkState>().*member; };
    reg.Add(std::move(k));
  };
  place("WindowLeft", &DerkState::WindowLeft);
  place("WindowTop", &DerkState::WindowTop);
  place("WindowWidth", &DerkState::WindowWidth);
  place("WindowHeight", &DerkState::WindowHeight);
  SettingKey fixed{"DERK", "FixedColCount", SettingKind::kText, {}, 0, {}, {}};
  fixed.text = [](TVLM& v) -> std::string& { return v.Part<DerkState>().FixedColCount; };
  reg.Add(std::move(fixed));
}

}  // namespace zelq
