#pragma once
// The caption of the odds-source label at the top of the odds window
// (lbOddsSource): which odds the current view shows, from when, and how much
// its pool sold.

#include <cstdint>
#include <string>
#include <string_view>

#include "intake/odds/odds_record.h"
#include "screens/odds/odds_time_series.h"

namespace zelq {

struct OddsSourceCaption {
  std::string text, hint;
  bool voidRace = false;  // yellow: "このレースは中止または無効です"
};

// A pool total `a` (units of 100 yen) as the caption appends it, after a
// blank: from 100000001 " 約 %1d億円" (rounded, halves to even), from 1000001
// " 約 %3.1f億円", from 10001 " 約 %1d万円" (rounded), from 11 " 約 %3.1f万円",
// from 1 " %1d円" of the yen; empty below 1.
std::string OddsPoolTotalText(int64_t a);

// What the label shows in `view` (view 23 by the per-horse view's
// sub-mode `umaOddsMode`); `series` gives the time of the newest snapshot for
// the time-series views 19-22. Empty when the view's odds are not loaded.
OddsSourceCaption ShowOddsSource(const TOddsData& odds, std::string_view raceKey, int view, int umaOddsMode,
                                 const SnapshotList& series);

}  // namespace zelq
