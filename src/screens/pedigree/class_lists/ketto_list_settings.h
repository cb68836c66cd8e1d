#pragma once
// [KTOWBR] of "ZELQ.INI", the class lists' settings: "WindowFlag", the six
// "0"/"1" view switches of "この画面の設定(&C)", numbered from 1.

#include "app/tvlm.h"
#include "foundation/flag_string.h"

namespace zelq {

inline constexpr const char* kKtowbrFlagDefault = "110000";

namespace ktowbr_flag {
inline constexpr int kStripes = 1;     // "背景色をストライプ表示にする"
inline constexpr int kZeroData = 2;    // "総頭数0のデータも表示する"
inline constexpr int kRowNumbers = 3;  // "「M」欄に行番号も表示する"
inline constexpr int kFixedName = 4;   // "名前欄を固定する"
inline constexpr int kLineCursor = 5;  // "カーソル行にアンダーラインを表示する"
inline constexpr int kLarge = 6;       // "この画面の表以外の文字等をを拡大する"
}  // namespace ktowbr_flag

struct KtowbrState : StatePart {
  FlagString WindowFlag{kKtowbrFlagDefault};
};

inline KtowbrState& KtowbrSettings() { return Vlm().Part<KtowbrState>(); }

}  // namespace zelq
