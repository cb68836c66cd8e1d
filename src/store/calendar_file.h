#pragma once
// The racing calendar file "CALENDAR.DAT" in the data folder.
//
// The file holds one block of 1280 bytes per year from 1985 on, the block of
// year Y at byte offset (Y - 1985) x 1280; a block beyond the end of the file
// reads as an empty block. A block holds 320 entries of 4 bytes in the order
// in which they were added (not sorted). An entry whose two words are 0 is
// empty; the first empty entry ends the list and entries after it are not
// looked at. The file is created by the first write and never shrunk; blocks
// are rewritten whole.
//
// Entry: two 16-bit little-endian words.
//   bytes 0-1, date word:    bits 0-7 month 1-12, bits 8-15 day of the month
//   bytes 2-3, meeting word: bits 0-7 racecourse code 1-10, bits 8-11 day of
//                            the meeting (1-15), bits 12-15 meeting number (1-15)
// An entry means: this meeting day of year Y (the block's year) was held on
// this date. Only the ten central racecourses are kept.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zelq {

inline constexpr int kCalendarFirstYear = 1985;
inline constexpr size_t kCalendarBlockBytes = 1280;
inline constexpr int kCalendarEntries = 320;

using CalendarBlock = std::array<uint8_t, kCalendarBlockBytes>;

struct CalendarEntry {
  uint16_t date = 0;     // month + 256 x day
  uint16_t meeting = 0;  // racecourse + 256 x day of the meeting + 4096 x meeting number

  bool empty() const { return date == 0 && meeting == 0; }
  int month() const { return date & 0xFF; }
  int day() const { return date >> 8; }
  int place() const { return meeting & 0xFF; }
  int nichi() const { return (meeting >> 8) & 0x0F; }
  int kai() const { return meeting >> 12; }
};

constexpr uint16_t CalendarDateWord(int month, int day) {
  return static_cast<uint16_t>(month + 256 * day);
}
// REQUIRES: place 0-255, nichi and kai 0-15.
constexpr uint16_t CalendarMeetingWord(int place, int kai, int nichi) {
  return static_cast<uint16_t>(place + 4096 * kai + 256 * nichi);
}

CalendarEntry GetCalendarEntry(const CalendarBlock& block, int index);
void SetCalendarEntry(CalendarBlock& block, int index, CalendarEntry entry);
// Removes the entry at `index`, moving the following entries down up to and
// including the first empty one; the last place becomes empty when the block
// has no empty entry.
void RemoveCalendarEntry(CalendarBlock& block, int index);

// Byte offset of a year's block. REQUIRES: year >= kCalendarFirstYear.
constexpr size_t CalendarBlockOffset(int year) {
  return static_cast<size_t>(year - kCalendarFirstYear) * kCalendarBlockBytes;
}
// The block of `year` cut from the file's bytes; zeros where the file ends.
CalendarBlock CalendarBlockOf(const std::string& fileBytes, int year);

}  // namespace zelq
