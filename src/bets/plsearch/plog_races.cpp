/*
 * Turns race keys, whole or cut short, into sorted work lines of single races, and reads such
 * lines back. PlogWorkLines widens each missing part of a key to its full range and asks the
 * calendar for the date when the input has none. PlogWorkRaceOf depends on the column layout built
 * there, so the two must change together.
 */
#include "bets/plsearch/plog_races.h"

#include <algorithm>

#include "foundation/code_chars.h"
#include "foundation/date_checks.h"
#include "foundation/meeting_calendar.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"

namespace zelq {

namespace {

bool IsPlogKeyChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'C') || (c >= 'a' && c <= 'c');
}

// The range of one part of the key: the part's value, or all of 1..most
// when the key stops before it; an empty range when the value is 0.
void PlogRange(int value, bool present, int most, int* first, int* last) {
  *first = present ? value : 1;
  *last = present ? value : most;
}

}  // namespace

std::vector<std::string> PlogWorkLines(const std::vector<std::string>& input,
                                       MeetingCalendar& calendar) {
  std::vector<std::string> lines;
  for (const std::string& text : input) {
    // Room for a date of eight characters and a key of ten.
    const std::string_view head = TrimView(std::string_view(text).substr(0, 18));
    size_t n = 0;
    while (n < head.size() && IsPlogKeyChar(head[n])) ++n;
    const std::string_view run = head.substr(0, n);
    if (run.size() < 3) continue;
    std::string date;
    std::string_view key = run;
    // A longer run than a key must start with a valid date, or the entry is dropped.
    if (run.size() > 10) {
      if (!IsDate8(run.substr(0, 8))) continue;
      date = std::string(run.substr(0, 8));
      key = TrimView(run.substr(8, 10));
    }
    const std::string place(key.substr(0, 4));
    int kaiFirst, kaiLast, nichiFirst, nichiLast, raceFirst, raceLast;
    // Key "052338" stops before the race, so it gives meeting 3, day 8 and races 1 to 12.
    PlogRange(key.size() > 4 ? Base36Digit(key[4]) : 0, key.size() > 4, 9, &kaiFirst, &kaiLast);
    PlogRange(key.size() > 5 ? Base36Digit(key[5]) : 0, key.size() > 5, 12, &nichiFirst,
              &nichiLast);
    int race = 0;
    if (key.size() > 7 && key[6] >= '0' && key[6] <= '9' && key[7] >= '0' && key[7] <= '9') {
      race = (key[6] - '0') * 10 + (key[7] - '0');
    }
    PlogRange(race, key.size() > 7, 12, &raceFirst, &raceLast);
    // A part that is present but 0, or a race that is not two digits, drops the entry.
    if (kaiFirst == 0 || nichiFirst == 0 || raceFirst == 0) continue;
    const std::string horse(key.size() > 8 ? key.substr(8, 2) : std::string_view());
    for (int kai = kaiFirst; kai <= kaiLast; ++kai) {
      for (int nichi = nichiFirst; nichi <= nichiLast; ++nichi) {
        const std::string dayKey = place + StrFormat("%X%X", kai, nichi);
        std::string day = date;
        if (day.empty()) {
          day = Date6To8(calendar.GetKaisaiDate(dayKey));
          // Days the calendar does not know are left out, which trims the widened ranges.
          if (day.empty()) continue;
        }
        for (int r = raceFirst; r <= raceLast; ++r) {
          const std::string rr = StrFormat("%2.2d", r);
          // Example: "20231126" "0523" "11" "052338" "11" "03". The race key starts at column 14,
          // and sorting goes by date, place and race.
          lines.push_back(day + place + rr + dayKey + rr + horse);
        }
      }
    }
  }
  std::sort(lines.begin(), lines.end());
  // unique removes only neighbours, so the sort must come first.
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  return lines;
}

PlogWorkRace PlogWorkRaceOf(std::string_view line) {
  PlogWorkRace race;
  race.Date8 = std::string(line.substr(0, 8));
  // Up to ten characters: the race key and, if given, the horse.
  if (line.size() > 14) race.RaceKey = std::string(TrimView(line.substr(14, 10)));
  return race;
}

}  // namespace zelq
