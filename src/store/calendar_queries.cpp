// Questions answered from the racing calendar and the yearly schedule: the
// date of a race, the dates of a meeting, the meeting days of a period and
// the meetings held on the same day as a given one.

#include <algorithm>
#include <cstdio>

#include "foundation/code_chars.h"
#include "foundation/date_checks.h"
#include "foundation/date_steps.h"
#include "foundation/date_texts.h"
#include "foundation/jv_layout.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"
#include "store/calendar_file.h"
#include "store/calendar_io.h"
#include "store/store_state.h"
#include "store/text_record_files.h"

namespace zelq {
namespace {


// Meeting days whose later races were run on another date.
struct MovedRaces {
  const char* meetingDay;
  int fromRace;
  const char* date;
};
// Each row gives the meeting day, the first race that moved and the "yymmdd" date it moved to. For
// "061315", race 4 keeps the calendar's date, while race 5 and later give "130121".
constexpr MovedRaces kMovedRaces[] = {
    {"061315", 5, "130121"}, {"101117", 4, "110214"}, {"080823", 3, "080211"},
    {"080117", 6, "010122"}, {"049632", 6, "960930"},
};

// Both passes of GetSameDayKaisai skip such lines, so they supply neither the date nor a key.
bool IsDeletedOrCancelled(char dataKind) { return dataKind == '0' || dataKind == '9'; }

}  // namespace

// The calendar is asked first: a meeting day it does not hold gives an empty text even if
// kMovedRaces lists it. A key shorter than 8 characters, or one without a race number above 0,
// keeps the date of the meeting day.
std::string CalendarPart::GetKaisaiDateOfRace(std::string_view raceKey) {
  std::string date = GetKaisaiDate(raceKey);
  if (date.empty() || raceKey.size() < 8) return date;
  const int race = StrToIntZ(PartOf(raceKey, race_key::RaceNum));
  if (race <= 0) return date;
  for (const MovedRaces& m : kMovedRaces) {
    if (PartOf(raceKey, race_key::Meeting) == m.meetingDay && race >= m.fromRace) return m.date;
  }
  return date;
}

std::string CalendarPart::GetMeetingDaysText(std::string_view head, int mode) {
  static constexpr char kDayDigits[] = "123456789ABC";
  std::vector<std::string> dates;
  // Tries all twelve day digits instead of stopping at the first gap, so a missing day does not
  // hide later ones. The dates stay in the order of the meeting's days, and mode 1 takes the front
  // and back of that list.
  for (int d = 0; d < 12; ++d) {
    std::string date =
        GetKaisaiDate(std::string(PartOf(head, race_key::PlaceYearKaiji)) + kDayDigits[d]);
    if (!date.empty()) dates.push_back(std::move(date));
  }
  std::string text;
  if (mode == 0) {
    for (const auto& d : dates) text += d + "\r\n";
  } else if (mode == 1 && !dates.empty()) {
    text = Date6ToJpText(dates.front());
    if (dates.size() > 1) text += SJ(u8"～") + Date6ToJpText(dates.back());
  } else if (mode == 2 && !dates.empty()) {
    std::vector<std::string> monthDays;
    for (const auto& d : dates) {
      const std::string jp = Date6ToJpText(d);
      // Drops the first six bytes of the date text and keeps the next eight, the month and day.
      // The texts are then compared as strings to find both ends of the range.
      monthDays.push_back(jp.size() > 6 ? jp.substr(6, 8) : std::string());
    }
    const auto [lo, hi] = std::minmax_element(monthDays.begin(), monthDays.end());
    // With a single month and day, the range and the count of days are left out.
    if (*lo == *hi) return *lo;
    char count[32];
    std::snprintf(count, sizeof count, "%1d", static_cast<int>(dates.size()));
    text = *lo + SJ(u8"～") + *hi + SJ(u8" (計 ") + count + SJ(u8"日開催)");
  }
  return text;
}

bool CalendarPart::GetCalendarSpan(std::string* oldest8, std::string* newest8) {
  oldest8->clear();
  newest8->clear();
  std::string bytes;
  if (CalendarMovableYear == 0 || !ReadCalendarFile(&bytes, true)) return false;
  // Years after the current one are not held by the lookups.
  const int years =
      static_cast<int>((bytes.size() + kCalendarBlockBytes - 1) / kCalendarBlockBytes);
  // The division above rounds up, so a partly filled last block counts: 2600 bytes make 3 blocks
  // and end at 1987, or at CurYear if that is earlier. An empty file gives 1984 and the loop does
  // not run.
  const int last = std::min(kCalendarFirstYear + years - 1, CurYear);
  for (int year = kCalendarFirstYear; year <= last; ++year) {
    const CalendarBlock block = CalendarBlockOf(bytes, year);
    // The date word has the day in its high byte and would sort by day first. As month x 100 +
    // day, January 31 is 131 and February 1 is 201, so numbers follow the calendar; entries need
    // this because they are not stored sorted.
    int first = 0, latest = 0;  // month x 100 + day
    for (int i = 0; i < kCalendarEntries; ++i) {
      const CalendarEntry e = GetCalendarEntry(block, i);
      if (e.date == 0) break;
      // The entries GetDayKaisaiKeys leaves out hold no day to read.
      if (e.place() < 1 || e.place() > 10 || e.kai() == 0 || e.nichi() == 0) continue;
      const int md = e.month() * 100 + e.day();
      if (first == 0 || md < first) first = md;
      latest = std::max(latest, md);
    }
    if (latest == 0) continue;
    // Years run upwards, so the oldest date is set once, by the first year with a usable entry,
    // and the newest is replaced by each later one.
    if (oldest8->empty()) *oldest8 = StrFormat("%4.4d%4.4d", year, first);
    *newest8 = StrFormat("%4.4d%4.4d", year, latest);
  }
  return !newest8->empty();
}

bool CalendarPart::GetMeetingIdsBetween(std::string_view first, std::string_view last,
                                        std::vector<std::string>& ids) {
  if (!IsDate8(first) || !IsDate8(last)) return false;
  std::string day(first), end(last);
  // Eight-digit dates sort as text, so the two may come in either order; GetMeetingIdsAround
  // relies on this when it counts backwards.
  if (day > end) std::swap(day, end);
  bool added = false;
  while (!day.empty() && day <= end) {
    // The lookup takes "yymmdd", so the century is cut off: "20130121" is asked as "130121". The
    // answer is a run of 6-character keys without separators, and each is joined with the month
    // and day to form an id.
    const std::string keys = GetDayKaisaiKeys(std::string_view(day).substr(2, 6));
    for (size_t pos = 0; pos + 6 <= keys.size(); pos += 6) {
      const std::string id = RaceKeyToRaceId(keys.substr(pos, 6), day.substr(4, 4));
      if (id.empty()) continue;
      ids.push_back(id);
      added = true;
    }
    day = NextDayYyyymmdd(day);
  }
  return added;
}

bool CalendarPart::GetMeetingIdsAround(std::string_view date8, int days,
                                       std::vector<std::string>& ids) {
  if (!IsDate8(date8)) return false;
  std::string other(date8);
  // Steps one day at a time in the direction of the sign; 0 days leaves the start date alone as
  // the period.
  for (int i = 0; i < (days > 0 ? days : -days) && !other.empty(); ++i) {
    other = days > 0 ? NextDayYyyymmdd(other) : PrevDayYyyymmdd(other);
  }
  return GetMeetingIdsBetween(date8, other, ids);
}

// Works in two passes over the year's schedule: the first finds the month and day of the wanted
// meeting, the second collects the keys of the lines with that date. The wanted meeting can itself
// be among the three.
std::string CalendarPart::GetSameDayKaisai(std::string_view raceKey) {
  if (raceKey.size() <= 5) return {};
  std::vector<std::string> lines;
  if (!LoadScheduleLines(FullYearStr(PartOf(raceKey, race_key::Year2)), &lines)) return {};
  // Rebuilds the schedule's form of the meeting day, in which the two single code characters of
  // the key are written as numbers. It must come out six characters long, as the comparison below
  // covers exactly six.
  const std::string wanted = std::string(PartOf(raceKey, race_key::Place)) +
                             CodeCharToNumStr(raceKey[4]) + CodeCharToNumStr(raceKey[5]);
  std::string monthDay;
  for (const std::string& line : lines) {
    if (line.size() < kYsKeyEnd || IsDeletedOrCancelled(jv::DataKubunOf(line))) continue;
    if (line.compare(kYsMeetingDay, 6, wanted) == 0) {
      monthDay = line.substr(kYsMonthDay, 4);
      break;
    }
  }
  if (monthDay.empty()) return {};
  std::string keys;
  int found = 0;
  for (const std::string& line : lines) {
    if (line.size() < kYsKeyEnd || IsDeletedOrCancelled(jv::DataKubunOf(line))) continue;
    if (line.compare(kYsMonthDay, 4, monthDay) != 0) continue;
    keys += RaceIdToRaceKey(line.substr(kYsRaceId, 14));
    if (++found == 3) break;
  }
  return keys;
}

}  // namespace zelq
