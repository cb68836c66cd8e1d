#pragma once
// [ZOSA] of "ZELQ.INI": the presets of the bet consensus window's
// conditional marking ("ｵｯｽﾞ" from-to, "採用数", "最大"), and its list of
// recent log files "WL.LST" in the program folder (one name a line).

#include <string>
#include <vector>

#include "app/tvlm.h"

namespace zelq {

struct ZosaState : StatePart {
  int ZosaOddsLow = 100;
  int ZosaOddsHigh = 9999;
  int ZosaSoftCount = 2;
  int ZosaFocusCount = 10;
};

inline ZosaState& ZosaSettings() { return Vlm().Part<ZosaState>(); }

std::string ZosaHistoryPath();
std::vector<std::string> LoadZosaHistory();
bool SaveZosaHistory(const std::vector<std::string>& names);

}  // namespace zelq
