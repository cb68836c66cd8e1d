#pragma once
// How far each race of the day has come: its result state, going and
// weather, filled in lazily while the race-day menu draws them. The result
// state comes from the stored race record once the race has started; the
// going and weather before that come from the day's weather-and-going
// announcements ("WE" lines of the day's change notices).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/raceday/dden_race_table.h"

namespace zelq {

// "hh:mm" (or "hhmm") as minutes after midnight; -1 when it is no time.
int PostTimeMinutes(std::string_view postTime);

// Where the race-day clock stands: today's "yyyymmdd" and the minute of the
// day.
struct DayClock {
  std::string today;
  int minute = 0;
};

// Whether a race of the "yyyymmdd" day with that post time has started, with
// the menu's offsets: -3 means the current minute is later than the post time
// + 1 minute, -5 later than the post time - 1 minute. Every earlier day has
// started, every later day not.
bool HasRaceStarted(std::string_view day8, std::string_view postTime, int offset, const DayClock& now);

// Result states that never change again: '0', '6', '7', '8', '9', 'A', 'B'.
bool IsFinalResultState(char state);

// The result state, going and weather of a race from its stored race record
// (an "RA" line of at least 890 bytes): state = its data kind, weather
// character 888, going character 890 for a flat dirt race, else 889. False
// (nothing changed) for anything else.
bool ApplyStoredRaceRecord(RaceTable& row, std::string_view record);

// The day's change notices as the menu holds them: lines led by 8
// characters that are not part of the record, and the "mmddhhmm" time they
// were last fetched (empty when unknown).
struct DayEventLines {
  std::vector<std::string> lines;
  std::string fetchedAt;
};

// The going (weather: `weather`) of the race from the day's announcements
// for its racecourse: the newest announcement made before the post time
// whose value is not 0, else the earliest one's; 0 when there is none. 16
// is added when the notices were fetched no later than the post time.
int EventGoingOrWeather(const DayEventLines& events, const RaceTable& row, bool weather);

// TDden.RefreshResultState: a started race not yet final takes the state,
// going and weather of its stored race record (`storedRecord` reads it).
void RefreshResultState(RaceTable& row, bool started, const std::function<std::string()>& storedRecord);

// TDden.RefreshGoingAndWeather: a missing going or weather (0 or above 9)
// is read from the stored record once the race has started, else from the
// announcements while no result has come.
void RefreshGoingAndWeather(RaceTable& row, bool started,
                            const std::function<std::string()>& storedRecord,
                            const DayEventLines& events);

}  // namespace zelq
