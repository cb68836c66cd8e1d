#pragma once
// [WIN5] of "ZELQ.INI", the virtual WIN5 screen's settings. "WindowFlag"
// characters (numbered from 1): 1-2 the horse-mark set of the selection
// area ("%2.2d"), 3 keep the left/right border, 4 the ticket-grid content
// choice (one digit, 9 for a choice above 9), 5 automatic generation, 6-7
// the large size 0..3 ("%2.2d"), 8 always open in that size, 9 enlarge the
// texts outside the grids, 10 keep the selection marks, 11-12 the ticket
// choice again as "%2.2d": the choice has 18 entries, one digit loses 10-17.
// A string written before 11-12 existed is completed with "00" and reads
// character 4 as it always did.

#include <string>

#include "app/tvlm.h"
#include "foundation/flag_string.h"

namespace zelq {

inline constexpr const char* kDvw5FlagDefault = "000010000000";
inline constexpr const char* kDvw5RaceHideDefault = "00000000110000000000011";
inline constexpr const char* kDvw5MarkGHideDefault = "00000110110111111100111111";
inline constexpr const char* kDvw5BameiHideDefault = "00000001100001111111111111";
inline constexpr const char* kDvw5OddsHideDefault = "000000000000000101111110011111111";

namespace dvw5_flag {
inline constexpr int kMarkSet = 1;  // two digits
inline constexpr int kKeepBorder = 3;
inline constexpr int kTicketText = 4;  // one digit (see kTicketText2)
inline constexpr int kAutoMake = 5;
inline constexpr int kLargeSize = 6;  // two digits
inline constexpr int kKeepSize = 8;
inline constexpr int kLarge = 9;
inline constexpr int kKeepMarks = 10;
inline constexpr int kTicketText2 = 11;  // two digits
}  // namespace dvw5_flag

struct Dvw5State : StatePart {
  FlagString WindowFlag{kDvw5FlagDefault};
  int LeftPanelSize = 0;
  int FocusHeight = 150;
  int BaseOdds = 100;  // x10
  FlagString RaceHideFlag{kDvw5RaceHideDefault};
  FlagString MarkGHideFlag{kDvw5MarkGHideDefault};
  FlagString BameiHideFlag{kDvw5BameiHideDefault};
  FlagString OddsHideFlag{kDvw5OddsHideDefault};
};

inline Dvw5State& Dvw5Settings() { return Vlm().Part<Dvw5State>(); }

// The ticket-grid content choice 0..17 of a "WindowFlag" string, and the
// string with a choice written into both places.
int Dvw5TicketText(const FlagString& flags);
void SetDvw5TicketText(FlagString& flags, int choice);

}  // namespace zelq
