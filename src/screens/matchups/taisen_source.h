#pragma once
// The meeting source of a race card: runs are completed from the store
// against the card's race, race marks come from the mark store and dates
// from the racing calendar.

#include "screens/matchups/taisen_cells.h"
#include "screens/matchups/taisen_meetings.h"

namespace zelq {

class RaceCard;

// The parts of a cell that come from the user's data: the run's horse mark
// of `markSet` (modes 0 and 5), its comment (6 to 9), its mining values or
// external index with their ranks (10 to 15).
TaisenCellExtras CardCellExtras(RaceCard& card, O_UD& runner, OS_UD& run, int mode, int markSet);

class CardMeetingSource : public MeetingSource {
 public:
  explicit CardMeetingSource(RaceCard& card) : card_(card) {}
  void CompleteRun(O_UD& runner, OS_UD& run) override;
  std::string RaceMark(std::string_view raceKey, int kind) override;
  std::string KaisaiDate(std::string_view raceKey) override;

 private:
  RaceCard& card_;
};

}  // namespace zelq
