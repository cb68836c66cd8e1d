#pragma once
// A racing calendar for tests: the meeting days of the given race ids are
// stored in the data folder of the running application state and loaded.

#include <initializer_list>

namespace zelq::test {

// Creates the data folder when missing, stores the meeting day of each race
// id ("yyyymmdd", racecourse, meeting number, day of the meeting) and loads
// the calendar.
void StoreCalendarDays(std::initializer_list<const char*> raceIds);

}  // namespace zelq::test
