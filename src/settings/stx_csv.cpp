/*
 * Turns the store's standard times into CSV lines and CSV lines back into entries. On export the
 * meeting days of a year table are unpacked and sorted, a race key is built for races 1 to 12 of
 * each usable day, and the store is asked for the time under that key. On import one line is
 * parsed at a time into a key, a value and a year; nothing is stored here, so the caller has to
 * check the key and the value itself.
 */
#include "settings/stx_csv.h"

#include <algorithm>
#include <cstdio>

#include "foundation/code_chars.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/number_parse.h"
#include "foundation/output_files.h"
#include "foundation/output_ids.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/run_times.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"
#include "store/store_state.h"

namespace zelq {
namespace {

// Meeting-day key s of a year table (words 1-312).
uint16_t StxTableDayKey(const StxTable& table, int s) {
  // Word 0 is stepped over, so slot 0 is read at byte 2 and slot 3 at byte 8.
  return GetUInt16(table.data() + 2 + 2 * static_cast<size_t>(s));
}

// A race id needs the month and day of its meeting day; a day the calendar
// does not hold gets "0000", so that the id keeps its length and a reader
// still finds the race key in it.
constexpr std::string_view kStxUnknownMmdd = "0000";

}  // namespace

int CountStxDays(const StxTable& table) {
  // The slot limit is tested first, so a full table is not read past its last key. Counting ends
  // at the first zero key, and keys behind such a gap are not seen.
  int n = 0;
  while (n < kStxDaySlots && StxTableDayKey(table, n) != 0) ++n;
  return n;
}

std::vector<StxMeetingDay> StxMeetingDays(const StxTable& table) {
  std::vector<std::pair<std::string, StxMeetingDay>> days;
  const int n = CountStxDays(table);
  for (int s = 0; s < n; ++s) {
    const uint16_t key = StxTableDayKey(table, s);
    // The high byte is the meeting, bits 4-7 the place and bits 0-3 the day: key 0x0352 gives
    // place 5, meeting 3, day 2 and the sort text "050302".
    const StxMeetingDay d{(key >> 4) & 0x0F, key >> 8, key & 0x0F};
    char text[16];
    std::snprintf(text, sizeof text, "%2.2d%2.2d%2.2d", d.place, d.meeting, d.day);
    days.emplace_back(text, d);
  }
  // Zero padding makes text order equal number order for values below 100; stable, so days with
  // equal texts keep their table order.
  std::stable_sort(days.begin(), days.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<StxMeetingDay> out;
  out.reserve(days.size());
  for (const auto& d : days) out.push_back(d.second);
  return out;
}

std::string StxRaceKey(int year, const StxMeetingDay& d, int race) {
  char text[16];
  // Year 2023, place 5, meeting 3, day 2, race 11 gives "05233211".
  std::snprintf(text, sizeof text, "%2.2d%2.2d%c%c%2.2d", d.place, year % 100,
                IntToCodeChar(d.meeting), IntToCodeChar(d.day), race);
  return text;
}

std::string StxCsvLine(std::string_view raceKey, int value, int tag) {
  // Tag 11 gives 11 % 10 = 1 and 11 / 10 = 1, the old layout with the name; tag 10 is the new
  // layout with the name.
  const bool oldLayout = tag % 10 == 1;
  const bool withName = tag / 10 == 1;
  std::string line;
  std::string date;
  if (oldLayout) {
    line = RaceIdForCsv(raceKey);
  } else {
    // Kept outside this branch because the view below points into it and the name field uses it
    // again. Characters 3-6 are taken as month and day, so "230507" gives "0507".
    date = Store().GetKaisaiDateOfRace(raceKey);
    const std::string_view mmdd =
        date.size() >= 6 ? std::string_view(date).substr(2, 4) : kStxUnknownMmdd;
    line = RaceIdForCsv(RaceKeyToRaceId(raceKey, mmdd));
  }
  line += ",";
  line += TimeToText(value);
  if (withName) {
    line += ",";
    line += oldLayout ? " " + RaceKeyText(raceKey, 7)
                      : " " + Date6ToJpText(date) + " " + RaceKeyText(raceKey, 4);
  }
  return line;
}

bool WriteStxCsv(OutputTextFile& file, int year, const StxTable& table, int tag) {
  for (const StxMeetingDay& d : StxMeetingDays(table)) {
    // A four-bit place can be 0 or 11-15, which are no places here.
    if (d.place < 1 || d.place > 10 || d.meeting <= 0 || d.day <= 0) continue;
    for (int race = 1; race <= 12; ++race) {
      const std::string key = StxRaceKey(year, d, race);
      const int value = Store().GetRaceStx(key);
      if (value == 0) continue;
      file.WriteLine(StxCsvLine(key, value, tag));
      // The first failed write ends the whole year.
      if (file.failed()) return false;
    }
  }
  return true;
}

StxCsvEntry ReadStxCsvLine(std::string_view line) {
  StxCsvEntry e;
  std::vector<std::string> fields;
  // Two fields only: a line of millions of commas costs no more.
  if (SplitImportLine(line, fields, 2) <= 1) return e;
  const std::string_view first = TrimView(fields[0]);
  if (first.starts_with(";")) return e;
  e.data = true;
  const std::string_view id = StripIdPrefix(first);
  const int place = StrToIntZ(id.substr(0, 2));
  // The first two characters decide: "05233211" starts with 5 and is kept as a race key, while a
  // text starting with "20" is converted as a race id.
  e.raceKey = place >= 1 && place <= 10 ? std::string(id) : RaceIdToRaceKey(id);
  if (e.raceKey.size() >= 4) e.year = FullYear(PartOf(e.raceKey, race_key::Year2));
  e.value = ParseTimeText(TrimView(fields[1]));
  return e;
}

}  // namespace zelq
