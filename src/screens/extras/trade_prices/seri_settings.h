#pragma once
// [SERI] of "ZELQ.INI", the trade-price list's switches: "WindowFlag" (4
// characters, numbered from 1).

#include "app/enlarge_switches.h"
#include "app/tvlm.h"
#include "foundation/flag_string.h"

namespace zelq {

inline constexpr const char* kSeriFlagDefault = "0110";

namespace seri_flag {
inline constexpr int kManPrice = 1;  // "価格表示を万円単位にする(端数は切捨)"
inline constexpr int kStripes = 2;   // "背景色をストライプ表示にする"
inline constexpr int kCsvTitle = 3;  // "　[設定]　タイトルも出力する"
// "この画面の表以外の文字等をを拡大する": the list's switch in the screen list (47).
inline constexpr int kLarge = EnlargeSwitchCharacter(47);
}  // namespace seri_flag

struct SeriState : StatePart {
  FlagString WindowFlag{kSeriFlagDefault};
};

inline SeriState& SeriSettings() { return Vlm().Part<SeriState>(); }

}  // namespace zelq
