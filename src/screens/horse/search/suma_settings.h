#pragma once
// Settings of the horse search window in [UMA_DATABASE] of "ZELQ.INI":
// "WindowFlag" (18 characters, numbered from 1 as FlagString counts them),
// the user tabs' layouts "DispFieldFlag1".."8" (three characters per item:
// "1" shown, then the item code as IntToCode2 writes it) and their titles
// "TabTitle1".."8".

#include <array>
#include <string>

#include "app/enlarge_switches.h"
#include "app/tvlm.h"
#include "foundation/flag_string.h"

namespace zelq {

inline constexpr int kSumaScreenNo = 40;  // the horse search in the screen list

inline constexpr const char* kSumaFlagDefault = "110011000000010000";

// WindowFlag positions (1-based).
namespace suma_flag {
inline constexpr int kLowerPanel = 3;  // "下段１頭データ表示"
inline constexpr int kRowNumbers = 4;  // "行番号を表示する"
inline constexpr int kHorizontalLines = 5;
inline constexpr int kVerticalLines = 6;
inline constexpr int kStripes = 7;
inline constexpr int kNoNameMark = 8;     // "馬名の前の[*$]を出力しない"
inline constexpr int kShowMishouri = 9;   // "未勝利の兄弟馬名も表示する"
inline constexpr int kWorkDataKind = 10;  // digit 0..4
inline constexpr int kWorkLineNo = 11;
inline constexpr int kInitialTab = 12;  // two digits
inline constexpr int kDragRange = 14;
inline constexpr int kUnderline = 15;
inline constexpr int kLoadDialogLarge = 16;
inline constexpr int kSearchDialogLarge = 17;
// "この画面の表以外の文字等をを拡大する": the search's switch in the screen list.
inline constexpr int kLarge = EnlargeSwitchCharacter(kSumaScreenNo);
}  // namespace suma_flag

struct SumaState : StatePart {
  FlagString WindowFlag{kSumaFlagDefault};
  std::array<std::string, 8> DispFieldFlag, TabTitle;
};

inline SumaState& SumaSettings() { return Vlm().Part<SumaState>(); }

// The main window's "仮想馬主の複数馬主モードを使う(&V)" ([MAIN_WINDOW]
// WindowFlag character 18): a list may hold one horse per virtual owner, so
// entries of a horse with other owners are no duplicates.
inline constexpr int kSumaMultiOwnerFlag = 18;
inline bool SumaMultiOwnerMode() { return Vlm().MainWindow.WindowFlag.IsOn(kSumaMultiOwnerFlag); }

// The initial tab of a new window; a stored value above 16 is written back
// as 0 and gives 0.
int TakeSumaInitialTab();

}  // namespace zelq
