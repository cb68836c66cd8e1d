/*
 * Checks how typed race keys, from a racecourse's year down to one horse, become full work lines,
 * and how such a line is split again. PlogWorkLines fills in missing meetings, days and races,
 * asking the calendar for dates, and PlogWorkRaceOf takes the date and key back out. A small fixed
 * calendar decides which days exist, so the expected counts follow from its map.
 */
#include "bets/plsearch/plog_races.h"

#include <gtest/gtest.h>

#include <map>

#include "bets/bets_test_env.h"
#include "foundation/meeting_calendar.h"

namespace zelq {
namespace {

// Racecourse 05 in 2024: meeting 1 days 1 and 2, meeting 3 day 8.
class PlogCalendar : public MeetingCalendar {
 public:
  // The first six digits are racecourse, year, meeting and day. An unknown or shorter key gives an
  // empty date, which makes the race drop out.
  std::string GetKaisaiDate(std::string_view raceKey) override {
    static const std::map<std::string, std::string> days = {
        {"052411", "240106"}, {"052412", "240107"}, {"052438", "240526"}};
    auto it = days.find(std::string(raceKey.substr(0, 6)));
    return it == days.end() ? std::string() : it->second;
  }
  std::string GetDayKaisaiKeys(std::string_view) override { return {}; }
  std::string GetSameDayKaisai(std::string_view) override { return {}; }
};

// Date6To8 widens the calendar's years through the program's services.
class PlogRacesTest : public test::BetsTest {};

// A work line is the date, then racecourse, year and race number, then the key: 20240526, 052412,
// 05243812. The year's 36 lines are 3 known days of 12 races; meeting 3 has one known day, so 12.
TEST_F(PlogRacesTest, InputLinesToRaces) {
  const struct {
    const char* what;
    std::vector<std::string> input;
    size_t count;
    const char* first;
    const char* last;
  } cases[] = {
      {"a year of one racecourse",
       {"0524"},
       36,
       "2024010605240105241101",
       "2024052605241205243812"},
      {"one meeting", {"05243"}, 12, "2024052605240105243801", "2024052605241205243812"},
      {"date and race",
       {"2024052605243812"},
       1,
       "2024052605241205243812",
       "2024052605241205243812"},
      {"race with horse, date from the calendar",
       {"0524381203"},
       1,
       "202405260524120524381203",
       "202405260524120524381203"},
      {"the run ends at the first other character",
       {"  05243812 memo"},
       1,
       "2024052605241205243812",
       "2024052605241205243812"},
      {"duplicates once",
       {"05243812", "05243812", "2024052605243812"},
       1,
       "2024052605241205243812",
       "2024052605241205243812"},
      {"a meeting day the calendar does not know", {"052421"}, 0, "", ""},
      {"fewer than 3 characters", {"05", "", "x0524"}, 0, "", ""},
      {"a zero meeting number", {"0524031"}, 0, "", ""},
      {"a zero race number", {"05243800"}, 0, "", ""},
      {"not a date before the key", {"2024133105243812"}, 0, "", ""},
  };
  PlogCalendar calendar;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> lines = PlogWorkLines(c.input, calendar);
    // The count is asserted before the ends are read, and the next line skips empty results, as
    // front and back need at least one element.
    ASSERT_EQ(lines.size(), c.count);
    if (lines.empty()) continue;
    EXPECT_EQ(lines.front(), c.first);
    EXPECT_EQ(lines.back(), c.last);
  }
}

TEST_F(PlogRacesTest, WorkLineGivesDateAndKey) {
  // The key starts after 14 characters and runs to the end, so a horse number stays attached to
  // it.
  const PlogWorkRace race = PlogWorkRaceOf("202405260524120524381203");
  EXPECT_EQ(race.Date8, "20240526");
  EXPECT_EQ(race.RaceKey, "0524381203");
  EXPECT_EQ(PlogWorkRaceOf("2024052605241205243812").RaceKey, "05243812");
}

}  // namespace
}  // namespace zelq
