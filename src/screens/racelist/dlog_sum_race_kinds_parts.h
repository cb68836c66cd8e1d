#pragma once
// The pieces of the race attribute kinds shared by their two sources: the
// group numbers of one row, and the groups and rules of kinds 11, 17, 20,
// 21 and 42 (dlog_sum_race_kinds_day.cpp) that the frame (dlog_sum_race_kinds.cpp)
// calls.

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "screens/racelist/dlog_sum_kinds.h"
#include "store/os_ud.h"

namespace zelq::race_kinds {

// The groups of one row in one kind (at most 12, kind 5).
struct Hits {
  std::array<int, 16> at{};
  int n = 0;
  void Add(int g) { at[static_cast<size_t>(n++)] = g; }
};

// The race id of a row (race key and date).
std::string RowRaceId(const OS_UD& row);

void GoingGroups(SumGroups& groups);
// Membership reads the dirt and jump bits only for groups 0-7 and 10.
void GoingHits(const OS_UD& row, bool membership, Hits& hits);
void RaceNumberGroups(SumGroups& groups);
void RaceNumberHits(const OS_UD& row, Hits& hits);
void FieldSizeGroups(SumGroups& groups);
void FieldSizeHits(const OS_UD& row, const SumTallyOptions& tally, Hits& hits);
void MeetingDayGroups(SumGroups& groups);
// What kind 21 asks the calendar and the WIN5 records of a race, kept over
// a walk: the continuity once per meeting day (every race of a meeting day
// has the same), whether a date has WIN5 data once per date.
class MeetingDayMemo {
 public:
  int Continuity(std::string_view raceId);
  int Win5Leg(std::string_view raceId);

 private:
  std::string key_;
  std::unordered_map<std::string, int> continuity_;
  std::unordered_map<std::string, bool> win5Dates_;
};
// `memo` may be null.
void MeetingDayHits(const OS_UD& row, Hits& hits, MeetingDayMemo* memo = nullptr);
void PrevFieldSizeGroups(SumGroups& groups);
// Kind 42 reads the previous-run entry of the same index; membership
// compares the two field sizes (groups 0-2) whatever the previous one.
void PrevFieldSizeHits(const SumBuildInput& in, int index, Hits& hits);

}  // namespace zelq::race_kinds
