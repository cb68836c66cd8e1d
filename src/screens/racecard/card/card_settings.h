#pragma once
// Settings of the race card window in [DENMA_MAIN] of "ZELQ.INI":
// "WindowFlag" (67 switches, one character each from 1; in the shared
// state's DenmaMain section), "WindowFlag2" (13 switches), the saved window
// place "WindowLeft", "WindowTop", "WindowWidth", "WindowHeight" (0: the
// default), "BottomHeight" (the bottom area, 0 the default) and "STColorV"
// (the colour base of the corrected-time colouring, 1 to 999, default 100).
// The window reads them when it is made and writes them back when it goes.

#include "app/enlarge_switches.h"
#include "app/tvlm.h"
#include "foundation/flag_string.h"

namespace zelq {

inline constexpr int kCardScreenNo = 3;  // the race card in the screen list

inline constexpr const char* kDenmaMainFlag2Default = "0000000000000";

// WindowFlag characters the window reads.
namespace card_flag {
inline constexpr int kTousuAdjust = 3;  // height by the runner count
inline constexpr int kHorizontalLines = 12;
inline constexpr int kStripes = 19;
inline constexpr int kExtIndexShown = 20;  // the card shows its external indexes
inline constexpr int kBottomArea = 21;  // the bottom area ("勝負服等") shown
inline constexpr int kVerticalLines = 24;
}  // namespace card_flag

// WindowFlag2 characters.
namespace card_flag2 {
inline constexpr int kDefaultTab = 2;  // three digits
inline constexpr int kKeepColourBase = 9;
inline constexpr int kKeepBottomHeight = 10;  // the bottom area keeps its height
// Texts other than the grids enlarged: the card's switch in the screen list.
inline constexpr int kLargeMode = EnlargeSwitchCharacter(kCardScreenNo);
inline constexpr int kAlwaysColourBase = 13;  // the colour-base panel on every tab
}  // namespace card_flag2

struct RaceCardState : StatePart {
  FlagString WindowFlag2{kDenmaMainFlag2Default};
  int WindowLeft = 0, WindowTop = 0, WindowWidth = 0, WindowHeight = 0;
  int BottomHeight = 0;
  int STColorV = 100;
};

inline RaceCardState& CardSettings() { return Vlm().Part<RaceCardState>(); }

// The default tab of WindowFlag2: a content 1 to 42, else 0 (none).
int CardDefaultTab();

}  // namespace zelq
