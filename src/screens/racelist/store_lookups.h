#pragma once
// The race search's lookups over the running program's store: the jockey
// and trainer masters, the runner lookups of a horse's history, the bet
// tickets. Marks, comments, external indexes, course groups and place-odds
// estimates are not joined yet: those conditions find nothing.

#include "screens/racelist/search_tests.h"

namespace zelq {

class StoreSearchLookups : public NoSearchLookups {
 public:
  int KisiArea(int code) override;
  int ChokArea(int code) override;
  int AgariRank(std::string_view runnerId) override;
  int WeeksSincePrevRun(std::string_view horseKey, std::string_view runnerId) override;
  int RunsSinceLayoff(std::string_view horseKey, std::string_view runnerId) override;
  int CareerRunNumber(std::string_view horseKey, std::string_view runnerId, int kind) override;
  std::string PrevJockey(std::string_view runnerId) override;
  int SireOf(std::string_view horseKey) override;
  bool HasBetTickets(std::string_view raceId) override;
};

}  // namespace zelq
