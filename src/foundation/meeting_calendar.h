#pragma once
// The racing calendar as the foundation's meeting routines ask it
// (meeting_season.h, meeting_days.h, meeting_area.h) and the yearly
// schedule of the meetings held on one day. The store holds the
// calendar and installs itself in the shared state (SharedState::calendar());
// until then the neutral calendar answers that it holds no day.

#include <string>
#include <string_view>

namespace zelq {

class MeetingCalendar {
 public:
  virtual ~MeetingCalendar() = default;
  // "yymmdd" of the meeting day at the head of a race key; empty when the
  // calendar does not hold it.
  virtual std::string GetKaisaiDate(std::string_view raceKey) = 0;
  // The meeting-day keys held on a "yymmdd" date, 6 characters each; the
  // meeting number and day are lower-case hexadecimal digits.
  virtual std::string GetDayKaisaiKeys(std::string_view date6) = 0;
  // Meeting-day keys of all meetings held on the same date as the race key's
  // meeting, from the yearly schedule (at most three); empty when unknown.
  virtual std::string GetSameDayKaisai(std::string_view raceKey) = 0;
};

// The calendar that holds no day (every answer empty).
MeetingCalendar& NoMeetingCalendar();

}  // namespace zelq
