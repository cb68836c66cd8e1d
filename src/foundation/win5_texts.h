#pragma once
// WIN5 of a racing day as the screens show it, from the day's WF record
// (Win5FilePath). Positions below are 1-based positions of the stored
// record:
//   1-2 "WF"; 3 data kind ("0" invalid, "2" in progress, "3"/"7" final,
//   "9" sales cancelled); 4-11 make date; 12-19 racing day "yyyymmdd";
//   22-29, 30-37, 38-45, 46-53, 54-61 the five legs (racecourse, meeting,
//   day, race: the racing day and a leg make a 16-character race id);
//   68-78 votes sold; 79-89 ... 123-133 votes alive after legs 1-5 (11
//   digits each); 134 "1" refunds; 135 "1" not held; 136 "1" nobody hit;
//   137-151 carry-over from the last WIN5, 152-166 carry-over to the next
//   (yen, 15 digits); from 167, 29 characters per payout: five 2-digit
//   horse numbers, payout in yen (9), winning votes (10).
// The record of a day is its first 631 characters (the fields and 16 payouts).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// Days before this had no WIN5.
inline constexpr std::string_view kFirstWin5Day = "20110424";

// The day's WF record (a "yymmdd" date is widened), or an empty text for a
// day before the first WIN5, a year after this one, or no record.
std::string LoadWin5Record(std::string_view date);

// Votes (100 yen each) in units of 10,000 yen: votes / 100 rounded (halves
// to even), "億" inserted before the last four digits of a longer number.
std::string Win5ManYenText(int64_t votes);

// The progress and result text of a record; `takeoutTenths` is the return
// rate of WIN5 on the day in tenths of a percent (0 counts as 738).
std::string Win5ResultText(std::string_view record, int takeoutTenths);

// Whether the horse numbers of a WIN5 record are ones a field holds: every
// leg of each paid combination (up to the first without a first-leg horse)
// 1 to 18, the first combination's legs 0 (none yet) to 18. A damaged record
// gives others (21, or -2 read as 254), which no screen shows.
bool Win5HorseNumbersValid(std::string_view record);

// Leg 1-5 of a race (a race id of 16 characters or more), 0 when it is none.
int Win5LegOfRace(std::string_view raceId);
// True when the day has a WF record of a kind other than "0" and "9".
bool HasWin5Data(std::string_view date);
// Adds the race ids of every WIN5 leg of the year, sorted; true when any.
bool CollectWin5RaceIds(int year, std::vector<std::string>& ids);

}  // namespace zelq
