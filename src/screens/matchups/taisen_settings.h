#pragma once
// [TAISEN] "WindowFlag" of "ZELQ.INI", the head-to-head table's switches
// (characters numbered from 1; a missing tail comes from the default):
//   1 "レース印の指定色をレース名に反映させる"  2 "単勝オッズを表示する"
//   3 "背景色をストライプ表示にする"  4 "レースコメントを表示する"
//   5 "この画面の表以外の文字等をを拡大する"
//   6 display mode, one character: "0".."9", then "A".."F" for 10 to 15
//   7 horse-mark set "1".."8"  8 race-mark kind "1".."3"
// Older files wrote modes 10 to 15 as two digits, pushing the mark set and
// the race-mark kind one place on; those are read back too.

#include <string>
#include <string_view>

#include "app/tvlm.h"

namespace zelq {

inline constexpr const char* kTaisenFlagDefault = "01010011";
inline constexpr int kTaisenModes = 16;
// The switches of the settings menu, in its order (1-based).
enum TaisenFlagItem : int {
  kTaisenFlagRaceMarkColour = 1, kTaisenFlagOdds = 2, kTaisenFlagStripes = 3, kTaisenFlagComments = 4,
  kTaisenFlagLarge = 5,
};

struct TaisenFlags {
  bool raceMarkColour = false;
  bool odds = true;
  bool stripes = false;
  bool comments = true;
  bool large = false;
  int mode = 0;          // 0..15
  int markSet = 1;       // 1..8
  int raceMarkKind = 1;  // 1..3
};

TaisenFlags ParseTaisenFlags(std::string_view text);
std::string TaisenFlagsText(const TaisenFlags& f);

struct TaisenState : StatePart {
  std::string WindowFlag = kTaisenFlagDefault;
};

inline TaisenState& TaisenSettings() { return Vlm().Part<TaisenState>(); }

}  // namespace zelq
