/*
 * Reads and edits the 4-byte entries of one year's block and cuts such a block out of the file's
 * bytes. The entry functions do not check the index, which must be 0 to 319.
 */
#include "store/calendar_file.h"

#include <algorithm>
#include <cstring>

namespace zelq {
namespace {

// Puts the low byte first whatever the machine's byte order: bytes 12 and 25 give 12 + 256 x 25 =
// 6412, December 25 as a date word.
uint16_t Word(const CalendarBlock& b, size_t pos) {
  return static_cast<uint16_t>(b[pos] | (b[pos + 1] << 8));
}

void PutWord(CalendarBlock& b, size_t pos, uint16_t w) {
  b[pos] = static_cast<uint8_t>(w & 0xFF);
  b[pos + 1] = static_cast<uint8_t>(w >> 8);
}

}  // namespace

CalendarEntry GetCalendarEntry(const CalendarBlock& block, int index) {
  const size_t pos = static_cast<size_t>(index) * 4;
  return {Word(block, pos), Word(block, pos + 2)};
}

void SetCalendarEntry(CalendarBlock& block, int index, CalendarEntry entry) {
  const size_t pos = static_cast<size_t>(index) * 4;
  PutWord(block, pos, entry.date);
  PutWord(block, pos + 2, entry.meeting);
}

void RemoveCalendarEntry(CalendarBlock& block, int index) {
  for (int i = index; i < kCalendarEntries - 1; ++i) {
    const CalendarEntry next = GetCalendarEntry(block, i + 1);
    SetCalendarEntry(block, i, next);
    // The empty entry has just been copied down and ends the list.
    if (next.empty()) return;
  }
  SetCalendarEntry(block, kCalendarEntries - 1, {});
}

CalendarBlock CalendarBlockOf(const std::string& fileBytes, int year) {
  CalendarBlock block{};
  if (year < kCalendarFirstYear) return block;
  const size_t offset = CalendarBlockOffset(year);
  // Tested before the subtraction below, which is unsigned and would wrap around.
  if (offset < fileBytes.size()) {
    const size_t n = std::min(kCalendarBlockBytes, fileBytes.size() - offset);
    std::memcpy(block.data(), fileBytes.data() + offset, n);
  }
  return block;
}

}  // namespace zelq
