#pragma once
// Heading texts of race keys and meeting-day keys, the texts that nearly every
// screen shows above a race or a meeting.
//
// A meeting-day key is the head of a race key: racecourse code (2), two-digit
// year (2), meeting number and day of the meeting (one code character each).
// The calendar gives the meetings of one day as such keys one after another.

#include <cstdint>
#include <string>
#include <string_view>

namespace zelq {

// Heading text of a race key in one of sixteen styles (0 to 15; 9 and 16 and
// above act as 0). Empty for keys shorter than six characters and for
// racecourse codes that read as 0 (letter codes among them).
//   0  "5東2"            kai, letter, day character
//   1  "5東京2"          kai, name, day character
//   2  "5回東京2日目"
//   3  "５回東京２日目"  full-width kai and day
//   4  style 3 and "１１Ｒ"
//   5  year, kai-letter-day (central) or course name, " %2dR" (4 blanks for race 0)
//   6  year and style 3;  7  year and style 4;  8  year, style 2 and "%2dR"
//   10 kai, letter, day;  11 kai, course name, day
//   12 as 5 with the day character;  13 kai and day characters with 回/日目
//   14 kai, letter, day and " %2dR";  15 name and "%2dR" (3 blanks for race 0)
std::string RaceKeyText(std::string_view raceKey, uint8_t style);

// "%4d年%1d回%4s%1d日目" of a meeting-day key; empty for an empty or short key.
std::string KaisaiText(std::string_view meetingKey);

// The two or three six-character meeting-day keys of one day sorted by their
// racecourse code; any other text comes back unchanged.
std::string OrderDayMeetings(std::string_view keys);

}  // namespace zelq
