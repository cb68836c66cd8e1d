#pragma once
// [SIMX] of "ZELQ.INI", the bet simulation's settings: "WindowFlag" (13
// characters counted from 1; 1..3 and 13 the file outputs' switches, 4..7
// and 10 the horse-mark sets of A to E, 11 the condition dialog's "拡大"),
// "HideFlag" (the hidden race-list items, '1' hidden, in item order),
// "CsvOutFieldFlag" (the user CSV's items) and the window's three menu
// check marks.

#include <array>
#include <string>

#include "app/tvlm.h"

namespace zelq {

inline constexpr const char* kSimxFlagDefault = "1001111001000";

struct SimxState : StatePart {
  std::string WindowFlag = kSimxFlagDefault;
  std::string HideFlag;
  // The user CSV's items: 3-character entries, '1' written or '0', then
  // the item code; empty means the default items.
  std::string CsvOutFieldFlag;
  int Large = 0;      // "この画面の表以外の文字等をを拡大する"
  int Stripes = 0;    // "ストライブ表示する"
  int Underline = 0;  // "カーソル行にアンダーラインを表示する"
};

inline SimxState& SimxSettings() { return Vlm().Part<SimxState>(); }

// The horse-mark sets of A, B, C, D and E from a "WindowFlag" text.
std::array<int, 5> SimxMarkSetsOf(const std::string& windowFlag);

}  // namespace zelq
