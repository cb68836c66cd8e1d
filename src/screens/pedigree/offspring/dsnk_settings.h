#pragma once
// [SANKU] of "ZELQ.INI", the offspring list's settings: "WindowFlag", three
// "0"/"1" characters numbered from 1, and "CsvOutFieldFlag", the item set of
// the user outputs (dsnk_outputs.h).

#include "app/enlarge_switches.h"
#include "app/tvlm.h"
#include "foundation/flag_string.h"

namespace zelq {

inline constexpr const char* kDsnkFlagDefault = "110";

namespace dsnk_flag {
inline constexpr int kStripes = 1;   // "背景色をストライプ表示にする"
inline constexpr int kCsvTitle = 2;  // field names in the CSV output
inline constexpr int kLarge = EnlargeSwitchCharacter(39);  // "この画面の表以外の文字等をを拡大する"
}  // namespace dsnk_flag

struct DsnkState : StatePart {
  FlagString WindowFlag{kDsnkFlagDefault};
  std::string CsvOutFieldFlag;
};

inline DsnkState& DsnkSettings() { return Vlm().Part<DsnkState>(); }

}  // namespace zelq
