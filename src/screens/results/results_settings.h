#pragma once
// Settings of the results window in [SEISEKI] of "ZELQ.INI": "WindowFlag"
// (one character per option, counted from 0 here: character p is
// FlagString position p + 1), the size of a new window "WindowWidth",
// "WindowHeight" (0: the default) and the time panel width "TimeWidth".

#include "app/tvlm.h"
#include "foundation/flag_string.h"

namespace zelq {

inline constexpr const char* kSeisekiFlagDefault = "1100001101110011000100000001000001100100010000";

// WindowFlag characters, counted from 0.
namespace results_flag {
inline constexpr int kAdjustLap = 3;        // "端数ハロンレースのラップを補正表示する"
inline constexpr int kStripes = 6;
inline constexpr int kAutoWidth = 9;        // "画面の横幅を自動調整する"
inline constexpr int kVerticalLines = 14;
inline constexpr int kHorizontalLines = 15;
inline constexpr int kOpenTab = 16;         // two digits
inline constexpr int kAlwaysOpenTab0 = 23;
inline constexpr int kRealtimeMining = 27;  // "速報マイニングも表示する"
inline constexpr int kDiv3Keta = 38;        // "配当額を３桁ごとに区切る"
inline constexpr int kLarge = 43;
}  // namespace results_flag

struct ResultsState : StatePart {
  FlagString WindowFlag{kSeisekiFlagDefault};
  int WindowWidth = 0, WindowHeight = 0, TimeWidth = 240;

  bool IsOn(int pos) const { return WindowFlag.IsOn(pos + 1); }
};

inline ResultsState& ResultsSettings() { return Vlm().Part<ResultsState>(); }

}  // namespace zelq
