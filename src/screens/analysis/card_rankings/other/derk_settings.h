#pragma once
// What the race-card rankings keep in the settings file, section [DERK]:
// "WindowFlag" (21 characters, default "000011100000000001100"; a shorter
// stored text keeps its characters and takes the rest from the default),
// the user tabs' layouts "DispFieldFlag1" .. "DispFieldFlag12" (empty: the
// tab's default) and titles "TabTitle1" .. "TabTitle12", the kept place
// "WindowLeft", "WindowTop", "WindowWidth", "WindowHeight" and the fixed
// columns of the 20 tabs "FixedColCount" (two digits a tab; blank or
// missing: 99, automatic). "RaceFieldFlag" is the shared state's
// (SharedState::Derk).
//
// WindowFlag characters (from 1): 1 "結果を表示しない", 2 stripes, 3 always
// "0", 4 "前走コメントの編集を許可する", 5 CSV item names, 6 "無効項目の表示を
// 抑制する", 7 jockeys and trainers sorted by type, 8 to 11 the CSV forms,
// 12 fade runners with "消" in horse mark 1, 13 no horse marks outside the
// ★ tabs, 14 keep the place, 15 underline the cursor row, 16-17 the tab,
// 18 a drag selects a range, 19 the rate type (0 win, 1 top two, 2 top
// three), 20 the fading mark set (2 to 8; other: none), 21 enlargement.

#include <array>
#include <string>
#include <string_view>

#include "app/tvlm.h"
#include "foundation/flag_string.h"

namespace zelq {

class SettingsRegistry;

inline constexpr const char* kDerkFlagDefault = "000011100000000001100";
inline constexpr int kDerkFixedTabs = 8;
inline constexpr int kDerkUserTabs = 12;
inline constexpr int kDerkTabs = kDerkFixedTabs + kDerkUserTabs;  // 20
inline constexpr int kDerkAutoFixed = 99;
inline constexpr int kDerkHelpContext = 20401;

struct DerkState : StatePart {
  FlagString WindowFlag{kDerkFlagDefault};
  std::array<std::string, kDerkUserTabs> DispFieldFlag;  // ★１ .. ★12
  std::array<std::string, kDerkUserTabs> TabTitle;
  int WindowLeft = 0, WindowTop = 0, WindowWidth = 0, WindowHeight = 0;
  std::string FixedColCount;

  bool NoResults() const { return WindowFlag.IsOn(1); }
  bool Stripes() const { return WindowFlag.IsOn(2); }
  bool EditPrevComments() const { return WindowFlag.IsOn(4); }
  bool SuppressInvalid() const { return WindowFlag.IsOn(6); }
  bool FadeMark1() const { return WindowFlag.IsOn(12); }
  bool NoMarksOnFixedTabs() const { return WindowFlag.IsOn(13); }
  bool KeepPlace() const { return WindowFlag.IsOn(14); }
  bool Underline() const { return WindowFlag.IsOn(15); }
  int Tab() const;          // 0 to 19
  int RateType() const;     // 0 to 2
  int FadeMarkSet() const;  // 2 to 8, else 0
  bool Large() const { return WindowFlag.IsOn(21); }
  void SetTab(int tab);
  void SetRateType(int type);
};

inline DerkState& DerkScreenSettings() { return Vlm().Part<DerkState>(); }

// "FixedColCount" as 20 counts; a blank, missing or unreadable pair is 99.
std::array<int, kDerkTabs> ParseFixedColCounts(std::string_view text);
std::string FixedColCountsText(const std::array<int, kDerkTabs>& counts);

// Adds the keys above (listed in settings_catalog.cpp).
void RegisterDerkSettings(SettingsRegistry& reg);

}  // namespace zelq
