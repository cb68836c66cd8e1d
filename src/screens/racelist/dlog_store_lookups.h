#pragma once
// The race search's lookups over the running program's store and the
// user's files: the jockey and trainer masters, the runner lookups of a
// horse's history, check horses, course groups, place odds by votes, race
// and horse marks, race comments, WIN5 legs, the bet tickets and the
// external indexes (dlog_store_lookups_index.cpp).

#include "screens/racelist/dlog_search_tests.h"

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
  bool IsCheckHorse(std::string_view horseKey) override;
  bool IsCourseInGroup(std::string_view group, std::string_view raceId, int trackCode, int distance) override;
  int FukuOddsLow(std::string_view raceId, int no, int runners, int abnormality, bool notP10) override;
  int FukuOddsHigh(std::string_view raceId, int no, int runners, int abnormality) override;
  std::string RaceMark(std::string_view raceKey, int kind) override;
  int RaceMarkIndex(std::string_view text) override;
  int UmaMarkIndex(int set, std::string_view mark) override;
  std::string UmaMarkRecord(std::string_view raceKey, int set) override;
  std::string RaceComment(std::string_view raceKey) override;
  bool MatchText(std::string_view word, std::string_view text, bool ignoreCase, bool regex) override;
  bool HasBetTickets(std::string_view raceId) override;
  int Win5Leg(std::string_view raceId) override;
  ExtIndexValue ExtIndex(int kind, std::string_view raceId, int no, int runners) override;
  // n < 0 readies the slot for the mining values.
  bool SelectExtIndex(int n, std::string* title) override;
};

}  // namespace zelq
