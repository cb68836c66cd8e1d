#pragma once
// [WIN5L] of "ZELQ.INI", the WIN5 data list's settings: "WindowFlag" (10
// characters, numbered from 1), the user tabs' layouts "DispFieldFlag1".."12"
// and titles "TabTitle1".."12" (the list uses 1-8), and the leg grid's hide
// flags "RaceHideFlag" (23 characters, "1" hidden).

#include <array>
#include <string>

#include "app/enlarge_switches.h"
#include "app/tvlm.h"
#include "foundation/flag_string.h"

namespace zelq {

inline constexpr const char* kWin5FlagDefault = "1001000000";
inline constexpr const char* kWin5RaceHideDefault = "00000000000000000001111";
inline constexpr int kWin5StoredLayouts = 12;

namespace win5_flag {
inline constexpr int kStripes = 1;    // "背景をストライプ表示にする"
inline constexpr int kUnderline = 2;  // "カーソル行にアンダーラインを表示する"
inline constexpr int kNoCommas = 3;  // "　[設定] 数値を3桁毎にカンマで区切らない"
inline constexpr int kUnits = 4;     // "　[設定] 単位を付ける"
inline constexpr int kNoCarryOver = 5;  // "キャリーオーバー分を計算に含めない"
inline constexpr int kSkipUnconfirmed = 6;  // "未確定の成績は読み込まない (次回検索時から有効)"
inline constexpr int kInitialPeriod = 7;  // digit: 0 past year, 1 half year, 2 all, 3 two years
enum InitialPeriod : int { kPeriodYear = 0, kPeriodHalfYear = 1, kPeriodAll = 2, kPeriodTwoYears = 3 };
// "この画面の表以外の文字等をを拡大する": the list's switch in the screen list (56).
inline constexpr int kLarge = EnlargeSwitchCharacter(56);
inline constexpr int kDeadHeatMode = 9;  // digit 0 two lines, 1 first combination
inline constexpr int kOddsColour = 10;   // digit 0 by popularity, 1 by odds
}  // namespace win5_flag

struct Win5State : StatePart {
  FlagString WindowFlag{kWin5FlagDefault};
  std::array<std::string, kWin5StoredLayouts> DispFieldFlag, TabTitle;
  std::string RaceHideFlag = kWin5RaceHideDefault;
};

inline Win5State& Win5Settings() { return Vlm().Part<Win5State>(); }

}  // namespace zelq
