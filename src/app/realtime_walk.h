#pragma once
// The walk of a real-time download over chosen races: for each race, one or
// more fetches of given kinds keyed by its race id, with the progress bar and
// the wait window's text "ダウンロード＆登録中 k Ｒ/ n Ｒ" between races. The
// wait window's stop ends the walk before the next race; a JV-Link failure
// (kRealtimeFailed) ends it at once. Screens that download many races
// (the race-day menu's bulk download) run it inside their wait window.

#include <functional>
#include <string>
#include <vector>

namespace zelq {

class WaitSession;

// One fetch: the result of IntakeState::DownloadRealtimeData for a kind and
// a race id.
using RealtimeRaceFetch = std::function<int(int kind, const std::string& raceId)>;

struct RealtimeWalk {
  int counted = 0;      // races whose last fetch gave 0 or more
  bool failed = false;  // the walk ended on a JV-Link failure
  bool stopped = false; // the wait window's stop ended it
};

// Walks `raceIds` in order, fetching `kinds` in order for each race. A race
// counts when the last fetch made for it gave 0 or more; -1 and the other
// negative results leave it uncounted and the walk goes on.
RealtimeWalk WalkRealtimeRaces(const std::vector<std::string>& raceIds, const std::vector<int>& kinds,
                               WaitSession& wait, const RealtimeRaceFetch& fetch);

}  // namespace zelq
