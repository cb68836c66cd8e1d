#include "foundation/meeting_days.h"

#include <gtest/gtest.h>

#include "support/calendar_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::StoreCalendarDays;
using test::VlmTest;

// 阪神 2024: the first meeting ends on 3/31, the second begins on 4/6. 東京
// 2024: the first meeting ended in February, the second begins on 4/27 after
// six racing days elsewhere.
void StoreSpring2024() {
  StoreCalendarDays({
      "20240217050107", "20240218050108",                    // 東京 1st meeting
      "20240330090107", "20240331090108",                    // 阪神 1st meeting
      "20240330060307", "20240331060308",                    // 中山
      "20240406090201", "20240407090202", "20240413090203",  // 阪神 2nd meeting
      "20240406060301", "20240407060302", "20240413060303",  // 中山 3rd meeting
      "20240414060304", "20240420080101", "20240421080102",  // 中山, 京都
      "20240427050201",                                      // 東京 2nd meeting
  });
}

TEST_F(VlmTest, MeetingContinuity) {
  StoreSpring2024();
  struct Case {
    const char* id;
    int continuity;
  } cases[] = {
      {"2024040609020101", 2},  // 阪神 right after its first meeting
      {"2024041309020301", 2},  // a later day looks back from the first day
      {"2024042705020101", 1},  // 東京 after six racing days elsewhere
      {"2024042008010101", 1},  // 京都: no meeting there shortly before
      {"2024130609020101", 0},  // month 13
      {"20240406", 0},          // too short for a race key
  };
  for (const Case& c : cases) EXPECT_EQ(MeetingContinuity(c.id), c.continuity) << c.id;
}

// A first day found far from the race's own date means another season.
TEST_F(VlmTest, MeetingContinuityWithAFirstDayFarAway) {
  StoreCalendarDays({"20240105060101", "20240330060301", "20240331060302"});
  EXPECT_EQ(MeetingContinuity("2024040706010501"), 1);
}

// With racing only once a week the look-back ends after 19 days, before six
// racing days without the course were seen.
TEST_F(VlmTest, MeetingContinuityStopsAfterNineteenDays) {
  StoreCalendarDays({
      "20240309050101",                                      // 東京, 23 days before
      "20240310060101", "20240317060102", "20240324060103",  // 中山 on Sundays
      "20240401050201",
  });
  EXPECT_EQ(MeetingContinuity("2024040105020101"), 1);
}

TEST_F(VlmTest, CompleteRaceIdFromTheCalendar) {
  StoreCalendarDays({"20240525050212", "20240525080309"});
  struct Case {
    const char* text;
    const char* id;
  } cases[] = {
      {"202405250501", "2024052505021201"},
      {"20240525050101", "202405250502120101"},
      {"202405250811", "2024052508030911"},
      {"202405250601", ""},    // no meeting at 中山 that day
      {"202405261101", ""},    // not a central racecourse
      {"202405260501", ""},    // no meetings that day
      {"2024052505011", ""},   // 13 characters
      {"202413250501", ""},    // not a date
      {"202405250599", ""},    // not a valid race number
  };
  for (const Case& c : cases) EXPECT_EQ(CompleteRaceId(c.text), c.id) << c.text;
}

TEST(SameMeetingDayKey, IgnoresTheCaseOfLetters) {
  EXPECT_TRUE(SameMeetingDayKey("05242a", "05242A"));
  EXPECT_TRUE(SameMeetingDayKey("052421", "052421"));
  EXPECT_FALSE(SameMeetingDayKey("052421", "052422"));
  EXPECT_FALSE(SameMeetingDayKey("05242", "052421"));
}

}  // namespace
}  // namespace zelq
