#include "foundation/meeting_season.h"

#include <gtest/gtest.h>

#include "support/calendar_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class MeetingSeasonTest : public test::VlmTest {
 protected:
  MeetingSeasonTest() {
    test::StoreCalendarDays({
        "19990605060301",  // 中山 1999 3rd meeting began in June
        "19990703040201",  // 新潟 1999 2nd meeting began in July
        "20240831040401",  // 新潟 2024 4th meeting began in August
        "20240907060401",  // 中山 2024 4th meeting began in September
        "20240511080501",  // a meeting that began in May
    });
  }
};

TEST_F(MeetingSeasonTest, SeasonByMonthAndFirstDayOfTheMeeting) {
  struct Case {
    const char* key;
    const char* mmdd;
    int season;
  } cases[] = {
      {"01241101", "0105", 2},  // 札幌 and 函館 race in summer only
      {"02241101", "1201", 2},
      {"05241101", "1103", 3},
      {"05241101", "0505", 1},
      {"05241101", "0804", 2},
      {"05051101", "0702", 2},  // July from 2002 on
      {"05121101", "0609", 2},  // June 2012: the summer series from June on
      {"05081101", "0617", 1},  // June 2008: before the 18th
      {"05081101", "0618", 2},
      {"05141101", "0603", 1},
      {"05141101", "0604", 2},
      // Before 2002 the month of the meeting's first day decides June and July.
      {"06993501", "0703", 1},
      {"04992401", "0711", 2},
      {"10993301", "0710", 0},  // first day unknown and the key's day is later
      {"10994101", "0703", 2},  // days 1 and 2 stand for the first day
      {"10995201", "0620", 1},
      // September.
      {"04244501", "0907", 2},
      {"06244301", "0914", 3},
      {"08245901", "0901", 0},
      {"09244501", "0905", 2},  // two racing days a week since August
      {"09244501", "0920", 3},
      {"09245101", "0910", 3},
      // The date from the calendar.
      {"06244101", "", 3},
      {"06244101", "  ", 3},
      {"05249901", "", 0},
      {"05241101", "1301", 0},
      {"0524-101", "0505", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MeetingSeason(c.key, c.mmdd), c.season) << c.key << " " << c.mmdd;
  }
}

TEST_F(MeetingSeasonTest, BeforeSummerSeries) {
  struct Case {
    const char* date;
    bool before;
  } cases[] = {
      {"020613", true},  {"020614", false}, {"050615", true},  {"050616", false},
      {"110617", true},  {"110618", false}, {"120601", false}, {"130601", false},
      {"140603", true},  {"140604", false}, {"200601", false}, {"200531", true},
      {"020701", false}, {"990101", true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsBeforeSummerSeries(c.date), c.before) << c.date;
}

TEST_F(MeetingSeasonTest, BeforeMarchCutoff) {
  struct Case {
    const char* date;
    bool before;
  } cases[] = {
      {"080328", true},  {"080329", false}, {"080228", true},  {"080401", false},
      {"900331", true},  {"860316", true},  {"860317", false}, {"130322", true},
      {"130323", false}, {"200323", true},  {"200324", false}, {"850323", true},
      {"850324", false}, {"080299", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsBeforeMarchCutoff(c.date), c.before) << c.date;
}

}  // namespace
}  // namespace zelq
