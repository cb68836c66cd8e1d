#pragma once
// Place odds, share and popularity of one runner from the stored votes of
// its race, for lists that show many runners of few races: the vote record
// of the last race asked is kept (its group-1 file unchanged since, and no
// registration or real-time fetch since), so the runners of one race cost
// one read of the store.
//
// Every routine takes the 16-character race id, the horse number, the
// runner count of the race and the runner's abnormality code; 0 when the
// race has no votes, for abnormality codes 1 to 3 (scratched, excluded,
// stopped: the votes were refunded) and for horses outside the field.
// REQUIRES: Intake() is set.

#include <string_view>

#include "intake/votes/hyosu_record.h"

namespace zelq {

// Lower place odds x 10; adjust 0 applies the minimum-payout adjustment.
int GetFukuOddsLowByHyosu(std::string_view raceId, int horse, int runners, int abnormality,
                          int adjust = 0);
// Upper place odds x 10.
int GetFukuOddsHighByHyosu(std::string_view raceId, int horse, int runners, int abnormality);
// The horse's share of the place pool left to pay, 0 to 1.
double GetFukuShareByHyosu(std::string_view raceId, int horse, int runners, int abnormality);
// Place popularity by place votes.
int GetFukuNinkiByHyosu(std::string_view raceId, int horse, int runners, int abnormality);

// The race's place votes with their refunds and return-rate class, from the
// one-race cache; nullptr when the race has no votes.
const HyosuRecord* PlaceVotesOfRace(std::string_view raceId, int runners);
// Forgets the cached race (after anything that may have written votes).
void ClearPlaceVoteCache();

// While one lives, the vote files count as unchanged: the race asked last
// answers again without a look at its file, so a walk over the runners of
// many races costs one look per race instead of one per runner. For
// passes that write no votes (a tally over the list).
class SteadyPlaceVotes {
 public:
  SteadyPlaceVotes();
  ~SteadyPlaceVotes();
  SteadyPlaceVotes(const SteadyPlaceVotes&) = delete;
  SteadyPlaceVotes& operator=(const SteadyPlaceVotes&) = delete;
};

}  // namespace zelq
