#pragma once
// Settings of the results window in [SEISEKI] of "ZELQ.INI": "WindowFlag"
// (one character per option, counted from 0 here: character p is
// FlagString position p + 1), the size of a new window "WindowWidth",
// "WindowHeight" (0: the default) and the time panel width "TimeWidth",
// the user tabs' layouts "DispFieldFlag1".."8" and titles "TabTitle1".."8".

#include <array>
#include <string>

#include "app/enlarge_switches.h"
#include "app/tvlm.h"
#include "foundation/flag_string.h"

namespace zelq {

inline constexpr int kResultsScreenNo = 51;  // the results window in the screen list

inline constexpr const char* kSeisekiFlagDefault = "1100001101110011000100000001000001100100010000";

// WindowFlag characters, counted from 0.
namespace results_flag {
inline constexpr int kAdjustLap = 3;  // "端数ハロンレースのラップを補正表示する"
inline constexpr int kStripes = 6;
inline constexpr int kAutoWidth = 9;  // "画面の横幅を自動調整する"
inline constexpr int kVerticalLines = 14;
inline constexpr int kHorizontalLines = 15;
inline constexpr int kOpenTab = 16;  // two digits
inline constexpr int kAlwaysOpenTab0 = 23;
inline constexpr int kExtIndexColumns = 5;    // external-index columns shown
inline constexpr int kAlwaysAddedTime = 13;   // "常に付加タイムを表示する"
inline constexpr int kShowInvalidItems = 18;  // "0": "無効項目の表示を抑制する" ticked
inline constexpr int kRealtimeMining = 27;    // "速報マイニングも表示する"
inline constexpr int kNoExtIndexOnTab0 = 33;  // "成績タブに外部指数1,2を表示しない"
inline constexpr int kNextFromCards = 34;     // "次走項目を出馬表からも検索する"
inline constexpr int kNoHorseMarks = 36;      // "馬印を表示しない(★タブ以外)"
inline constexpr int kUnderlineCursor = 39;
inline constexpr int kDiv3Keta = 38;  // "配当額を３桁ごとに区切る"
// "この画面の表以外の文字等を拡大する": the results' switch in the screen list.
inline constexpr int kLarge = EnlargeSwitchCharacter(kResultsScreenNo) - 1;
inline constexpr int kWakuColours = 4;         // "枠番表示を色分けする"
inline constexpr int kDragSelects = 37;        // "ドラッグは範囲選択を優先する"
inline constexpr int kStandardTimeArrows = 8;  // "基準タイムに矢印ボタンを付ける"
inline constexpr int kWinShareByVotes = 42;  // "単勝シェアの標準偏差を票数から計算する"
}  // namespace results_flag

struct ResultsState : StatePart {
  FlagString WindowFlag{kSeisekiFlagDefault};
  int WindowWidth = 0, WindowHeight = 0, TimeWidth = 240;
  // "DispFieldFlag1".."8" and "TabTitle1".."8": the user tabs' layouts
  // (empty: the default) and titles.
  std::array<std::string, 8> DispFieldFlag, TabTitle;
  // "IndexNo", "IndexNo2".."IndexNo4": the external-index definitions of
  // results indexes 1..4; 0 or below the mining index.
  std::array<int, 4> IndexNo{0, 1, 1, 1};

  bool IsOn(int pos) const { return WindowFlag.IsOn(pos + 1); }
};

inline ResultsState& ResultsSettings() { return Vlm().Part<ResultsState>(); }

}  // namespace zelq
