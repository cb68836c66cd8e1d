#pragma once
// Settings of the day summary in [DSUM] of "ZELQ.INI": "WindowFlag" (17
// one-character switches, a shorter stored value completed from the
// default), the win-odds range "OddsLow" and "OddsHigh" (odds x 10), the
// sort "SortType" and the hidden flags of the 14 left items "HideFlag"
// ("1" = hidden; empty until the window completes it). The window copies
// them when it is made and writes them back when it ends.

#include <string>

#include "app/enlarge_switches.h"
#include "app/tvlm.h"
#include "foundation/flag_string.h"

namespace zelq {

inline constexpr int kDsumScreenNo = 16;  // the day summary in the screen list

inline constexpr const char* kDsumFlagDefault = "11100000000000011";
inline constexpr const char* kDsumHideDefault = "00000000111110";

// WindowFlag positions (1-based).
namespace dsum_flag {
inline constexpr int kStripe = 1;       // "背景色をストライプ表示にする"
inline constexpr int kCsvMarkSet = 2;   // one digit, 0 taken as 1
inline constexpr int kResultColor = 3;  // "結果で色分け"
inline constexpr int kRangeColor = 4;   // "単勝範囲で色分け"
inline constexpr int kCsvTitle = 6;
inline constexpr int kDispItem = 7;     // two digits
inline constexpr int kFukaItem = 9;     // two digits
inline constexpr int kNoResNinki = 11;  // "確定人気を読み込まない"
inline constexpr int kLineCursor = 12;  // "カーソル行のアンダーラインを表示する"
// "拡大": the summary's switch in the screen list.
inline constexpr int kLarge = EnlargeSwitchCharacter(kDsumScreenNo);
inline constexpr int kDiv3Keta = 14;  // "金額項目を３桁ごとに区切る"
inline constexpr int kCheckCsvFocus = 15;
inline constexpr int kCsvFocus100Yn = 16;
inline constexpr int kClearAllFocus = 17;
}  // namespace dsum_flag

struct DsumState : StatePart {
  FlagString WindowFlag{kDsumFlagDefault};
  int OddsLow = 50, OddsHigh = 100;
  int SortType = 0;
  std::string HideFlag;
};

inline DsumState& DsumSettings() { return Vlm().Part<DsumState>(); }

}  // namespace zelq
