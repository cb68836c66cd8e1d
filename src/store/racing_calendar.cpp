// The racing calendar of the application state: loading the year blocks,
// the two lookups (meeting day to date, date to meeting days) and the update
// that the race writer and the start-up corrections call.

#include <cstdio>
#include <utility>

#include "foundation/code_chars.h"
#include "foundation/data_paths.h"
#include "foundation/digit_text.h"
#include "foundation/meeting_days.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/year_window.h"
#include "store/calendar_file.h"
#include "store/calendar_io.h"
#include "store/store_state.h"

namespace zelq {
namespace {

constexpr int kMovableSlot = 3;

}  // namespace

void CalendarPart::LoadCalendar() {
  CalendarChanged = false;
  const int c = CurYear;
  // The pending bytes are read where they are, without a copy of all of
  // them (the calendar is loaded again after each meeting day a
  // registration adds); else the file is read.
  std::string read;
  const std::string* bytes = PendingCalendar().BytesOf(CalendarFilePath());
  if (c > kCalendarFirstYear - 1 && (bytes != nullptr || ReadCalendarFile(&read))) {
    if (bytes == nullptr) bytes = &read;
    for (int slot = 0; slot < 4; ++slot) CalendarSlots[slot] = CalendarBlockOf(*bytes, c - slot);
    CalendarMovableYear = c - 3;
    return;
  }
  CalendarMovableYear = 0;
  for (CalendarBlock& b : CalendarSlots) b.fill(0);
}

bool CalendarPart::LoadCalendarYear(int year) {
  if (year < kCalendarFirstYear) return false;
  // A block of the pending bytes is taken where they are, without a copy of
  // all of them; else the file is read.
  std::string read;
  const std::string* bytes = PendingCalendar().BytesOf(CalendarFilePath());
  if (bytes == nullptr) {
    if (!ReadCalendarFile(&read)) return false;
    bytes = &read;
  }
  CalendarSlots[kMovableSlot] = CalendarBlockOf(*bytes, year);
  CalendarMovableYear = year;
  return true;
}

int CalendarPart::CalendarSlotOf(int year) {
  const int c = CurYear;
  if (year <= c && year >= c - 2) return c - year;
  if (year == CalendarMovableYear) return kMovableSlot;
  if (year > c || !LoadCalendarYear(year)) return -1;
  return kMovableSlot;
}

bool CalendarPart::GetCalendarYear(int year, CalendarBlock& block) {
  const int slot = CalendarSlotOf(year);
  if (slot < 0) return false;
  block = CalendarSlots[slot];
  return true;
}

std::string CalendarPart::GetKaisaiDate(std::string_view raceKey) {
  if (raceKey.size() <= 5 || CalendarMovableYear == 0) return {};
  const int place = StrToIntZ(PartOf(raceKey, race_key::Place));
  const int kai = Base36Digit(raceKey[4]);
  const int nichi = Base36Digit(raceKey[5]);
  // The entry keeps four bits each for the meeting number and day: a larger
  // number would read as another meeting day.
  if (place < 1 || place > 10 || kai > 15 || nichi > 15) return {};
  const int slot = CalendarSlotOf(FullYear(PartOf(raceKey, race_key::Year2)));
  if (slot < 0) return {};
  const uint16_t word = CalendarMeetingWord(place, kai, nichi);
  const CalendarBlock& block = CalendarSlots[slot];
  for (int i = 0; i < kCalendarEntries; ++i) {
    const CalendarEntry e = GetCalendarEntry(block, i);
    if (e.meeting == 0) break;
    if (e.meeting != word) continue;
    std::string date(PartOf(raceKey, race_key::Year2));
    const int month = e.month(), day = e.day();
    if (month < 100 && day < 100) {
      // "%2.2d%2.2d" without the formatter: the race lists ask this per row.
      const char digits[4] = {static_cast<char>('0' + month / 10),
                              static_cast<char>('0' + month % 10),
                              static_cast<char>('0' + day / 10), static_cast<char>('0' + day % 10)};
      return date.append(digits, 4);
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "%2.2d%2.2d", month, day);
    return date + buf;
  }
  return {};
}

std::string CalendarPart::GetDayKaisaiKeys(std::string_view date6) {
  if (date6.size() <= 5 || CalendarMovableYear == 0) return {};
  const int year = FullYear(date6.substr(0, 2));
  const uint16_t word =
      CalendarDateWord(StrToIntZ(date6.substr(2, 2)), StrToIntZ(date6.substr(4, 2)));
  const int slot = CalendarSlotOf(year);
  if (slot < 0) return {};
  std::string keys;
  const CalendarBlock& block = CalendarSlots[slot];
  for (int i = 0; i < kCalendarEntries; ++i) {
    const CalendarEntry e = GetCalendarEntry(block, i);
    if (e.date == 0) break;
    if (e.date != word || e.place() < 1 || e.place() > 10) continue;
    // Meeting number and day as one lower-case hexadecimal digit each.
    // "%2.2d%2.2d%2.2x" without a format call (asked for every race day).
    char buf[16];
    char* p = PutNumber(buf, e.place(), 2);
    p = PutNumber(p, year % 100, 2);
    constexpr char kHex[] = "0123456789abcdef";
    *p++ = kHex[e.kai()];  // each of the two is four bits of the meeting word
    *p++ = kHex[e.nichi()];
    if (buf[4] == '0' || buf[5] == '0') continue;
    keys.append(buf, p);
  }
  return keys;
}

bool CalendarPart::UpdateCalendarEntry(std::string_view raceId, bool remove) {
  if (!IsRaceId(raceId)) return false;
  const int place = StrToIntZ(PartOf(raceId, race_id::Place));
  const int kai = StrToIntZ(PartOf(raceId, race_id::Kaiji));
  const int nichi = StrToIntZ(PartOf(raceId, race_id::Nichiji));
  if (place < 1 || place > 10) return false;
  // Four bits each in the entry: larger numbers would corrupt the word.
  if (kai > 15 || nichi > 15) return false;
  if (!remove) {
    const std::string dayKeys = GetDayKaisaiKeys(PartOf(raceId, race_id::Date6));
    const std::string own = PartText(RaceIdToRaceKey(raceId), race_key::Meeting);
    for (size_t pos = 0; pos < 18 && pos + 6 <= dayKeys.size(); pos += 6) {
      if (SameMeetingDayKey(std::string_view(dayKeys).substr(pos, 6), own)) return false;
    }
  }
  const int year = StrToIntZ(PartOf(raceId, race_id::Year));
  if (year < kCalendarFirstYear) return false;
  // The pending bytes are changed where they are (a registration adds some
  // 570 meeting days a year to a calendar of 50 KB); else the file is read.
  std::string read;
  std::string* pending = PendingCalendar().MutableBytesOf(CalendarFilePath());
  if (pending == nullptr && !ReadCalendarFile(&read, /*missingIsEmpty=*/true)) return false;
  std::string& bytes = pending != nullptr ? *pending : read;
  // Past the bytes' end the block reads as zeros.
  CalendarBlock block = CalendarBlockOf(bytes, year);

  const uint16_t meeting = CalendarMeetingWord(place, kai, nichi);
  const uint16_t date = CalendarDateWord(StrToIntZ(PartOf(raceId, race_id::Month)),
                                         StrToIntZ(PartOf(raceId, race_id::Day)));
  bool changed = false;
  for (int i = 0; i < kCalendarEntries; ++i) {
    const CalendarEntry e = GetCalendarEntry(block, i);
    if (e.meeting == meeting && e.date == date) {
      if (remove) {
        RemoveCalendarEntry(block, i);
        changed = true;
      }
      break;
    }
    if (remove) continue;
    if (e.meeting == meeting) {
      // A corrected date replaces the stored one; an older copy of the same
      // meeting day further on would still be found first by its old date.
      SetCalendarEntry(block, i, {date, meeting});
      for (int j = i + 1; j < kCalendarEntries;) {
        const CalendarEntry later = GetCalendarEntry(block, j);
        if (later.empty()) break;
        if (later.meeting == meeting) {
          RemoveCalendarEntry(block, j);
        } else {
          ++j;
        }
      }
      changed = true;
      break;
    }
    if (e.meeting == 0) {
      SetCalendarEntry(block, i, {date, meeting});
      changed = true;
      break;
    }
  }
  if (!changed) return false;
  const size_t end = CalendarBlockOffset(year) + kCalendarBlockBytes;
  while (bytes.size() < end) bytes.append(kCalendarBlockBytes, '\0');
  bytes.replace(CalendarBlockOffset(year), kCalendarBlockBytes,
                reinterpret_cast<const char*>(block.data()), kCalendarBlockBytes);
  if (pending == nullptr && !ChangeCalendarFile(std::move(read))) return false;
  CalendarChanged = true;
  return true;
}

bool CalendarPart::CorrectCalendarData() {
  // Meeting days stored with day 0 in early data; each belongs to day 10.
  static constexpr const char* kCorrections[][2] = {
      {"20071118030300", "20071118030310"},
      {"20071125070300", "20071125070310"},
      {"20080330070100", "20080330070110"},
  };
  LogStartup("Correct Calendar Data");
  bool changed = false;
  for (const auto& c : kCorrections) {
    // Only a wrong entry is replaced: a calendar without it gets no meeting
    // day it never had.
    if (UpdateCalendarEntry(c[0], true)) {
      UpdateCalendarEntry(c[1], false);
      changed = true;
    }
  }
  if (changed) {
    // A start-up step, not a run: the corrected file is written at once.
    FlushCalendar();
    LoadCalendar();
    LogStartup("Reload Calendar Data");
  }
  return changed;
}

}  // namespace zelq
