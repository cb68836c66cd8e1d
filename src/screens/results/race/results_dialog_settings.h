#pragma once
// Settings of the results family's smaller windows: the results-by-date
// list ([SEISEKI_MENU] "WindowFlag", one character per option counted from
// 0 here, and [SEISEKI] "WindowHeightSM") and the last position of the
// standard-time dialog ([SEISEKI] "EntStWindowTop", "EntStWindowLeft";
// -999: not placed yet), and the hidden left items of the meeting results
// menu ([SEISEKI] "MseiHideFlag", "1" hides item code position - 1).

#include "app/enlarge_switches.h"
#include "app/tvlm.h"
#include "foundation/flag_string.h"

namespace zelq {

inline constexpr int kSeiMenuScreenNo = 52;  // the results date search in the screen list

class SettingsRegistry;

inline constexpr const char* kSeiMenuFlagDefault = "0104011020";
inline constexpr const char* kMseiHideFlagDefault = "0001100001111";

// [SEISEKI_MENU] "WindowFlag" characters, counted from 0.
namespace sei_menu_flag {
inline constexpr int kStatusBar = 1;
inline constexpr int kMode = 2;       // two digits: 0, 2 or 4
inline constexpr int kMemoMarks = 4;  // "本日メモ(日記)の有無の表示"
inline constexpr int kPreferFlat = 5;  // "メインレースの判定で平地レースを優先する"
inline constexpr int kGradePrefix = 6;      // "レース名の前にグレード等を表示する"
inline constexpr int kHorizontalLines = 7;  // "横罫線を表示する"
inline constexpr int kBackground = 8;       // 0 none, 1 weekday, 2 by date, 3 every line
// "この画面の表以外の文字等をを拡大する": the date search's switch in the screen list.
inline constexpr int kLarge = EnlargeSwitchCharacter(kSeiMenuScreenNo) - 1;
}  // namespace sei_menu_flag

struct ResultsDialogState : StatePart {
  FlagString SeiMenuFlag{kSeiMenuFlagDefault};
  int WindowHeightSM = 440;
  int EntStWindowTop = -999, EntStWindowLeft = -999;
  FlagString MseiHideFlag{kMseiHideFlagDefault};

  bool SeiMenuOn(int pos) const { return SeiMenuFlag.IsOn(pos + 1); }
};

inline ResultsDialogState& ResultsDialogSettings() { return Vlm().Part<ResultsDialogState>(); }

// Adds the keys above (called by RegisterResultsSettings).
void RegisterResultsDialogSettings(SettingsRegistry& reg);

}  // namespace zelq
