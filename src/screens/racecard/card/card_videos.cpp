/*
 * Checks whether a race or a past run qualifies for a video and hands its race id to the shared
 * TVLM object; true means that the request was made, not that a video plays.
 */
#include "screens/racecard/card/card_videos.h"

#include "app/tvlm.h"
#include "foundation/day_numbers.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_ht_bar.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

bool PlayCardRaceVideo(RaceCard& card) {
  if (!card.RaceHasStarted()) return false;
  Vlm().PlayRaceVideo(0, -1, card.header.RaceId(), -1);
  return true;
}

bool PlayCardPaddockVideo(RaceCard& card) {
  TVLM& v = Vlm();
  if (v.TodayNum < DateNumYymmdd(card.header.Date6())) {
    v.messenger().Show(SJ(u8"パドック映像はレース当日以降に提供されます."));
    return false;
  }
  v.PlayPaddockVideo(0, card.header.RaceId());
  return true;
}

bool PlayPastRunVideo(RaceCard& card, int row, int code, bool paddock) {
  if (row < 1 || row > card.runnerCount || row > static_cast<int>(card.runners.size()) || code < 1000) {
    return false;
  }
  O_UD& runner = card.runners[static_cast<size_t>(row - 1)];
  int n = code / 1000;
  const int item = code % 1000;
  // Code 3058 asks for the run three weeks back. The index found counts from 0 and run numbers
  // from 1, hence the + 1; a negative index ends below 1 and is refused.
  if (item >= 58 && item <= 60 && !ReadCardDrawState(card).pressRota) {
    n = CurrentPastRunServices().RunIndexAtWeek(card, runner, n) + 1;
  }
  OS_UD* run = CardRun(card, row, n);
  if (run == nullptr || n < 1) return false;
  // Has to come before the tests below, which read the run's status, distance and racecourse.
  EnsureRunLoaded(card, runner, *run);
  if (run->OSStatus != kRunLoaded || run->OSKyori <= 0 || StrToIntZ(run->OSJyoCD.view()) <= 0) return false;
  const std::string id = RaceKeyToRaceId(RunRaceKey(*run), run->OSMonth.str() + run->OSDay.str());
  if (paddock) {
    Vlm().PlayPaddockVideo(0, id);
  } else {
    Vlm().PlayRaceVideo(0, -1, id, -1);
  }
  return true;
}

}  // namespace zelq
