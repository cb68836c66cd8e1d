#pragma once
// The previous run of the card analysis's runners (CardAnalysis::ReadPrevRuns):
// the horse's runs before the race day from its race history, the race and
// the runner's own line of the newest one (a central race from the meeting
// files and its runner index, a local or overseas race from the text
// files), the career, the weeks since that run and the run after a layoff.

#include <cstdint>
#include <string_view>

#include "screens/analysis/card_analysis/aden_runner.h"

namespace zelq {

// The weeks since the newest run of `ids` (18-character runner ids, newest
// first) counted from day number `loadDay` (-1 within five days), and the
// run after a layoff of `layoffWeeks` or more (1 this race, 2 the run after
// ..., 0 none among the runs). `career` is the number of runs in `ids`.
struct AdenRunGaps {
  std::int32_t interval = 0;
  std::uint8_t kyumei = 0;
};
AdenRunGaps AdenRunGapsOf(std::string_view ids, int career, int loadDay, int layoffWeeks);

// The previous run of one runner of the race day `yearYY` + its MonthDay,
// with the gaps counted from `loadDay`.
void ReadAdenPrevRun(TADen& den, std::string_view yearYY, int loadDay, int layoffWeeks);

}  // namespace zelq
