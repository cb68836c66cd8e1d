#pragma once
// A stored meeting for the time analysis: 新潟 2024 2回, two days of 12
// races (3 and 4 August), registered through the store's writers from the
// records of tests/store/race_fixtures.h. Day 1:
//    1 turf 1600, a dead heat for first (horses 3 and 5), horse 7 third
//    2 dirt 1150             3 turf 1700, laps 70 110 120 125 120 120 118 117 115
//    4 turf 1600 outer loop  5 turf 1000 straight, no corners, last 3F given
//    6 jump 3000 (kind 18)   7 turf 1600, 20 runners (horse 20 99th)
//    8 turf 1600, data kind "6" (preliminary)   9 turf 1600 without laps
//   10 turf 1600, the winner's last 3F 999     11 turf 1600, a last 3F of 150
//   12 dirt 1200, going 3 (重)
// Day 2: 1 to 12 turf 1600 and dirt 1200 by turns; race 1 in the rain
// (weather 3), race 2 on going 2 (稍重). Every race but the jump race is of
// kind 13 (three-year-olds and up); 8 runners unless said.
//
// Runner h of a race arrives h-th (except in the dead heat), in the race's
// base time + 2 x (h - 1) tenths, last 3F 340 + h, corners h, popularity h.

#include <string>

namespace zelq::test {

inline constexpr const char* kTanaMeetingDay = "042421";  // day 1, the meeting's first day

// "20240803" + "04020101"-like race id of a race of the meeting.
std::string TanaRaceId(int day, int race);
// Its short race key "0424" + "2" + day + race.
std::string TanaRaceKey(int day, int race);
// The base time of race (day, race) in tenths, the time of arrival 1.
int TanaBaseTime(int day, int race);

// Stores the meeting in the running state's data folder (created when
// missing) and closes the store's files.
void StoreTanaMeeting();

}  // namespace zelq::test
