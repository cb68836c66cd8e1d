#pragma once
// Questions about meeting days that the racing calendar answers: whether a
// meeting follows directly on another at its course, and the meeting number
// and day of a race given by its date.

#include <string>
#include <string_view>

namespace zelq {

// Continuity of the meeting of a race id: 0 not determined, 1 first meeting
// at the course, 2 a meeting that follows directly on another meeting at the
// same course (looked up in the calendar's days before it).
int MeetingContinuity(std::string_view raceId);

// Completes "yyyymmdd" + racecourse code + race number (+ horse number), 12 or
// 14 characters, to a 16- or 18-character race id with the meeting number and
// day that the calendar holds for that day and course; empty when it holds
// none or the course is not one of the ten central racecourses.
std::string CompleteRaceId(std::string_view text);

// True when two meeting-day keys are equal but for the case of ASCII letters:
// the calendar writes meeting numbers and days from 10 on as lower-case
// hexadecimal letters, race keys as upper-case code characters.
bool SameMeetingDayKey(std::string_view a, std::string_view b);

}  // namespace zelq
