#pragma once
// The real-time downloads of the card analysis ("▼" beside "オッズ・結果読")
// without their widgets: results or mining by the day of the first runner,
// and the win, place and bracket odds (or their time series) race by race
// for every race with a drawn runner. The fetch itself is handed in (the
// intake's DownloadRealtimeData in the program).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/analysis/card_analysis/aden_analysis.h"

namespace zelq {

// One real-time fetch of `kind` for `raceId`: 0 or more done, else the
// intake's failure codes (-1 nothing found, -9 stopped, ...).
using AdenRealtimeFetch = std::function<int(int kind, std::string_view raceId)>;

// The race id (16) of a runner's race.
std::string AdenRaceIdOf(const CardAnalysis& a, const TADen& d);
// The race ids of the races with a drawn runner, sorted, each once.
std::vector<std::string> AdenDrawnRaceIds(const CardAnalysis& a);

// Tag 1 "速報成績…" and tag 8 "速報マイニング…" (kind 1 or 8, then 9 after a
// mining fetch); the message of a failure, empty after success.
struct AdenRealtimeOutcome {
  bool fetched = false;
  std::string message;
};
AdenRealtimeOutcome AdenFetchByDay(const CardAnalysis& a, int tag, const AdenRealtimeFetch& fetch);

// Tag 11 "速報単複オッズ…" and tag 20 "時系列オッズ(単複枠)…": one fetch per
// race (kind 11 or 20); `stop`(n, total) is asked before race n and ends
// the loop when true; a result below -2 ends it too.
struct AdenOddsDownload {
  int races = 0;    // the races with a drawn runner
  int fetched = 0;  // results of 0 or more
  std::string message;
};
AdenOddsDownload AdenDownloadOdds(const CardAnalysis& a, int tag, const AdenRealtimeFetch& fetch,
                                  const std::function<bool(int n, int total)>& stop);

}  // namespace zelq
