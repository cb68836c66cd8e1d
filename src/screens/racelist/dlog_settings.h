#pragma once
// Settings of the race list window in [DLOG] of "ZELQ.INI": "WindowFlag"
// (one character per option, default DefaultDlogWindowFlag(), completed
// with the default's rest), the user list tabs' layouts "DispLogFlags"n and
// titles "LogTabTitle"n, and the user summary tabs' layouts "DispSumFlags"
// ("DispSumFlags"n for n 2..8) and titles "SumTabTitle"n (n 1..8), and the
// window's place "WindowLeft", "WindowTop", "WindowWidth", "WindowHeight".
// The window copies them at creation and writes back at close.

#include <array>
#include <string>

#include "app/enlarge_switches.h"
#include "app/tvlm.h"
#include "foundation/flag_string.h"
#include "screens/racelist/dlog_race_search.h"

namespace zelq {

inline constexpr int kDlogScreenNo = 60;  // the race list in the screen list

// WindowFlag positions (1-based) that the list grids read.
namespace dlog_flag {
inline constexpr int kDateAscending = 2;  // "日付昇順に表示する"
inline constexpr int kDispKakutei = 5;
inline constexpr int kSumKakutei = 6;
inline constexpr int kStripes = 7;     // "背景色をストライプ表示にする"
inline constexpr int kSumTab = 13;     // summary tab, two digits
inline constexpr int kZenColor = 16;   // "前走等項目の背景を色分けする"
inline constexpr int kTateKei = 17;    // "縦罫線を表示する"
inline constexpr int kListTab = 22;    // two digits
inline constexpr int kUseJisoku = 31;  // "速度を時速で表示する"
inline constexpr int kInSameDay = 34;  // "　[設定] 対象を同一日に限定する"
inline constexpr int kUseRTousu = 35;  // "実際に走った頭数(出走頭数/R頭)で集計する"
inline constexpr int kAddFukasho = 36;   // "集計時の賞金に付加賞金を加える"
inline constexpr int kNoDispUMark = 37;  // "戦歴に馬印を表示しない(★タブ以外)"
inline constexpr int kNoDispRMark23 = 38;  // "レース印２・３を表示しない(★タブ以外)"
inline constexpr int kDragRangeSel = 39;  // "ドラッグは範囲選択を優先する"
inline constexpr int kLineCursor = 42;  // "カーソル行にアンダーラインを表示する(レース一覧)"
inline constexpr int kKeepWindow = 43;  // "画面の位置とサイズを保持する"
// "この画面の表以外の文字等をを拡大する": the list's switch in the screen list.
inline constexpr int kLarge = EnlargeSwitchCharacter(kDlogScreenNo);
inline constexpr int kTrackIO = 48;  // "芝・ダ表示項目で、芝コースの内外を明示する"
}  // namespace dlog_flag

struct DlogState : StatePart {
  FlagString WindowFlag{DefaultDlogWindowFlag()};
  std::array<std::string, 8> DispLogFlags, LogTabTitle, SumTabTitle;
  // The user summary tabs' layouts: "DispSumFlags" for ★１, "DispSumFlags2".. for the others.
  std::array<std::string, 8> DispSumFlags;
  // The range kind's "集計基準値", "幅" and "差幅": "ExtIndexSumC", "R", "O".
  std::array<int, 3> ExtIndexSum{110, 5, 5};
  // The window's place, kept while "画面の位置とサイズを保持する" is on.
  int WindowLeft = 0, WindowTop = 0, WindowWidth = 0, WindowHeight = 0;
};

// Where a new race list window opens.
struct DlogBounds {
  int left = 0, top = 0, width = 0, height = 0;
};
// With `keep` and a stored width above 400 and height above 350 the stored
// place (a left of 0 or a top not above 0 the child default, a width or
// height not above 0 the client width or the own height within the client
// height); otherwise the child defaults and the whole client size.
DlogBounds DlogStartBounds(const DlogState& saved, bool keep, int defaultLeft, int defaultTop,
                           int clientWidth, int ownHeight, int clientHeight);

inline DlogState& DlogSettings() { return Vlm().Part<DlogState>(); }

// The stored WindowFlag completed with the default's rest.
FlagString DlogWindowFlag();

}  // namespace zelq
