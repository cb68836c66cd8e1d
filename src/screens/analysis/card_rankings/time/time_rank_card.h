#pragma once
// The time ranking over an open race card: the card's runs completed from
// the store against the card race, the user's marks, check horses, race
// marks, course groups and mining values, and the header texts of the card
// race.

#include <string>

#include "screens/analysis/card_rankings/time/time_rank.h"

namespace zelq {

class RaceCard;
struct Denma;

class CardTimeRankSource : public TimeRankSource {
 public:
  explicit CardTimeRankSource(RaceCard& card) : card_(card) {}
  void CompleteRun(O_UD& runner, OS_UD& run) override;
  std::string CourseGroups(const OS_UD& run) override;
  std::string TodayMark(const O_UD& runner, int set) override;
  std::string RunMark(const OS_UD& run, int set) override;
  int MarkIndex(std::string_view mark, int set) override;
  int CheckType(std::string_view horseKey) override;
  std::string RaceMark(const OS_UD& run, int k) override;
  std::string RaceMarkKey(const OS_UD& run, int k) override;
  std::string CommentText(int item, const O_UD& runner, const OS_UD& run) override;
  std::string CourseGroupKey(std::string_view codes) override;
  void ExtIndex(const O_UD& runner, const OS_UD& run, int slot, int32_t* value, int* rank) override;
  int ExtIndexOrder(int slot) override;
  int ExtIndexType(int slot) override;
  std::string ExtIndexTitle(int slot) override;
  void LoadMining(O_UD& runner, OS_UD& run) override;

 private:
  RaceCard& card_;
  int types_[4] = {0, 0, 0, 0};
};

// The card race's conditions (racecourse, base distance, surface, course
// group) taken into `c`; the card race's day number.
int TakeCardConditions(TimeRankConditions& c, const RaceCard& card);

// The header panels of the card race.
struct TimeRankHeader {
  std::string date;                  // lbDate
  std::string meeting;               // lbKaisai
  std::string time;                  // plTime
  std::string raceNo;                // lbRaceNo
  std::string title;                 // lbTitle, " " + name + " "; empty: hidden
  std::string classText;             // lbClass
  std::string distance;              // plKyori
  uint32_t distanceBack = 0xFFFFFF;  // white for dirt, aqua otherwise
};
TimeRankHeader ShowRaceHeader(const Denma& h);

}  // namespace zelq
