/*
 * Derives the mark character from an entry's flag bits, and resets an entry to a blank one
 * carrying only its search text and part.
 */
#include "store/uma_index_entry.h"

namespace zelq {

char UmaFlagMark(uint16_t flag) {
  if (flag & kUXFlagStar) return '*';
  if (flag & kUXFlagDollar) return '$';
  return ' ';
}

void InitUmaIndexEntry(UmaIndexEntry& entry, std::string_view text, uint8_t part) {
  entry = UmaIndexEntry{};
  entry.UXCode = text;
  entry.UXName = text;
  entry.UXSex = part;
  entry.UXPtr = kUXPtrNone;
  entry.UXMark = 'x';
}

}  // namespace zelq
