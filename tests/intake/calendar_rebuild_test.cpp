/*
 * Registers a small generated season, deletes the calendar file and checks that a rebuild from the
 * race files brings back each meeting day. A second rebuild adds nothing and returns 0, as does a
 * race file that does not exist.
 */
#include "intake/calendar_rebuild.h"

#include <gtest/gtest.h>

#include <set>

#include "app/tvlm.h"
#include "intake/registration_run.h"
#include "intake_fixture.h"

namespace zelq {
namespace {

using test::IntakeTest;

TEST_F(IntakeTest, CalendarRebuildAddsTheMeetingDaysOfTheRaceFiles) {
  const devtools::GeneratedSeason& season = WriteSmallSeason();
  std::set<std::string> days;  // meeting ids of the season's races
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "RA") continue;
    // The 14 characters stop before the race number, so the races of one meeting day share an id
    // and the set keeps it once.
    devtools::ForEachRecord(f, [&](std::string_view r) { days.insert(std::string(r.substr(11, 14))); });
  }
  RegistrationRequest request;
  request.mode = kRegSetup;
  ASSERT_TRUE(RegistrationRun(vlm(), *link_).Run(request).completed);
  const std::filesystem::path calendar = env_.dir() / "DATA" / "CALENDAR.DAT";
  ASSERT_TRUE(std::filesystem::exists(calendar));
  std::filesystem::remove(calendar);
  // Drops the days still held in memory; removing the file alone would not do that.
  vlm().LoadCalendar();
  const std::string someDay = (*days.begin()).substr(2, 6);
  EXPECT_TRUE(vlm().GetDayKaisaiKeys(someDay).empty());

  EXPECT_EQ(RebuildCalendar(vlm()), static_cast<int>(days.size()));
  for (const std::string& id : days) {
    EXPECT_FALSE(vlm().GetDayKaisaiKeys(id.substr(2, 6)).empty()) << id;
  }
  EXPECT_EQ(RebuildCalendar(vlm()), 0);
  EXPECT_EQ(RebuildCalendarFromRaceFile(vlm(), vlm().SeDataDir + "none.DAT"), 0);
}

}  // namespace
}  // namespace zelq
