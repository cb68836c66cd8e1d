#pragma once
// [RV_GUIDE] of "ZELQ.INI", the race-video guide's switches, position and
// its two user layouts; [SHOUBUFUKU], the racing-silks list's switches and
// position. "WindowFlag" characters are numbered from 1.

#include <string>

#include "app/tvlm.h"
#include "foundation/flag_string.h"

namespace zelq {

inline constexpr const char* kRvgdFlagDefault = "10000000000001000";
inline constexpr const char* kFukuFlagDefault = "0000";

namespace rvgd_flag {
inline constexpr int kFontStep = 1;        // table font size step 0-5
inline constexpr int kTab = 2;             // tab index
inline constexpr int kBottomPage = 3;      // bottom page index
inline constexpr int kNoMarks = 4;         // "馬印を表示しない"
inline constexpr int kNoCheckBadge = 5;    // "チェック馬マークを表示しない"
inline constexpr int kNoCheckHorse = 6;    // "チェック馬を色分けしない"
inline constexpr int kNoCheckJockey = 7;   // "チェック騎手を色分けしない"
inline constexpr int kNoCheckTrainer = 8;  // "チェック調教師を色分けしない"
inline constexpr int kNoBottom = 9;        // "下段ガイドを表示しない"
inline constexpr int kNoTop = 10;          // "上段ガイドを表示しない"
inline constexpr int kTransparent = 11;    // "なるべく透過表示にしてみる"
inline constexpr int kTextColour = 12;     // transparent text colour index 0-7
inline constexpr int kMaximised = 13;
inline constexpr int kMarkSet = 14;    // kept and written back
inline constexpr int kFirstTab = 15;   // "常に出馬表タブから開く"
inline constexpr int kSilksOpen = 16;  // the silks list was open at the last close
inline constexpr int kLarge = 17;      // "表以外の文字等をを拡大する"
}  // namespace rvgd_flag

namespace fuku_flag {
inline constexpr int kMirror = 1;  // "逆"
inline constexpr int kSmall = 2;   // "小"
inline constexpr int kOrder = 3;   // 0 horse number, 1 arrival order
inline constexpr int kBottom = 4;  // 0 mark, 1 popularity, 2 finish
}  // namespace fuku_flag

struct RvgdState : StatePart {
  FlagString WindowFlag{kRvgdFlagDefault};
  int WindowLeft = 0, WindowTop = 0, WindowHeight = 600, WindowWidth = 300;
  std::string DispFieldFlag1, DispFieldFlag2;
  // The silks list's section.
  FlagString FukuFlag{kFukuFlagDefault};
  int FukuLeft = 8, FukuTop = -1, FukuHeight = -1, FukuWidth = 300;
};

inline RvgdState& RvgdSettings() { return Vlm().Part<RvgdState>(); }

}  // namespace zelq
