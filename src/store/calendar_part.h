#pragma once
// The racing calendar of the store state (store_state.h): the year blocks of
// "CALENDAR.DAT" held in memory, the pending changes of the file
// (calendar_io.h) and the queries by meeting day and by date. It is the
// MeetingCalendar that the foundation's meeting routines ask.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/meeting_calendar.h"
#include "foundation/shared_state.h"
#include "store/calendar_file.h"

namespace zelq {

class StoreState;
class CalendarChanges;

class CalendarPart : public virtual SharedState, public MeetingCalendar {
 public:
  CalendarPart();
  ~CalendarPart() override;

  // Racing calendar (store/calendar_file.h): the blocks of the current year,
  // the two years before it and one movable year. The calendar-changed flag
  // (CalendarChanged) is set whenever an entry is changed. Changes reach the
  // file at FlushCalendar (store/calendar_io.h); reads see them before.
  std::array<CalendarBlock, 4> CalendarSlots{};
  int CalendarMovableYear = 0;  // year in slot 3; 0 = no calendar loaded
  // Reads the blocks of the current year and the three years before it.
  void LoadCalendar();
  // Reads the block of `year` into the movable slot; false when the year is
  // before 1985 or there is no calendar file.
  bool LoadCalendarYear(int year);
  // Copies the block of `year`; false when the year is not held.
  bool GetCalendarYear(int year, CalendarBlock& block);
  // "yymmdd" of the meeting day at the head of a race key; empty when the
  // calendar does not hold it.
  std::string GetKaisaiDate(std::string_view raceKey) override;
  // The date of a race: GetKaisaiDate except for races run on another day.
  std::string GetKaisaiDateOfRace(std::string_view raceKey);
  // The meeting-day keys held on a "yymmdd" date, 6 characters each; the
  // meeting number and day are lower-case hexadecimal digits.
  std::string GetDayKaisaiKeys(std::string_view date6) override;
  // The oldest and newest dates ("yyyymmdd") on which the calendar holds a
  // meeting day of a central racecourse, as GetDayKaisaiKeys lists them;
  // false when it holds none (or no calendar is loaded).
  bool GetCalendarSpan(std::string* oldest8, std::string* newest8);
  // Dates of the days of a meeting (5-character head of a meeting key):
  // mode 0 one "yymmdd" per line, 1 first and last date, 2 month-day range
  // with the number of days.
  std::string GetMeetingDaysText(std::string_view head, int mode);
  // Adds the 14-character ids of every meeting day between two "yyyymmdd"
  // dates (both included); true when any was added.
  bool GetMeetingIdsBetween(std::string_view first, std::string_view last,
                            std::vector<std::string>& ids);
  // The same from a date to `days` days later (above 0) or earlier.
  bool GetMeetingIdsAround(std::string_view date8, int days, std::vector<std::string>& ids);
  // Adds (or removes) the meeting day of a race id of 14 or more characters;
  // true when the calendar was changed. Adding a stored meeting day with another
  // date corrects its date.
  bool UpdateCalendarEntry(std::string_view raceId, bool remove);
  // Writes the calendar's pending changes; false (shown) when that failed.
  bool FlushCalendar();
  CalendarChanges& PendingCalendar();
  // Meeting-day keys of all meetings held on the same date as the race key's
  // meeting, from the yearly schedule (at most three); empty when unknown.
  std::string GetSameDayKaisai(std::string_view raceKey) override;
  // The start-up corrections of six known wrong entries, logged as "Correct
  // Calendar Data"; when any changed the file the calendar is reloaded
  // ("Reload Calendar Data") and the result is true.
  bool CorrectCalendarData();

 protected:
  // The whole store state, for the routines of the other families.
  virtual StoreState& store() = 0;

 private:
  // Slot 0-3 of a year's calendar block, loading an older year into the
  // movable slot; -1 when the year is not held.
  int CalendarSlotOf(int year);

  std::unique_ptr<CalendarChanges> calendarChanges_;
};

}  // namespace zelq
