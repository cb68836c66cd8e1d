/*
 * Checks that the row services held by vlm() answer neutral values until
 * InstallUserDataRowServices runs, and then read the marks and added times stored beforehand. The
 * services are fetched again after the install, so the second reference shows the installed ones.
 */
#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "userdata/added_times.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_race.h"
#include "userdata/race_row_services.h"
#include "userdata_fixture.h"

namespace zelq {
namespace {

using RaceRowServicesTest = test::UserDataTest;

TEST_F(RaceRowServicesTest, TheRaceRowsReadTheUsersMarksOnceInstalled) {
  ASSERT_TRUE(SetUmaMark("0524310305", "A ", true, 2));
  ASSERT_TRUE(SetRaceMark("05243103", "00    ", 3, false));
  ASSERT_TRUE(SetFukaTime("0524310305", -4, true));
  RaceRowServices& none = vlm().RowServices();
  EXPECT_EQ(none.GetFukaTime("0524310305"), 0);
  InstallUserDataRowServices();
  RaceRowServices& s = vlm().RowServices();
  EXPECT_EQ(s.ReadUmaMarkRecord("05243103", 2), ReadUmaMarkRecord("05243103", 2));
  // The key's last two digits, 05, pick the runner; its two mark bytes sit at offset 14 of the
  // race's record.
  EXPECT_EQ(s.ReadUmaMarkRecord("05243103", 2).substr(14, 2), "A ");
  EXPECT_EQ(s.GetRaceMark("05243103", 3), "00    ");
  EXPECT_EQ(s.GetFukaTime("0524310305"), -4);
  EXPECT_EQ(s.GetDmMiningTime("202406010503010305").time, 0);
}

}  // namespace
}  // namespace zelq
