#pragma once
// The races a profit-and-loss search reads, from a list of race keys: each
// input line may name a race, a meeting day, a meeting or a year of one
// racecourse, with or without its date, and is widened to one work line per
// race that the calendar knows.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

class MeetingCalendar;

// The sorted work lines without duplicates: "yyyymmdd", racecourse and
// year, "%2.2d" race number, the meeting-day key (upper-case digits),
// "%2.2d" race number and the horse number as given.
std::vector<std::string> PlogWorkLines(const std::vector<std::string>& input,
                                       MeetingCalendar& calendar);

// One work line's race: its date and its race key with the horse number
// (characters 15-24).
struct PlogWorkRace {
  std::string Date8;
  std::string RaceKey;
};
PlogWorkRace PlogWorkRaceOf(std::string_view line);

}  // namespace zelq
