#pragma once
// The calendar the meeting selection's tests look at (today 2024-06-01, so
// the left grid is 2024 and the right one 2023):
//   2024: 中山(06) 1回 from 1.6; 東京(05) 1回 2.3-2.4, 2回 4.27-4.28 and 6.1,
//         3回 known only by its second day 6.8; 札幌(01) 1回 7.27;
//         阪神(09) 4回 10.12; 京都(08) 10回 11.2 (not shown: above 9)
//   2023: 東京 1回 2.4; 中山 5回 12.2
// and, with `withResults`, a results race file for every meeting above.

#include <filesystem>
#include <fstream>
#include <string>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "support/calendar_fixture.h"

namespace zelq::test {

inline void StoreSelSeiCalendar() {
  StoreCalendarDays({"2024010606010101", "2024020305010101", "2024020405010201", "2024042705020101",
                     "2024042805020201", "2024060105020301", "2024060805030201", "2024072701010101",
                     "2024101209040101", "2024110208100101", "2023020405010101",
                     "2023120206050101"});
}

// An empty results race file of the meeting's first day "PPYYK1".
inline void TouchResultsFile(const std::string& firstDay) {
  const std::filesystem::path p = SjisToPath(SeiRaceFilePath(firstDay));
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p) << "";
}

}  // namespace zelq::test
