#pragma once
// The race-limit panel of the profit-and-loss search: which rows count in
// the totals. A row that fails stays listed (in silver) but counts nowhere.

#include <array>
#include <string>

#include "bets/plsearch/plog_data.h"

namespace zelq {

enum class PlogSurface { Turf, Any, Dirt, Jump };
enum class PlogClassMode { AtLeast, AtMost, Only };  // "以上", "以下", "のみ"
enum class PlogOnlyOrNot { Off, Only, Not };         // "のみ", "以外"

inline constexpr int kPlogOtherPlace = 11;  // "他": racecourse codes outside 1..10

struct PlogLimit {
  bool Enabled = false;  // "レース限定機能を使用する"
  PlogSurface Surface = PlogSurface::Any;
  bool UseDistance = false;
  int Distance = 1600, DistanceRange = 200;
  bool UsePlace = false;
  int Place = 1;  // 1..10, or kPlogOtherPlace
  bool UseRunners = false;
  int RunnersLow = 1, RunnersHigh = 28;
  std::array<bool, 4> Going{true, true, true, true};  // "良", "稍", "重", "不"
  bool UseClass = false;
  int ClassRank = 1;  // 1 "未勝利" .. 9 "G1"
  PlogClassMode ClassMode = PlogClassMode::AtLeast;
  PlogOnlyOrNot Handicap = PlogOnlyOrNot::Off;
  PlogOnlyOrNot Fillies = PlogOnlyOrNot::Off;
  int MarkKind = 0;                        // 0 off, 1..3 the race mark of that kind
  std::string Mark = std::string(6, ' ');  // blank: "印無し"
};

// Whether the row passes every switched-on test; every row passes while the
// panel is off.
bool RowPasses(const TPlogData& row, const PlogLimit& limit);

}  // namespace zelq
