/*
 * Fetches the chosen races one by one, race by race and kind by kind, and tallies the outcome.
 * Each turn moves the bar and polls the wait window before fetching, so a stop leaves race k
 * untouched.
 */
#include "app/realtime_walk.h"

#include "app/wait_session.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/realtime_fetch.h"

namespace zelq {

RealtimeWalk WalkRealtimeRaces(const std::vector<std::string>& raceIds, const std::vector<int>& kinds,
                               WaitSession& wait, const RealtimeRaceFetch& fetch) {
  RealtimeWalk walk;
  const int n = static_cast<int>(raceIds.size());
  static const std::string format = SJ(u8"ダウンロード＆登録中 %2dＲ/%2dＲ  ");
  SharedState& s = Shared();
  // The progress bar goes whatever way the walk ends.
  struct ProgressEnd {
    SharedState& s;
    ~ProgressEnd() { s.EndProgress(); }
  } end{s};
  const int divisor = s.BeginProgress(n);
  for (int k = 1; k <= n; ++k) {
    // Integer division: with a divisor of 3, races 3, 4 and 5 share position 1.
    s.SetProgressPosition(k / divisor);
    if (wait.PollWait(StrFormat(format.c_str(), k, n))) {
      walk.stopped = true;
      break;
    }
    int last = kRealtimeNoData;
    for (int kind : kinds) {
      last = fetch(kind, raceIds[static_cast<size_t>(k - 1)]);
      if (last == kRealtimeFailed) {
        walk.failed = true;
        return walk;
      }
    }
    // The last kind alone decides: 5 then -1 leaves the race uncounted, -1 then 0 counts it.
    if (last >= 0) ++walk.counted;
  }
  return walk;
}

}  // namespace zelq
