#pragma once
// The standard-time CSV exchange file (default name "STFILE.CSV"): one race a
// line, fields separated by commas, lines ended by CR LF.
//
//   field 1  new layout: the 16-character race id; old layout: the
//            8-character race key; either with "RX" in front when the CSV
//            output setting for race ids asks for it (RaceIdForCsv)
//   field 2  the standard time as m.ss.t (TimeToText)
//   field 3  only the "開催名" variants: new layout " " + the race date
//            (Date6ToJpText) + " " + RaceKeyText style 4; old layout " " +
//            RaceKeyText style 7
//
// Reading: field 1 trimmed, an "RX"/"UX"/"KX"/"CX" prefix taken off; when its
// first two characters are not a number 1-10 it is a race id and becomes its
// race key. Field 2 trimmed and parsed; field 3 ignored. A line with at most
// one field, or whose first field begins with ";", is no data line.
//
// The export tags of the pop-up menu: tag mod 10 is the layout (0 new, 1
// old), tag div 10 = 1 adds field 3.

#include <string>
#include <string_view>
#include <vector>

#include "store/stx_file.h"

namespace zelq {

class OutputTextFile;

// One meeting day of a year table.
struct StxMeetingDay {
  int place = 0, meeting = 0, day = 0;
};

// The meeting days of the table (its leading non-zero keys, at most 312)
// in the order of their "%2.2d%2.2d%2.2d" texts of place, meeting and day.
std::vector<StxMeetingDay> StxMeetingDays(const StxTable& table);
// The number of those days.
int CountStxDays(const StxTable& table);
// The race key of race `race` of the meeting day in `year`: place "%2.2d",
// year mod 100 "%2.2d", meeting and day as one upper-case digit each (the
// key's code character), race "%2.2d".
std::string StxRaceKey(int year, const StxMeetingDay& d, int race);

// TfmDSTX.WriteStxCsv for one year: the lines of races 1-12 of every meeting
// day of the table (place 1-10, meeting and day above 0) that have a
// standard time in the store. False when a write failed.
bool WriteStxCsv(OutputTextFile& file, int year, const StxTable& table, int tag);
// One line (without its line break) of the race with its time.
std::string StxCsvLine(std::string_view raceKey, int value, int tag);

// A line of an import file.
struct StxCsvEntry {
  bool data = false;    // false: a line that is skipped and not counted
  std::string raceKey;  // the race key of field 1 (not checked)
  int value = 0;        // ParseTimeText of field 2; 0 for none
  int year = 0;         // FullYear of key characters 3-4; 0 when too short
};
StxCsvEntry ReadStxCsvLine(std::string_view line);

}  // namespace zelq
