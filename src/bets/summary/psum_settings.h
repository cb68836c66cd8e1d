#pragma once
// [PSUM] of "ZELQ.INI", the profit-and-loss summary's settings: "WindowFlag",
// 14 characters numbered from 1. Characters 8 and 12-14 belong to the race
// profit search and are kept as read.

#include "app/tvlm.h"
#include "foundation/flag_string.h"

namespace zelq {

inline constexpr const char* kPsumFlagDefault = "04001011100000";

namespace psum_flag {
inline constexpr int kBorder = 1;       // two digits: the border index 0-6
inline constexpr int kSelBuyRace = 3;   // "購入金額の合計が0のレースは表示しない"
inline constexpr int kSelKakutei = 4;   // "未確定・中止のレースは表示しない"
inline constexpr int kSelBuyFocus = 5;  // "購入金額が0の目は外す"
inline constexpr int kSelHitRace = 6;  // "的中レースのみ表示(非保持)": written, never read
inline constexpr int kCommCont = 7;    // digit: the right item 0-2
inline constexpr int kDispHenkan = 9;  // "返還を明示する(月間一覧)"
inline constexpr int kNoWin5 = 10;     // "WIN5を集計対象に含めない"
inline constexpr int kLarge = 11;      // "この画面の表以外の文字等をを拡大する"
}  // namespace psum_flag

struct PsumState : StatePart {
  FlagString WindowFlag{kPsumFlagDefault};
};

inline PsumState& PsumSettings() { return Vlm().Part<PsumState>(); }

}  // namespace zelq
