#pragma once
// The shape a JV-Data record must have before any writer sees it. A record
// that fails is refused whole (counted apart from failed writes and named in
// the registration's log), so malformed input never lands in a store file:
//
// - length: the record body (without its line end) must be as long as its
//   kind's published layout (the old layouts where two exist: UM 1577, BR
//   537, HN 245, SK 178, HS 196, BT 6887, with CR LF); a shorter record is
//   never completed with its own line end;
// - no NUL byte anywhere in the body;
// - key fields hold digits only where the layout has digits: the make date,
//   race keys (year, month and day, meeting, day and race numbers), codes,
//   breeding and pedigree numbers, dates; a racecourse code is two digits or
//   an overseas code (a letter A to M and a digit), and one of the course
//   table (foundation/racecourse.h: "01"-"10", the named local courses of
//   "30"-"61", the named countries);
// - race keys hold only what the store keeps apart: meeting and day 01-35
//   (one code character each; 00-35 for overseas races, kept by their whole
//   id), race numbers 01-12 at the central racecourses (12 slots a day) and
//   01-16 at local ones;
// - years: the make date, the year of a race key and of a date, and the
//   birth year of a pedigree number lie between the current year - 89 and
//   the current year + 1. The store keeps two digits of a race's year in its
//   keys and file names, widened by FullYear, so a year outside that window
//   would name another year's race; and the data service publishes nothing
//   of a later year. Months are 01-12 and days 01-31.
//
// Kinds without a layout here (odds, the race-day change records) are not
// checked: no writer of the registration takes them.

#include <string>
#include <string_view>

namespace zelq {

// The kind a line names (its first two characters), as a log and a window
// can show it; "??" when they are not letters or digits.
std::string UnreadKindText(std::string_view line);

// Why the record is refused, or empty when it has the shape of its kind.
// `body` is the record without its line end. REQUIRES: Shared() is set (the
// current year).
std::string_view RecordRefusal(std::string_view body);

}  // namespace zelq
