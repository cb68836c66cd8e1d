#pragma once
// The race card's layout settings that the main form keeps for every card
// window, keys of [DENMA_MAIN] in "ZELQ.INI":
//   "TabsOrder"             the tab layout (card_tabs.h); empty: the default
//   "TabTitle1".."25"       names of the user tabs, content kinds 18 to 42;
//                           empty: the built-in name
//   "DispFieldFlag1".."25"  item lists of the user tabs (item-string form,
//                           flags "1" shown, "0" hidden, "2" shown and fixed);
//                           empty: the tab's default list
//   "DispKFieldFlag1".."10" past-run item sets A to J; empty: the default set
//   "ToolBtnDispFlag"       the 24 tool-button visibility flags ("1" shown),
//                           completed from "111111111111111011111110"
//   "DispNSouCount1".."10"  run counts of sets A to J (the n of "1-n走"),
//                           4 to 60 when set from the card; a stored value
//                           is used as it stands (0 no runs; the column
//                           expansion takes a value outside 0 to 60 as 1);
//                           without a stored value WindowFlag characters
//                           42-43 when they read 1 to 60, else 10
// plus WindowFlag character 28 (tab position 0 to 4) and WindowFlag2
// characters 2-4 (default tab, card_settings.h). Names, run counts, the tab
// position and the default tab are written at once; the tab layout, the item
// lists, the sets and the tool-button flags are copied by each window and
// written back when it closes (card_layout.h).

#include <array>
#include <optional>
#include <string>

#include "app/tvlm.h"

namespace zelq {

class SettingsRegistry;

inline constexpr int kUserTabCount = 25;
inline constexpr int kPastRunSetCount = 10;
inline constexpr int kMinRunCount = 4, kMaxRunCount = 60;
inline constexpr int kToolButtonCount = 24;
inline constexpr const char* kToolBtnDispFlagDefault = "111111111111111011111110";

struct CardLayoutState : StatePart {
  std::string TabsOrder;
  std::array<std::string, kUserTabCount> TabTitle, DispFieldFlag;
  std::array<std::string, kPastRunSetCount> DispKFieldFlag;
  std::array<std::optional<int>, kPastRunSetCount> DispNSouCount{};  // empty: not set
  std::string ToolBtnDispFlag;
};

inline CardLayoutState& CardLayoutSettings() { return Vlm().Part<CardLayoutState>(); }

// The run count of set 1 to 10 as the column expansion uses it: the stored
// one as it stands, else the default of the window switches.
int PastRunSetRunCount(int set);

// The stored tab position 0 to 4 (WindowFlag character 28) and its setter.
int CardTabPosition();
void StoreCardTabPosition(int position);

// Stores the default tab (0 to 42) in WindowFlag2 characters 2-4.
void StoreCardDefaultTab(int kind);

void RegisterCardLayoutSettings(SettingsRegistry& reg);

}  // namespace zelq
