/*
 * Answers questions about meeting days from the calendar's lists of 6-character keys.
 * MeetingContinuity walks back day by day from the start of a meeting to see whether another one
 * at the same course came shortly before. CompleteRaceId finds a course among the keys of one date
 * and inserts its meeting number and day into the id.
 */
#include "foundation/meeting_days.h"

#include "foundation/code_chars.h"
#include "foundation/date_checks.h"
#include "foundation/date_steps.h"
#include "foundation/day_numbers.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/text_case.h"

namespace zelq {
namespace {



constexpr int kLookBackDays = 19;
constexpr int kRacingDaysWithoutCourse = 5;

}  // namespace

bool SameMeetingDayKey(std::string_view a, std::string_view b) {
  return CompareTextCI(a, b) == 0;
}

int MeetingContinuity(std::string_view raceId) {
  if (raceId.size() < 8 || !IsDate6(PartOf(raceId, race_id::Date6))) return 0;
  std::string key = RaceIdToRaceKey(raceId);
  if (!IsRaceKey(key)) return 0;
  MeetingCalendar& calendar = Shared().calendar();
  std::string start(PartOf(raceId, race_id::Date6));
  if (key[5] != '1') {
    // Find the meeting's first day that the calendar knows.
    std::string first = key;
    std::string found;
    // Later days are tried because the calendar may lack the first ones; the earliest it knows is
    // taken.
    for (char day : {'1', '2', '3', '4'}) {
      first[5] = day;
      found = calendar.GetKaisaiDate(first);
      if (!found.empty()) break;
    }
    if (!found.empty()) {
      const int d = DateNumYymmdd(start) - DateNumYymmdd(found);
      // A gap outside -8 to 91 days is not taken as the same meeting, and the answer is 1 without
      // a search. With a gap of 15 the search starts from the found day, 15 days before the race.
      if (d < -8 || d > 91) return 1;
      if (d > 0) start = found;
    }
  }
  int racingDays = 0;
  std::string day = start;
  for (int i = 0; i < kLookBackDays; ++i) {
    day = PrevDayYymmdd(day);
    if (day.empty()) break;
    const std::string keys = calendar.GetDayKaisaiKeys(day);
    // Counts days with racing at any course; days without meetings use up the look-back but not
    // this count.
    if (!keys.empty()) ++racingDays;
    for (size_t pos = 0; pos + 6 <= keys.size(); pos += 6) {
      const std::string_view entry = std::string_view(keys).substr(pos, 6);
      if (PartOf(entry, race_key::Place) != PartOf(key, race_key::Place)) continue;
      // Another meeting at this course shortly before, or an earlier day of
      // the same meeting (which restarts the count).
      if (!SameMeetingDayKey(PartOf(entry, race_key::YearKaiji), PartOf(key, race_key::YearKaiji)))
        return 2;
      racingDays = 0;
    }
    // Tested after the day's entries, so a different meeting at the course on the sixth racing day
    // still gives 2.
    if (racingDays > kRacingDaysWithoutCourse) return 1;
  }
  return 1;
}

std::string CompleteRaceId(std::string_view text) {
  if (text.size() != 12 && text.size() != 14) return {};
  if (!IsDate8(PartOf(text, race_id::Date))) return {};
  const std::string_view place = PartOf(text, race_id::Place);
  const int n = StrToIntZ(place);
  if (n < 1 || n > 10) return {};
  const std::string keys = Shared().calendar().GetDayKaisaiKeys(PartOf(text, race_id::Date6));
  std::string result;
  for (size_t pos = 0; pos + 6 <= keys.size(); pos += 6) {
    const std::string_view entry = std::string_view(keys).substr(pos, 6);
    if (PartOf(entry, race_key::Place) != place) continue;
    // The calendar's letters are lower case, while code characters are upper case.
    const std::string numbers = UpperCaseSjis(entry.substr(4, 2));
    std::string candidate(PartOf(text, race_id::DatePlace));
    candidate += CodeCharToNumStr(numbers[0]);
    candidate += CodeCharToNumStr(numbers[1]);
    // Appends what follows the course code: "202404060611" with the entry "062431" becomes
    // "2024040606030111". A horse number, if given, comes along.
    candidate += text.substr(10);
    // If several entries give a valid id, the last one wins.
    if (IsRaceId(candidate)) result = std::move(candidate);
  }
  return result;
}

}  // namespace zelq
