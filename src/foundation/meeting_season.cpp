/*
 * Sorts a race into season 1, 2 or 3, with 0 for undetermined, and tests dates against yearly
 * cutoffs in June and March. MeetingSeason settles most months directly; June from 2002 on goes
 * through IsBeforeSummerSeries, while September and earlier Junes and Julys depend on when the
 * meeting began. IsBeforeMarchCutoff stands on its own.
 */
#include "foundation/meeting_season.h"

#include "foundation/code_chars.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {


// Removes spaces only, and returns a view into the caller's text.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// "yymmdd" of day 1 of the key's meeting; when the calendar lacks it, the
// race's own date on days 1 and 2 of a meeting, else empty.
std::string FirstDayDate(std::string_view raceKey, std::string_view mmdd) {
  // Needs a key of at least six characters, which MeetingSeason ensures with IsRaceKey.
  std::string first(raceKey);
  first[5] = '1';
  std::string date = Shared().calendar().GetKaisaiDate(first);
  if (date.empty() && (raceKey[5] == '1' || raceKey[5] == '2')) {
    date = std::string(PartOf(raceKey, race_key::Year2)) + std::string(mmdd);
  }
  return date;
}

// substr throws when the text is shorter than two characters, so callers test for an empty date
// first.
int MonthOf(std::string_view date6) { return StrToIntZ(date6.substr(2, 2)); }

}  // namespace

int MeetingSeason(std::string_view raceKey, std::string_view mmdd) {
  if (!IsRaceKey(raceKey)) return 0;
  const int place = StrToIntZ(PartOf(raceKey, race_key::Place));
  if (place == 1 || place == 2) return 2;  // 札幌 and 函館 race in summer only
  // The caller's date goes before the calendar's, which is asked only when this one is blank.
  std::string md(Trim(mmdd));
  if (md.empty()) {
    const std::string date = Shared().calendar().GetKaisaiDate(raceKey);
    if (date.size() >= 6) md = date.substr(2, 4);
  }
  if (md.empty()) return 0;
  const int year = FullYear(PartOf(raceKey, race_key::Year2));
  const int month = StrToIntZ(std::string_view(md).substr(0, 2));
  if (month >= 1 && month <= 5) return 1;
  if (month == 8) return 2;
  if (month >= 10 && month <= 12) return 3;
  if (month == 7 && year >= 2002) return 2;
  if (month == 6 || month == 7) {
    if (year >= 2002) {
      // July from 2002 on has already returned, so this is June: in 2005 "0612" gives 1 and "0618"
      // gives 2.
      return IsBeforeSummerSeries(std::string(PartOf(raceKey, race_key::Year2)) + md) ? 1 : 2;
    }
    const std::string first = FirstDayDate(raceKey, md);
    if (first.empty()) return 0;
    const int m = MonthOf(first);
    // Before 2002 the month of the first day decides, so a July race of a meeting begun in June is
    // still season 1.
    return m == 7 || m == 8 ? 2 : 1;
  }
  if (month == 9) {
    const std::string first = FirstDayDate(raceKey, md);
    if (first.empty()) {
      // A meeting of two racing days a week that began in August or in September.
      const int dayOfMonth = StrToIntZ(std::string_view(md).substr(2, 2));
      // Estimates the first day by going back a week for each two days of the meeting. Day 5 on
      // September 12 goes back 14 days to -2, so August and season 2; on September 20 it reaches 6
      // and gives 3.
      return dayOfMonth - 7 * ((CodeCharToInt(raceKey[5]) - 1) / 2) >= 0 ? 3 : 2;
    }
    const int m = MonthOf(first);
    if (m >= 6 && m <= 8) return 2;
    if (m == 9 || m == 10) return 3;
    return 0;
  }
  return 0;
}

bool IsBeforeSummerSeries(std::string_view date6) {
  if (date6.size() < 6) return false;
  const int year = FullYear(date6.substr(0, 2));
  const int month = StrToIntZ(date6.substr(2, 2));
  const int day = StrToIntZ(date6.substr(4, 2));
  if (month < 6) return true;
  if (month > 6) return false;
  int last = 0;  // the last June day before the series; 0 when June is summer
  if (year == 2002) last = 13;
  else if (year >= 2003 && year <= 2007) last = 15;
  else if (year >= 2008 && year <= 2011) last = 17;
  else if (year == 2014) last = 3;
  // The last day itself still counts as before: in 2014 June 3 is true and June 4 false. Years
  // without an entry keep 0, so no June day passes.
  return day <= last;
}

bool IsBeforeMarchCutoff(std::string_view date6) {
  if (date6.size() < 6) return false;
  const std::string_view mmdd = date6.substr(2, 4);
  // These are text comparisons: no March date is above "0399" and no February date above "0299",
  // so only March goes on to the table.
  if (mmdd > "0399") return false;
  if (mmdd < "0299") return true;
  static constexpr int kLimits[] = {
      16, 22, 20, 19, 31, 31, 31, 31, 31, 19, 17, 16, 22, 21,  // 1986 to 1999
      19, 18, 17, 23, 21, 20, 19, 23, 28, 27, 26, 25, 23, 22   // 2000 to 2013
  };
  const int year = FullYear(date6.substr(0, 2));
  const int day = StrToIntZ(date6.substr(4, 2));
  // Limits are inclusive and start at 1986: the year 2000 is entry 14 with limit 19, so March 19
  // is before the cutoff and March 20 is not. A limit of 31 takes in the whole month.
  if (year >= 1986 && year <= 2013) return day <= kLimits[year - 1986];
  // Years outside the table use a fixed cutoff, with March 23 as the last day before it.
  return day < 24;
}

}  // namespace zelq
