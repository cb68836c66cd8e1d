#include "screens/matchups/taisen_source.h"

#include "screens/racecard/past_run_items.h"
#include "screens/racecard/race_card.h"
#include "store/store_state.h"
#include "userdata/marks_race.h"

namespace zelq {

void CardMeetingSource::CompleteRun(O_UD& runner, OS_UD& run) {
  EnsureRunLoaded(card_, runner, run);
}

std::string CardMeetingSource::RaceMark(std::string_view raceKey, int kind) {
  return GetRaceMark(raceKey, kind);
}

std::string CardMeetingSource::KaisaiDate(std::string_view raceKey) {
  return Store().GetKaisaiDate(raceKey);
}

}  // namespace zelq
