#pragma once
// What the time analysis window keeps between windows and in the settings
// file, section [TIME]: "WindowFlag" (default "011000000"; a shorter stored
// text is completed from the default's tail), the user tabs' layouts
// "DispFieldFlag", "DispFieldFlag2" .. "DispFieldFlag8" and titles
// "TabTitle1" .. "TabTitle8" (tana_tabs.h reads them).
//
// WindowFlag characters (from 1): 1 stripes, 2 item names in the
// screen-image CSV, 3 item names in the time-analysis CSV, 4-5 the tab
// ("%2.2d"), 6-7 the time style ("%2.2d"), 8 the cursor-row underline,
// 9 the enlargement.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/enlarge_switches.h"
#include "app/tvlm.h"
#include "foundation/flag_string.h"
#include "screens/analysis/time/tana_items.h"

namespace zelq {

class SettingsRegistry;

inline constexpr const char* kTanaFlagDefault = "011000000";
inline constexpr int kTanaTabs = kTanaFixedTabs + kTanaUserTabs;  // 14
inline constexpr int kTanaHelpContext = 26501;

struct TanaState : StatePart {
  FlagString WindowFlag{kTanaFlagDefault};
  std::array<std::string, kTanaUserTabs> DispFieldFlag;  // ★1 .. ★8
  std::array<std::string, kTanaUserTabs> TabTitle;

  bool Stripes() const { return WindowFlag.IsOn(1); }
  bool ImageCsvNames() const { return WindowFlag.IsOn(2); }
  bool CsvNames() const { return WindowFlag.IsOn(3); }
  int Tab() const { return WindowFlag.Number(4, 2); }
  int TimeStyle() const { return WindowFlag.Number(6, 2); }
  bool Underline() const { return WindowFlag.IsOn(8); }
  // "拡大": the analysis's switch in the screen list (71).
  bool Large() const { return WindowFlag.IsOn(EnlargeSwitchCharacter(71)); }
  void SetStripes(bool on) { WindowFlag.SetOn(1, on); }
  void SetImageCsvNames(bool on) { WindowFlag.SetOn(2, on); }
  void SetCsvNames(bool on) { WindowFlag.SetOn(3, on); }
  void SetTab(int tab);
  void SetTimeStyle(int style);
  void SetUnderline(bool on) { WindowFlag.SetOn(8, on); }
  void SetLarge(bool on) { WindowFlag.SetOn(EnlargeSwitchCharacter(71), on); }
};

inline TanaState& TanaSettings() { return Vlm().Part<TanaState>(); }

// Adds the keys above (listed in settings_catalog.cpp).
void RegisterTanaSettings(SettingsRegistry& reg);

}  // namespace zelq
