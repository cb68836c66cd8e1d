#pragma once
// The calendar rebuild of the registration window: the meeting days held in
// the race files of the store, added to the racing calendar.

#include <string_view>

namespace zelq {

class IntakeState;

// Reads one meeting's race file whole (at most 12 days of 12 races, 144
// slots) and adds the meeting day (slot positions 12-25) of every slot whose
// record begins "RA7" or "RA6". Returns the number of entries that changed
// the calendar file; a missing or unreadable file adds none.
int RebuildCalendarFromRaceFile(IntakeState& vlm, std::string_view sjisPath);

// The same over every race file ("yyyy/SR*.DAT") of the SE folder; the
// calendar is reloaded when it changed.
int RebuildCalendar(IntakeState& vlm);

}  // namespace zelq
