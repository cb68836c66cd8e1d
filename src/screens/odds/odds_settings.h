#pragma once
// Settings of the odds window in [ODDS_FILE] of "ZELQ.INI". The main form
// reads them at start; a window copies them when it is made and writes back
// what it owns when it goes (the position only through "現在の画面位置・サイズを
// 初期値にする"). The folders, "OddsFileFlag" and "JikeiCond1".."4" of the same
// section belong to the shared state.

#include <array>
#include <string>

#include "app/enlarge_switches.h"
#include "app/tvlm.h"
#include "foundation/flag_string.h"

namespace zelq {

inline constexpr int kOddsScreenNo = 9;  // the odds window in the screen list

inline constexpr const char* kOddsWindowModeDefault = "1111010110101101000000000000000";

// WindowMode characters, counted from 1.
namespace odds_mode {
inline constexpr int k3D = 1;              // "グラフの3D表示"
inline constexpr int kDispTab = 2;         // "オッズ選択タブの表示"
inline constexpr int kNinkiJun = 3;        // "各合成オッズ等の順位表示"
inline constexpr int kNinkiColor = 4;      // "上位人気の色分け表示"
inline constexpr int kFixedTab = 5;        // "タブ位置の固定"
inline constexpr int kJikeiLayout = 6;     // 0 "横表示", 1 "縦表示", 2 "左固定"
inline constexpr int kJikeiMode = 7;       // 0..3
inline constexpr int kCumulative = 8;      // 1 "累積", 0 "区間"
inline constexpr int kUMarkNo = 9;         // 1..8
inline constexpr int kNotDispRes = 10;     // "レース結果を表示しない"
inline constexpr int kJikeiRev = 11;       // "時間降順"
inline constexpr int kJikeiBamei = 12;     // "馬名を表示する"
inline constexpr int kAbnormalVotes = 13;  // abnormal-interval criterion 1 (interval votes)
inline constexpr int kAbnormalShare = 14;  // criterion 2 (interval share)
inline constexpr int kJikeiNinC = 15;      // "常に人気順で色分けする(1～3人気)"
inline constexpr int kDelAbData = 16;  // "不正・誤差と思われるデータを補正する"
inline constexpr int kJikeiVoteColor = 17;  // "金額(区間票数)で色分けする(区間モード時)"
inline constexpr int kAbnormalRate = 18;  // criterion 3 (share against the cumulative share)
inline constexpr int kJikeiScale = 19;    // cbxJikeiScale item
inline constexpr int kJikeiBar = 20;      // 0 automatic, 1 never, 2 always
inline constexpr int kPieColours = 21;    // rgTSGUmaban: "人気順", "馬番順", "枠色"
inline constexpr int kPieOrder = 22;      // rgTSGNinkiJun: "人気順", "馬番順"
inline constexpr int kBarsOrder = 23;     // rgRSGNinkiJun: "人気順", "馬番順"
inline constexpr int kBarsScale = 24;     // cbxRSGXScale item
inline constexpr int kRaceMarks = 25;     // 0 none, 1 mark 1, 2 marks 1-3
inline constexpr int kDispRComm = 26;     // "レースコメントがあれば表示する"
// "この画面の表以外の文字等をを拡大する": the window's switch in the screen list.
inline constexpr int kLarge = EnlargeSwitchCharacter(kOddsScreenNo);
inline constexpr int kLineCursor = 28;  // "一部のタブでカーソル行にアンダーラインを表示する"
inline constexpr int kInitialView = 29;  // three digits
}  // namespace odds_mode

// OddsFileFlag characters of the odds window, counted from 1.
namespace odds_file_flag {
inline constexpr int kWideEstimate = 13;  // "ワイドオッズデータが無い場合、推定オッズを表示する"
inline constexpr int kUmatanEstimate = 14;  // "馬単オッズデータが無い場合、推定オッズを表示する"
}  // namespace odds_file_flag

struct OddsWindowState : StatePart {
  int WindowLeft = 0, WindowTop = 0, WindowWidth = 0, WindowHeight = 0;
  FlagString WindowMode{kOddsWindowModeDefault};
  std::string TabsOrder;  // empty: the default layout
  std::array<std::string, 5> TabTitle, DispFieldFlag;
  std::string BoxHideFlag;
  int FilterLow = 0, FilterHigh = 9999999;
  int SelTypeRen = 0, SelType3Ren = 0, SelType3Tan = 0;
  std::array<int, 5> SortMode{};  // SortMode2..SortMode6
  int BoxSortMode = 0;
  int JikeiAHyo = 10, JikeiASahre = 50, JikeiARate = 5;  // abnormal-interval criteria
};

inline OddsWindowState& OddsWindowSettings() { return Vlm().Part<OddsWindowState>(); }

}  // namespace zelq
