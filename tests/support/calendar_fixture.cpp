/*
 * Puts meeting days into the shared application state; a refused id fails the test, yet the other
 * ids are still stored and loaded.
 */
#include "support/calendar_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "foundation/cp932.h"

namespace zelq::test {

void StoreCalendarDays(std::initializer_list<const char*> raceIds) {
  TVLM& v = Vlm();
  std::filesystem::create_directories(SjisToPath(v.VelmorDir));
  for (const char* id : raceIds) EXPECT_TRUE(v.UpdateCalendarEntry(id, false)) << id;
  v.LoadCalendar();
}

}  // namespace zelq::test
